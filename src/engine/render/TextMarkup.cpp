/*
 * Turns marked-up text into styled runs. Parse gathers plain characters in a buffer; an accepted
 * tag first ends the buffer as a run in the current style, then pushes or pops a style. An opening
 * tag copies the style around it and changes one property, so its closing tag restores the outer
 * style by dropping the top entry. A tag that is not accepted stays in the text as written.
 */
#include "engine/render/TextMarkup.h"

#include <cstdlib>

namespace engine {
namespace {

// Writes `out` only on success. Names must match exactly, in lower case. Without a fourth pair
// alpha stays 1, so "#FF8000" gives about (1, 0.5, 0, 1).
bool ParseColorValue(std::string_view value, Color& out) {
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"red", {1, 0, 0, 1}},       {"green", {0, 0.5f, 0, 1}}, {"lime", {0, 1, 0, 1}},  {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},    {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}},  {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
    };
    if (!value.empty() && value.front() == '#') {
        if (value.size() != 7 && value.size() != 9) return false;
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 1, c = 0; i < value.size(); i += 2, ++c) {
            char digits[3] = {value[i], value[i + 1], 0};
            char* end = nullptr;
            const long v = std::strtol(digits, &end, 16);
            // A pair such as "1G" stops the parse after one character, which rejects the whole
            // value.
            if (end != digits + 2) return false;
            channels[c] = static_cast<float>(v) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    for (const Named& named : kNames) {
        if (value == named.name) {
            out = named.color;
            return true;
        }
    }
    return false;
}

struct Style {
    Color color = Color::White();
    bool hasColor = false;
    float size = 0;
    int bold = 0;
    int italic = 0;
};

}  // namespace

void TextMarkup::Parse(const std::string& text, std::vector<TextRun>& runs) {
    runs.clear();
    std::vector<Style> stack{Style{}};
    std::vector<char> opened;  // 'b', 'i', 'c', 's'
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        const Style& style = stack.back();
        runs.push_back({pending, style.color, style.hasColor, style.size, style.bold > 0, style.italic > 0});
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        const std::size_t close = text.find('>', i);
        if (close == std::string::npos) {
            pending += text[i++];
            continue;
        }
        const std::string_view tag(text.data() + i + 1, close - i - 1);
        Style next = stack.back();
        bool understood = true;
        char kind = 0;
        bool closing = !tag.empty() && tag.front() == '/';
        if (tag == "b") {
            ++next.bold, kind = 'b';
        } else if (tag == "i") {
            ++next.italic, kind = 'i';
        } else if (tag.starts_with("color=")) {
            std::string_view value = tag.substr(6);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
            understood = ParseColorValue(value, next.color);
            next.hasColor = true;
            kind = 'c';
        } else if (tag.starts_with("size=")) {
            const std::string value(tag.substr(5));
            char* end = nullptr;
            const float size = std::strtof(value.c_str(), &end);
            // "20px" leaves characters unread and an empty value reads as 0; either way the tag is
            // refused.
            understood = end && *end == '\0' && size > 0;
            next.size = size;
            kind = 's';
        } else if (closing) {
            const std::string_view name = tag.substr(1);
            kind = name == "b" ? 'b' : name == "i" ? 'i' : name == "color" ? 'c' : name == "size" ? 's' : 0;
            // In "<b><i>x</b>" the innermost open tag is 'i', so "</b>" stays text. As `stack`
            // holds one entry more than `opened`, the base style is never popped.
            understood = kind != 0 && !opened.empty() && opened.back() == kind;
        } else {
            understood = false;
        }
        if (!understood) {
            // Takes the '<' alone: in "a < b <b>c" the first '<' pairs with the only '>', yet the
            // real "<b>" is still found later.
            pending += text[i++];
            continue;
        }
        // The text gathered so far belongs to the old style, so it must become a run before the
        // stack changes.
        flush();
        if (closing) {
            opened.pop_back();
            stack.pop_back();
        } else {
            opened.push_back(kind);
            stack.push_back(next);
        }
        i = close + 1;
    }
    // Tags still open here keep their style up to the end of the text.
    flush();
}

void TextMarkup::Plain(const std::string& text, std::vector<TextRun>& runs) {
    runs.clear();
    if (!text.empty()) runs.push_back({text});
}

}  // namespace engine
