/*
 * Plays the bag as a player does, with taps and drags in the room "Room", and checks what becomes
 * of an item that is dropped, tapped in, picked up or used by a script. Items enter by the add
 * event; a drag or tap then reaches an object, whose state machine decides whether to take them.
 * Results are read from the active states, the bag's contents, the recorded events and the save
 * files. The event recorder runs for a whole test, so a count covers everything since the test
 * began unless the recorder is cleared first.
 */
#include <gtest/gtest.h>

#include "audio/LMAudioCtrl.h"
#include "engine/fsm/FsmVariables.h"
#include "input/DragManager.h"
#include "items/ItemsFixture.h"
#include "items/LMItemDragTriggerAnimate.h"
#include "items/LMItemDropComponent.h"

using items_test::Add;
using items_test::Bag;
using items_test::Contents;
using items_test::Machine;
using items_test::Object;
using items_test::Post;
using items_test::StateOf;
using Contents_t = std::vector<std::pair<int, int>>;

namespace {

class ItemUseTest : public items_test::ItemsTest {
protected:
    ItemUseTest() { Open(); }
    void TapCell(std::size_t index) { harness->Tap(items_test::CellPoint(*harness, index)); }
    // Aims the door's drop by rewriting a string variable of its machine "Door": "fsm" names the
    // machine on the door that is handed the item, "variable" the variable there that receives its
    // id. The variable has to exist in the fixture already, because the lookup's result is used
    // directly.
    void SetDoor(std::string_view variable, const std::string& value) {
        Machine("Door", "Door").GetFsm().GetVariables().FindString(variable)->Set(value);
    }
    int LastUse(std::size_t position) const {
        return *events.Last(Lumo::LMEvent::UseItem)->args.TryGet<int>(position);
    }
};

TEST_F(ItemUseTest, AnItemDroppedOnAnObjectItNamesIsUsedThereAndAnywhereElseItStaysInTheBag) {
    Add(1);
    // The three drags up to the gate all start from cell 0. That works because the key is back in
    // the bag after each one, which the contents checks confirm.
    DragCellTo(0, "Wall");
    EXPECT_EQ(StateOf("Wall"), "Armed") << "the wall is no target of the key";
    EXPECT_EQ(Contents(), (Contents_t{{1, 1}}));
    EXPECT_EQ(events.Last(Lumo::LMEvent::UseItem)->args.TryGet<bool>(1), false) << "handed back unused";
    EXPECT_EQ(events.Count(Lumo::LMEvent::BagDragItem), 1);

    DragCellTo(0, engine::Vector2{150, 300});
    EXPECT_EQ(Contents(), (Contents_t{{1, 1}})) << "nothing under the finger";
    EXPECT_FALSE(Nimbo::DragManager::SP().IsDragging());

    DragCellTo(0, "Gate");
    EXPECT_EQ(StateOf("Gate"), "Open") << "the second name of its targets";
    EXPECT_EQ(Contents(), (Contents_t{{1, 1}})) << "the gate keeps nothing";

    // From here the drop has a receiver: the machine "Lock" on the same object. Unlike the gate,
    // this use takes the key out of the bag.
    SetDoor("fsm", "Lock");
    DragCellTo(0, "Door");
    EXPECT_EQ(StateOf("Door", "Door"), "Open");
    EXPECT_EQ(Machine("Door", "Lock").GetFsm().GetVariables().FindInt("usedItem")->GetInt(), 1) << "the item handed to the lock";
    EXPECT_TRUE(Contents().empty()) << "used up";
    // The view has one child of its own; a drag icon left over would make it two.
    EXPECT_EQ(Bag().View()->GetTransform().GetChildCount(), 1) << "no icon is left behind";
}

TEST_F(ItemUseTest, AMissingMachineStopsTheUseAndAMissingVariableDoesNot) {
    Add(2);
    SetDoor("fsm", "Nope");
    harness->Logs().Expect("Could not find FSM: Nope");
    DragCellTo(0, "Door");
    EXPECT_EQ(StateOf("Door", "Door"), "Armed");
    EXPECT_EQ(Contents(), (Contents_t{{2, 1}}));

    // The hammer is still in the bag and the door still armed, so the same drag can be repeated.
    // With "fsm" pointing at a real machine again, the variable is the only thing missing.
    SetDoor("fsm", "Lock");
    SetDoor("variable", "nothing");
    harness->Logs().Expect("Could not find variable: nothing");
    DragCellTo(0, "Door");
    EXPECT_EQ(StateOf("Door", "Door"), "Open") << "the event is still sent";
    EXPECT_TRUE(Contents().empty()) << "and the item used";
}

TEST_F(ItemUseTest, ALeftStateOrAMaskedTargetTakesNoItem) {
    Add(1);
    // Leaving the armed state switches the drop component off as well as changing the state, so
    // the refusal can be read from the component before anything is dragged.
    Machine("Door", "Door").SendEvent("Disarm");
    auto* drop = Object("Door").GetComponent<Lumo::LMItemDropComponent>();
    ASSERT_NE(drop, nullptr);
    EXPECT_FALSE(drop->RaycasetValid) << "the pointer passes through the door";
    DragCellTo(0, "Door");
    EXPECT_EQ(Contents(), (Contents_t{{1, 1}}));

    // Armed again, the door would take the key, which leaves the mask as the only reason for the
    // refusal. Lifting the mask and repeating the same drag proves it.
    Machine("Door", "Door").SendEvent("Arm");
    drop->SetGameMask(false);
    DragCellTo(0, "Door");
    EXPECT_EQ(StateOf("Door", "Door"), "Armed") << "masked";
    drop->SetGameMask(true);
    DragCellTo(0, "Door");
    EXPECT_EQ(StateOf("Door", "Door"), "Open");
}

TEST_F(ItemUseTest, ADropOnATargetDestroyedDuringTheDragKeepsTheItem) {
    Add(1);
    // Taken now because the release below needs this point after the door itself has gone.
    const engine::Vector2 door = harness->ScreenPointOf("Door");
    const engine::Vector2 cell = items_test::CellPoint(*harness, 0);
    harness->TouchDown(cell);
    harness->Step();
    // Moves in eight equal parts with a frame after each: i = 4 is halfway and i = 8 exactly on
    // the door. The finger is therefore over the target when it is destroyed.
    for (int i = 1; i <= 8; ++i) {
        harness->TouchMove(cell + (door - cell) * (static_cast<float>(i) / 8));
        harness->Step();
    }
    ASSERT_TRUE(Nimbo::DragManager::SP().IsDragging());
    engine::Object::Destroy(&Object("Door"));
    // Gives the destruction a frame before the finger lifts, so the release happens with no door
    // under it.
    harness->Step();
    harness->TouchUp(door);
    harness->Step();
    EXPECT_FALSE(Nimbo::DragManager::SP().IsDragging());
    EXPECT_EQ(Contents(), (Contents_t{{1, 1}}));
    EXPECT_EQ(Bag().View()->GetTransform().GetChildCount(), 1) << "the icon went";
}

TEST_F(ItemUseTest, TheChestTakesTheFirstSelectedItemOfItsListWhenTappedAndClearsTheSelectionAnyway) {
    // Three different ids fill cells 0, 1 and 2 in this order, so cell 2 holds item 7.
    for (int id : {5, 6, 7}) Add(id);
    TapCell(2);
    ASSERT_EQ(Bag().SelectedItemId(), 7);
    // Drops the events of the adding and selecting, so that the count below belongs to the tap on
    // the chest alone.
    events.Clear();
    harness->TapObject("Chest");
    EXPECT_EQ(StateOf("Chest"), "Seven") << "the second entry's event";
    EXPECT_EQ(Contents(), (Contents_t{{5, 1}, {6, 1}}));
    EXPECT_EQ(events.Count(Qiro::QConst::E_UnSelectBagItem), 1);
    const engine::Json records = (*PmData())["mPmDataDic"]["1"];
    ASSERT_EQ(records.size(), 1u) << "the room is stored with the bag";
    EXPECT_EQ(records[0]["stateName"], "Seven");

    Machine("Chest").SendEvent("Rearm");
    // Item 6 kept its cell when item 7 was taken from behind it.
    TapCell(1);
    ASSERT_EQ(Bag().SelectedItemId(), 6);
    harness->TapObject("Chest");
    EXPECT_EQ(StateOf("Chest"), "Armed") << "the coin is not on its list";
    EXPECT_EQ(Bag().SelectedIndex(), -1);
    EXPECT_EQ(Contents(), (Contents_t{{5, 1}, {6, 1}}));

    events.Clear();
    harness->TapObject("Chest");
    EXPECT_EQ(events.Count(Qiro::QConst::E_UnSelectBagItem), 1) << "nothing selected: the selection is cleared all the same";

    // A drop needs no selection and runs a different way from a tap: item 5 leads to "DroppedIn",
    // not to the state of a list entry.
    DragCellTo(0, "Chest");
    EXPECT_EQ(StateOf("Chest"), "DroppedIn");
    EXPECT_EQ(Contents(), (Contents_t{{6, 1}}));
}

TEST_F(ItemUseTest, APickUpByTapPlaysTheSoundAndIsStoredWithTheRoomAndOneByScriptIsSilent) {
    harness->TapObject("Pickup");
    EXPECT_EQ(Contents(), (Contents_t{{1, 1}}));
    EXPECT_EQ(StateOf("Pickup"), "Taken");
    EXPECT_NE(Object("Pickup").GetComponent<Lumo::LMAudioCtrl>(), nullptr) << "the pick-up sound";
    // Read from the save file straight after the tap, with no request to save in between, so the
    // pick-up itself must have written it.
    const engine::Json records = (*PmData())["mPmDataDic"]["1"];
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["stateName"], "Taken") << "a kill now loses neither the item nor the room";
    EXPECT_EQ((*UserData())["propDic"]["1"], 1);
    harness->TapObject("Chest");
    EXPECT_EQ(Contents(), (Contents_t{{1, 1}})) << "the pick-up is disarmed";

