#pragma once

namespace Qiro {

// Per-level flags and counters that room scripts set and test through the level
// attribute actions; the digit in a name is the level whose scripts use it.
struct GameLevelAttrData {
    bool isNyfj = false;
    int shouCount4 = 0;
    int djblCount4 = 0;
    int nwdjCount4 = 0;
    int djqCount6 = 0;
    bool isUseJs7 = false;
    bool isUseSz7 = false;
    bool isTakeDown7 = false;
    int kekeCount7 = 0;
    int hhwCount7 = 0;
    bool isUseBhwb8 = false;
    bool isZkPf8 = false;
    bool isFzhd8 = false;
    int jztjCount8 = 0;
    bool isKqzly = false;
    bool isKqzlz = false;
    bool isKqcwfj = false;
    bool level0UseDao = false;
    bool level0UseChuiJian = false;
    bool level0UseChaBei = false;

    // Every field with its save-file key, in the file's order.
    template <class Self, class Visit>
    static void VisitFields(Self& self, Visit&& visit) {
        visit("isNyfj", self.isNyfj);
        visit("shouCount4", self.shouCount4);
        visit("djblCount4", self.djblCount4);
        visit("nwdjCount4", self.nwdjCount4);
        visit("djqCount6", self.djqCount6);
        visit("isUseJs7", self.isUseJs7);
        visit("isUseSz7", self.isUseSz7);
        visit("isTakeDown7", self.isTakeDown7);
        visit("kekeCount7", self.kekeCount7);
        visit("hhwCount7", self.hhwCount7);
        visit("isUseBhwb8", self.isUseBhwb8);
        visit("isZkPf8", self.isZkPf8);
        visit("isFzhd8", self.isFzhd8);
        visit("jztjCount8", self.jztjCount8);
        visit("isKqzly", self.isKqzly);
        visit("isKqzlz", self.isKqzlz);
        visit("isKqcwfj", self.isKqcwfj);
        visit("level0UseDao", self.level0UseDao);
        visit("level0UseChuiJian", self.level0UseChuiJian);
        visit("level0UseChaBei", self.level0UseChaBei);
    }

    friend bool operator==(const GameLevelAttrData&, const GameLevelAttrData&) = default;
};

}  // namespace Qiro
