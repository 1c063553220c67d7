#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "ui/NBNativeDialog.h"

namespace Nimbo {

// Shows the platform's message boxes through the native dialog plug-in (a Java class
// reached through the Java bridge; engine::NativeDialogPlugin holds its contract) and
// routes the plug-in's answers, the messages "OnSubmit" and "OnCancel" with the box's id,
// to the pending dialog's handle. It lives on the persistent object "NBDialogManager",
// made on first use.
// An answer for an id that is not pending only writes "undefined id:" and the id as a
// warning to the debug log. A dialog that cannot be shown (no Java bridge, no id from the
// plug-in) runs its handle with false before its show returns.
class NBDialogManager : public engine::Component {
public:
    // The manager; its object is made on first use and survives scene loads.
    static NBDialogManager& SP();
    static bool HasInstance();

    std::shared_ptr<NBNativeDialog> ShowDialog(std::string title, std::string msg, NBNativeDialog::DialogHandle handle);
    std::shared_ptr<NBNativeDialog> ShowDialogClose(std::string title, std::string msg, std::string close,
                                                    NBNativeDialog::DialogHandle handle);
    std::shared_ptr<NBNativeDialog> ShowDialogOK(std::string title, std::string msg, std::string ok, std::string close,
                                                 NBNativeDialog::DialogHandle handle);
    // Closes the box on the platform side and runs the dialog's handle with false.
    void DissmissDialog(int id);

    void OnSubmit(std::string_view idStr);
    void OnCancel(std::string_view idStr);

    // Pending dialogs by id.
    const std::map<int, std::shared_ptr<NBNativeDialog>>& Delegates() const { return _delegates; }

private:
    std::shared_ptr<NBNativeDialog> Open(std::shared_ptr<NBNativeDialog> dialog, const char* method, std::string_view a,
                                         std::string_view b, std::string_view c, std::string_view d, int argCount);
    void Answer(std::string_view idStr, bool confirmed);
    void Close(int id, bool confirmed, std::string_view idText);

    std::map<int, std::shared_ptr<NBNativeDialog>> _delegates;
};

}  // namespace Nimbo
