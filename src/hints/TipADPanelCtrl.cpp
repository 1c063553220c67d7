/*
 * Joins an opener's request to the outcome of a rewarded video. UpdateCallBack stores the callback
 * and the question text, and ShowQuestion puts the text on the view. It is called both there and
 * from created, so request and view may arrive in either order. ClickYes starts the video and
 * OnVideoResult runs the stored callback before closing.
 */
#include "hints/TipADPanelCtrl.h"

#include "engine/widgets/Text.h"
#include "framework/LMHelpUtils.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"
#include "sdk/AdsUtils.h"
#include "ui/NBButtonScale.h"

namespace Qiro {
namespace {

struct TipQuestion {
    std::string_view lang;
    std::string_view answer;
    std::string_view skipGame;
};

// NOTE: Korean, like every language not named here, asks in English.
constexpr TipQuestion kQuestions[] = {
    {"zh-cn", "是否观看视频获取提示", "是否观看视频跳过小游戏"},
    {"zh-hk", "是否觀看視頻獲取提示", "是否觀看視頻跳過小遊戲"},
    {"jp", "動画を見てヒントが得ますか", "動画を見てゲームをスキップしますか"},
};
// The empty lang is never compared: this entry is the starting choice in Question, not a row of
// the table.
constexpr TipQuestion kOtherLanguages{"", "Whether to watch the video for tips",
                                      "Whether or not to watch the video skip the mini-game"};

}  // namespace

TipADPanelCtrl::TipADPanelCtrl(Nimbo::NBUIVo uivo) : NBUICtrlTemplate(std::move(uivo)) {
    Nimbo::NBEventManager::SP().AddEvent(
        QConst::E_UpdateADCallBack, [this](const std::string&, const Nimbo::NBEventArgs& args) { UpdateCallBack(args); }, this);
}

TipADPanelCtrl::~TipADPanelCtrl() {
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

std::string_view TipADPanelCtrl::Question(int type, std::string_view lang) {
    const TipQuestion* texts = &kOtherLanguages;
    for (const TipQuestion& question : kQuestions) {
        // For "jp" the third row replaces the default; "en" matches no row and keeps
        // kOtherLanguages.
        if (question.lang == lang) texts = &question;
    }
    switch (static_cast<TipType>(type)) {
        case TipType::AD2Answer: return texts->answer;
        case TipType::AD2SkipGame: return texts->skipGame;
    }
    // Reached when type was cast from a number outside the enum, such as the -1 that
    // UpdateCallBack starts with.
    return {};
}

void TipADPanelCtrl::created() {
    TipADPanel& view = *View();
    const auto close = [this] { clickCloseUI(); };
    if (Nimbo::NBButtonScale* button = view.closeBtn.Get()) button->onClick.Connect(close, this);
    if (Nimbo::NBButtonScale* button = view.noBtn.Get()) button->onClick.Connect(close, this);
    if (Nimbo::NBButtonScale* button = view.yesBtn.Get()) button->onClick.Connect([this] { ClickYes(); }, this);
    ShowQuestion();
}

void TipADPanelCtrl::destoryed() {
    TipADPanel& view = *View();
    // Undoes the connections of created by owner key, skipping buttons that are already gone.
    for (const auto& button : {view.closeBtn, view.noBtn, view.yesBtn}) {
        if (Nimbo::NBButtonScale* live = button.Get()) live->onClick.DisconnectOwner(this);
    }
}

void TipADPanelCtrl::UpdateCallBack(const Nimbo::NBEventArgs& args) {
    Nimbo::NBEventCallback callBack;
    int type = -1;
    if (!args.Read(QConst::E_UpdateADCallBack, callBack, type)) return;
    // An opener that passes no callback leaves the previous one in place. This runs before the
    // type is checked, so an unknown type still replaces the callback while the old question
    // stays.
    if (callBack) mCallBack = std::move(callBack);
    const std::string_view question = Question(type, Lumo::LMHelpUtils::SystemLanguage());
    if (question.empty()) return;
    mQuestion = question;
    ShowQuestion();
}

void TipADPanelCtrl::ClickYes() {
    AdsUtils::SP().ShowRewardedVideo([this](const std::string& tag, const Nimbo::NBEventArgs& args) {
        bool rewarded = false;
        if (args.Read(tag, rewarded)) OnVideoResult(rewarded);
    });
}

void TipADPanelCtrl::OnVideoResult(bool rewarded) {
    if (!rewarded) return;
    // NOTE: a copy, since the callback may post the next opener's callback.
    if (const Nimbo::NBEventCallback callBack = mCallBack) callBack();
    clickCloseUI();
}

void TipADPanelCtrl::ShowQuestion() const {
    const TipADPanel* view = View();
    // The view is null when an opener posts before the panel is made; the text then waits in
    // mQuestion until created calls this again.
    if (engine::Text* text = view ? view->desTxt.Get() : nullptr) {
        if (!mQuestion.empty()) text->SetText(mQuestion);
    }
}

}  // namespace Qiro
