#pragma once
#include <string_view>

namespace Qiro {

// What the game does with a save file that exists but does not hold what it should: it is
// renamed to "<name>.corrupt" (as the save-file service does with one that does not
// decipher), so that the next save does not overwrite it unseen, and a diagnostic says so.
class QSaveFileAside {
public:
    // `consequence` ends the diagnostic ("a new game starts").
    static void Move(std::string_view name, std::string_view consequence);
};

}  // namespace Qiro
