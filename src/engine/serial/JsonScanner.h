#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads well-formed JSON with comments, a few times faster than the library's own lexer,
// and hands what it reads to `handler` with the library's SAX interface (null, boolean,
// number_integer, number_unsigned, number_float, string, key, start_object, end_object,
// start_array, end_array), in the same order and with the same values as the library's
// parser would. It gives up (false, the handler fed only part of the text) on anything
// else: on a fault, and on every text the library reads by rules of its own (a NUL
// byte, a number beyond a double's range), so that the caller can hand such a text to
// the library, whose diagnostics then name the fault. A false from the handler stops it.
template <class Handler>
class JsonScanner {
public:
    JsonScanner(std::string_view text, Handler& handler) : m_At(text.data()), m_End(text.data() + text.size()), m_Out(handler) {}

    bool Scan() {
        if (std::memchr(m_At, '\0', static_cast<std::size_t>(m_End - m_At)) != nullptr) return false;
        if (m_End - m_At >= 3 && std::memcmp(m_At, "\xEF\xBB\xBF", 3) == 0) m_At += 3;
        std::vector<char> open;  // '{' or '[' for each container being read
        while (true) {
            if (!Space() || m_At == m_End) return false;
            const char c = *m_At;
            if (c == '{' || c == '[') {
                ++m_At;
                const char close = c == '{' ? '}' : ']';
                if (!(c == '{' ? m_Out.start_object(std::size_t(-1)) : m_Out.start_array(std::size_t(-1))) || !Space()) return false;
                if (m_At != m_End && *m_At == close) {
                    ++m_At;
                    if (!Close(close)) return false;
                } else {
                    if (c == '{' && !Key()) return false;
                    open.push_back(c);
                    continue;
                }
            } else if (!Scalar()) {
                return false;
            }
            // After a value: the next member, the ends of containers, or the end of the text.
            while (true) {
                if (!Space()) return false;
                if (open.empty()) return m_At == m_End;
                if (m_At == m_End) return false;
                const char close = open.back() == '{' ? '}' : ']';
                if (*m_At == ',') {
                    ++m_At;
                    if (open.back() == '{' && !Key()) return false;
                    break;
                }
                if (*m_At != close) return false;
                ++m_At;
                open.pop_back();
                if (!Close(close)) return false;
            }
        }
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static unsigned Byte(char c) { return static_cast<unsigned char>(c); }

    bool Close(char close) { return close == '}' ? m_Out.end_object() : m_Out.end_array(); }

    // Blanks and comments: "//" to the end of the line, "/*" to "*/".
    bool Space() {
        while (m_At != m_End) {
            const char c = *m_At;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++m_At;
            } else if (c == '/' && m_End - m_At >= 2 && m_At[1] == '/') {
                m_At += 2;
                while (m_At != m_End && *m_At != '\n' && *m_At != '\r') ++m_At;
            } else if (c == '/' && m_End - m_At >= 2 && m_At[1] == '*') {
                const std::string_view rest(m_At + 2, static_cast<std::size_t>(m_End - m_At - 2));
                const std::size_t end = rest.find("*/");
                if (end == std::string_view::npos) return false;
                m_At += 2 + end + 2;
            } else {
                return c != '/';
            }
        }
        return true;
    }

    // A member's name with the blanks around it, and its colon.
    bool Key() {
        if (!Space() || m_At == m_End || *m_At != '"' || !String()) return false;
        if (!m_Out.key(m_Text) || !Space() || m_At == m_End || *m_At != ':') return false;
        ++m_At;
        return true;
    }

    bool Scalar() {
        const char c = *m_At;
        if (c == '"') return String() && m_Out.string(m_Text);
        if (c == '-' || IsDigit(c)) return Number();
        if (Word("true")) return m_Out.boolean(true);
        if (Word("false")) return m_Out.boolean(false);
        return Word("null") && m_Out.null();
    }

