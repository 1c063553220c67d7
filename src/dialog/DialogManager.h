#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dialog/DialogContent.h"
#include "framework/NBEventArgs.h"
#include "framework/Singleton.h"

namespace Qiro {

class DialogVo;

// Starts the story dialogs: on "E_ShowDialog" [dialog id, optional text appended to the
// first line] it builds the dialog's lines from the dialog table in the player's language
// (the "en" text where the language has none), makes it the dialog being read, and asks
// for the dialog panel. The panel reads the lines from here, one by one. A row whose
// lines, portrait sides and portraits do not count alike, or an id with no row, shows
// nothing and leaves the dialog being read as it was. Main thread only.
class DialogManager : public Singleton<DialogManager> {
public:
    DialogManager() = default;
    ~DialogManager();
    DialogManager(const DialogManager&) = delete;
    DialogManager& operator=(const DialogManager&) = delete;

    // Listens to "E_ShowDialog"; once, at launch.
    void InitFunc();
    void ShowDialogFunc(const std::string& tag, const Nimbo::NBEventArgs& args);
    void ShowDialog(int dialogID, std::string_view extra = {});

    // The current line of the dialog being read (indented once per dialog, see
    // DialogContent); nullptr before any dialog.
    const QDialogItem* GetCurrentContent();
    // Moves to the next line and returns its text; the empty text after the last line.
    std::string PushNext();
    // The id of the last dialog asked for.
    int dialogIndex() const { return mDialogIndex; }

private:
    static std::optional<QDialogVo> BuildDialog(const DialogVo& record, std::string_view lang, std::string_view extra);

    int mDialogIndex = 0;
    std::unique_ptr<DialogContent> mDialogContent;
};

}  // namespace Qiro