    // The same gain by way of a script. An audio component on the object is the trace a sound
    // leaves, and the giver must have none.
    Machine("Giver").SendEvent("Give");
    EXPECT_EQ(StateOf("Giver"), "Done");
    EXPECT_EQ(Contents(), (Contents_t{{1, 1}, {2, 1}}));
    EXPECT_EQ(Object("Giver").GetComponent<Lumo::LMAudioCtrl>(), nullptr);
}

TEST_F(ItemUseTest, ScriptsUseItemsUpAndClearTheSelection) {
    Add(1);
    // Selected first, so that using the key up has a selection to clear.
    TapCell(0);
    Machine("Script").SendEvent("UseKey");
    EXPECT_TRUE(Contents().empty());
    EXPECT_EQ(events.Count(Qiro::QConst::E_UnSelectBagItem), 1);
    Add(2);
    TapCell(0);
    // Clears the selection only; the item stays in the bag.
    Machine("Script").SendEvent("Deselect");
    EXPECT_EQ(Bag().SelectedIndex(), -1);
    EXPECT_EQ(Contents(), (Contents_t{{2, 1}}));
}

// The icon counts the hinges it is over. It tilts when the count goes from 0 to 1 and levels when
// it returns to 0, so the path 1, 2, 1, 0 must give one tilt and one levelling beyond that of the
// drag's start.
TEST_F(ItemUseTest, TheOilCansIconTiltsOverTheFirstHingeAndLevelsOnlyAfterLeavingTheLast) {
    Add(40);
    const engine::Vector2 cell = items_test::CellPoint(*harness, 0);
    const engine::Vector2 a = harness->ScreenPointOf("HingeA") - engine::Vector2{30, 0};
    // Midway between the hinges the icon touches both; 30 pixels beyond either one, on its outer
    // side, it touches just that one.
    const engine::Vector2 both = (harness->ScreenPointOf("HingeA") + harness->ScreenPointOf("HingeB")) * 0.5f;
    const engine::Vector2 b = harness->ScreenPointOf("HingeB") + engine::Vector2{30, 0};
    const engine::Vector2 clear = b + engine::Vector2{0, 200};
    harness->TouchDown(cell);
    harness->Step();
    // Drags 120 pixels sideways in steps of 20, to get past the cell's drag threshold. The icon is
    // looked up only afterwards, once the drag has begun.
    for (int i = 1; i <= 6; ++i) {
        harness->TouchMove(cell - engine::Vector2{20.0f * static_cast<float>(i), 0});
        harness->Step();
    }
    auto* icon = Bag().View()->GetGameObject().GetComponentInChildren<Lumo::LMItemDragTriggerAnimate>();
    ASSERT_NE(icon, nullptr) << "the item's own drag icon";
    auto* tally = icon->GetGameObject().GetComponent<items_test::PlayTally>();
    const auto moveTo = [&](engine::Vector2 at) {
        harness->TouchMove(at);
        // Three frames let the overlap be noticed and the clip report its start.
        harness->Step(3);
    };
    moveTo(a);
    EXPECT_EQ(icon->GetCount(), 1);
    EXPECT_EQ(tally->Of("Tilted"), 1);
    moveTo(both);
    EXPECT_EQ(icon->GetCount(), 2);
    EXPECT_EQ(tally->Of("Tilted"), 1) << "not again over the second hinge";
    moveTo(b);
    EXPECT_EQ(icon->GetCount(), 1);
    EXPECT_EQ(tally->Of("Levelled"), 1) << "only the start of its drag";
    moveTo(clear);
    EXPECT_EQ(icon->GetCount(), 0);
    EXPECT_EQ(tally->Of("Levelled"), 2) << "after leaving both";
    harness->TouchUp(clear);
    harness->Step();
    EXPECT_EQ(Contents(), (Contents_t{{40, 1}}));
}

