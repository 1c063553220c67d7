/*
 * Connects the hint code to the game in three ways: type names in the registry, a creation hook on
 * the game root, and controller factories keyed by panel id. InstallHints registers the types
 * first, then stores the hook and the factories; the answer manager and the controllers are built
 * later, when those are called. RegisterHintsTypes can also be called by itself, before or after,
 * since repeated calls do nothing.
 */
#include "hints/HintsInstall.h"

#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/widgets/LocalizedText.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "framework/AnswerVo.h"
#include "framework/LMUIConfig.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"
#include "hints/AnswerPanel.h"
#include "hints/AnswerPanelCtrl.h"
#include "hints/GuidHandAnim.h"
#include "hints/GuidePanel.h"
#include "hints/GuidePanelCtrl.h"
#include "hints/Level0_Ctrl.h"
#include "hints/QGameAnswerRecord.h"
#include "hints/QGuideActions.h"
#include "hints/QGuideCtrl.h"
#include "hints/QGuideOverCom.h"
#include "hints/QPushAnswer.h"
#include "hints/QPushAnswerManager.h"
#include "hints/QSkipGameCom.h"
#include "hints/TipADPanel.h"
#include "hints/TipADPanelCtrl.h"
#include "hints/XGuideImage.h"
#include "ui/NBButtonScale.h"
#include "ui/NBUIPanels.h"

namespace Qiro {
namespace {

// The strings are the names by which fields and messages are found, so renaming a C++ member does
// not require changing its string, while changing a string breaks whatever refers to it. CloseView
// is registered on the answer and guide views although they inherit it rather than declare it.
void RegisterHintPanels(engine::TypeRegistry& registry) {
    registry.Component<TipADPanel>("TipADPanel")
        .Extends<Nimbo::NBUIBaseView>()
        .Field("closeBtn", &TipADPanel::closeBtn)
        .Field("yesBtn", &TipADPanel::yesBtn)
        .Field("noBtn", &TipADPanel::noBtn)
        .Field("desTxt", &TipADPanel::desTxt);
    registry.Component<AnswerPanel>("AnswerPanel")
        .Extends<Nimbo::NBUIBaseView>()
        .Field("Box", &AnswerPanel::Box)
        .Field("TipImg", &AnswerPanel::TipImg)
        .Field("TipText", &AnswerPanel::TipText)
        .Field("NextBtn", &AnswerPanel::NextBtn)
        .Field("PreBtn", &AnswerPanel::PreBtn)
        .Message("CloseView", &AnswerPanel::CloseView);
    registry.Component<GuidePanel>("GuidePanel").Extends<Nimbo::NBUIBaseView>().Message("CloseView", &GuidePanel::CloseView);
    registry.Component<QSkipGameCom>("QSkipGameCom").Field("go", &QSkipGameCom::go);
}

// Component is used for what sits on game objects, Plain for the state actions. An action's public
// parameters, such as step and Event, need a Field entry each to be reachable by name; actions
// without parameters register just their name.
void RegisterGuide(engine::TypeRegistry& registry) {
    registry.Component<XGuideImage>("XGuideImage").Extends<engine::MaskedImage>();
    registry.Component<QGuideCtrl>("QGuideCtrl")
        .Field("trans", &QGuideCtrl::trans)
        .Field("imgMask", &QGuideCtrl::imgMask)
        .Field("targetRect", &QGuideCtrl::targetRect)
        .Field("tipTxt", &QGuideCtrl::tipTxt)
        .Field("tipIds", &QGuideCtrl::tipIds);
    registry.Component<GuidHandAnim>("GuidHandAnim");
    registry.Component<QGuideOverCom>("QGuideOverCom");
    registry.Component<Level0_Ctrl>("Level0_Ctrl").Message("JudgeGuide", &Level0_Ctrl::JudgeGuide);
    registry.Plain<QPushGuide>("QPushGuide");
    registry.Plain<QGuideOver>("QGuideOver");
    registry.Plain<QGuideAtStep>("QGuideAtStep").Field("step", &QGuideAtStep::step).Field("Event", &QGuideAtStep::Event);
    registry.Plain<QWaitSelectItem>("QWaitSelectItem").Field("ItemID", &QWaitSelectItem::ItemID).Field("Event", &QWaitSelectItem::Event);
}

}  // namespace

void RegisterHintsTypes() {
    // The flag lasts for the whole run, so when InstallHints follows a direct call the types are
    // still registered once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Plain<QPushAnswer>("QPushAnswer").Field("nodeIndex", &QPushAnswer::nodeIndex);
    RegisterHintPanels(registry);
    RegisterGuide(registry);
}

void InstallHints(engine::Engine&) {
    RegisterHintsTypes();
    // The lambda captures nothing and takes the root as its argument, so it can be stored before a
    // root exists. The record it makes keeps a reference to that root's progress manager, which
    // must therefore outlive the answer manager.
    QCatPuzzleGame::Hooks().createPushAnswerManager = [](QCatPuzzleGame& root) -> std::unique_ptr<IQPushAnswerManager> {
        return std::make_unique<QPushAnswerManager>(std::make_unique<QGameAnswerRecord>(root.GetQGameSaveDataManager()),
                                                    AnswerVoCfgMgr::SP().ItemTable());
    };
    using Nimbo::NBUIPanels;
    // Each call of a factory makes a new controller for the entry it is given and hands ownership
    // to the caller. The id used here decides which controller a panel gets, so it must match the
    // view type that the controller expects.
    NBUIPanels::SetFactory(Lumo::LMUIConfig::AnswerPanel, [](const Nimbo::NBUIVo& entry) { return std::make_unique<AnswerPanelCtrl>(entry); });
    NBUIPanels::SetFactory(Lumo::LMUIConfig::TipADPanel, [](const Nimbo::NBUIVo& entry) { return std::make_unique<TipADPanelCtrl>(entry); });
    NBUIPanels::SetFactory(Lumo::LMUIConfig::GuidePanel, [](const Nimbo::NBUIVo& entry) { return std::make_unique<GuidePanelCtrl>(entry); });
}

}  // namespace Qiro
