/*
 * Applies one key to the text on the panel, which is itself the only store of what was entered so
 * far. Without a text mesh nothing is edited or sent, but the action still finishes.
 */
#include "minigames/LMInputPassword.h"

#include <algorithm>

#include "minigames/PasswordEntry.h"

namespace Lumo {

void LMInputPassword::OnEnter() {
    if (engine::TextMesh* mesh = text.Get()) {
        using Qiro::PasswordEntry;
        const std::string& input = inputPassword.GetValue();
        std::vector<std::string> characters = PasswordEntry::Characters(mesh->GetText());
        // A negative maxLength counts as 0; cast directly it would become a huge size.
        const auto maximum = static_cast<std::size_t>(std::max(maxLength.GetValue(), 0));
        if (input == "-1") {
            if (!characters.empty()) characters.pop_back();
        } else if (input == "-2") {
            characters.clear();
        } else {
            // With a maximum of 4, key 5 turns 1234 into 2345.
            if (isFixedLength.GetValue() && !characters.empty() && characters.size() >= maximum) characters.erase(characters.begin());
            characters.push_back(input);
        }
        std::string edited;
        for (const std::string& character : characters) edited += character;
        mesh->SetText(edited);
        // Removing characters never sends the event, even if the text left has exactly this
        // length.
        if (input != "-1" && input != "-2" && isYzmm.GetValue() && PasswordEntry::CharacterCount(edited) == maximum) SendEvent(yzmm);
    }
    Finish();
}

}  // namespace Lumo
