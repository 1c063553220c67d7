#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Qiro {

// The entry of a password lock and the rules that form it from the pieces its buttons
// send, apart from any scene: the lock controller (PasswordCtrl) is one, and the lock
// solver runs the same rules. Texts are counted in characters (UTF-8 code points), so a
// symbol wheel may use any symbol.
//
// NOTE: an empty right password is never matched (a lock left without one stays shut
// instead of opening on the first press of OK).
class PasswordEntry {
public:
    enum class PassType : std::int32_t {
        Display = 0,             // pieces appended, the last displayLength kept and shown
        OrderInput = 1,          // pieces appended, the last ones as long as the password kept
        FixedPositionInput = 2,  // one piece per button position
    };
    // Input indices that are no button position.
    static constexpr int kKey = 0;  // a keypad key, or OK
    static constexpr int kDelete = -1;
    static constexpr int kClear = -2;

    struct Result {
        bool matched = false;    // the entry is the right password: the lock opens
        bool showEntry = false;  // the display (if any) shows the entry now
    };

    int displayLength = 0;
    PassType passType = PassType::Display;
    std::string rightPassword;
    std::string initPassword;
    bool IsDirect = false;
    std::vector<std::string> arrayPassword;
    std::string tempPassword;

    // The entry back to initPassword, its characters the pieces of the positions (when the
    // lock is created, and enabled with IsInit).
    void Prepare();
    // The entry back to initPassword (Clear, a wrong entry); the positions keep their pieces.
    void ResetEntry() { tempPassword = initPassword; }
    // One input: index is the sender's position (1 ...), kKey, kDelete or kClear; check asks
    // for a comparison now (OK). hasDisplay: a Display lock with one resets a wrong entry.
    Result InputPassword(int index, std::string_view inputCode, bool check, bool hasDisplay);

    static std::vector<std::string> Characters(std::string_view text);
    static std::size_t CharacterCount(std::string_view text);

private:
    void KeepLast(std::size_t characters);
};

}  // namespace Qiro
