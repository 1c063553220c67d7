/*
 * Shows a plugin's ads as flat quads with text labels and handles the touches and the Escape key
 * meant for them. The plugin owns the ad state, which is read again on each call; the one change
 * requested of it is CloseFullScreen. LayOut depends only on the screen size, so input and drawing
 * agree on where the close button is without sharing state. Text runs are kept between frames
 * rather than set on every draw.
 */
#include "engine/bridge/AdScreenPresenter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/bridge/PlatformDraws.h"

namespace engine {
namespace {

constexpr Color kBackdrop{0.04f, 0.04f, 0.06f, 1};
constexpr Color kVideo{0.10f, 0.42f, 0.46f, 1};
constexpr Color kInterstitial{0.62f, 0.36f, 0.12f, 1};
constexpr Color kText{0.95f, 0.95f, 0.92f, 1};
constexpr Color kCloseButton{0.92f, 0.92f, 0.90f, 1};
constexpr Color kCloseText{0.08f, 0.08f, 0.1f, 1};
constexpr Color kBanner{0.86f, 0.88f, 0.93f, 0.96f};
constexpr Color kBannerText{0.2f, 0.22f, 0.3f, 1};

const char* EndText(const DesktopSdkPlugin::FullScreen& screen) {
    if (screen.kind != AdKind::RewardedVideo) return "The ad is over";
    switch (screen.outcome) {
        case VideoOutcome::Complete: return "Reward earned";
        case VideoOutcome::Other: return "Ended without a reward";
        case VideoOutcome::None: return "The video is over";
    }
    return "";
}

}  // namespace

AdScreenPresenter::AdScreenPresenter(DesktopSdkPlugin& plugin) : m_Plugin(plugin) {
    PlatformDraws::SetText(m_Close, "\u00d7");
}

AdScreenPresenter::Layout AdScreenPresenter::LayOut(int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    const float s = PlatformDraws::Scale(screenWidth, screenHeight);
    Layout layout;
    layout.screen = {0, 0, w, h};
    // The video takes the width less 20 scaled pixels on either side, at 4:3 unless that is taller
    // than 45% of the screen. At scale 1, a 1080 x 1920 screen gives 1040 x 780 and a 1920 x 1080
    // one gives 1880 x 486.
    const float videoWidth = w - 40 * s, videoHeight = std::min(h * 0.45f, videoWidth * 0.75f);
    layout.video = {(w - videoWidth) * 0.5f, (h - videoHeight) * 0.5f, videoWidth, videoHeight};
    // y grows upwards, so the title sits above the video and the countdown, at a lower y, below
    // it.
    layout.title = {layout.video.x, layout.video.yMax() + 16 * s, videoWidth, 48 * s};
    layout.countdown = {layout.video.x, layout.video.y - 64 * s, videoWidth, 48 * s};
    const float close = 64 * s;
    layout.close = {w - close - 16 * s, h - close - 16 * s, close, close};
    layout.titleSize = 30 * s;
    layout.textSize = 24 * s;
    return layout;
}

Rect AdScreenPresenter::BannerRect(const DesktopSdkPlugin::Unit& banner, float scaleFactor, int screenWidth, int screenHeight) {
    // Only the size is scaled; the position is taken as the centre in screen pixels. On a screen
    // 800 high, y = 30 from the top becomes 770. Without a position the banner rests on the bottom
    // edge, centred.
    const Vector2 size = banner.size * scaleFactor;
    const float h = static_cast<float>(screenHeight);
    // Positions come with the origin at the top left; draw items have it at the bottom left.
    const Vector2 centre = banner.position ? Vector2{banner.position->x, h - banner.position->y}
                                           : Vector2{static_cast<float>(screenWidth) * 0.5f, size.y * 0.5f};
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

bool AdScreenPresenter::IsOnBanner(Vector2 point, int screenWidth, int screenHeight) const {
    for (const auto& [id, unit] : m_Plugin.GetUnits()) {
        if (unit.kind == AdKind::Banner && unit.shown &&
            BannerRect(unit, m_Plugin.GetScaleFactor(), screenWidth, screenHeight).Contains(point)) {
            return true;
        }
    }
    return false;
}

void AdScreenPresenter::HandleInput(InputState& input, int screenWidth, int screenHeight) {
    const bool fullScreen = m_Plugin.GetFullScreen() != nullptr;
    // Runs before the early return because banners take touches too. While an ad fills the screen
    // the test accepts every point; otherwise only points on a shown banner.
    const auto release = m_Touches.Take(input, [&](Vector2 point) { return fullScreen || IsOnBanner(point, screenWidth, screenHeight); });
    if (!fullScreen) return;
    bool close = false;
    if (release) {
        const Rect control = LayOut(screenWidth, screenHeight).close;
        // Press and release must both be on the button, so sliding off it cancels the close.
        close = control.Contains(release->pressedAt) && control.Contains(release->releasedAt);
    }
    if (input.keysDown.test(static_cast<std::size_t>(KeyCode::Escape))) {
        // Clearing the key keeps code that reads this input later from acting on the same press;
        // with no full-screen ad it is left set.
        input.keysDown.reset(static_cast<std::size_t>(KeyCode::Escape));
        close = true;
    }
    // An ad that has not ended yet keeps its screen (CloseFullScreen refuses).
    if (close) m_Plugin.CloseFullScreen();
}

void AdScreenPresenter::RefreshTexts(const DesktopSdkPlugin::FullScreen& screen) {
    // Rounding up shows 5 for 4.2 s left and reaches 0 only when no time remains.
    const int seconds = static_cast<int>(std::ceil(screen.remaining));
    // DrawFullScreen calls this on every draw, so nothing is set while the id, whole second and
    // ended flag are unchanged.
    if (m_TextsFor == screen.id && m_ShownSeconds == seconds && m_ShownEnded == screen.ended) return;
    if (m_TextsFor != screen.id) {
        m_TextsFor = screen.id;
        PlatformDraws::SetText(m_Title, screen.kind == AdKind::RewardedVideo ? "Rewarded video" : "Advertisement");
    }
    m_ShownSeconds = seconds;
    m_ShownEnded = screen.ended;
    if (screen.ended) {
        PlatformDraws::SetText(m_Countdown, EndText(screen));
        return;
    }
    char text[48];
    if (screen.kind == AdKind::RewardedVideo) {
        std::snprintf(text, sizeof text, "Reward in %d s", seconds);
    } else {
        std::snprintf(text, sizeof text, "Ends in %d s", seconds);
    }
    PlatformDraws::SetText(m_Countdown, text);
}

void AdScreenPresenter::DrawBanners(DrawList& list) {
    const int w = list.GetScreenWidth(), h = list.GetScreenHeight();
    const float textSize = 20 * PlatformDraws::Scale(w, h);
    for (const auto& [id, unit] : m_Plugin.GetUnits()) {
        if (unit.kind != AdKind::Banner || !unit.shown) continue;
        // The label depends only on the id, so its text is made once per banner and reused.
        auto texts = m_BannerTexts.find(id);
        if (texts == m_BannerTexts.end()) {
            texts = m_BannerTexts.emplace(id, std::vector<TextRun>{}).first;
            PlatformDraws::SetText(texts->second, "Ad \u00b7 " + id);
        }
        const Rect rect = BannerRect(unit, m_Plugin.GetScaleFactor(), w, h);
        list.Add(PlatformDraws::Quad(rect, kBanner));
        list.Add(PlatformDraws::Label(rect, texts->second, textSize, kBannerText, TextAnchor::MiddleCenter));
    }
}

void AdScreenPresenter::DrawFullScreen(DrawList& list) {
    const DesktopSdkPlugin::FullScreen* screen = m_Plugin.GetFullScreen();
    if (!screen) return;
    RefreshTexts(*screen);
    const Layout layout = LayOut(list.GetScreenWidth(), list.GetScreenHeight());
    list.Add(PlatformDraws::Quad(layout.screen, kBackdrop));
    list.Add(PlatformDraws::Quad(layout.video, screen->kind == AdKind::RewardedVideo ? kVideo : kInterstitial));
    list.Add(PlatformDraws::Label(layout.title, m_Title, layout.titleSize, kText, TextAnchor::MiddleCenter));
    list.Add(PlatformDraws::Label(layout.countdown, m_Countdown, layout.textSize, kText, TextAnchor::MiddleCenter));
    // The close button is drawn only once the ad has ended, though HandleInput watches its area
    // before that too.
    if (!screen->ended) return;
    list.Add(PlatformDraws::Quad(layout.close, kCloseButton));
    list.Add(PlatformDraws::Label(layout.close, m_Close, layout.titleSize, kCloseText, TextAnchor::MiddleCenter));
}

}  // namespace engine
