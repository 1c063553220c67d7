/*
 * Opens message boxes through static Java calls and keeps each shown one in a map under the id the
 * plug-in returned. The show methods fill a record and pass it to Open, which either files it or
 * answers false at once. Answers come back as text ids through OnSubmit and OnCancel, are parsed
 * in Answer and join dismissals in Close, which runs the handle and then drops the entry. The
 * manager is found through a global handle that a callback registered with SharedInstances resets.
 */
#include "ui/NBDialogManager.h"

#include <atomic>
#include <charconv>

#include "engine/bridge/JavaBridge.h"
#include "engine/bridge/NativeDialogPlugin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/SharedInstances.h"

namespace Nimbo {
namespace {

// Resolved again on each use through Published, which can give null; a non-null result must still
// be checked with IsDestroying.
engine::ObjectHandle g_Instance{};
// Set while the reset callback is registered, so a manager made again after its object was
// destroyed does not register a second one.
std::atomic<bool> g_Registered{false};

NBDialogManager* Published() { return static_cast<NBDialogManager*>(engine::Object::Resolve(g_Instance)); }

// The id of an answer: the whole text is a decimal number.
bool ParseId(std::string_view text, int& id) {
    // "12" and "-3" pass; "12a", " 12" and an empty text fail, since from_chars skips no leading
    // space and must stop exactly at the end. A number too large for int fails through ec.
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, id);
    return ec == std::errc{} && ptr == end && !text.empty();
}

}  // namespace

NBDialogManager& NBDialogManager::SP() {
    NBDialogManager* manager = Published();
    if (manager && !manager->IsDestroying()) return *manager;
    engine::GameObject& go = engine::GameObject::Create(engine::NativeDialogPlugin::kReceiver);
    manager = &go.AddComponent<NBDialogManager>();
    engine::Object::DontDestroyOnLoad(&go);
    g_Instance = manager->GetHandle();
    bool expected = false;
    if (g_Registered.compare_exchange_strong(expected, true)) {
        SharedInstances::Register([] {
            g_Instance = {};
            g_Registered = false;
        });
    }
    return *manager;
}

bool NBDialogManager::HasInstance() {
    NBDialogManager* manager = Published();
    return manager && !manager->IsDestroying();
}

std::shared_ptr<NBNativeDialog> NBDialogManager::ShowDialog(std::string title, std::string msg,
                                                            NBNativeDialog::DialogHandle handle) {
    auto dialog = std::make_shared<NBNativeDialog>();
    dialog->Title = std::move(title);
    dialog->Msg = std::move(msg);
    dialog->Handle = std::move(handle);
    // The views point into the record, which the shared pointer keeps alive for the whole call.
    // The count 2 means title and message only.
    return Open(dialog, engine::NativeDialogPlugin::kShowDialog, dialog->Title, dialog->Msg, {}, {}, 2);
}

std::shared_ptr<NBNativeDialog> NBDialogManager::ShowDialogClose(std::string title, std::string msg, std::string close,
                                                                 NBNativeDialog::DialogHandle handle) {
    auto dialog = std::make_shared<NBNativeDialog>();
    dialog->Title = std::move(title);
    dialog->Msg = std::move(msg);
    dialog->Close = std::move(close);
    dialog->Handle = std::move(handle);
    return Open(dialog, engine::NativeDialogPlugin::kShowDialogClose, dialog->Title, dialog->Msg, dialog->Close, {}, 3);
}

std::shared_ptr<NBNativeDialog> NBDialogManager::ShowDialogOK(std::string title, std::string msg, std::string ok, std::string close,
                                                              NBNativeDialog::DialogHandle handle) {
    auto dialog = std::make_shared<NBNativeDialog>();
    dialog->Title = std::move(title);
    dialog->Msg = std::move(msg);
    dialog->Close = std::move(close);
    dialog->Handle = std::move(handle);
    // The ok text goes to the plug-in only; the record keeps Ok empty.
    return Open(dialog, engine::NativeDialogPlugin::kShowDialogOK, dialog->Title, dialog->Msg, ok, dialog->Close, 4);
}

// argCount, from 2 to 4, is the number of texts the Java method takes. c and d are sent by that
// count and not by their content, so an empty close text still takes its place in the argument
// list.
std::shared_ptr<NBNativeDialog> NBDialogManager::Open(std::shared_ptr<NBNativeDialog> dialog, const char* method,
                                                      std::string_view a, std::string_view b, std::string_view c,
                                                      std::string_view d, int argCount) {
    // NOTE: a dialog that cannot be shown is answered false at once: no answer would ever
    // come for it, and its caller may be waiting on one.
    engine::JavaBridge* bridge = engine::JavaBridge::Current();
    if (!bridge) {
        engine::Log::Error(engine::Str("NBDialogManager: no Java bridge; the dialog '", dialog->Title, "' is not shown and answers false"));
        dialog->onClose(false);
        return dialog;
    }
    engine::JavaArgs args{a, b};
    if (argCount > 2) args.emplace_back(c);
    if (argCount > 3) args.emplace_back(d);
    const engine::JavaValue result = bridge->CallStatic(engine::NativeDialogPlugin::kClassName, method, args);
    const int* id = result.AsInt();
    if (!id) {
        engine::Log::Error(engine::Str("NBDialogManager: ", method, " answered ", result.TypeName(), ", not the id of the box; the dialog '",
                                       dialog->Title, "' is not shown and answers false"));
        dialog->onClose(false);
        return dialog;
    }
    // Set only on success: a record that could not be shown keeps -1, and its Destroy then does
    // nothing.
    dialog->ID = *id;
    // An id that is already pending is taken over by the newer dialog.
    _delegates.insert_or_assign(*id, dialog);
    return dialog;
}

void NBDialogManager::DissmissDialog(int id) {
    if (engine::JavaBridge* bridge = engine::JavaBridge::Current()) {
        bridge->CallStatic(engine::NativeDialogPlugin::kClassName, engine::NativeDialogPlugin::kDissmissDialog, {id});
    }
    // Runs with or without a bridge, so the waiting handle gets its false even when the platform
    // cannot be reached.
    Close(id, false, std::to_string(id));
}

void NBDialogManager::OnSubmit(std::string_view idStr) { Answer(idStr, true); }

void NBDialogManager::OnCancel(std::string_view idStr) { Answer(idStr, false); }

void NBDialogManager::Answer(std::string_view idStr, bool confirmed) {
    int id = 0;
    if (!ParseId(idStr, id)) {
        engine::Log::Debug(engine::Str("undefined id:", idStr), engine::LogLevel::Warning);
        return;
    }
    Close(id, confirmed, idStr);
}

void NBDialogManager::Close(int id, bool confirmed, std::string_view idText) {
    auto it = _delegates.find(id);
    if (it == _delegates.end()) {
        engine::Log::Debug(engine::Str("undefined id:", idText), engine::LogLevel::Warning);
        return;
    }
    // The handle is caller code and may come back into this manager, to dismiss the same id or
    // show another dialog. This copy keeps the record alive if the map changes meanwhile. A nested
    // Close for the same id finds Handle already emptied and calls nothing.
    const std::shared_ptr<NBNativeDialog> dialog = it->second;
    dialog->onClose(confirmed);
    // Erased by key because a nested Close may have removed the entry and made the iterator
    // invalid; erasing a missing key does nothing.
    _delegates.erase(id);
}

}  // namespace Nimbo
