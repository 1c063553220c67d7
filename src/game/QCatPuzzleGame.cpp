/*
 * Builds the game's managers and joins them to the engine and the event bus. A scene change runs
 * in two halves: ChangeSceneFunc checks the request, bans input and starts the fade; SwitchLevel,
 * called back by the fade, lifts the ban, switches level and scene and passes on the dialog. The
 * close-up and answer managers may be null, so their uses are guarded, while the other managers
 * exist from Awake on.
 */
#include "game/QCatPuzzleGame.h"

#include "audio/QAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "framework/LMEvent.h"
#include "framework/NBDirector.h"
#include "framework/NBEventManager.h"
#include "framework/NBMissingPart.h"
#include "framework/QConst.h"
#include "game/LevelManager.h"
#include "game/QGameSaveDataManager.h"
#include "game/QGotoSceneNameManager.h"
#include "game/QPMSaveDataManager.h"
#include "game/QPmStateManager.h"
#include "game/QSceneManager.h"
#include "input/NB2DRaycaster.h"
#include "input/NBInputModule.h"

namespace Qiro {

// Made on the first call, so a layer can set its hooks at any point before Awake. CreateManagers
// looks at them once; a hook set later has no effect.
QGameHooks& QCatPuzzleGame::Hooks() {
    static QGameHooks hooks;
    return hooks;
}

// Defined here, where the managers' headers are included, because the unique_ptr members hold
// types that the class header only declares.
QCatPuzzleGame::QCatPuzzleGame() = default;
QCatPuzzleGame::~QCatPuzzleGame() = default;

void QCatPuzzleGame::Awake() {
    // The managers come first because InitAnswers and the handlers connected below use them
    // unchecked.
    CreateManagers();
    InitAnswers();
    engine::SceneManager::SceneLoaded().Connect([this](engine::Scene&, engine::LoadSceneMode) { OnLevelWasLoadedFunc(); }, this);
    Nimbo::NBEventManager& bus = Nimbo::NBEventManager::SP();
    bus.AddEvent(QConst::E_ChangeScene, [this](const std::string&, const Nimbo::NBEventArgs& args) { ChangeSceneFunc(args); }, this);
    bus.AddEvent(Nimbo::NBDirector::Application_EnterBackground,
                 [this](const std::string&, const Nimbo::NBEventArgs&) { ApplicationEnterBackgroundFunc(); }, this);
}

void QCatPuzzleGame::CreateManagers() {
    mSceneManager = std::make_unique<QSceneManager>();
    mQGameSaveDataManager = std::make_unique<QGameSaveDataManager>();
    mQPMSaveManager = std::make_unique<QPMSaveDataManager>();
    mQPmStateManager = std::make_unique<QPmStateManager>();
    if (Hooks().createPropsFeatureManager) {
        mQPropsFeatureManager = Hooks().createPropsFeatureManager(*this);
    } else {
        Nimbo::NBMissingPart::Skipped("The game root: the close-up view");
    }
    if (Hooks().createPushAnswerManager) {
        mQPushAnswerManager = Hooks().createPushAnswerManager(*this);
    } else {
        Nimbo::NBMissingPart::Skipped("The game root: the answer manager");
    }
    mQGotoSceneNameManager = std::make_unique<QGotoSceneNameManager>(*this);
    mQAudioManager = std::make_unique<QAudioManager>(this);
}

void QCatPuzzleGame::InitAnswers() {
    if (mQPushAnswerManager) mQPushAnswerManager->InitFunc(mQGameSaveDataManager->GetAnswerData());
}

void QCatPuzzleGame::OnDestroy() {
    engine::SceneManager::SceneLoaded().DisconnectOwner(this);
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void QCatPuzzleGame::Update() {
    mSceneManager->Update();
    if (mQPropsFeatureManager) mQPropsFeatureManager->Update();
    mQGotoSceneNameManager->Update();
}

void QCatPuzzleGame::OnGUI() { mSceneManager->OnGUI(); }

void QCatPuzzleGame::OnLevelWasLoadedFunc() {
    mQPmStateManager->UpdateFSMState();
    mQPMSaveManager->UpdatePmDataList();
    if (mQPropsFeatureManager) mQPropsFeatureManager->SetPropsCamera();
}

const TextKeyMap<int>& QCatPuzzleGame::GetPropDic() const { return mQGameSaveDataManager->GetBagDic(); }
LiveBag& QCatPuzzleGame::GetPropVoDic() const { return mQGameSaveDataManager->GetPropVoDic(); }
GameLevelAttrData& QCatPuzzleGame::GetGameLevelData() const { return mQGameSaveDataManager->GetGameLevelData(); }
bool QCatPuzzleGame::HasDJ(int djID) const { return GetPropVoDic().Contains(djID); }
int QCatPuzzleGame::GetAnswer() const { return mQPushAnswerManager ? mQPushAnswerManager->GetAnswer() : -1; }

void QCatPuzzleGame::ResetProgress() {
    // The rooms are written first: a kill between the two writes leaves the old progress
    // with fresh rooms, which still plays to the end, never a new game in used rooms.
    mQPMSaveManager->ResetProgress();
    mQGameSaveDataManager->ResetProgress();
    if (mQPropsFeatureManager) mQPropsFeatureManager->RemoveAllChild();
    // Last, because it hands the answer manager the record's answer data, which has just been
    // reset.
    InitAnswers();
}

void QCatPuzzleGame::BanFunc(bool isBan) {
    Nimbo::NBDirector* director = Nimbo::NBDirector::SP();
    if (director) {
        if (auto* module = dynamic_cast<Nimbo::NBInputModule*>(director->NBInputModule())) module->SetBan(isBan);
        if (engine::Camera* camera = director->MainCamera()) {
            if (auto* raycaster = camera->GetGameObject().GetComponent<Nimbo::NB2DRaycaster>()) raycaster->SetEnabled(!isBan);
        }
    }
    // The event carries the opposite of isBan: BanFunc(true) sends false. It is sent even without
    // a director.
    Nimbo::NBEventManager::SP().ExecuteEvent(Lumo::LMEvent::GameTouchBan, {!isBan});
}

void QCatPuzzleGame::ChangeSceneFunc(const Nimbo::NBEventArgs& args) {
    if (mSceneManager->IsFadeScene()) return;
    int id = 0;
    // An unreadable id is turned away before the ban, since here only SwitchLevel lifts it again.
    if (!args.Read(QConst::E_ChangeScene, id)) return;
    BanFunc(true);
    // The arguments are copied into the callback, because the reference may be gone by the time
    // the fade calls it.
    mSceneManager->StartSceneFade([this, request = args] { SwitchLevel(request); });
}

void QCatPuzzleGame::SwitchLevel(const Nimbo::NBEventArgs& args) {
    // Lifted before the lookup, so input comes back even when the level does not exist.
    BanFunc(false);
    int id = 0;
    args.Read(QConst::E_ChangeScene, id);
    LevelManager& levels = LevelManager::SP();
    if (levels.LoadScene(id)) {
        mQGameSaveDataManager->SetSceneID(id);
        if (Nimbo::NBDirector* director = Nimbo::NBDirector::SP()) director->LoadScene(levels.CurLevelVo()->SceneUrl);
    } else {
        engine::Log::Warning(engine::Str("E_ChangeScene: there is no level ", id,
                                         " in Configs/LevelCfg; the scene, the current level and the level to resume stay"));
    }
    LoadScene_Dialog(args);
}

void QCatPuzzleGame::EnterLevelOfScene(const std::string& scene) {
    LevelManager& levels = LevelManager::SP();
    // SwitchLevel makes its level current before loading the scene, so the call from the new scene
    // changes nothing. With levels 3 and 7 on one scene, a change to 7 stays at 7 instead of
    // falling back to 3, the first match.
    if (levels.CurLevelVo()) return;
    for (const LevelVo* level : LevelVoCfgMgr::SP().LevelVoLists) {
        if (level->SceneUrl != scene || !levels.LoadScene(level->ID)) continue;
        mQGameSaveDataManager->SetSceneID(level->ID);
        return;
    }
}

void QCatPuzzleGame::LoadScene_Dialog(const Nimbo::NBEventArgs& args) {
    // The first value is the level and the second, if given, the dialog: (5, 12) shows dialog 12,
    // (5) shows none.
    if (args.Count() < 2) return;
    int dialog = 0;
    if (args.Get(1, dialog, QConst::E_ChangeScene)) Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_ShowDialog, {dialog});
}

void QCatPuzzleGame::ApplicationEnterBackgroundFunc() {
    // The room states are written directly; the rest is left to the listeners of E_SaveData.
    mQPMSaveManager->WritePmDataToFile();
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_SaveData);
}

}  // namespace Qiro
