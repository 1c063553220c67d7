#pragma once
#include "sdk/NBAdsUnit.h"

namespace NBPluginSDK {

// A full-screen ad between scenes. With no interval (m_FullTime <= 0) it is shown whenever
// asked and an ad is loaded. With an interval, a show is allowed once the interval has
// passed since the last one; with automatic show it shows by itself then and refuses
// every request. While it is open the application is kept from pausing on background;
// once closed, the next ad loads.
class NBInterstitialUnit : public NBAdsUnit {
public:
    explicit NBInterstitialUnit(std::string adsID) : NBAdsUnit(std::move(adsID), false) {}

    // `time` > 0 starts the interval clock, a per-frame schedule entry.
    void Init(bool autoShow, float time);

    NBAdsCode ShowAds() override;
    void onAdOpened() override;
    void onAdClosed() override;

    bool TimeFullAuto() const { return m_TimeFullAuto; }
    float FullTime() const { return m_FullTime; }
    bool Timing() const { return m_Timing; }
    float CurTime() const { return m_CurTime; }
    bool TimeFull() const { return m_TimeFull; }

private:
    NBAdsCode ShowNow();
    void Clock(float dlt);

    bool m_TimeFullAuto = false;
    float m_FullTime = -1;
    bool m_Timing = false;
    float m_CurTime = 0;
    bool m_TimeFull = false;
};

}  // namespace NBPluginSDK
