// Password locks in a room: the buttons and controllers of the fixture's "Locks".
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "minigames/MinigamesFixture.h"
#include "minigames/PasswordBtn.h"
#include "minigames/PasswordCtrl.h"
#include "minigames/PasswordHuakuai.h"

namespace minigames_test {
namespace {

// Plays the locks of one room by taps and touches and checks the entry a PasswordCtrl keeps, the
// look of the pressed object and the state of whatever the lock opens. SetUp opens the room anew
// for every test, so wheels, switches and entries start from the scene's own values. A wheel,
// switch or slider replaces the character at its position, while a keypad key appends to the
// entry. The last two tests leave the controllers aside and send events to a state machine that
// edits text.
class LockScenes : public MinigamesTest {
protected:
    void SetUp() override { Open("Locks"); }
    // Returns a reference into the live controller, so it holds good only while the harness and
    // the lock exist.
    const std::string& Entry(std::string_view lock) { return Get<Qiro::PasswordCtrl>(lock).tempPassword; }
    std::string Text(std::string_view path) { return Get<engine::TextMesh>(path).GetText(); }
    // The ASSERT_TRUE in Tap leaves only Tap itself: after a failed tap the test counts as failed,
    // but this loop and the test go on.
    void TapTimes(std::string_view path, int times) {
        for (int i = 0; i < times; ++i) Tap(path);
    }
};

// The entry has one character per position: symbol, picture, three switches and a sixth that stays
// 0 here. Two taps each on symbol and picture give "★20000"; switches 1 and 3 then set the third
// and fifth characters, "★21010". No OK follows: the cabinet opens on the tap that completes the
// entry.
TEST_F(LockScenes, TheToolLocksWheelsAndSwitchesSetTheirPositionsAndOpenIt) {
    TapTimes("ToolLock/Symbol", 2);
    EXPECT_EQ(Text("ToolLock/Symbol/Face"), "★") << "the symbol wheel shows its face";
    TapTimes("ToolLock/Picture", 2);
    EXPECT_EQ(Get<engine::SpriteRenderer>("ToolLock/Picture").GetSprite()->GetName(), "Blue") << "the picture wheel shows its third picture";
    EXPECT_EQ(Entry("ToolLock"), "★20000");
    Tap("ToolLock/Switch1");
    Tap("ToolLock/Switch3");
    EXPECT_EQ(Entry("ToolLock"), "★21010");
    EXPECT_EQ(StateOf("Cabinet"), "S_Open");
}

TEST_F(LockScenes, ASymbolWheelWrapsByItsSymbolsThoughItHasMorePictures) {
    // The wheel starts at ☼ and shows ★ after two taps, so a third tap comes back to ☼ only if the
    // wheel counts three symbols. Counting a longer list of pictures would take it a step further.
    TapTimes("ToolLock/Symbol", 3);
    EXPECT_EQ(Text("ToolLock/Symbol/Face"), "☼");
    EXPECT_EQ(Entry("ToolLock"), "☼00000");
}

TEST_F(LockScenes, SwitchesShowTheirLookAndSendOneOrZero) {
    engine::GameObject& colour = Object("ToolLock/Switch1");
    engine::GameObject& size = Object("ToolLock/Switch2");
    engine::SpriteRenderer& picture = Get<engine::SpriteRenderer>("ToolLock/Switch3");
    // A copy taken before the first tap, because the renderer's own colour changes with the
    // switch.
    const engine::Color before = colour.GetComponent<engine::SpriteRenderer>()->GetColor();
    Tap("ToolLock/Switch1");
    Tap("ToolLock/Switch2");
    Tap("ToolLock/Switch3");
    EXPECT_EQ(picture.GetSprite()->GetName(), "Green") << "on: the switch's sprite";
    // Only this switch goes off again while the other two stay on, so the entry below shows both
    // values at once: 1 at the third and fourth positions, 0 at the fifth.
    Tap("ToolLock/Switch3");
    EXPECT_EQ(picture.GetSprite()->GetName(), "Gold") << "off: the sprite it had";
    EXPECT_EQ(colour.GetComponent<engine::SpriteRenderer>()->GetColor().g, 1.0f);
    EXPECT_EQ(colour.GetComponent<engine::SpriteRenderer>()->GetColor().r, 0.0f) << "on: the switch's colour";
    EXPECT_FLOAT_EQ(size.GetTransform().GetLocalScale().x, 1.5f) << "on: the switch's size";
    EXPECT_EQ(Entry("ToolLock"), "☼01100");
    Tap("ToolLock/Switch1");
    Tap("ToolLock/Switch2");
    EXPECT_EQ(colour.GetComponent<engine::SpriteRenderer>()->GetColor().r, before.r) << "off: the colour it had";
    EXPECT_FLOAT_EQ(size.GetTransform().GetLocalScale().x, 1.0f);
    EXPECT_EQ(Entry("ToolLock"), "☼00000");
}

TEST_F(LockScenes, APushedKeyShowsItsLookOnlyWhileItIsHeld) {
    const engine::Vector2 key = harness->ScreenPointOf("Keypad/Key1");
    engine::SpriteRenderer& renderer = Get<engine::SpriteRenderer>("Keypad/Key1");
    harness->TouchDown(key);
    harness->Step();
    // Yellow and white differ only in blue, so this one channel tells the two looks apart.
    EXPECT_EQ(renderer.GetColor().b, 0.0f) << "pressed: yellow";
    harness->TouchUp(key);
    harness->Step();
    EXPECT_EQ(renderer.GetColor().b, 1.0f) << "released: white again";
    // The point is taken before the press and used for the release too, since the key shrinks to
    // half its size while it is held.
    const engine::Vector2 sized = harness->ScreenPointOf("Keypad/Key4");
    harness->TouchDown(sized);
    harness->Step();
    EXPECT_FLOAT_EQ(Object("Keypad/Key4").GetTransform().GetLocalScale().x, 0.5f);
    harness->TouchUp(sized);
    harness->Step();
    EXPECT_FLOAT_EQ(Object("Keypad/Key4").GetTransform().GetLocalScale().x, 1.0f);
    engine::Animator& animator = Get<engine::Animator>("Keypad/Key3");
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    harness->TouchDown(harness->ScreenPointOf("Keypad/Key3"));
    harness->Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Pressed")) << "pressed: its animation plays";
    harness->TouchUp(harness->ScreenPointOf("Keypad/Key3"));
    harness->Step();
    // The keys were pressed in the order 1, 4, 3, hence "143".
    EXPECT_EQ(Text("Keypad/Screen"), "143") << "each press was a click that sent its key's code";
}

TEST_F(LockScenes, AKeypadChecksOnOkResetsAWrongEntryAndDeletesAndClears) {
    Tap("Keypad/Key1");
    Tap("Keypad/Key2");
    EXPECT_EQ(Text("Keypad/Screen"), "12");
    Tap("Keypad/Ok");
    EXPECT_EQ(Text("Keypad/Screen"), "") << "a wrong entry at OK starts over";
    Tap("Keypad/Key3");
    // The entry is "32" here; Delete takes off its last character and leaves "3".
    Tap("Keypad/Key2");
    Tap("Keypad/Delete");
    EXPECT_EQ(Text("Keypad/Screen"), "3");
    Tap("Keypad/Clear");
    EXPECT_EQ(Text("Keypad/Screen"), "");
    for (const char* key : {"Keypad/Key1", "Keypad/Key2", "Keypad/Key3", "Keypad/Key4"}) Tap(key);
    EXPECT_EQ(StateOf("Chest"), "Shut") << "nothing is compared before OK";
    Tap("Keypad/Ok");
    EXPECT_EQ(StateOf("Chest"), "S_Open");
    EXPECT_EQ(Text("Keypad/Screen"), "1234") << "the entry stays after the success";
}

TEST_F(LockScenes, TheSafesArrowsSliderAndHandleSetItsPositions) {
    // One step down from 0 wraps to 9. The digit wheel writes the first character of the entry,
    // the slider the second and the handle the third.
    Tap("SafeLock/Digit/Down");
    EXPECT_EQ(Text("SafeLock/Digit/Face"), "9");
    EXPECT_EQ(Entry("SafeLock"), "900");
    Tap("SafeLock/Digit/Up");
    Tap("SafeLock/Digit");
    EXPECT_EQ(Text("SafeLock/Digit/Face"), "1") << "the wheel itself steps the way the last arrow went";
    // The message's false means a step down: the wheel goes from 1 to 0, and the arrow after it
    // wraps 0 to 9.
    Object("SafeLock/Digit").SendMessage("Click", false);
    Tap("SafeLock/Digit/Down");
    EXPECT_EQ(Entry("SafeLock"), "900") << "down by the message, then by the arrow";
    // The tapped SliderKnob is not the object that moves, which is Slider/Knob. That one rests at
    // y -0.5 and rises 0.5 a tap, and the entry gets the number of steps: two taps reach 0.5 and
    // send 2.
    Tap("SafeLock/SliderKnob");
    EXPECT_FLOAT_EQ(Object("SafeLock/Slider/Knob").GetTransform().GetLocalPosition().y, 0.0f);
    Tap("SafeLock/SliderKnob");
    EXPECT_FLOAT_EQ(Object("SafeLock/Slider/Knob").GetTransform().GetLocalPosition().y, 0.5f);
    EXPECT_EQ(Entry("SafeLock"), "920");
    Tap("SafeLock/Handle");
    EXPECT_EQ(StateOf("SafeLock/Handle"), "Turned");
    EXPECT_EQ(Entry("SafeLock"), "921");
    EXPECT_EQ(StateOf("Safe"), "S_Open");
}

TEST_F(LockScenes, ALockEnabledAgainWithIsInitSetsItsEntryAndItsButtonsBack) {
    Tap("SafeLock/Digit/Down");
    TapTimes("SafeLock/SliderKnob", 2);
    Tap("SafeLock/Handle");
    Tap("SafeLock/Digit2");
    // The reference is taken while the lock is active and kept, so the lock can be switched on
    // again without looking it up by path.
    engine::GameObject& lock = Object("SafeLock");
    lock.SetActive(false);
    lock.SetActive(true);
    EXPECT_EQ(Entry("SafeLock"), "000");
    EXPECT_EQ(Text("SafeLock/Digit/Face"), "0");
    EXPECT_FLOAT_EQ(Object("SafeLock/Slider/Knob").GetTransform().GetLocalPosition().y, -0.5f);
    EXPECT_EQ(StateOf("SafeLock/Handle"), "Rest");
    EXPECT_EQ(Text("SafeLock/Digit2/Face"), "B") << "the second button at position 1 is not registered, so not reset";
    // The last arrow used was Down, and the reset leaves that direction alone: the wheel steps
    // from 0 to 9, the slider from 0 to 1.
    Tap("SafeLock/Digit");
    Tap("SafeLock/SliderKnob");
    EXPECT_EQ(Entry("SafeLock"), "910") << "the buttons step on from their reset positions (the wheel still downwards)";
}

TEST_F(LockScenes, ASecondButtonAtAPositionStillSetsIt) {
    Tap("SafeLock/Digit2");
    EXPECT_EQ(Entry("SafeLock"), "B00") << "a letter wheel starts at A whatever its text shows";
    // Dic holds one button for each position. Being registered there decides which button is reset
    // with the lock, not which may write: Digit2 has just set the first character, yet position 1
    // still belongs to Digit.
    EXPECT_EQ(Get<Qiro::PasswordCtrl>("SafeLock").Dic.at(1).Get(), &Get<Qiro::PasswordBtn>("SafeLock/Digit"));
}

TEST_F(LockScenes, AnOrderLockOpensOnItsLastPresses) {
    // The presses run 1, 3, 1, 2 with no OK and no clearing between them, and the lock compares
    // after each press.
    for (const char* key : {"OrderLock/Order1", "OrderLock/Order3", "OrderLock/Order1"}) Tap(key);
    EXPECT_EQ(StateOf("Chest"), "Shut");
    Tap("OrderLock/Order2");
    EXPECT_EQ(StateOf("Chest"), "S_Open");
}

TEST_F(LockScenes, ALockWithoutAPasswordNeverOpens) {
    // OK comes first on an empty entry, which equals the empty password, so a bare comparison
    // would open the lock here. The second OK tries an entry with a key in it.
    Tap("Blank/BlankOk");
    Tap("Blank/BlankKey");
    Tap("Blank/BlankOk");
    EXPECT_EQ(StateOf("Chest"), "Shut");
}

// The code panel of a room's machine: each event enters the state of one key.
TEST_F(LockScenes, ACodePanelInAMachineEditsItsTextAndSaysWhenItIsFull) {
    engine::FsmComponent& pad = Get<engine::FsmComponent>("Pad");
    // The machine gets a frame to act on the event before the text is read.
    const auto press = [&](std::string_view key) {
        pad.SendEvent(std::string("Press") + std::string(key));
        harness->Step();
        return Text("Pad");
    };
    EXPECT_EQ(press("1"), "1");
    EXPECT_EQ(press("2"), "12");
    EXPECT_EQ(press("3"), "123");
    EXPECT_EQ(StateOf("Pad"), "Idle");
    EXPECT_EQ(press("4"), "1234");
    EXPECT_EQ(StateOf("Pad"), "Full") << "four long: its event";
    EXPECT_EQ(press("5"), "2345") << "a full fixed-length text loses its first character";
    // Keys -1 and -2 edit instead of typing: -1 drops the last character, 2345 to 234, and -2
    // empties the text.
    EXPECT_EQ(press("-1"), "234");
    EXPECT_EQ(press("-2"), "");
    EXPECT_EQ(press("-1"), "") << "nothing to remove";
}

TEST_F(LockScenes, NumbersBecomeLetters) {
    engine::FsmComponent& pad = Get<engine::FsmComponent>("Pad");
    // The letters fit a character code of 65 plus the number: 25 gives 90, Z, and 32 gives 97, a.
    // The last three leave ASCII and become "?": 100 gives 165, 191 gives 256, just past a byte,
    // and -66 gives -1.
    const std::vector<std::pair<int, std::string>> cases = {{0, "A"}, {25, "Z"}, {32, "a"}, {57, "z"}, {100, "?"}, {191, "?"}, {-66, "?"}};
    for (const auto& [number, letter] : cases) {
        pad.SendEvent("Letter" + std::to_string(number));
        harness->Step();
        EXPECT_EQ(pad.GetFsm().GetVariables().FindString("letter")->Get<std::string>(), letter) << number;
    }
}

}  // namespace
}  // namespace minigames_test
