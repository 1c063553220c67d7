#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/DesktopJavaBridge.h"

namespace engine {

// The desktop stand-in of the native dialog plug-in (NativeDialogPlugin): it keeps the
// open boxes, newest on top, and answers a box by sending "OnSubmit" or "OnCancel" with
// its id to "NBDialogManager" through the bridge, as the plug-in does. A box shown
// without button texts gets one confirming button, "OK". The platform's own boxes (the
// stand-ins' questions, such as leaving the game) are answered to their own handler.
// It neither draws nor reads input: DialogBoxPresenter shows the top box and answers it.
class DesktopDialogPlugin final : public DesktopJavaClass {
public:
    struct Button {
        std::string text;
        bool confirms = false;
    };
    struct Box {
        int id = 0;
        std::string title;
        std::string message;
        std::vector<Button> buttons;  // left to right
    };

    explicit DesktopDialogPlugin(JavaBridge& bridge) : m_Bridge(bridge) {}

    bool CallStatic(std::string_view method, const JavaArgs& args, JavaValue& result) override;

    const std::vector<Box>& GetOpenBoxes() const { return m_Open; }
    // The box drawn on top, or nullptr.
    const Box* GetTop() const { return m_Open.empty() ? nullptr : &m_Open.back(); }
    // Closes an open box and sends its answer; false when no box has that id.
    bool Answer(int id, bool confirmed);
    // Opens a box of the platform's own, with a cancelling and a confirming button; its
    // answer goes to `answered`, not to the game.
    int OpenOwn(std::string title, std::string message, std::string cancel, std::string confirm,
                std::function<void(bool confirmed)> answered);
    bool IsOwn(int id) const { return m_Own.contains(id); }

private:
    int Open(std::string title, std::string message, std::vector<Button> buttons);
    void Dismiss(int id);

    JavaBridge& m_Bridge;
    std::vector<Box> m_Open;
    std::map<int, std::function<void(bool confirmed)>> m_Own;  // by box id
    int m_NextId = 1;
};

}  // namespace engine
