/*
 * Binds the names used in content to the C++ members of the screen widgets and camera effects, and
 * builds the object paths their log messages show. Plain fields are bound by member pointer,
 * values with accessors by getter and setter, and callable methods as messages. The page
 * indicator's material needs its own reader and writer, since content holds only a shader name for
 * it.
 */
#include "ui/ScreenWidgetTypes.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteField.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollRect.h"
#include "ui/NBBloomComponent.h"
#include "ui/NBCanvasMatch.h"
#include "ui/NBLayoutSafeArea.h"
#include "ui/NBPageIndicator.h"
#include "ui/NBPageView.h"
#include "ui/NBVignetteComponent.h"

namespace Nimbo {

// Collects the object and its parents from the leaf up, then joins the names in reverse. An object
// `Dot` under `Pages` under `Root` in scene `Main` gives `'Root/Pages/Dot' in scene 'Main'`.
std::string DescribeForLog(const engine::GameObject& object) {
    std::vector<const engine::GameObject*> chain;
    for (const engine::GameObject* go = &object; go; go = go->GetParentObject()) chain.push_back(go);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->GetName();
    }
    return engine::Str("'", path, "' in scene '", object.GetScene().GetName(), "'");
}

void RegisterScreenWidgetTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using ImageEffect::NBBloomComponent;
    using ImageEffect::NBVignetteComponent;
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();

    // The strings are the keys content is matched by, so a member can be renamed freely while its
    // string has to stay.
    registry.Component<NBPageView>("NBPageView")
        .Extends<engine::ScrollRect>()
        .Field("pageIndicator", &NBPageView::pageIndicator)
        .Field("pageDamp", &NBPageView::pageDamp)
        .Field("dragEnableOutSide", &NBPageView::dragEnableOutSide)
        .Field("autoInit", &NBPageView::autoInit)
        .Message("NextPage", &NBPageView::NextPage)
        .Message("PrevPage", &NBPageView::PrevPage)
        .Message("ShowPage", &NBPageView::ShowPage);

    registry.Component<NBPageIndicator>("NBPageIndicator")
        .Field("defaultState", &NBPageIndicator::defaultState)
        .Field("selectedState", &NBPageIndicator::selectedState)
        .Field("interactive", &NBPageIndicator::interactive)
        .Field("space", &NBPageIndicator::space)
        .Custom(
            "material",
            [](NBPageIndicator& indicator, const engine::Json& value, engine::ReadContext& ctx) {
                // Null clears the material, while a value that cannot be read as a string leaves
                // the present one untouched.
                if (value.is_null()) {
                    indicator.material.reset();
                    return;
                }
                std::string shader;
                if (engine::FieldTraits<std::string>::Read(shader, value, ctx)) indicator.material = engine::Material::Create(shader);
            },
            [](const NBPageIndicator& indicator, const engine::WriteContext&) -> engine::Json {
                // Mirrors the reader: no material becomes null, otherwise just the shader's name
                // is written, without any other material setting.
                if (!indicator.material) return nullptr;
                return indicator.material->GetShaderName();
            });

    registry.Component<NBCanvasMatch>("NBCanvasMatch");
    registry.Component<NBLayoutSafeArea>("NBLayoutSafeArea");

    // Bound through accessors so that loading passes the setters: an `m_Intensity` of 2 in content
    // ends up as 1.5, the upper limit of `SetIntensity`.
    registry.Component<NBVignetteComponent>("NBVignetteComponent")
        .Property("m_Color", &NBVignetteComponent::GetColor, &NBVignetteComponent::SetColor)
        .Property("m_CenterPos", &NBVignetteComponent::CenterPos, &NBVignetteComponent::SetCenterPos)
        .Property("m_Intensity", &NBVignetteComponent::Intensity, &NBVignetteComponent::SetIntensity)
        .Property("m_Smooth", &NBVignetteComponent::GetSmooth, &NBVignetteComponent::SetSmooth);

    registry.Component<NBBloomComponent>("NBBloomComponent")
        .Field("intensity", &NBBloomComponent::intensity)
        .Field("threshold", &NBBloomComponent::threshold);
}

}  // namespace Nimbo
