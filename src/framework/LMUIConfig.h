/*
 * Gives the panels distinct compile-time integers running from 1 to 11 without a gap, so 0 names
 * no panel and an id can be used in constant expressions.
 */
#pragma once

namespace Lumo {

// The UI ids of the game's panels.
struct LMUIConfig {
    static constexpr int GameUI = 1;
    static constexpr int BagPanel = 2;
    static constexpr int GameWinPanel = 3;
    static constexpr int GameLosePanel = 4;
    static constexpr int BagItemPanel = 5;
    static constexpr int AnswerPanel = 6;
    static constexpr int SetUpPanel = 7;
    static constexpr int TipPanel = 8;
    static constexpr int GuidePanel = 9;
    static constexpr int DialogPanel = 10;
    static constexpr int TipADPanel = 11;
};

}  // namespace Lumo
