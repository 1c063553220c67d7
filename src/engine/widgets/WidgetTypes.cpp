#include "engine/widgets/WidgetTypes.h"

#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteField.h"
#include "engine/serial/MessageCallField.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/GraphicRaycaster.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectMask2D.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"

namespace engine {
namespace {

// An enumeration read by name through a setter.
template <class T, class E>
auto EnumProperty(E (T::*getter)() const, void (T::*setter)(E), std::vector<std::pair<std::string, E>> names) {
    auto read = [setter, names](T& object, const Json& value, ReadContext& ctx) {
        E e{};
        if (ReadEnum(e, value, ctx, names)) (object.*setter)(e);
    };
    auto write = [getter, names](const T& object, const WriteContext&) -> Json {
        const E current = (object.*getter)();
        for (const auto& [text, e] : names) {
            if (e == current) return text;
        }
        return static_cast<long long>(current);
    };
    return std::make_pair(read, write);
}

template <class T>
void ReadSortingLayer(T& object, const Json& value, ReadContext& ctx) {
    std::string name;
    if (!FieldTraits<std::string>::Read(name, value, ctx)) return;
    if (!SortingLayer::Exists(name)) {
        ctx.Error(Str("unknown sorting layer '", name, "'; sorting on Default"));
        return;
    }
    object.SetSortingLayerName(std::move(name));
}

}  // namespace

void RegisterWidgetTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Component<RectTransform>("RectTransform")
        .Extends<Transform>()
        .Property("anchorMin", &RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::GetPivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("offsetMin", &RectTransform::GetOffsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::GetOffsetMax, &RectTransform::SetOffsetMax);

    const auto renderMode = EnumProperty<Canvas, RenderMode>(
        &Canvas::GetRenderMode, &Canvas::SetRenderMode,
        {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
         {"WorldSpace", RenderMode::WorldSpace}});
    registry.Component<Canvas>("Canvas")
        .Custom("renderMode", renderMode.first, renderMode.second)
        .Field("worldCamera", &Canvas::m_WorldCamera)
        .Property("planeDistance", &Canvas::GetPlaneDistance, &Canvas::SetPlaneDistance)
        .Custom("sortingLayerName", ReadSortingLayer<Canvas>,
                [](const Canvas& c, const WriteContext&) -> Json { return c.GetSortingLayerName(); })
        .Property("sortingOrder", &Canvas::GetSortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::GetOverrideSorting, &Canvas::SetOverrideSorting)
        .Property("referencePixelsPerUnit", &Canvas::GetReferencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit);

    const auto scaleMode = EnumProperty<CanvasScaler, ScaleMode>(
        &CanvasScaler::GetUiScaleMode, &CanvasScaler::SetUiScaleMode,
        {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    const auto matchMode = EnumProperty<CanvasScaler, ScreenMatchMode>(
        &CanvasScaler::GetScreenMatchMode, &CanvasScaler::SetScreenMatchMode,
        {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight}, {"Expand", ScreenMatchMode::Expand},
         {"Shrink", ScreenMatchMode::Shrink}});
    registry.Component<CanvasScaler>("CanvasScaler")
        .Custom("uiScaleMode", scaleMode.first, scaleMode.second)
        .Property("referenceResolution", &CanvasScaler::GetReferenceResolution, &CanvasScaler::SetReferenceResolution)
        .Custom("screenMatchMode", matchMode.first, matchMode.second)
        .Property("matchWidthOrHeight", &CanvasScaler::GetMatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
        .Property("scaleFactor", &CanvasScaler::GetScaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referencePixelsPerUnit", &CanvasScaler::GetReferencePixelsPerUnit, &CanvasScaler::SetReferencePixelsPerUnit);

    registry.Component<GraphicRaycaster>("GraphicRaycaster");
    registry.Component<RectMask2D>("RectMask2D");

    registry.Abstract<Graphic>("Graphic")
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::GetRaycastTarget, &Graphic::SetRaycastTarget)
        .Property("material", &Graphic::GetShaderName, &Graphic::SetShaderName);
    registry.Component<Image>("Image")
        .Extends<Graphic>()
        .Property("sprite", &Image::GetSpriteRef, &Image::SetSpriteRef)
        .Property("preserveAspect", &Image::GetPreserveAspect, &Image::SetPreserveAspect);

    const auto alignment = EnumProperty<Text, TextAnchor>(
        &Text::GetAlignment, &Text::SetAlignment,
        {{"UpperLeft", TextAnchor::UpperLeft},
         {"UpperCenter", TextAnchor::UpperCenter},
         {"UpperRight", TextAnchor::UpperRight},
         {"MiddleLeft", TextAnchor::MiddleLeft},
         {"MiddleCenter", TextAnchor::MiddleCenter},
         {"MiddleRight", TextAnchor::MiddleRight},
         {"LowerLeft", TextAnchor::LowerLeft},
         {"LowerCenter", TextAnchor::LowerCenter},
         {"LowerRight", TextAnchor::LowerRight}});
    registry.Component<Text>("Text")
        .Extends<Graphic>()
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("fontSize", &Text::GetFontSize, &Text::SetFontSize)
        .Custom("alignment", alignment.first, alignment.second)
        .Property("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing)
        .Property("supportRichText", &Text::GetSupportRichText, &Text::SetSupportRichText)
        .Property("visibleCharacters", &Text::GetVisibleCharacters, &Text::SetVisibleCharacters);

    registry.Component<Button>("Button")
        .Property("interactable", &Button::IsInteractable, &Button::SetInteractable)
        .Field("targetGraphic", &Button::m_TargetGraphic)
        .Property("pressedColor", &Button::GetPressedColor, &Button::SetPressedColor)
        .Property("disabledColor", &Button::GetDisabledColor, &Button::SetDisabledColor)
        .Field("onClick", &Button::m_OnClick);

    const auto movement = EnumProperty<ScrollRect, MovementType>(
        &ScrollRect::GetMovementType, &ScrollRect::SetMovementType,
        {{"Unrestricted", MovementType::Unrestricted}, {"Elastic", MovementType::Elastic}, {"Clamped", MovementType::Clamped}});
    registry.Component<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::m_Content)
        .Field("viewport", &ScrollRect::m_Viewport)
        .Property("horizontal", &ScrollRect::GetHorizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::GetVertical, &ScrollRect::SetVertical)
        .Custom("movementType", movement.first, movement.second)
        .Property("elasticity", &ScrollRect::GetElasticity, &ScrollRect::SetElasticity)
        .Property("inertia", &ScrollRect::GetInertia, &ScrollRect::SetInertia)
        .Property("decelerationRate", &ScrollRect::GetDecelerationRate, &ScrollRect::SetDecelerationRate)
        .Property("scrollSensitivity", &ScrollRect::GetScrollSensitivity, &ScrollRect::SetScrollSensitivity);
}

}  // namespace engine
