/*
 * Opens native dialogs through NBDialogManager and answers them as a player, the back key, a
 * dismissal or the plug-in would. The manager files each handle under the dialog's id, and the
 * desktop plug-in keeps the box, which is tapped at a point worked out from the presenter's
 * layout. The answer returns as a text holding the id, which takes the handle out of the manager's
 * list, so a second answer for the same id only writes a warning. The later tests cover failed
 * showing, input behind an open box, draw order and the manager's lifetime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bridge/BridgeModule.h"
#include "engine/bridge/DialogBoxPresenter.h"
#include "engine/bridge/NativeDialogPlugin.h"
#include "framework/NBDirector.h"
#include "ui/NBButtonScale.h"
#include "ui/NBDialogManager.h"
#include "UiTestSupport.h"

using Nimbo::NBDialogManager;
using testing_support::Harness;
using namespace ui_testing;

namespace {

// Looked up through the engine's bridge module on each call instead of being kept, as each Harness
// runs an engine of its own.
engine::DesktopDialogPlugin& Plugin(Harness& h) { return h.Engine().GetModule<engine::BridgeModule>()->GetDialogPlugin(); }

// The screen point of a button of the box on top.
engine::Vector2 ButtonPoint(Harness& h, int index) {
    // The point is good only for the box on top at this moment; ask again after a box opens or
    // closes.
    const engine::DesktopDialogPlugin::Box* top = Plugin(h).GetTop();
    EXPECT_NE(top, nullptr) << "no box is open";
    // EXPECT_NE reports but does not leave the function, so this return keeps a null box from
    // being laid out. The point (-1, -1) lies outside the screen, whose corner is (0, 0).
    if (!top) return {-1, -1};
    // The size must be that of the harness's screen, or taps miss the buttons. The index is not
    // checked here, so pass one below the box's button count: 0 for a lone button, 0 or 1 for two.
    return engine::DialogBoxPresenter::LayOut(*top, 540, 960).buttons[static_cast<std::size_t>(index)].center();
}

// The warning for an answer whose id has no handle, for example "undefined id:3" for 3.
std::string Undefined(int id) { return "undefined id:" + std::to_string(id); }

TEST(NativeDialogTest, AnAnswerRunsTheHandleOnceThenTheIdIsUndefined) {
    struct Case {
        const char* name;
        int button;  // 0: the closing button on the left, 1: the confirming one
        bool expected;
    };
    // Each answer gets its own harness, so the log count of 2 at the end covers one case only.
    for (const Case& c : {Case{"ok", 1, true}, Case{"close", 0, false}}) {
        SCOPED_TRACE(c.name);
        Harness h(UiOptions());
        std::vector<bool> answers;
        auto dialog = NBDialogManager::SP().ShowDialogOK("Quit?", "Leave the game?", "Yes", "No",
                                                         [&](bool confirmed) { answers.push_back(confirmed); });
        // A positive id means that the plug-in took the dialog; one that could not be shown gets
        // -1.
        ASSERT_GT(dialog->ID, 0);
        EXPECT_EQ(dialog->Close, "No");
        EXPECT_EQ(dialog->Ok, "") << "the ok text goes to the plug-in only";
        EXPECT_EQ(NBDialogManager::SP().Delegates().count(dialog->ID), 1u);
        const engine::DesktopDialogPlugin::Box* box = Plugin(h).GetTop();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title, "Quit?");
        // ASSERT and not EXPECT, because the next lines index both buttons.
        ASSERT_EQ(box->buttons.size(), 2u);
        EXPECT_EQ(box->buttons[0].text, "No");
        EXPECT_EQ(box->buttons[1].text, "Yes");

        // The answer has gone all the way round by the time Tap returns: no step is needed before
        // the checks.
        h.Tap(ButtonPoint(h, c.button));
        EXPECT_EQ(answers, (std::vector<bool>{c.expected}));
        EXPECT_EQ(Plugin(h).GetTop(), nullptr) << "the box is closed";
        EXPECT_TRUE(NBDialogManager::SP().Delegates().empty());

        // Two more answers for the finished id, one by dismissal and one by the text the plug-in
        // would send. Neither finds a handle, so each writes the warning once.
        NBDialogManager::SP().DissmissDialog(dialog->ID);
        NBDialogManager::SP().OnSubmit(std::to_string(dialog->ID));
        EXPECT_EQ(answers.size(), 1u) << "the handle runs once";
        EXPECT_EQ(h.Logs().Count(Undefined(dialog->ID)), 2);
    }
}

// The answers of four dialogs go into one list, each tagged with a name, so a single comparison
// checks both their values and their order.
TEST(NativeDialogTest, TheOtherShowsTheBackKeyAndDismissalAnswerFalse) {
    Harness h(UiOptions());
    std::vector<std::string> answers;
    // The name is copied into the handle because the parameter is gone once record returns, while
    // the list is shared by reference between the handles.
    auto record = [&](std::string name) { return [&answers, name](bool b) { answers.push_back(name + (b ? " yes" : " no")); }; };

    auto plain = NBDialogManager::SP().ShowDialog("Saved", "Your game is saved.", record("plain"));
    EXPECT_EQ(plain->Close, "");
    ASSERT_EQ(Plugin(h).GetTop()->buttons.size(), 1u);
    EXPECT_TRUE(Plugin(h).GetTop()->buttons[0].confirms) << "a box without button texts gets one confirming button";
    h.Tap(ButtonPoint(h, 0));

    // This box has a single button too, but a closing one: the same tap at index 0 that answered
    // true above answers false here.
    auto close = NBDialogManager::SP().ShowDialogClose("Offline", "No network.", "Close", record("close"));
    EXPECT_EQ(close->Close, "Close");
    ASSERT_EQ(Plugin(h).GetTop()->buttons.size(), 1u);
    EXPECT_EQ(Plugin(h).GetTop()->buttons[0].text, "Close");
    h.Tap(ButtonPoint(h, 0));

    NBDialogManager::SP().ShowDialogOK("Rate", "Rate the game?", "Sure", "Later", record("back"));
    h.Backend().PressKey(engine::KeyCode::Escape);
    int backKeys = 0;
    // Added before the steps that process the key press, so the count would rise if the box let
    // the key through to the director.
    const auto escape = Nimbo::NBDirector::AddEscapeButtonMethod([&] { ++backKeys; });
    h.Step(2);
    EXPECT_EQ(backKeys, 0) << "the box takes the back key";

    auto dismissed = NBDialogManager::SP().ShowDialogOK("Ad", "Watch?", "Yes", "No", record("dismissed"));
    // Destroy closes the box and runs the handle with false within the call, so no step comes
    // before the checks.
    dismissed->Destroy();
    EXPECT_EQ(Plugin(h).GetTop(), nullptr);
    EXPECT_EQ(answers, (std::vector<std::string>{"plain yes", "close no", "back no", "dismissed no"}));

    // The plug-in answering a dismissed box late only writes the warning.
    engine::JavaBridge::Current()->SendMessage(engine::NativeDialogPlugin::kReceiver, engine::NativeDialogPlugin::kOnCancel,
                                               std::to_string(dismissed->ID));
    // A message sent through the bridge gets a frame to arrive before the log is read.
    h.Step();
    EXPECT_EQ(h.Logs().Count(Undefined(dismissed->ID)), 1);
    EXPECT_EQ(answers.size(), 4u);
    // The method refers to the local counter, so it must be gone before the test returns.
    Nimbo::NBDirector::RemoveEscapeButtonMethod(escape);
}

// Ids arrive as text, and the whole text has to be the number. The open dialog has id 1, so "1x"
// and " 1" would reach its handle if trailing letters or leading blanks were let through.
TEST(NativeDialogTest, AnswersWithIdsThatAreNotNumbersAreUndefined) {
    Harness h(UiOptions());
    std::vector<bool> answers;
    auto dialog = NBDialogManager::SP().ShowDialog("A", "B", [&](bool b) { answers.push_back(b); });
    int warnings = 0;
    for (const char* text : {"abc", "", "1x", " 1"}) {
        NBDialogManager::SP().GetGameObject().SendMessage(engine::NativeDialogPlugin::kOnSubmit, std::string(text));
        // The prefix is common to all the warnings, so the count has to rise by exactly one per
        // text, from 1 up to 4.
        EXPECT_EQ(h.Logs().Count("undefined id:"), ++warnings) << '"' << text << '"';
        EXPECT_GE(h.Logs().Count(std::string("undefined id:") + text), 1) << '"' << text << '"';
    }
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(NBDialogManager::SP().Delegates().size(), 1u);
    // Built by hand and never given to the manager, so there is no filed handle that Destroy could
    // answer.
    Nimbo::NBNativeDialog unshown;
    unshown.Handle = [&](bool b) { answers.push_back(b); };
    unshown.Destroy();
    EXPECT_TRUE(answers.empty()) << "a dialog never shown is not dismissed";
    EXPECT_EQ(dialog->ID, 1);
}

// A native dialog class that knows none of the plug-in's methods.
class SilentDialogClass : public engine::DesktopJavaClass {
public:
    // False tells the bridge that the method was not taken, and the result is left unset, so the
    // manager gets no box id.
    bool CallStatic(std::string_view, const engine::JavaArgs&, engine::JavaValue&) override { return false; }
};

// Showing fails in two places: with no current bridge, or with a bridge whose dialog class takes
// no call. Both must end alike, with id -1, one false answer and no handle left behind.
TEST(NativeDialogTest, ADialogThatCannotBeShownAnswersFalseAtOnce) {
    enum class Without { Bridge, BoxId };
    for (const Without missing : {Without::Bridge, Without::BoxId}) {
        SCOPED_TRACE(missing == Without::Bridge ? "no Java bridge" : "the plug-in answers no id");
        Harness h(UiOptions());
        h.Logs().Expect("NBDialogManager:");
        h.Logs().Expect("NBShowDialogClose");  // the bridge names the method it cannot call
        // Saved because the first case clears the current bridge. It is put back right after the
        // dialog call, so the step and the teardown run with it again.
        engine::JavaBridge* bridge = engine::JavaBridge::Current();
        if (missing == Without::Bridge) {
            engine::JavaBridge::SetCurrent(nullptr);
        } else {
            // Registering under the plug-in's own class name puts the silent class in its place,
            // so the manager's call ends there.
            h.Engine().GetModule<engine::BridgeModule>()->GetBridge().RegisterClass(engine::NativeDialogPlugin::kClassName,
                                                                                 std::make_shared<SilentDialogClass>());
        }
        std::vector<bool> answers;
        auto dialog = NBDialogManager::SP().ShowDialogClose("", "No video right now", "OK", [&](bool b) { answers.push_back(b); });
        engine::JavaBridge::SetCurrent(bridge);
        // The answer comes from inside ShowDialogClose, before any frame runs. The step below
        // checks that no second one follows.
        EXPECT_EQ(answers, std::vector<bool>{false}) << "the caller waiting on the answer goes on";
        EXPECT_EQ(dialog->ID, -1);
        EXPECT_TRUE(NBDialogManager::SP().Delegates().empty());
        EXPECT_GE(h.Logs().Count("is not shown"), 1);
        h.Step();
        EXPECT_EQ(answers.size(), 1u);
    }
}

// The click count tells who got each touch: 1 after the press begun before the box, still 1 after
// a tap at the same point while it is open, and 2 once it has been answered.
TEST(NativeDialogTest, TheBoxIsModalButATouchBegunBeforeItStillEnds) {
    Harness h(UiOptions("Widgets"));
    auto& button = *h.Find("Canvas/Scale")->GetComponent<Nimbo::NBButtonScale>();
    int clicks = 0;
    button.onClick.Connect([&] { ++clicks; });
    const engine::Vector2 at = h.ScreenPointOf("Canvas/Scale");

    h.TouchDown(at);
    h.Step();
    // A null handle is allowed: the box is answered further down and there is nothing to call.
    NBDialogManager::SP().ShowDialogOK("Quit?", "Leave the game?", "Yes", "No", nullptr);
    h.TouchUp(at);
    h.Step(2);
    EXPECT_EQ(clicks, 1) << "the press began before the box opened";

    h.Tap(at);
    h.Step();
    EXPECT_EQ(clicks, 1) << "nothing behind the box gets the tap";
    EXPECT_FALSE(button.IsDown());
    EXPECT_NE(Plugin(h).GetTop(), nullptr) << "a tap outside the buttons leaves the box open";

    // A press that leaves the button it began on does not answer.
    h.TouchDown(ButtonPoint(h, 1));
    h.Step();
    // This point lies outside the box's buttons, as the tap above showed, so the press on button 1
    // ends elsewhere and is dropped.
    h.TouchUp(at);
    h.Step();
    EXPECT_NE(Plugin(h).GetTop(), nullptr);

    h.Tap(ButtonPoint(h, 1));
    EXPECT_EQ(Plugin(h).GetTop(), nullptr);
    h.Tap(at);
    h.Step();
    EXPECT_EQ(clicks, 2) << "the game gets its input back";
}

TEST(NativeDialogTest, TheBoxIsDrawnOverEverything) {
    Harness h(UiOptions("Widgets"));
    NBDialogManager::SP().ShowDialogOK("Quit?", "Leave the game?", "Yes", "No", nullptr);
    h.Step();
    const auto& items = DrawListOf(h).GetItems();
    const engine::DialogBoxPresenter::Layout layout = engine::DialogBoxPresenter::LayOut(*Plugin(h).GetTop(), 540, 960);
    // The veil, the box, the title, the message and two buttons with their labels.
    ASSERT_GE(items.size(), 8u);
    // The box adds 1 veil, 1 panel, 2 texts and 2 items for each of 2 buttons, 8 in all, at the
    // end of the list: of 20 items they would start at 12. The size is unsigned, so the assertion
    // above also keeps this subtraction from wrapping.
    const std::size_t first = items.size() - 8;
    EXPECT_EQ(items[first].corners[0], engine::Vector2(0, 0));
    // Corners 0 and 2 are opposite ones, so the two checks together pin the veil to the whole
    // screen.
    EXPECT_EQ(items[first].corners[2], engine::Vector2(540, 960));
    EXPECT_EQ(items[first + 1].corners[0], engine::Vector2(layout.box.xMin(), layout.box.yMin()));
    EXPECT_EQ(items[first + 2].kind, engine::DrawKind::Text);
    EXPECT_EQ((*items[first + 2].runs)[0].text, "Quit?");
    EXPECT_EQ((*items[items.size() - 1].runs)[0].text, "Yes");
    // Items of the game carry the id of their object, so a zero in this range would be a box item
    // drawn too early.
    for (std::size_t i = 0; i < first; ++i) EXPECT_NE(items[i].sourceId, 0) << "only the box's items come after the game's";
}

TEST(NativeDialogTest, TheManagerLivesOnAPersistentObjectMadeOnFirstUse) {
    Harness h(UiOptions());
    EXPECT_FALSE(NBDialogManager::HasInstance());
    NBDialogManager& manager = NBDialogManager::SP();
    EXPECT_EQ(manager.GetGameObject().GetName(), "NBDialogManager");
    EXPECT_EQ(&NBDialogManager::SP(), &manager);
    ASSERT_TRUE(Nimbo::NBDirector::SP()->LoadScene("Widgets"));
    h.Step();
    EXPECT_EQ(&NBDialogManager::SP(), &manager) << "it survives scene loads";

    // A Ref empties when its object is destroyed, while the plain reference would dangle. Destroy
    // takes effect by the end of the step, so the checks wait for it.
    const engine::Ref<NBDialogManager> old(&manager);
    engine::Object::Destroy(&manager.GetGameObject());
    h.Step();
    EXPECT_FALSE(old);
    EXPECT_FALSE(NBDialogManager::HasInstance());
    // Asking again after the loss makes a new object, so code that calls SP() each time never
    // holds a dead manager.
    EXPECT_EQ(NBDialogManager::SP().GetGameObject().GetName(), "NBDialogManager");
}

}  // namespace
