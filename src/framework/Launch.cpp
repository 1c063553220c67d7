/*
 * Runs the game's start-up in a fixed order: input setting, UI table, panels, managers, atlas,
 * configuration tables, channel, music and finally the game root. Steps owned by other parts are
 * called through the shared LaunchHooks, so those hooks have to be set before StartUp runs. An
 * empty hook is reported and passed over, and the sequence goes on. The SDK step takes its key
 * from the director's engine configuration, so the director exists before the launch class does
 * its work.
 */
#include "framework/Launch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "framework/AnswerVo.h"
#include "framework/BagItemCombineVo.h"
#include "framework/BagItemVo.h"
#include "framework/DialogVo.h"
#include "framework/LMConfig.h"
#include "framework/LMExecuteTag.h"
#include "framework/LevelVo.h"
#include "framework/MTAnswervo.h"
#include "framework/NBDirector.h"
#include "framework/NBExecuteMgr.h"
#include "framework/NBLaunchRegistry.h"
#include "framework/NBMissingPart.h"
#include "framework/TipVo.h"
#include "framework/UIConfig.h"

namespace Qiro {
namespace {

// Runs a step of a later part, or says once that the part is not built yet.
template <class Hook, class... Args>
void RunStep(const Hook& hook, std::string_view part, Args&&... args) {
    // Arguments are forwarded only when the hook is set, but the caller has evaluated them either
    // way; Key(), for example, is computed even with no SDK hook.
    if (hook) {
        hook(std::forward<Args>(args)...);
    } else {
        Nimbo::NBMissingPart::Skipped(engine::Str("Launch: ", part));
    }
}

}  // namespace

const std::string& Launch::Key() {
    // Static because the function returns a reference, which has to outlive the call when the
    // fallback is chosen.
    static const std::string fallback = Nimbo::NBEngineConfig::kDefaultLaunchKey;
    const Nimbo::NBDirector* director = Nimbo::NBDirector::SP();
    // Two cases lead to the fallback: no director yet, and a director whose start-up stopped
    // before it had read a configuration.
    const Nimbo::NBEngineConfig* config = director ? director->EngineConfig() : nullptr;
    return config ? config->LaunchKey() : fallback;
}

LaunchHooks& Launch::Hooks() {
    // Built on first use, so a part can install its hook early without depending on static
    // initialisation order.
    static LaunchHooks hooks;
    return hooks;
}

void Launch::Register() {
    // Has to happen before NBDirector::StartUp looks up the configured launch class; if this class
    // is the one named and is not registered by then, the application fails.
    Nimbo::NBLaunchRegistry::Register(kAssemblyName, kClassName, [] { return std::make_unique<Launch>(); });
}

void Launch::StartUp() {
    engine::Input::SetMultiTouchEnabled(false);
    // Comes before _initUI because the panel hook creates its controllers from this table.
    UIConfig::Init();
    _initUI();
    _initLumo();
    AddCustomCom();
}

void Launch::_initUI() { RunStep(Hooks().registerPanels, "the UI panels"); }

void Launch::_initLumo() {
    const LaunchHooks& hooks = Hooks();
    RunStep(hooks.initSdk, "the SDK bridge", Key());
    RunStep(hooks.initLevelManager, "the level manager");
    RunStep(hooks.initDragManager, "the drag manager");
    Nimbo::NBExecuteMgr::SP().Init(Lumo::LMExecuteTag::TagMaxNum);
    RunStep(hooks.initDialogManager, "the dialog manager");
    _initRes();
    // Runs after the manager hooks above, so those hooks execute before this sequence has filled
    // the tables.
    _initCfg();
    _initChannel();
    RunStep(hooks.playBackgroundMusic, "the background music", Lumo::LMConfig::BGMusic(), true);
}

void Launch::_initRes() { RunStep(Hooks().loadItemAtlas, "the item atlas", std::string_view(kItemAtlas)); }

void Launch::_initCfg() {
    BagItemCombineVoCfgMgr::SP().InitFromResource("Configs/BagItemCombineCfg");
    BagItemVoCfgMgr::SP().InitFromResource("Configs/BagItemCfg");
    LevelVoCfgMgr::SP().InitFromResource("Configs/LevelCfg");
    TipVoCfgMgr::SP().InitFromResource("Configs/TipCfg");
    AnswerVoCfgMgr::SP().InitFromResource("Configs/AnswerCfg");
    DialogVoCfgMgr::SP().InitFromResource("Configs/DialogCfg");
    MTAnswervoCfgMgr::SP().InitFromResource("Configs/MTAnswerCfg");
}

void Launch::_initChannel() { RunStep(Hooks().initChannel, "the channel manager", std::string_view(kChannelPlatformTable)); }

void Launch::AddCustomCom() {
    // Tested before the object lookup, so an absent part gives one skip message and not an
    // additional error about the root object.
    if (!Hooks().addGameRoot) {
        Nimbo::NBMissingPart::Skipped("Launch: the game root");
        return;
    }
    // NBDirector creates this object before it runs the launch class, so the lookup fails only if
    // StartUp is reached another way or the object has gone.
    engine::GameObject* root = engine::GameObject::Find(Nimbo::NBDirector::kRootName);
    if (!root) {
        engine::Log::Error(engine::Str("Launch: no object named \"", Nimbo::NBDirector::kRootName, "\" to attach the game root to"));
        return;
    }
    Hooks().addGameRoot(*root);
}

}  // namespace Qiro
