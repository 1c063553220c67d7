/*
 * Connects the items code to the rest of the game, which reaches it by name or through hooks
 * instead of calling it directly. The registration functions give the type registry the names of
 * components, state actions and their fields. InstallItems runs them and then sets the factories
 * and hooks, which only store callbacks: the atlas is loaded and the controller and manager are
 * made when those are called. It has to run before the engine boots, so that all of this is in
 * place by then.
 */
#include "items/ItemsInstall.h"

#include "engine/Engine.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/LMUIConfig.h"
#include "framework/Launch.h"
#include "game/QCatPuzzleGame.h"
#include "items/BagPanel.h"
#include "items/BagPanelCtrl.h"
#include "items/BagTargetKind.h"
#include "items/LMAddItem.h"
#include "items/LMAtlasManager.h"
#include "items/LMClickOrDropUseItem.h"
#include "items/LMDropUseItem.h"
#include "items/LMItemDragEntry.h"
#include "items/LMItemDragTriggerAnimate.h"
#include "items/LMItemDropBase.h"
#include "items/LMItemDropComponent.h"
#include "items/QDragEntry.h"
#include "items/QDropCom.h"
#include "items/QDropItem.h"
#include "items/QFeatureScaling.h"
#include "items/QItemDrop.h"
#include "items/QJudgeHasFeature.h"
#include "items/QPropsFeatureManager.h"
#include "items/QShowNameTip.h"
#include "items/QUnSelectBagItem.h"
#include "items/ResponseEnableCom.h"
#include "items/RoomBagItem.h"
#include "items/SendEnableCom.h"
#include "ui/NBUIPanels.h"

