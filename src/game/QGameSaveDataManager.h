#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/NBEventArgs.h"
#include "game/GameSaveData.h"
#include "game/LiveBag.h"

namespace Qiro {

// Owner of the player's progress: the record written whole to "UserData.Qiro" (through
// NBSaveData, enciphered under the package identifier) and the live bag, which the bag
// edits in place. It reads the file at creation (or writes a new game when there is none)
// and writes it on "E_SaveData" (stored bag refreshed from the live bag first) and on
// every set of a setting property (stored bag as of the last "E_SaveData").
//
// A stored bag entry whose id is not a number or has no row in the item table is kept in
// the file as it was, with a diagnostic, but is not in the live bag; a file that does not
// hold a progress record is moved aside and a new game starts. Main thread only.
class QGameSaveDataManager {
public:
    static constexpr int kMutedVolume = 0;
    // Stored bag entries that are no item are named one by one up to this many.
    static constexpr std::size_t kNamedUnknownProps = 10;

    QGameSaveDataManager();
    ~QGameSaveDataManager();
    QGameSaveDataManager(const QGameSaveDataManager&) = delete;
    QGameSaveDataManager& operator=(const QGameSaveDataManager&) = delete;

    void InitFunc();
    // Reads the file; applies its sound setting to the audio manager's volumes.
    void CreateGameData();
    // A new-game record (and an empty live bag), written at once.
    void FirstInitFunc();
    // Writes the record as it is; false when the file could not be written.
    bool SaveData();
    // "E_SaveData": the stored bag from the live bag, then SaveData.
    void SaveDataFunc(const std::string& tag, const Nimbo::NBEventArgs& args);
    // A new game that keeps the user agreement's acceptance.
    void ResetProgress();

    int SceneID() const { return mGameSaveData.sceneLevelIndex; }
    void SetSceneID(int id);
    bool IsGuide() const { return mGameSaveData.IsGuide; }
    void SetIsGuide(bool value);
    int GuideStep() const { return mGameSaveData.GuideStep; }
    void SetGuideStep(int step);
    bool IsSound() const { return mGameSaveData.IsSound; }
    void SetIsSound(bool muted);
    int SoundVolume() const { return mGameSaveData.SoundVolume; }
    // Also sets IsSound: true (muted) for a volume of 0 or less.
    void SetSoundVolume(int volume);
    // The sound switch of the title screen and the settings panel: stores IsSound, sets the
    // music and sound volumes to 0 (muted) or 60 at once, and stores that volume.
    void SwitchSound(bool muted);
    bool IsLabelAnswer() const { return mGameSaveData.IsLabelAnswer; }
    void SetIsLabelAnswer(bool value);
    bool IsSubline() const { return mGameSaveData.answerData.isSubline; }
    void SetIsSubline(bool value);
    void AcceptUserAgreement();
    bool IsAcceptUserAgreement() const { return mGameSaveData.AcceptUserAgreement; }

    AnswerData& GetAnswerData() { return mGameSaveData.answerData; }
    GameLevelAttrData& GetGameLevelData() { return mGameSaveData.gameLevelData; }
    const TextKeyMap<int>& GetBagDic() const { return mGameSaveData.propDic; }
    LiveBag& GetPropVoDic() { return propDic; }

    // The cells stored for a mini-game; nullptr when none. Setting changes memory only.
    const std::vector<int>* GetPuzzleData(int index) const;
    void SetPuzzleData(int index, std::vector<int> value);
    // The Hanoi position; none before the first store. Setting writes the file.
    const std::optional<std::vector<std::vector<int>>>& GetHnt() const { return mGameSaveData.hntList; }
    void SetHnt(std::vector<std::vector<int>> list);

    const GameSaveData& GetGameSaveData() const { return mGameSaveData; }

private:
    void StartNewGame(bool acceptedUserAgreement);
    void RebuildLiveBag();
    void ApplySoundSetting() const;

    GameSaveData mGameSaveData;
    LiveBag propDic;
    // Stored bag entries with no item behind them, written back unchanged.
    TextKeyMap<int> m_UnknownProps;
};

}  // namespace Qiro
