#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/bridge/DesktopSdkPlugin.h"
#include "engine/bridge/ModalTouches.h"
#include "engine/core/Input.h"
#include "engine/render/DrawList.h"

namespace engine {

// Shows the desktop SDK stand-in's ads over the game, each plainly marked as simulated and
// framed in walnut and brass like the game's panels: the banners on the screen, and the
// full-screen ad (an interstitial or a rewarded video) as a card holding a stand-in video
// with its progress bar and countdown and, once it has ended, its close control.
// A full-screen ad takes the frame's whole input while it is on the screen, the back key
// included (which closes it once it has ended); a tap released on the close control it
// began on closes it. A banner takes the touches that begin on it, as the native view on
// top of the game does, and does nothing with them.
class AdScreenPresenter {
public:
    // Screen pixels, origin at the bottom left, like draw items.
    struct Layout {
        Rect screen;
        Rect card;  // the brass frame; the walnut panel lies `frame` inside it
        float frame = 0;
        Rect tag;  // the band saying it is simulated
        Rect title;
        Rect video;
        Rect progress;  // the bar under the video, filled as it plays
        Rect countdown;
        Rect close;
        float titleSize = 0;  // font sizes in pixels
        float textSize = 0;
        float tagSize = 0;
    };

    explicit AdScreenPresenter(DesktopSdkPlugin& plugin);

    static Layout LayOut(int screenWidth, int screenHeight);
    // Where a banner is drawn: its size scaled to pixels, centred on its position (or at
    // the bottom centre of the screen when it has none).
    static Rect BannerRect(const DesktopSdkPlugin::Unit& banner, float scaleFactor, int screenWidth, int screenHeight);

    // Takes the frame's input as described above. Allocates nothing in steady state.
    void HandleInput(InputState& input, int screenWidth, int screenHeight);
    // Adds the banners' items; `DrawFullScreen` adds the full-screen ad's, to go on top.
    void DrawBanners(DrawList& list);
    void DrawFullScreen(DrawList& list);

private:
    bool IsOnBanner(Vector2 point, int screenWidth, int screenHeight) const;
    void RefreshTexts(const DesktopSdkPlugin::FullScreen& screen);

    DesktopSdkPlugin& m_Plugin;
    ModalTouches m_Touches;
    std::vector<TextRun> m_Title;
    std::vector<TextRun> m_Countdown;
    std::vector<TextRun> m_Close;
    std::vector<TextRun> m_Tag;
    std::vector<TextRun> m_VideoNote;
    // What m_Title and m_Countdown were made for.
    std::string m_TextsFor;
    int m_ShownSeconds = -1;
    bool m_ShownEnded = false;
    std::map<std::string, std::vector<TextRun>, std::less<>> m_BannerTexts;
};

}  // namespace engine
