/*
 * Stands in for the native dialog: static calls open or dismiss boxes in a list, and Answer closes
 * a box and reports the choice. A box opened through OpenOwn reports to its callback, while one
 * opened by a static call reports by a message over the bridge. The id from Open links a box to
 * its answer.
 */
#include "engine/bridge/DesktopDialogPlugin.h"

#include <algorithm>

#include "engine/bridge/NativeDialogPlugin.h"

namespace engine {
namespace {

// The strings of a call whose arguments must all be strings; false otherwise.
bool Strings(const JavaArgs& args, std::size_t count, std::vector<std::string>& out) {
    // The count must match exactly; surplus arguments also fail the call.
    if (args.size() != count) return false;
    out.clear();
    for (const JavaValue& arg : args) {
        const std::string* text = arg.AsString();
        if (!text) return false;
        out.push_back(*text);
    }
    return true;
}

}  // namespace

bool DesktopDialogPlugin::CallStatic(std::string_view method, const JavaArgs& args, JavaValue& result) {
    std::vector<std::string> s;
    if (method == NativeDialogPlugin::kShowDialog && Strings(args, 2, s)) {
        result = Open(s[0], s[1], {{"OK", true}});
        return true;
    }
    if (method == NativeDialogPlugin::kShowDialogClose && Strings(args, 3, s)) {
        // The single button counts as not confirmed, so pressing it reports a cancel.
        result = Open(s[0], s[1], {{s[2], false}});
        return true;
    }
    if (method == NativeDialogPlugin::kShowDialogOK && Strings(args, 4, s)) {
        // The call names the confirming label before the other, but the buttons are listed the
        // other way round: "Yes", "No" gives No, then Yes.
        result = Open(s[0], s[1], {{s[3], false}, {s[2], true}});
        return true;
    }
    if (method == NativeDialogPlugin::kDissmissDialog && args.size() == 1 && args[0].AsInt()) {
        Dismiss(*args[0].AsInt());
        result = {};
        return true;
    }
    // An unknown method and a known one with unfitting arguments end alike, with the result
    // untouched.
    return false;
}

int DesktopDialogPlugin::Open(std::string title, std::string message, std::vector<Button> buttons) {
    const int id = m_NextId++;
    m_Open.push_back({id, std::move(title), std::move(message), std::move(buttons)});
    return id;
}

// Removes the box without any answer: no message is sent and a callback is dropped uncalled. An
// unknown id changes nothing.
void DesktopDialogPlugin::Dismiss(int id) {
    std::erase_if(m_Open, [id](const Box& box) { return box.id == id; });
    m_Own.erase(id);
}

int DesktopDialogPlugin::OpenOwn(std::string title, std::string message, std::string cancel, std::string confirm,
                                 std::function<void(bool confirmed)> answered) {
    const int id = Open(std::move(title), std::move(message), {{std::move(cancel), false}, {std::move(confirm), true}});
    m_Own.emplace(id, std::move(answered));
    return id;
}

bool DesktopDialogPlugin::Answer(int id, bool confirmed) {
    auto it = std::find_if(m_Open.begin(), m_Open.end(), [id](const Box& box) { return box.id == id; });
    // A box already answered or dismissed is no longer listed, so a second answer has no effect.
    if (it == m_Open.end()) return false;
    m_Open.erase(it);
    if (const auto own = m_Own.find(id); own != m_Own.end()) {
        // Moved out and erased before the call, so the callback may itself open or dismiss boxes
        // without disturbing an entry in use.
        const std::function<void(bool)> answered = std::move(own->second);
        m_Own.erase(own);
        answered(confirmed);
        return true;
    }
    m_Bridge.SendMessage(NativeDialogPlugin::kReceiver, confirmed ? NativeDialogPlugin::kOnSubmit : NativeDialogPlugin::kOnCancel,
                         std::to_string(id));
    return true;
}

}  // namespace engine
