/*
 * Forms a lock's entry from the pieces sent to it and compares it with the right password. Each
 * input first handles Clear and Delete, then changes the entry by passType, then compares if asked
 * to or if IsDirect is set. tempPassword is the text compared; arrayPassword holds the pieces by
 * position, from which FixedPositionInput rebuilds that text.
 */
#include "minigames/PasswordEntry.h"

#include <algorithm>

#include "engine/render/Utf8.h"

namespace Qiro {

std::vector<std::string> PasswordEntry::Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        engine::Utf8::Next(text, i);
        characters.emplace_back(text.substr(start, i - start));
    }
    return characters;
}

std::size_t PasswordEntry::CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) engine::Utf8::Next(text, i);
    return count;
}

// Counts characters but cuts bytes, so a multi-byte symbol is never split. Keeping 3 of "12345"
// gives an excess of 2, moves cut past "12" and leaves "345".
void PasswordEntry::KeepLast(std::size_t characters) {
    std::size_t excess = CharacterCount(tempPassword);
    if (excess <= characters) return;
    excess -= characters;
    std::size_t cut = 0;
    for (std::size_t dropped = 0; dropped < excess; ++dropped) engine::Utf8::Next(tempPassword, cut);
    tempPassword.erase(0, cut);
}

void PasswordEntry::Prepare() {
    tempPassword = initPassword;
    arrayPassword = Characters(initPassword);
}

PasswordEntry::Result PasswordEntry::InputPassword(int index, std::string_view inputCode, bool check, bool hasDisplay) {
    if (index == kClear) {
        ResetEntry();
        return {false, true};
    }
    if (index == kDelete && !tempPassword.empty()) {
        const std::vector<std::string> characters = Characters(tempPassword);
        tempPassword.resize(tempPassword.size() - characters.back().size());
        return {false, true};
    }
    Result result;
    if (!check) {
        switch (passType) {
            case PassType::Display:
                tempPassword += inputCode;
                // A negative displayLength counts as 0 and keeps nothing; cast unclamped, it would
                // become a huge limit.
                KeepLast(static_cast<std::size_t>(std::max(displayLength, 0)));
                result.showEntry = true;
                break;
            case PassType::OrderInput:
                tempPassword += inputCode;
                KeepLast(CharacterCount(rightPassword));
                break;
            case PassType::FixedPositionInput:
                // Positions count from 1: with the pieces "0", "0", "0", the code "5" at index 2
                // gives "050". An index outside the range changes nothing.
                if (index >= 1 && static_cast<std::size_t>(index) <= arrayPassword.size()) {
                    arrayPassword[static_cast<std::size_t>(index - 1)] = inputCode;
                    tempPassword.clear();
                    for (const std::string& piece : arrayPassword) tempPassword += piece;
                }
                break;
        }
        if (!IsDirect) return result;
    }
    if (!rightPassword.empty() && tempPassword == rightPassword) {
        result.matched = true;
        return result;
    }
    // A wrong entry that is still too short is left to grow: against "1234", "12" stays, while
    // "1235" is reset. OK judges it at any length.
    const bool judged = check || CharacterCount(tempPassword) >= CharacterCount(rightPassword);
    if (passType == PassType::Display && hasDisplay && judged) {
        ResetEntry();
        result.showEntry = true;
    }
    return result;
}

}  // namespace Qiro
