/*
 * Turns a row of the dialog table into the dialog being read and serves its lines to the panel. An
 * event or a direct call leads to ShowDialog, which looks up the row, has BuildDialog join its
 * parallel "|" lists into items, stores the result and then asks for the panel. The panel's states
 * come back through GetCurrentContent and PushNext, which share the one stored dialog and its
 * position.
 */
#include "dialog/DialogManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/widgets/Localization.h"
#include "framework/DialogVo.h"
#include "framework/LMConfig.h"
#include "framework/LMUIConfig.h"
#include "framework/NBEventManager.h"
#include "framework/NBUIEvent.h"
#include "framework/QConst.h"
#include "framework/QDebug.h"

namespace Qiro {
namespace {

constexpr const char* kDialogTable = "Configs/DialogCfg";

// Every piece between "|"; an empty piece counts.
std::vector<std::string> SplitLines(std::string_view text) {
    // The result has at least one piece: "" gives one empty piece, "a|" gives "a" and "", and
    // "a||b" gives three. BuildDialog relies on this when it takes the front line.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        pieces.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) return pieces;
        start = bar + 1;
    }
}

}  // namespace

DialogManager::~DialogManager() {
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void DialogManager::InitFunc() {
    Nimbo::NBEventManager::SP().AddEvent(
        QConst::E_ShowDialog, [this](const std::string& tag, const Nimbo::NBEventArgs& args) { ShowDialogFunc(tag, args); }, this);
}

void DialogManager::ShowDialogFunc(const std::string& tag, const Nimbo::NBEventArgs& args) {
    int dialogID = 0;
    if (!args.Get(0, dialogID, tag)) return;
    std::string extra;
    // The second argument may be absent, but one that is there and cannot be read stops the
    // request.
    if (args.Count() > 1 && !args.Get(1, extra, tag)) return;
    ShowDialog(dialogID, extra);
}

void DialogManager::ShowDialog(int dialogID, std::string_view extra) {
    // Set before the lookup, so dialogIndex also reports an id that has no row or whose row is
    // refused.
    mDialogIndex = dialogID;
    const DialogVo* record = DialogVoCfgMgr::SP().GetConfig(dialogID);
    if (!record) {
        engine::Log::Warning(engine::Str(kDialogTable, ": there is no dialog ", dialogID, "; nothing is shown"));
        return;
    }
    std::optional<QDialogVo> dialog = BuildDialog(*record, engine::Localization::GetCurrentLanguage(), extra);
    if (!dialog) return;
    // Replaced only once the new dialog is built. Pointers handed out earlier by GetCurrentContent
    // point into the old dialog and end with it. This must come before the show request, because
    // the panel reads the current line when it is shown.
    mDialogContent = std::make_unique<DialogContent>(std::move(*dialog), Lumo::LMConfig::IsDialogRetract());
    Nimbo::NBEventManager::SP().ExecuteEvent(Nimbo::NBUIEvent::UIShow, {Lumo::LMUIConfig::DialogPanel});
}

std::optional<QDialogVo> DialogManager::BuildDialog(const DialogVo& record, std::string_view lang, std::string_view extra) {
    std::vector<std::string> lines = SplitLines(record.LangTxt.Get(lang));
    const std::string& nameText = record.LangName.Get(lang);
    const std::vector<std::string> names = SplitLines(nameText);
    const std::vector<std::string> heads = SplitLines(record.HeadIndex);
    const std::vector<std::string> urls = SplitLines(record.HeadUrl);
    // Appended after the split, so a "|" in the extra text stays part of the first line and does
    // not upset the counts below.
    lines.front().append(extra);
    // Example: two lines with HeadIndex "1|2" and HeadUrl "a" count 2, 2 and 1, so the dialog is
    // refused.
    if (lines.size() != heads.size() || lines.size() != urls.size()) {
        QDebug::Log(engine::Str("对话配置参数的个数不匹配!  ", record.ID));
        engine::Log::Warning(engine::Str(kDialogTable, ": dialog ", record.ID, " has ", lines.size(), " lines in \"", lang, "\" but ",
                                         heads.size(), " in HeadIndex and ", urls.size(), " in HeadUrl; it is not shown"));
        return std::nullopt;
    }
    // An empty name text still splits into one piece; testing the text itself keeps a nameless
    // dialog of several lines from giving a warning.
    if (!nameText.empty() && names.size() != lines.size()) {
        engine::Log::Warning(engine::Str(kDialogTable, ": dialog ", record.ID, " has ", names.size(), " names in LangName \"", lang,
                                         "\" for ", lines.size(), " lines; a line without one shows no name"));
    }
    QDialogVo dialog;
    dialog.dialogItems.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The text is moved out of lines, which keeps its size, so the loop bound holds. Names
        // beyond the last line are not used.
        QDialogItem item{std::move(lines[i]), i < names.size() ? names[i] : std::string(), heads[i], urls[i]};
        if (!item.HeadIndexValue()) {
            engine::Log::Warning(engine::Str(kDialogTable, ": dialog ", record.ID, " line ", i + 1, ": HeadIndex \"", item.headIndex,
                                             "\" is not a number; the line shows no portrait"));
            // DialogStateProcess takes 0 as no portrait, so the rest of the line can still be
            // shown.
            item.headIndex = "0";
        }
        dialog.dialogItems.push_back(std::move(item));
    }
    return dialog;
}

const QDialogItem* DialogManager::GetCurrentContent() { return mDialogContent ? &mDialogContent->GetCurrentContent() : nullptr; }

// An empty line gives the same result as the end of the dialog, and DialogStateHide treats both as
// the end. The text is returned as a copy.
std::string DialogManager::PushNext() {
    if (!mDialogContent || !mDialogContent->HasNext()) return {};
    return mDialogContent->NextContent();
}

}  // namespace Qiro
