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
#include "framework/TipVo.h"
#include "framework/UIConfig.h"

namespace Qiro {

const std::string& Launch::Key() {
    static const std::string fallback = Nimbo::NBEngineConfig::kDefaultLaunchKey;
    const Nimbo::NBDirector* director = Nimbo::NBDirector::SP();
    const Nimbo::NBEngineConfig* config = director ? director->EngineConfig() : nullptr;
    return config ? config->LaunchKey() : fallback;
}

LaunchHooks& Launch::Hooks() {
    static LaunchHooks hooks;
    return hooks;
}

void Launch::Register() {
    Nimbo::NBLaunchRegistry::Register(kAssemblyName, kClassName, [] { return std::make_unique<Launch>(); });
}

void Launch::StartUp() {
    engine::Input::SetMultiTouchEnabled(false);
    UIConfig::Init();
    _initUI();
    _initLumo();
    AddCustomCom();
}

void Launch::_initUI() {
    if (Hooks().registerPanels) Hooks().registerPanels();
}

void Launch::_initLumo() {
    const LaunchHooks& hooks = Hooks();
    if (hooks.initSdk) hooks.initSdk(Key());
    if (hooks.initLevelManager) hooks.initLevelManager();
    if (hooks.initDragManager) hooks.initDragManager();
    Nimbo::NBExecuteMgr::SP().Init(Lumo::LMExecuteTag::TagMaxNum);
    if (hooks.initDialogManager) hooks.initDialogManager();
    _initRes();
    _initCfg();
    _initChannel();
    if (hooks.playBackgroundMusic) hooks.playBackgroundMusic(Lumo::LMConfig::BGMusic(), true);
}

void Launch::_initRes() {
    if (Hooks().loadItemAtlas) Hooks().loadItemAtlas(kItemAtlas);
}

void Launch::_initCfg() {
    BagItemCombineVoCfgMgr::SP().InitFromResource("Configs/BagItemCombineCfg");
    BagItemVoCfgMgr::SP().InitFromResource("Configs/BagItemCfg");
    LevelVoCfgMgr::SP().InitFromResource("Configs/LevelCfg");
    TipVoCfgMgr::SP().InitFromResource("Configs/TipCfg");
    AnswerVoCfgMgr::SP().InitFromResource("Configs/AnswerCfg");
    DialogVoCfgMgr::SP().InitFromResource("Configs/DialogCfg");
    MTAnswervoCfgMgr::SP().InitFromResource("Configs/MTAnswerCfg");
}

void Launch::_initChannel() {
    if (Hooks().initChannel) Hooks().initChannel(kChannelPlatformTable);
}

void Launch::AddCustomCom() {
    if (!Hooks().addGameRoot) return;
    engine::GameObject* root = engine::GameObject::Find(Nimbo::NBDirector::kRootName);
    if (!root) {
        engine::Log::Error(engine::Str("Launch: no object named \"", Nimbo::NBDirector::kRootName, "\" to attach the game root to"));
        return;
    }
    Hooks().addGameRoot(*root);
}

}  // namespace Qiro