TEST_F(ItemUseTest, ALooseObjectGoesBackToItsPlaceUnlessItsTargetTakesIt) {
    const engine::Vector3 place = Object("Weight").GetTransform().GetPosition();
    // Both drags start from this point. The second can do so only because the first one put the
    // object back.
    const engine::Vector2 weight = harness->ScreenPointOf("Weight");
    harness->TouchDown(weight);
    harness->Step();
    harness->TouchMove(weight + engine::Vector2{40, 40});
    harness->Step(2);
    EXPECT_FALSE(Object("Weight").IsActiveSelf()) << "hidden while its sprite is dragged";
    harness->TouchUp(weight + engine::Vector2{40, 40});
    harness->Step(2);
    EXPECT_TRUE(Object("Weight").IsActiveSelf());
    EXPECT_EQ(Object("Weight").GetTransform().GetPosition(), place);
    // The sprite that followed the finger is a separate object and has to go when the drag ends.
    EXPECT_EQ(harness->Find("sprite_drag(Clone)"), nullptr);

    harness->Drag(weight, harness->ScreenPointOf("ClockCase"), 10);
    EXPECT_EQ(StateOf("ClockCase"), "Hung");
    EXPECT_FALSE(Object("Weight").IsActiveSelf()) << "it stays where it went";
    const auto* gone = events.Last(Qiro::QConst::E_DropItemGo);
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->args.TryGet<engine::GameObject*>(0), &Object("Weight"));
    // Neither count can be negative, so a sum of 0 means that neither event came, in the refused
    // drag or in the accepted one.
    EXPECT_EQ(events.Count(Lumo::LMEvent::BagAddItem) + events.Count(Lumo::LMEvent::UseItem), 0) << "never in the bag";
}

}  // namespace
