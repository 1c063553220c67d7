/*
 * Implements small helpers for language lookup, dialog timing, number parsing, angles and curves.
 * They work from their arguments alone, except for the pointer query, a stored callback that
 * SetPointerOverUIQuery replaces and IsInputOverUGUI calls. The two GetLang overloads here share
 * LangOf, and GetNumByStr builds on GetNumFromString.
 */
#include "framework/Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Qiro {
namespace {

std::function<bool()>& PointerOverUIQuery() {
    static std::function<bool()> query;
    return query;
}

template <class Map>
const std::string& LangOf(std::string_view lang, const Map& texts) {
    static const std::string empty;
    for (std::string_view key : {lang, std::string_view("en")}) {
        // Searched entry by entry because a map with the default comparator has no find that takes
        // a string_view. An entry with empty text still counts as found and does not fall back to
        // "en".
        auto it = std::find_if(texts.begin(), texts.end(), [key](const auto& entry) { return entry.first == key; });
        if (it != texts.end()) return it->second;
    }
    return empty;
}

}  // namespace

const std::string& Utils::GetLang(std::string_view lang, const std::map<std::string, std::string, std::less<>>& texts) {
    return LangOf(lang, texts);
}

const std::string& Utils::GetLang(std::string_view lang, const std::map<std::string, std::string>& texts) {
    return LangOf(lang, texts);
}

float Utils::GetTimeByStr(std::string_view line) {
    bool counting = true;
    int count = 0;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // Characters are counted in UTF-16 units, as the dialog timings were made: the
        // continuation bytes of UTF-8 are not counted, and a four-byte sequence (a
        // character beyond the first 65536) counts twice.
        if ((byte & 0xC0) == 0x80) continue;
        if (c == '<' || c == ' ') {
            counting = false;
        } else if (c == '>') {
            counting = true;
        } else if (counting) {
            count += (byte & 0xF8) == 0xF0 ? 2 : 1;
        }
    }
    // "abcd" gives 4 * 0.05 = 0.2 s; "ab cd" gives 0.1 s, because the space stops the count at 2.
    return static_cast<float>(count) * 0.05f;
}

bool Utils::IsInputOverUGUI() {
    const std::function<bool()>& query = PointerOverUIQuery();
    // An empty std::function tests false; calling it would throw.
    return query && query();
}

void Utils::SetPointerOverUIQuery(std::function<bool()> query) { PointerOverUIQuery() = std::move(query); }

float Utils::GetRotateAngleBySlide(engine::Vector3 center, engine::Vector3 previous, engine::Vector3 current) {
    const engine::Vector3 a = previous - center;
    const engine::Vector3 b = current - center;
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    const float degrees = glm::degrees(std::acos(cosine));
    // From (1, 0, 0) to (0, 1, 0) around the origin, z is 1 and the result is -90.
    return glm::cross(a, b).z > 0 ? -degrees : degrees;
}

std::vector<engine::Vector3> Utils::GetBersaier2(int count, engine::Vector3 origin, engine::Vector3 target, engine::Vector3 control) {
    std::vector<engine::Vector3> points;
    // A negative count would turn into a huge size in the cast. For 0 or less the loop is skipped
    // and target is the sole point.
    points.reserve(static_cast<std::size_t>(std::max(count, 0)) + 1);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float u = 1 - t;
        engine::Vector3 point = u * u * origin + 2 * u * t * control + t * t * target;
        point.z = 0;
        points.push_back(point);
    }
    points.push_back(target);
    return points;
}

std::vector<int> Utils::GetNumFromString(std::string_view str) {
    std::vector<int> numbers;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (auto it = str.begin(); it != str.end();) {
        it = std::find_if(it, str.end(), isDigit);
        const auto end = std::find_if_not(it, str.end(), isDigit);
        int number = 0;
        // The end test comes first because the end iterator must not be dereferenced. A minus sign
        // is not a digit, so "-5" gives 5.
        if (it != end && std::from_chars(&*it, &*it + (end - it), number).ec == std::errc{}) numbers.push_back(number);
        it = end;
    }
    return numbers;
}

int Utils::GetNumByStr(std::string_view str) {
    const std::vector<int> numbers = GetNumFromString(str);
    // -1 cannot be mistaken for a parsed number, since those are zero or more.
    return numbers.empty() ? -1 : numbers.back();
}

std::string Utils::GetStrByIntArray(const std::vector<int>& array) {
    std::string text;
    for (const int number : array) text += std::to_string(number);
    return text;
}

int Utils::GetDirByAngle(float angle) {
    if (!std::isfinite(angle)) return 0;
    const float turned = std::fmod(angle + 22.5f, 360.0f);
    const float positive = turned < 0 ? turned + 360.0f : turned;
    // 90 gives 112.5 / 45, cut to 2, so 3; -30 gives -7.5, then 352.5, so 8. The % 8 catches a
    // tiny negative value that rounds to 360 when 360 is added.
    return static_cast<int>(positive / 45.0f) % 8 + 1;
}

}  // namespace Qiro
