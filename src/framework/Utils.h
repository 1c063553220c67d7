#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/LangText.h"
#include "framework/NBUtility.h"

namespace Qiro {

// Small helpers the game's parts share. Pointer-over-UI needs the UI raycasters, which the
// input module installs (SetPointerOverUIQuery); without one nothing is ever under the
// pointer.
class Utils {
public:
    // The object's component of type T, added first when it has none.
    template <class T>
    static T& AddMissComponment(engine::GameObject& object) {
        if (T* existing = object.GetComponent<T>()) return *existing;
        return object.AddComponent<T>();
    }

    // The entry for `lang`, else the "en" entry, else the empty text.
    static const std::string& GetLang(std::string_view lang, const std::map<std::string, std::string, std::less<>>& texts);
    static const std::string& GetLang(std::string_view lang, const std::map<std::string, std::string>& texts);
    static const std::string& GetLang(std::string_view lang, const LangText& texts) { return texts.Get(lang); }

    // Reading time of a dialog line: 0.05 s per counted character, in UTF-16 units (a
    // character beyond the first 65536, an emoji say, counts twice). Markup tags ("<b>")
    // are not counted, and an ASCII space stops counting until the next '>'.
    static float GetTimeByStr(std::string_view line);

    // Whether a UI element lies under the pointer.
    static bool IsInputOverUGUI();
    static void SetPointerOverUIQuery(std::function<bool()> query);

    // Degrees (0..180) between previous - center and current - center, negative when the
    // turn from one to the other is counter-clockwise (z of the cross product positive).
    static float GetRotateAngleBySlide(engine::Vector3 center, engine::Vector3 previous, engine::Vector3 current);

    static float MathfAbs(float value) { return Nimbo::NBUtility::Abs(value); }
    static double MathfAbs(double value) { return Nimbo::NBUtility::Abs(value); }
    static int MathfAbs(int value) { return Nimbo::NBUtility::Abs(value); }

    // Points of the quadratic Bezier curve from `origin` through the pull of `control` to
    // `target` at t = 0, 1/count, ... below 1, each with z 0, then `target` itself.
    static std::vector<engine::Vector3> GetBersaier2(int count, engine::Vector3 origin, engine::Vector3 target,
                                                     engine::Vector3 control);
    // Every run of decimal digits in the text, as a number; runs too long for an int are
    // left out. "a12b3" gives 12 and 3.
    static std::vector<int> GetNumFromString(std::string_view str);
    // The last number of GetNumFromString, or -1 when there is none.
    static int GetNumByStr(std::string_view str);
    // The numbers written one after the other: {1, 20, 3} gives "1203".
    static std::string GetStrByIntArray(const std::vector<int>& array);
    // Which of 8 sectors of 45 degrees, centred on 0, the angle (degrees) falls in: 1 for
    // the right (from -22.5 up to 22.5), counting counter-clockwise to 8; 0 for an angle
    // that is not a finite number.
    static int GetDirByAngle(float angle);

    // An independent copy of a value type (containers of values, records without shared
    // parts).
    template <class T>
    static T GetDepthCopy(const T& value) {
        static_assert(std::is_copy_constructible_v<T>);
        return T(value);
    }
};

}  // namespace Qiro
