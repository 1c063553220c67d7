#pragma once
#include <optional>
#include <vector>

#include "game/AnswerData.h"
#include "game/GameLevelAttrData.h"
#include "game/TextKeyMap.h"

namespace Qiro {

// The player's progress, stored whole in "UserData.Qiro". A default-made record holds the
// zero value of every field (what a key missing from the file reads as); NewGame() holds
// the values of a new game.
struct GameSaveData {
    int sceneLevelIndex = 0;     // the level Start resumes
    TextKeyMap<int> propDic;     // the bag as stored: item id as decimal text -> pile count
    bool IsGuide = false;
    int GuideStep = 0;
    bool IsSound = false;        // sound switched off
    int SoundVolume = 0;
    bool AcceptUserAgreement = false;
    AnswerData answerData;
    bool IsLabelAnswer = false;
    GameLevelAttrData gameLevelData;
    TextKeyMap<std::vector<int>> puzzleDic;               // mini-game index as decimal text -> cells
    std::optional<std::vector<std::vector<int>>> hntList;  // disks per pillar; none until stored

    static constexpr int kNewGameGuideStep = -1;
    static constexpr int kSoundOnVolume = 60;
    static constexpr int kNewGameAnswerIndex = 1;

    static GameSaveData NewGame() {
        GameSaveData data;
        data.GuideStep = kNewGameGuideStep;
        data.SoundVolume = kSoundOnVolume;
        data.answerData.index = kNewGameAnswerIndex;
        return data;
    }

    // Every field with its save-file key, in the file's order.
    template <class Self, class Visit>
    static void VisitFields(Self& self, Visit&& visit) {
        visit("sceneLevelIndex", self.sceneLevelIndex);
        visit("propDic", self.propDic);
        visit("IsGuide", self.IsGuide);
        visit("GuideStep", self.GuideStep);
        visit("IsSound", self.IsSound);
        visit("SoundVolume", self.SoundVolume);
        visit("AcceptUserAgreement", self.AcceptUserAgreement);
        visit("answerData", self.answerData);
        visit("IsLabelAnswer", self.IsLabelAnswer);
        visit("gameLevelData", self.gameLevelData);
        visit("puzzleDic", self.puzzleDic);
        visit("hntList", self.hntList);
    }

    friend bool operator==(const GameSaveData&, const GameSaveData&) = default;
};

}  // namespace Qiro