namespace Qiro {
namespace {

// The strings are the names the registry knows the types and fields by. Renaming a C++ member only
// needs the pointer changed; changing a string breaks whatever refers to the old name.
void RegisterBagTypes(engine::TypeRegistry& registry) {
    registry.Component<BagPanel>("BagPanel")
        .Extends<Nimbo::NBUIBaseView>()
        .Field("itemCount", &BagPanel::itemCount)
        .Field("mItem", &BagPanel::mItem)
        .Field("parentTrans", &BagPanel::parentTrans)
        .Field("scrollRect", &BagPanel::scrollRect);
    // DropSelect is registered as a message, so it can be called by its name, unlike the fields,
    // which are only set.
    registry.Component<RoomBagItem>("RoomBagItem")
        .Field("m_Image", &RoomBagItem::m_Image)
        .Field("mHCImg", &RoomBagItem::mHCImg)
        .Field("m_NumTxt", &RoomBagItem::m_NumTxt)
        .Field("m_NumBg", &RoomBagItem::m_NumBg)
        .Field("m_SelectImage", &RoomBagItem::m_SelectImage)
        .Field("DragC", &RoomBagItem::DragC)
        .Message("DropSelect", &RoomBagItem::DropSelect);
}

void RegisterDragTypes(engine::TypeRegistry& registry) {
    registry.Component<Lumo::LMItemDragEntry>("LMItemDragEntry");
    // Registered under its own name too, ahead of LMItemDragTriggerAnimate, which extends it.
    registry.Component<Lumo::LMItemDragTriggerBase>("LMItemDragTriggerBase");
    registry.Component<Lumo::LMItemDragTriggerAnimate>("LMItemDragTriggerAnimate")
        .Extends<Lumo::LMItemDragTriggerBase>()
        .Field("EnterAnimateName", &Lumo::LMItemDragTriggerAnimate::EnterAnimateName)
        .Field("ExitAnimateName", &Lumo::LMItemDragTriggerAnimate::ExitAnimateName);
    registry.Component<Lumo::LMItemDropComponent>("LMItemDropComponent").Field("RaycasetValid", &Lumo::LMItemDropComponent::RaycasetValid);
    registry.Component<QDragEntry>("QDragEntry").Field("ItemID", &QDragEntry::ItemID);
    registry.Component<QDropCom>("QDropCom").Field("RaycasetValid", &QDropCom::RaycasetValid);
    registry.Component<QDropItem>("QDropItem").Field("ItemID", &QDropItem::ItemID);
}

// Registers the four fields the item drop actions share and returns the builder, so that the
// caller can chain the action's own fields. T must have members of exactly these names.
template <class T>
engine::TypeBuilder<T> RegisterItemDrop(engine::TypeRegistry& registry, const char* name) {
    return registry.Plain<T>(name)
        .Field("gameObject", &T::gameObject)
        .Field("fsmName", &T::fsmName)
        .Field("variableName", &T::variableName)
        .Field("isDeleteItem", &T::isDeleteItem);
}

// State actions are registered with Plain, while the types attached to game objects use Component.
void RegisterItemActions(engine::TypeRegistry& registry) {
    registry.Plain<Lumo::LMAddItem>("LMAddItem")
        .Field("ItemID", &Lumo::LMAddItem::ItemID)
        .Field("IsExecute", &Lumo::LMAddItem::IsExecute)
        .Field("PickUpEvent", &Lumo::LMAddItem::PickUpEvent);
    RegisterItemDrop<Lumo::LMItemDrop>(registry, "LMItemDrop").Field("Event", &Lumo::LMItemDrop::Event);
    RegisterItemDrop<Lumo::LMClickOrDropUseItem>(registry, "LMClickOrDropUseItem")
        .Field("ItemID", &Lumo::LMClickOrDropUseItem::ItemID)
        .Field("Event", &Lumo::LMClickOrDropUseItem::Event)
        .Field("DropEvent", &Lumo::LMClickOrDropUseItem::DropEvent);
    registry.Plain<Lumo::LMDropUseItem>("LMDropUseItem")
        .Field("ItemID", &Lumo::LMDropUseItem::ItemID)
        .Field("IsUnSelectFeature", &Lumo::LMDropUseItem::IsUnSelectFeature);
    registry.Plain<QUnSelectBagItem>("QUnSelectBagItem");
    registry.Plain<QShowNameTip>("QShowNameTip").Field("textId", &QShowNameTip::textId);
    // Spelled out instead of using RegisterItemDrop, because this action has isHideItem where the
    // shared set has isDeleteItem.
    registry.Plain<QItemDrop>("QItemDrop")
        .Field("gameObject", &QItemDrop::gameObject)
        .Field("fsmName", &QItemDrop::fsmName)
        .Field("variableName", &QItemDrop::variableName)
        .Field("Event", &QItemDrop::Event)
        .Field("isHideItem", &QItemDrop::isHideItem);
}

void RegisterFeatureTypes(engine::TypeRegistry& registry) {
    registry.Plain<QFeatureScaling>("QFeatureScaling")
        .Field("isPlayForward", &QFeatureScaling::isPlayForward)
        .Field("Event", &QFeatureScaling::Event);
    registry.Plain<QJudgeHasFeature>("QJudgeHasFeature").Field("djID", &QJudgeHasFeature::djID).Field("Event", &QJudgeHasFeature::Event);
    registry.Component<SendEnableCom>("SendEnableCom");
    registry.Component<ResponseEnableCom>("ResponseEnableCom");
}

}  // namespace

// The flag makes every call after the first do nothing, so the types can be registered on their
// own and InstallItems can still follow.
void RegisterItemsTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    RegisterBagTypes(registry);
    RegisterDragTypes(registry);
    RegisterItemActions(registry);
    RegisterFeatureTypes(registry);
}

void InstallItems(engine::Engine&) {
    RegisterItemsTypes();
    Launch::Hooks().loadItemAtlas = [](std::string_view atlasPath) { Lumo::LMAtlasManager::SP().LoadAtlas(atlasPath); };
    // The controller subscribes to the bag events in its constructor, so the bag starts to react
    // to pick-ups when this factory runs, not when the panel's view is made.
    Nimbo::NBUIPanels::SetFactory(Lumo::LMUIConfig::BagPanel,
                                  [](const Nimbo::NBUIVo& entry) { return std::make_unique<BagPanelCtrl>(entry); });
    // The hook's caller receives the manager as a unique_ptr and so owns it.
    QCatPuzzleGame::Hooks().createPropsFeatureManager = [](QCatPuzzleGame&) { return std::make_unique<QPropsFeatureManager>(); };
    // Makes names such as "bag:1003" resolve: the part before the colon is kPrefix and the rest is
    // the id BagTargetKind parses.
    engine::drive::TargetKinds::Register(BagTargetKind::kPrefix, std::make_unique<BagTargetKind>());
}

}  // namespace Qiro
