#include "framework/Utils.h"

#include <algorithm>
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
    return static_cast<float>(count) * 0.05f;
}

bool Utils::IsInputOverUGUI() {
    const std::function<bool()>& query = PointerOverUIQuery();
    return query && query();
}

void Utils::SetPointerOverUIQuery(std::function<bool()> query) { PointerOverUIQuery() = std::move(query); }

float Utils::GetRotateAngleBySlide(engine::Vector3 center, engine::Vector3 previous, engine::Vector3 current) {
    const engine::Vector3 a = previous - center;
    const engine::Vector3 b = current - center;
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    const float degrees = glm::degrees(std::acos(cosine));
    return glm::cross(a, b).z > 0 ? -degrees : degrees;
}

}  // namespace Qiro
