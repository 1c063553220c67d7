/*
 * Draws the simulated ads and takes the input that belongs to them, while the plug-in holds their
 * state: the shown units, the time remaining, whether the ad has ended. Input and drawing compute
 * their rectangles afresh from the screen size through the same static functions, so a control is
 * hit where it is drawn. Text runs are kept between frames: the fixed ones are made in the
 * constructor, a banner's label when it is first drawn, and the full-screen title and countdown
 * when RefreshTexts sees a change.
 */
#include "engine/bridge/AdScreenPresenter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/bridge/PlatformDraws.h"

namespace engine {
namespace {

// Walnut and brass, as the game's own panels are drawn.
constexpr Color kBackdrop{0.07f, 0.05f, 0.035f, 1};
constexpr Color kBrass{0.80f, 0.62f, 0.30f, 1};
constexpr Color kBrassShade{0.36f, 0.24f, 0.10f, 1};
constexpr Color kWalnut{0.27f, 0.17f, 0.09f, 1};
constexpr Color kVideo{0.10f, 0.27f, 0.28f, 1};
constexpr Color kInterstitial{0.14f, 0.09f, 0.05f, 1};
constexpr Color kProgressTrack{0.14f, 0.09f, 0.05f, 1};
constexpr Color kText{0.96f, 0.92f, 0.80f, 1};
constexpr Color kQuietText{0.78f, 0.70f, 0.55f, 1};
constexpr Color kDarkText{0.20f, 0.12f, 0.05f, 1};

// Only a rewarded video has an outcome worth telling, so the kind is tested before the outcome is
// looked at.
const char* EndText(const DesktopSdkPlugin::FullScreen& screen) {
    if (screen.kind != AdKind::RewardedVideo) return "The ad is over";
    switch (screen.outcome) {
        case VideoOutcome::Complete: return "Reward earned";
        case VideoOutcome::Other: return "Ended without a reward";
        case VideoOutcome::None: return "The video is over";
    }
    // Reached only if the outcome holds a value outside the cases above; the switch has no
    // default.
    return "";
}

}  // namespace

// These three texts never change, so they are made once here and RefreshTexts leaves them alone.
AdScreenPresenter::AdScreenPresenter(DesktopSdkPlugin& plugin) : m_Plugin(plugin) {
    PlatformDraws::SetText(m_Close, "\u00d7");
    PlatformDraws::SetText(m_Tag, "SIMULATED AD \u00b7 desktop stand-in");
    PlatformDraws::SetText(m_VideoNote, "no real ad is shown here");
}

// Works downwards from the card's top edge, so y shrinks from part to part. At scale 1 and width
// 1080 the card is 1020 wide and the video 972 by 546.75.
AdScreenPresenter::Layout AdScreenPresenter::LayOut(int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    const float s = PlatformDraws::Scale(screenWidth, screenHeight);
    Layout layout;
    layout.screen = {0, 0, w, h};
    // From the top of the card down: its frame, the band, the title, the video, its
    // progress bar and the countdown; the card is as tall as they are, centred.
    const float cardWidth = w - 60 * s, videoWidth = cardWidth - 48 * s, videoHeight = videoWidth * 9 / 16;
    layout.frame = 6 * s;
    // The terms repeat the steps taken below: frame, band, title, gap, video, progress bar,
    // countdown and a bottom margin. At scale 1 they come to 234 plus the video's height. A step
    // changed below must change here too, or the bottom margin of 20 is lost.
    const float cardHeight = layout.frame + 40 * s + 64 * s + 16 * s + videoHeight + 24 * s + 64 * s + 20 * s;
    layout.card = {(w - cardWidth) * 0.5f, (h - cardHeight) * 0.5f, cardWidth, cardHeight};
    const Rect& card = layout.card;
    layout.tag = {card.x + layout.frame, card.yMax() - layout.frame - 40 * s, card.width - 2 * layout.frame, 40 * s};
    layout.title = {card.x, layout.tag.y - 64 * s, card.width, 48 * s};
    layout.video = {card.x + 24 * s, layout.title.y - 16 * s - videoHeight, videoWidth, videoHeight};
    layout.progress = {layout.video.x, layout.video.y - 24 * s, videoWidth, 8 * s};
    layout.countdown = {card.x, layout.progress.y - 64 * s, card.width, 48 * s};
    const float close = 64 * s;
    // Placed from the screen's top right corner, not the card's, so it does not move with the
    // card's height.
    layout.close = {w - close - 16 * s, h - close - 16 * s, close, close};
    layout.titleSize = 30 * s;
    layout.textSize = 24 * s;
    layout.tagSize = 18 * s;
    return layout;
}

Rect AdScreenPresenter::BannerRect(const DesktopSdkPlugin::Unit& banner, float scaleFactor, int screenWidth, int screenHeight) {
    // A 320 by 50 banner at scale factor 2 covers 640 by 100 pixels; without a position its centre
    // is at y 50, so it rests on the bottom edge. With a position, y 50 on a screen 1000 high
    // becomes 950. The position is used as pixels and is not scaled.
    const Vector2 size = banner.size * scaleFactor;
    const float h = static_cast<float>(screenHeight);
    // Positions come with the origin at the top left; draw items have it at the bottom left.
    const Vector2 centre = banner.position ? Vector2{banner.position->x, h - banner.position->y}
                                           : Vector2{static_cast<float>(screenWidth) * 0.5f, size.y * 0.5f};
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// Uses the same rectangle and the same kind and shown tests as DrawBanners, so only a banner that
// is drawn can claim a touch.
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
    // Must run before the early return, because banners claim their touches even with no
    // full-screen ad open. With one open, the test accepts a touch at any point.
    const auto release = m_Touches.Take(input, [&](Vector2 point) { return fullScreen || IsOnBanner(point, screenWidth, screenHeight); });
    if (!fullScreen) return;
    bool close = false;
    if (release) {
        const Rect control = LayOut(screenWidth, screenHeight).close;
        // Both ends of the tap must lie on the control, so sliding onto it or off it before
        // letting go does not close the ad.
        close = control.Contains(release->pressedAt) && control.Contains(release->releasedAt);
    }
    if (input.keysDown.test(static_cast<std::size_t>(KeyCode::Escape))) {
        // Cleared even when the ad may not close yet, so whatever reads the input after this does
        // not act on the same key press.
        input.keysDown.reset(static_cast<std::size_t>(KeyCode::Escape));
        close = true;
    }
    // An ad that has not ended yet keeps its screen (CloseFullScreen refuses).
    if (close) m_Plugin.CloseFullScreen();
}

// Runs on each frame an ad is drawn, but rebuilds text only when the ad, the whole second or the
// ended state differs from what was last made.
void AdScreenPresenter::RefreshTexts(const DesktopSdkPlugin::FullScreen& screen) {
    // Rounded up, so 4.2 seconds left reads as 5 and the count reaches 0 only when no time
    // remains.
    const int seconds = static_cast<int>(std::ceil(screen.remaining));
    if (m_TextsFor == screen.id && m_ShownSeconds == seconds && m_ShownEnded == screen.ended) return;
    // The title depends on the ad alone, so a new second does not rebuild it.
    if (m_TextsFor != screen.id) {
        m_TextsFor = screen.id;
        PlatformDraws::SetText(m_Title, screen.kind == AdKind::RewardedVideo ? "Rewarded video" : "Advertisement");
    }
    m_ShownSeconds = seconds;
    m_ShownEnded = screen.ended;
    if (screen.ended) {
        PlatformDraws::SetText(m_Countdown, EndText(screen));
        // The end text takes the countdown's place, in the same run.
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
    const float s = PlatformDraws::Scale(w, h);
    for (const auto& [id, unit] : m_Plugin.GetUnits()) {
        if (unit.kind != AdKind::Banner || !unit.shown) continue;
        auto texts = m_BannerTexts.find(id);
        if (texts == m_BannerTexts.end()) {
            // Made once for each unit id and kept, also while the banner is hidden. Adding another
            // id to a std::map does not move the runs already stored.
            texts = m_BannerTexts.emplace(id, std::vector<TextRun>{}).first;
            PlatformDraws::SetText(texts->second, "Simulated banner ad \u00b7 " + id);
        }
        const Rect rect = BannerRect(unit, m_Plugin.GetScaleFactor(), w, h);
        // Opaque, as the native view over the game is: nothing of the game shows through.
        list.Add(PlatformDraws::Quad(rect, kWalnut));
        // A brass strip along the top edge; yMax is the top because y grows upwards.
        list.Add(PlatformDraws::Quad({rect.x, rect.yMax() - 3 * s, rect.width, 3 * s}, kBrass));
        list.Add(PlatformDraws::Label(rect, texts->second, 20 * s, kText, TextAnchor::MiddleCenter));
    }
}

// Items are added from back to front, so the order of the calls decides what covers what. The
// texts are refreshed before the labels that use them are added.
void AdScreenPresenter::DrawFullScreen(DrawList& list) {
    const DesktopSdkPlugin::FullScreen* screen = m_Plugin.GetFullScreen();
    if (!screen) return;
    RefreshTexts(*screen);
    const Layout layout = LayOut(list.GetScreenWidth(), list.GetScreenHeight());
    const auto inset = [](const Rect& rect, float by) { return Rect{rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by}; };
    list.Add(PlatformDraws::Quad(layout.screen, kBackdrop));
    // Three nested quads make the frame: with a frame of 6 pixels, 3 of brass and 3 of the darker
    // shade stay visible around the walnut.
    list.Add(PlatformDraws::Quad(layout.card, kBrass));
    list.Add(PlatformDraws::Quad(inset(layout.card, layout.frame * 0.5f), kBrassShade));
    list.Add(PlatformDraws::Quad(inset(layout.card, layout.frame), kWalnut));
    list.Add(PlatformDraws::Quad(layout.tag, kBrass));
    list.Add(PlatformDraws::Label(layout.tag, m_Tag, layout.tagSize, kDarkText, TextAnchor::MiddleCenter));
    list.Add(PlatformDraws::Label(layout.title, m_Title, layout.titleSize, kText, TextAnchor::MiddleCenter));
    // A negative inset grows the rectangle, which leaves a shaded rim of half a frame around the
    // video.
    list.Add(PlatformDraws::Quad(inset(layout.video, -layout.frame * 0.5f), kBrassShade));
    list.Add(PlatformDraws::Quad(layout.video, screen->kind == AdKind::RewardedVideo ? kVideo : kInterstitial));
    list.Add(PlatformDraws::Label(layout.video, m_VideoNote, layout.tagSize, kQuietText, TextAnchor::MiddleCenter));
    list.Add(PlatformDraws::Quad(layout.progress, kProgressTrack));
    // With a duration of 30 and 12 remaining this is 0.6. A duration of zero counts as fully
    // played, which avoids dividing by it, and the clamp keeps the bar inside its track.
    const float played = screen->duration > 0 ? std::clamp(1 - screen->remaining / screen->duration, 0.0f, 1.0f) : 1.0f;
    Rect fill = layout.progress;
    // An ended ad shows a full bar whatever time is still recorded as remaining.
    fill.width *= screen->ended ? 1.0f : played;
    list.Add(PlatformDraws::Quad(fill, kBrass));
    list.Add(PlatformDraws::Label(layout.countdown, m_Countdown, layout.textSize, kText, TextAnchor::MiddleCenter));
    // The close control appears only after the end, in step with HandleInput, whose request to
    // close is refused before then.
    if (!screen->ended) return;
    list.Add(PlatformDraws::Quad(layout.close, kBrassShade));
    list.Add(PlatformDraws::Quad(inset(layout.close, layout.frame * 0.5f), kBrass));
    list.Add(PlatformDraws::Label(layout.close, m_Close, layout.titleSize, kDarkText, TextAnchor::MiddleCenter));
}

}  // namespace engine
