/*
 * Connects the UI framework to engine startup. `InstallUI` registers the content types at once but
 * only stores callbacks for the rest, so the canvas, its camera and the launch panels come about
 * when the director and the launch code call their hooks. The canvas made by the first director
 * hook is kept by the director, and the camera hook fetches it from there again.
 */
#include "ui/UIInstall.h"

#include "engine/Engine.h"
#include "engine/bridge/NativeDialogPlugin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ShaderFeatures.h"
#include "engine/render/SpriteField.h"
#include "engine/serial/Instantiate.h"
#include "engine/serial/MessageCallField.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/Launch.h"
#include "framework/NBDirector.h"
#include "ui/NBAnimatorCtrl.h"
#include "ui/NBButtonScale.h"
#include "ui/NBButtonToggle.h"
#include "ui/NBDialogManager.h"
#include "ui/NBImageGray.h"
#include "ui/NBUIBaseView.h"
#include "ui/NBUICanvas.h"
#include "ui/NBUIFlippable.h"
#include "ui/NBUILink.h"
#include "ui/NBUIMananger.h"
#include "ui/NBUIMaterial.h"
#include "ui/NBUIPanels.h"
#include "ui/NBUIPaths.h"
#include "ui/QiroScaleSprite.h"
#include "ui/ScreenWidgetTypes.h"

namespace Nimbo {
namespace {

// Builds the canvas from its template and hands it to the director. If the template or its
// `NBUICanvas` component is missing, an error is logged and the director is given no canvas.
void CreateUICanvas(NBDirector& director) {
    engine::GameObject* go = engine::InstantiateTemplate(NBUIPaths::kCanvas);
    if (!go) {
        engine::Log::Error(engine::Str("NBDirector: no UI canvas template '", NBUIPaths::kCanvas, "'; panels cannot be shown"));
        return;
    }
    // The canvas outlives scene changes, which is why each new scene's camera has to be passed to
    // it separately.
    engine::Object::DontDestroyOnLoad(go);
    auto* canvas = go->GetComponent<NBUICanvas>();
    if (!canvas) {
        engine::Log::Error(engine::Str("NBDirector: the UI canvas template '", NBUIPaths::kCanvas, "' has no NBUICanvas on its root"));
        return;
    }
    // Initialised before it is handed over, so the director never receives a canvas that has not
    // run `init`.
    canvas->init();
    director.SetUICanvas(canvas);
}

void SetCanvasCamera(NBDirector& director, engine::Camera& camera) {
    // The director's accessor does not return the concrete type, hence the cast. It yields null
    // when no canvas was set, and the camera is then ignored.
    if (auto* canvas = dynamic_cast<NBUICanvas*>(director.NBUICanvas())) canvas->SetCamera(&camera);
}

}  // namespace

// Runs its body once per process; later calls return at the flag, so no type is registered twice
// from here.
void RegisterUITypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ShaderFeatures::DeclareGreyKeyword(NBUIMaterial::kShader, NBUIMaterial::kGrayKeyword);
    // Has its own guard, so it does no harm if the screen widgets were registered earlier by
    // another caller.
    RegisterScreenWidgetTypes();

    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Component<NBUIBaseView>("NBUIBaseView");
    registry.Component<NBUICanvas>("NBUICanvas");
    registry.Component<NBUILink>("NBUILink").Field("UIID", &NBUILink::UIID);
    // The submit and cancel messages take their names from the plugin's constants, which keeps
    // both sides in step when a name changes.
    registry.Component<NBDialogManager>("NBDialogManager")
        .Message(engine::NativeDialogPlugin::kOnSubmit, &NBDialogManager::OnSubmit)
        .Message(engine::NativeDialogPlugin::kOnCancel, &NBDialogManager::OnCancel)
        .Message("DissmissDialog", &NBDialogManager::DissmissDialog);
    registry.Component<NBButtonScale>("NBButtonScale")
        .Field("scale", &NBButtonScale::scale)
        .Field("m_isLongPress", &NBButtonScale::m_isLongPress)
        .Field("m_Interactable", &NBButtonScale::m_Interactable)
        .Field("onClick", &NBButtonScale::onClick)
        .Field("onLongPress", &NBButtonScale::onLongPress);
    registry.Component<NBButtonToggle>("NBButtonToggle")
        .Field("m_interactable", &NBButtonToggle::m_interactable)
        .Field("m_disableSp", &NBButtonToggle::m_disableSp)
        .Field("m_isDisable", &NBButtonToggle::m_isDisable)
        .Field("onClick", &NBButtonToggle::onClick)
        .Field("onValueChange", &NBButtonToggle::onValueChange);
    // Content refers to these strings exactly as spelled, so altering one cuts off the content
    // that uses it. `Play` goes through a lambda that gives the message a single name argument.
    registry.Component<NBAnimatorCtrl>("NBAnimatorCtrl")
        .Field("m_IsAutoPlay", &NBAnimatorCtrl::m_IsAutoPlay)
        .Message("Play", [](NBAnimatorCtrl& ctrl, std::string_view name) { ctrl.Play(name); })
        .Message("Stop", &NBAnimatorCtrl::Stop)
        .Message("Pasue", &NBAnimatorCtrl::Pasue)
        .Message("Resume", &NBAnimatorCtrl::Resume)
        .Message("StopBegain", &NBAnimatorCtrl::StopBegain)
        .Message("StopEnd", &NBAnimatorCtrl::StopEnd)
        .Message("onNBAnimateComplete", &NBAnimatorCtrl::onNBAnimateComplete)
        .Message("onNBEvent", &NBAnimatorCtrl::onNBEvent);
    registry.Component<NBImageGray>("NBImageGray").Field("m_IsGray", &NBImageGray::m_IsGray);
    // `m_isLongPress` and `m_Interactable` are bound as raw fields, which bypasses their setters.
    // The component makes up for it by reading them in `OnEnable` and `Awake`; a new field with a
    // side effect in its setter needs the same care.
    registry.Component<Qiro::QiroScaleSprite>("QiroScaleSprite")
        .Field("offsetScale", &Qiro::QiroScaleSprite::offsetScale)
        .Field("BtnAudio", &Qiro::QiroScaleSprite::BtnAudio)
        .Field("m_isLongPress", &Qiro::QiroScaleSprite::m_isLongPress)
        .Field("m_Interactable", &Qiro::QiroScaleSprite::m_Interactable)
        .Field("onClick", &Qiro::QiroScaleSprite::onClick)
        .Field("pointDwon", &Qiro::QiroScaleSprite::pointDwon)
        .Field("pointUp", &Qiro::QiroScaleSprite::pointUp)
        .Field("onLongPress", &Qiro::QiroScaleSprite::onLongPress);
    registry.Component<NBUIFlippable>("NBUIFlippable")
        .Field("m_Horizontal", &NBUIFlippable::m_Horizontal)
        .Field("m_Veritical", &NBUIFlippable::m_Veritical);
}

void InstallUI(engine::Engine&) {
    RegisterUITypes();
    // Assigning a hook replaces whatever was stored in it before.
    NBDirectorHooks& director = NBDirector::Hooks();
    director.createUICanvas = CreateUICanvas;
    director.setCanvasCamera = SetCanvasCamera;
    // `NBUIMananger::SP()` is evaluated when the launch code runs the hook, not during
    // installation.
    Qiro::Launch::Hooks().registerPanels = [] { NBUIPanels::RegisterLaunchPanels(NBUIMananger::SP()); };
}

}  // namespace Nimbo
