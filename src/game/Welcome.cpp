#include "game/Welcome.h"

#include "audio/NBAudioManager.h"
#include "engine/core/Log.h"
#include "engine/widgets/TextTable.h"
#include "framework/LMConfig.h"
#include "framework/LevelVo.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "sdk/LMADSManager.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"
#include "ui/NBButtonToggle.h"
#include "ui/NBDialogManager.h"

namespace Qiro {
namespace {

QCatPuzzleGame* Root() {
    QCatPuzzleGame* root = QCatPuzzleGame::Instance();
    if (!root) engine::Log::Warning("Welcome: there is no game root; the title screen's controls do nothing");
    return root;
}

QGameSaveDataManager* Progress() {
    QCatPuzzleGame* root = Root();
    return root ? &root->GetQGameSaveDataManager() : nullptr;
}

// The name the audio manager gives a music file: the part after its last '/'.
std::string_view MusicName(std::string_view file) {
    const std::size_t slash = file.rfind('/');
    return slash == std::string_view::npos ? file : file.substr(slash + 1);
}

void ResetNow() {
    QCatPuzzleGame* root = Root();
    if (!root) return;
    root->ResetProgress();
    Nimbo::NBAudioManager* audio = Nimbo::NBAudioManager::SP();
    const std::string& music = Lumo::LMConfig::BGMusic();
    if (audio && audio->GetNowBgMusicName() != MusicName(music)) audio->PlayMusic(music, true);
}

}  // namespace

void Welcome::Start() {
    Lumo::LMADSManager::HideBanner(Lumo::LMADSManager::BannerAdsID);
    Nimbo::NBButtonToggle* toggle = m_SoundToggle.Get();
    if (!toggle) return;
    // Set before the handler is connected, so this first sync cannot come back through
    // onClickSound.
    if (const QGameSaveDataManager* progress = Progress()) toggle->SetIsDisable(progress->IsSound());
    toggle->onClick.Connect([this](bool muted) { onClickSound(muted); }, this);
}

void Welcome::OnDestroy() {
    // The handler captures this, so it must be gone before the component is.
    if (Nimbo::NBButtonToggle* toggle = m_SoundToggle.Get()) toggle->onClick.DisconnectOwner(this);
}

void Welcome::onClickSound(bool b) {
    if (QGameSaveDataManager* progress = Progress()) progress->SwitchSound(b);
}

void Welcome::OnClickResetProgress() {
    // It wipes everything, so the player says yes first; the answer may come after the
    // title has gone, so it reaches only the game root.
    Nimbo::NBDialogManager::SP().ShowDialogOK(engine::TextTable::Text("TitleReset"), engine::TextTable::Text("TitleResetAsk"), engine::TextTable::Text("DialogYes"),
                                              engine::TextTable::Text("DialogNo"), [](bool confirmed) {
                                                  if (confirmed) ResetNow();
                                              });
}

void Welcome::OnClickStart() {
    const QGameSaveDataManager* progress = Progress();
    if (!progress) return;
    int level = progress->SceneID();
    // A resume id the level table lacks (a save from another version, or edited) would
    // leave Start doing nothing for good: the game begins again at the first level instead.
    const LevelVoCfgMgr::Table& levels = LevelVoCfgMgr::SP().ItemTable();
    if (!levels.contains(level) && !levels.empty()) {
        engine::Log::Warning(engine::Str(QConst::O_GameSaveDataPath, ": sceneLevelIndex is ", level,
                                         ", a level Configs/LevelCfg does not have; Start goes to the first level, ", levels.begin()->first));
        level = levels.begin()->first;
    }
    Nimbo::NBEventManager::SP().ExecuteEvent(QConst::E_ChangeScene, {level});
}

}  // namespace Qiro
