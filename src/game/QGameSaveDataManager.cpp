/*
 * Keeps one progress record in memory and mirrors it to the save file, next to a live bag that is
 * edited apart from the bag stored in the record. The constructor loads or creates the record
 * first and then fills the live bag from it. After that the flow reverses: the save event copies
 * the live bag back into the record before writing, while the setting setters write the record
 * with its stored bag untouched. Entries that match no item are held in m_UnknownProps, so that a
 * load followed by a save event keeps them.
 */
#include "game/QGameSaveDataManager.h"

#include <algorithm>
#include <charconv>

#include "audio/NBAudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/NBEventManager.h"
#include "framework/NBSaveData.h"
#include "framework/QConst.h"
#include "game/GameSaveDataJson.h"

namespace Qiro {
namespace {

// The whole text must be a number: "12" gives 12, while "12a" stops at the "a" and gives nothing,
// as do an empty key and a value too large for int.
std::optional<int> ParseId(std::string_view text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return id;
}

}  // namespace

QGameSaveDataManager::QGameSaveDataManager() {
    InitFunc();
    RebuildLiveBag();
}

QGameSaveDataManager::~QGameSaveDataManager() {
    // The handler registered in InitFunc captures this object, so it has to go before the object
    // does; the check avoids reaching for an event manager that no longer exists.
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void QGameSaveDataManager::InitFunc() {
    Nimbo::NBEventManager::SP().AddEvent(
        QConst::E_SaveData, [this](const std::string& tag, const Nimbo::NBEventArgs& args) { SaveDataFunc(tag, args); }, this);
    // The identifier is handed over before the first look at the file, since the save is
    // enciphered under it.
    Nimbo::NBSaveData::SP().Init(engine::Application::GetIdentifier());
    if (Nimbo::NBSaveData::SP().isExists(QConst::O_GameSaveDataPath)) {
        CreateGameData();
    } else {
        FirstInitFunc();
    }
}

void QGameSaveDataManager::CreateGameData() {
    const std::string text = Nimbo::NBSaveData::SP().ReadData(QConst::O_GameSaveDataPath);
    std::optional<GameSaveData> read = text.empty() ? std::nullopt : GameSaveDataJson::Read(text, QConst::O_GameSaveDataPath);
    if (!read) {
        // The unreadable file is moved before the new game starts, because FirstInitFunc writes to
        // the same path at once.
        Nimbo::NBSaveData::SP().KeepAside(QConst::O_GameSaveDataPath, "holds no record the game can read");
        FirstInitFunc();
        return;
    }
    mGameSaveData = std::move(*read);
    ApplySoundSetting();
}

void QGameSaveDataManager::ApplySoundSetting() const {
    Nimbo::NBAudioManager* audio = Nimbo::NBAudioManager::SP();
    if (!audio) return;
    // IsSound holds the muted state, so true picks volume 0 whatever SoundVolume says.
    const int volume = mGameSaveData.IsSound ? kMutedVolume : mGameSaveData.SoundVolume;
    audio->SetMusicVolume(volume);
    audio->SetSoundVolume(volume);
}

void QGameSaveDataManager::FirstInitFunc() { StartNewGame(false); }

// The flag comes by value, so ResetProgress can pass the field of the very record that is replaced
// here.
void QGameSaveDataManager::StartNewGame(bool acceptedUserAgreement) {
    mGameSaveData = GameSaveData::NewGame();
    mGameSaveData.AcceptUserAgreement = acceptedUserAgreement;
    // Items left in the live bag or among the unknown entries would be copied into the new record
    // by the next save event.
    propDic.Clear();
    m_UnknownProps.Clear();
    SaveData();
}

bool QGameSaveDataManager::SaveData() {
    return Nimbo::NBSaveData::SP().WriteData(QConst::O_GameSaveDataPath, GameSaveDataJson::Write(mGameSaveData));
}

void QGameSaveDataManager::SaveDataFunc(const std::string&, const Nimbo::NBEventArgs&) {
    TextKeyMap<int>& stored = mGameSaveData.propDic;
    stored.Clear();
    propDic.ForEach([&](int id, const BagItemVo& item) { stored.Set(std::to_string(id), item.NumPile); });
    // Unknown entries go back in after the live items; a key the live bag has already written
    // keeps the live count.
    for (const auto& [key, count] : m_UnknownProps) {
        if (!stored.Contains(key)) stored.Set(key, count);
    }
    SaveData();
}

void QGameSaveDataManager::RebuildLiveBag() {
    propDic.Clear();
    m_UnknownProps.Clear();
    for (const auto& [key, count] : mGameSaveData.propDic) {
        const std::optional<int> id = ParseId(key);
        const BagItemVo* row = id ? BagItemVoCfgMgr::SP().GetConfig(*id) : nullptr;
        if (!row) {
            // A damaged save may hold any number of such keys: the first few are named,
            // the rest counted, so that the log stays readable.
            if (m_UnknownProps.Size() < kNamedUnknownProps) {
                engine::Log::Warning(engine::Str(QConst::O_GameSaveDataPath, ": propDic.", key, " ",
                                                 id ? "has no row in Configs/BagItemCfg" : "is not an item id",
                                                 "; it stays in the file but not in the bag"));
            }
            m_UnknownProps.Set(key, count);
            continue;
        }
        // The table row is copied so that the pile count changes for this bag alone.
        BagItemVo item = row->Clone();
        // A stored count of 0 or -4 becomes 1 in the live bag; the record keeps the old number
        // until the next save event.
        item.NumPile = std::clamp(count, 1, LiveBag::kMaxPile);
        if (item.NumPile != count) {
            engine::Log::Warning(engine::Str(QConst::O_GameSaveDataPath, ": propDic.", key, " is ", count, ", not a count from 1 to ",
                                             LiveBag::kMaxPile, "; the bag carries ", item.NumPile));
        }
        propDic.Add(*id, std::move(item));
    }
    // With 13 such entries the loop names 10 and this line reports the remaining 3.
    if (m_UnknownProps.Size() > kNamedUnknownProps) {
        engine::Log::Warning(engine::Str(QConst::O_GameSaveDataPath, ": ", m_UnknownProps.Size() - kNamedUnknownProps,
                                         " more entries of propDic are no item of Configs/BagItemCfg; they stay in the file but not in the bag"));
    }
}

void QGameSaveDataManager::ResetProgress() { StartNewGame(mGameSaveData.AcceptUserAgreement); }

void QGameSaveDataManager::SetSceneID(int id) {
    mGameSaveData.sceneLevelIndex = id;
    SaveData();
}

void QGameSaveDataManager::SetIsGuide(bool value) {
    mGameSaveData.IsGuide = value;
    SaveData();
}

void QGameSaveDataManager::SetGuideStep(int step) {
    mGameSaveData.GuideStep = step;
    SaveData();
}

// Changes the stored flag alone: neither SoundVolume nor the audio manager's volumes follow.
void QGameSaveDataManager::SetIsSound(bool muted) {
    mGameSaveData.IsSound = muted;
    SaveData();
}

void QGameSaveDataManager::SwitchSound(bool muted) {
    SetIsSound(muted);
    const int volume = muted ? kMutedVolume : GameSaveData::kSoundOnVolume;
    if (Nimbo::NBAudioManager* audio = Nimbo::NBAudioManager::SP()) {
        audio->SetMusicVolume(volume);
        audio->SetSoundVolume(volume);
    }
    // Derives IsSound again from the volume, in agreement with the flag stored above: 0 gives
    // true, 60 gives false.
    SetSoundVolume(volume);
}

void QGameSaveDataManager::SetSoundVolume(int volume) {
    mGameSaveData.SoundVolume = volume;
    mGameSaveData.IsSound = volume <= 0;
    SaveData();
}

void QGameSaveDataManager::SetIsLabelAnswer(bool value) {
    mGameSaveData.IsLabelAnswer = value;
    SaveData();
}

void QGameSaveDataManager::SetIsSubline(bool value) {
    mGameSaveData.answerData.isSubline = value;
    SaveData();
}

void QGameSaveDataManager::AcceptUserAgreement() {
    mGameSaveData.AcceptUserAgreement = true;
    SaveData();
}

// The pointer leads into the map's own storage, so storing a puzzle under a new index can
// invalidate it.
const std::vector<int>* QGameSaveDataManager::GetPuzzleData(int index) const {
    return mGameSaveData.puzzleDic.Find(std::to_string(index));
}

void QGameSaveDataManager::SetPuzzleData(int index, std::vector<int> value) {
    mGameSaveData.puzzleDic.Set(std::to_string(index), std::move(value));
}

void QGameSaveDataManager::SetHnt(std::vector<std::vector<int>> list) {
    mGameSaveData.hntList = std::move(list);
    SaveData();
}

}  // namespace Qiro
