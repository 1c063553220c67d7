#pragma once
#include <string>

#include "engine/serial/Template.h"

namespace Lumo {

enum class LMLevelAddType { NextLevel = 0, FixedNum = 1 };

// The escape-game settings, a data asset at the content root ("LMConfig"), loaded once
// per run. The asset is required content: when it is missing, a diagnostic says so and
// the defaults of a new asset are used.
class LMConfig : public engine::DataAsset {
public:
    static constexpr const char* kResourcePath = "LMConfig";

    static const LMConfig& SP();

    LMLevelAddType Type() const { return m_Type; }
    int OpenLevelNum() const { return m_OpenLevelNum; }
    // World distance between neighbouring stages.
    float LMStageTransitionInterval() const { return m_LMStageTransitionInterval; }

    static const std::string& AudioRootPath() { return SP().m_AudioRootPath; }
    static const std::string& TXAudio() { return SP().mTXAudio; }
    static const std::string& PickupAudio() { return SP().mPickupAudio; }
    // Background music at launch and after a progress reset.
    static const std::string& BGMusic() { return SP().mBGMusic; }
    static bool IsDialogRetract() { return SP().mIsDialogRetract; }

    void Init() {}

    static void Register();

private:
    LMLevelAddType m_Type = LMLevelAddType::NextLevel;
    int m_OpenLevelNum = 3;
    float m_LMStageTransitionInterval = 8.55f;
    std::string m_AudioRootPath = "Audio/";
    std::string mTXAudio = "Ptx005";
    std::string mPickupAudio = "Pdj004";
    std::string mBGMusic = "BG1";
    bool mIsDialogRetract = true;
};

}  // namespace Lumo
