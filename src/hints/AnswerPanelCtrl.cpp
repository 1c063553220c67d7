/*
 * Pages through the answer rows of one walkthrough node. Each show rebuilds the list of row
 * pointers and goes back to page 0; after that the button handlers only change the index and
 * refresh. Every refresh runs updatePageBtn before updateTip, and the order matters: the first
 * clamps the index that the second uses to pick a row.
 */
#include "hints/AnswerPanelCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/AnswerVo.h"
#include "framework/LMHelpUtils.h"
#include "framework/ResoucesManager.h"
#include "game/QCatPuzzleGame.h"
#include "ui/NBButtonScale.h"
#include "ui/NBPanelZoom.h"

namespace Qiro {
namespace {

void ShowButton(const engine::Ref<Nimbo::NBButtonScale>& button, bool shown) {
    if (Nimbo::NBButtonScale* live = button.Get()) live->GetGameObject().SetActive(shown);
}

}  // namespace

void AnswerPanelCtrl::created() {
    AnswerPanel& view = *View();
    if (Nimbo::NBButtonScale* next = view.NextBtn.Get()) next->onClick.Connect([this] { NextPage(); }, this);
    if (Nimbo::NBButtonScale* prev = view.PreBtn.Get()) prev->onClick.Connect([this] { PrevPage(); }, this);
}

// The click handlers capture this, so they are disconnected by owner before the controller goes;
// otherwise a later click could call into a dead object.
void AnswerPanelCtrl::destoryed() {
    AnswerPanel& view = *View();
    if (Nimbo::NBButtonScale* next = view.NextBtn.Get()) next->onClick.DisconnectOwner(this);
    if (Nimbo::NBButtonScale* prev = view.PreBtn.Get()) prev->onClick.DisconnectOwner(this);
    m_Lists.clear();
}

void AnswerPanelCtrl::showed() {
    m_page = 0;
    m_Lists.clear();
    const QCatPuzzleGame* root = QCatPuzzleGame::Instance();
    const IQPushAnswerManager* answers = root ? root->GetQPushAnswerManager() : nullptr;
    // Without a game root or answer manager the node is -1; a node the table has no group for
    // leaves the list empty and logs the warning below.
    const int node = answers ? answers->GetAnswer() : -1;
    if (const AnswerVoCfgMgr::Group* rows = AnswerVoCfgMgr::SP().GetGroup(node)) {
        // Pointers into the table's own rows, not copies: the table must keep them in place while
        // the list is in use.
        for (const AnswerVo& row : *rows) m_Lists.push_back(&row);
    } else {
        engine::Log::Debug(engine::Str("AnswerPanel: the walkthrough node ", node, " has no pages"), engine::LogLevel::Warning);
    }
    updatePageBtn();
    updateTip();
    if (engine::Transform* box = View()->Box.Get()) Nimbo::NBPanelZoom::ZoomIn(*box, kZoomSeconds);
}

void AnswerPanelCtrl::NextPage() {
    ++m_page;
    updatePageBtn();
    updateTip();
}

void AnswerPanelCtrl::PrevPage() {
    --m_page;
    updatePageBtn();
    updateTip();
}

void AnswerPanelCtrl::updatePageBtn() {
    const AnswerPanel* view = View();
    if (!view) return;
    const int last = static_cast<int>(m_Lists.size()) - 1;
    // No page or a single one (last is -1 or 0) leaves nothing to turn to, and the index is not
    // clamped on this path.
    if (last < 1) {
        ShowButton(view->NextBtn, false);
        ShowButton(view->PreBtn, false);
        return;
    }
    if (m_page <= 0) m_page = 0;
    // With three pages last is 2, so an index of 3 becomes 2, which hides the next button and
    // shows the previous one.
    if (m_page >= last) m_page = last;
    ShowButton(view->NextBtn, m_page < last);
    ShowButton(view->PreBtn, m_page > 0);
}

void AnswerPanelCtrl::updateTip() {
    const AnswerPanel* view = View();
    // The range check also covers the empty list, for which updatePageBtn returns before clamping.
    if (!view || m_page < 0 || m_page >= static_cast<int>(m_Lists.size())) return;
    const AnswerVo& row = *m_Lists[static_cast<std::size_t>(m_page)];
    if (engine::Image* image = view->TipImg.Get()) {
        engine::Sprite* picture = ResoucesManager::Instance().LoadSprite<engine::Sprite>(row.TipImg);
        if (!picture) engine::Log::Warning(engine::Str("AnswerPanel: page ", row.id, " has no picture '", row.TipImg, "'"));
        image->SetSprite(picture);
    }
    if (engine::Text* text = view->TipText.Get()) text->SetText(row.GetLang(Lumo::LMHelpUtils::SystemLanguage()));
}

}  // namespace Qiro
