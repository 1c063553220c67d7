#pragma once
#include <functional>
#include <string>

namespace Nimbo {

// One native dialog, from its show until the plug-in answers it or it is dismissed. Its
// handle runs at most once: true for the confirming button, false for the closing one or
// a dismissal.
class NBNativeDialog {
public:
    using DialogHandle = std::function<void(bool confirmed)>;

    int ID = -1;  // -1 until the plug-in has shown it
    std::string Title;
    std::string Msg;
    std::string Close;
    std::string Ok;
    DialogHandle Handle;

    // Runs the handle, if it is still set, with `b`, and clears it.
    void onClose(bool b);
    // Asks the dialog manager to dismiss it, once it has been shown.
    void Destroy();
};

}  // namespace Nimbo
