/*
 * Passes the text argument of a "SetLanguage" message to the current Localization, which checks
 * the code and tells its listeners.
 */
#include "engine/widgets/LanguageSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/Localization.h"

namespace engine {

bool LanguageSwitch::ReceiveMessage(std::string_view message, const MessageValue& value) {
    if (message != "SetLanguage") return false;
    // Null when the message carries anything but a string.
    const auto* language = std::get_if<std::string>(&value);
    Localization* localization = Localization::Current();
    if (!language || !localization) {
        Log::Error(Str("LanguageSwitch on '", GetGameObject().GetName(), "': SetLanguage needs a language code as its text argument",
                       localization ? "" : " and a running widgets module"));
        // The message counts as handled even though it failed; false is kept for messages with
        // another name.
        return true;
    }
    localization->SetLanguage(*language);
    return true;
}

}  // namespace engine
