#pragma once
#include <vector>

#include "hints/AnswerPanel.h"
#include "ui/NBUICtrlTemplate.h"

namespace Qiro {

class AnswerVo;

// The answer panel's controller (UI id 6): every show takes the pages of the walkthrough
// node the answer lines point at (QPushAnswerManager::GetAnswer), opens on the first and
// zooms the frame in (0.3 s, overshooting); the page buttons turn the pages, and are
// shown only where there is a page to turn to. A page shows its picture (the row's
// TipImg, a picture path) and its text in the player's language, or the English one.
// Opening it costs nothing: the openers decide whether a video comes first.
class AnswerPanelCtrl final : public Nimbo::NBUICtrlTemplate<AnswerPanel> {
public:
    static constexpr float kZoomSeconds = 0.3f;

    using NBUICtrlTemplate::NBUICtrlTemplate;

    void created() override;
    void destoryed() override;
    void showed() override;

    void NextPage();
    void PrevPage();
    // Clamps the page to the pages there are and shows the buttons that lead somewhere.
    void updatePageBtn();
    // Shows the current page's picture and text.
    void updateTip();

    int Page() const { return m_page; }
    std::size_t PageCount() const { return m_Lists.size(); }

private:
    int m_page = 0;
    std::vector<const AnswerVo*> m_Lists;
};

}  // namespace Qiro