    // Skips `word` when the text goes on with it.
    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(m_End - m_At) < word.size() || std::memcmp(m_At, word.data(), word.size()) != 0) return false;
        m_At += word.size();
        return true;
    }

    // Integers that fit 64 bits as integers (unsigned unless negative), anything else as
    // a double; the grammar is JSON's, without leading zeros.
    bool Number() {
        const char* start = m_At;
        if (*m_At == '-') ++m_At;
        if (m_At == m_End) return false;
        if (*m_At == '0') {
            ++m_At;
        } else if (IsDigit(*m_At)) {
            while (m_At != m_End && IsDigit(*m_At)) ++m_At;
        } else {
            return false;
        }
        bool integral = true;
        if (m_At != m_End && *m_At == '.') {
            integral = false;
            if (!Digits()) return false;
        }
        if (m_At != m_End && (*m_At == 'e' || *m_At == 'E')) {
            integral = false;
            if (m_End - m_At >= 2 && (m_At[1] == '+' || m_At[1] == '-')) ++m_At;
            if (!Digits()) return false;
        }
        if (integral) {
            if (*start == '-') {
                std::int64_t value = 0;
                if (std::from_chars(start, m_At, value).ec == std::errc()) return m_Out.number_integer(value);
            } else {
                std::uint64_t value = 0;
                if (std::from_chars(start, m_At, value).ec == std::errc()) return m_Out.number_unsigned(value);
            }
        }
        double value = 0;
        if (std::from_chars(start, m_At, value).ec != std::errc() || !std::isfinite(value)) return false;
        m_Text.assign(start, m_At);
        return m_Out.number_float(value, m_Text);
    }

    // Skips the mark before them ('.' or 'e' and its sign), then one digit or more.
    bool Digits() {
        ++m_At;
        if (m_At == m_End || !IsDigit(*m_At)) return false;
        while (m_At != m_End && IsDigit(*m_At)) ++m_At;
        return true;
    }

    // A string from its opening quote, unescaped into m_Text; its bytes must be UTF-8.
    bool String() {
        ++m_At;
        m_Text.clear();
        while (true) {
            // The characters up to the next quote or escape are taken as they are.
            const char* run = m_At;
            while (m_At != m_End && *m_At != '"' && *m_At != '\\') {
                if (Byte(*m_At) < 0x20) return false;
                if (Byte(*m_At) < 0x80) {
                    ++m_At;
                } else if (const std::size_t length = Utf8Sequence(); length != 0) {
                    m_At += length;
                } else {
                    return false;
                }
            }
            m_Text.append(run, m_At);
            if (m_At == m_End) return false;
            if (*m_At == '"') {
                ++m_At;
                return true;
            }
            if (!Escape()) return false;
        }
    }

    // The length of the well-formed UTF-8 sequence at m_At (no overlong forms, no
    // surrogates, nothing past U+10FFFF), or 0.
    std::size_t Utf8Sequence() const {
        const std::size_t left = static_cast<std::size_t>(m_End - m_At);
        const unsigned lead = Byte(m_At[0]);
        std::size_t length = 0;
        unsigned low = 0x80, high = 0xBF;  // the second byte's range
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
        else return 0;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
        if (left < length || Byte(m_At[1]) < low || Byte(m_At[1]) > high) return 0;
        for (std::size_t i = 2; i < length; ++i) {
            if (Byte(m_At[i]) < 0x80 || Byte(m_At[i]) > 0xBF) return 0;
        }
        return length;
    }

    bool Escape() {
        if (m_End - m_At < 2) return false;
        const char c = m_At[1];
        m_At += 2;
        switch (c) {
            case '"': case '\\': case '/': m_Text += c; return true;
            case 'b': m_Text += '\b'; return true;
            case 'f': m_Text += '\f'; return true;
            case 'n': m_Text += '\n'; return true;
            case 'r': m_Text += '\r'; return true;
            case 't': m_Text += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        std::uint32_t code = 0;
        if (!Hex(code) || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            // A high surrogate takes the low one of the next escape.
            std::uint32_t low = 0;
            if (m_End - m_At < 2 || m_At[0] != '\\' || m_At[1] != 'u') return false;
            m_At += 2;
            if (!Hex(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(code);
        return true;
    }

    // Four hexadecimal digits.
    bool Hex(std::uint32_t& value) {
        if (m_End - m_At < 4) return false;
        value = 0;
        for (int i = 0; i < 4; ++i, ++m_At) {
            const char c = *m_At;
            const int digit = IsDigit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (digit < 0) return false;
            value = value << 4 | static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    void AppendUtf8(std::uint32_t code) {
        if (code < 0x80) {
            m_Text += static_cast<char>(code);
        } else if (code < 0x800) {
            m_Text += static_cast<char>(0xC0 | code >> 6);
            m_Text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            m_Text += static_cast<char>(0xE0 | code >> 12);
            m_Text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            m_Text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            m_Text += static_cast<char>(0xF0 | code >> 18);
            m_Text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            m_Text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            m_Text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    const char* m_At;
    const char* m_End;
    Handler& m_Out;
    std::string m_Text;  // the string, member name or number just read
};

}  // namespace engine
