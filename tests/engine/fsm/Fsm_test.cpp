/*
 * Exercises state machines built in code, without content files: start-up, transitions, events,
 * enabling, destruction, messages and variables. Most tests take the three-state Doorway machine,
 * adjust it, and hand it to Place, which puts it on an object and wakes it. Waking initialises the
 * actions, and the first frame enters the start state. From there tests send events or step frames
 * and compare the trace, whose order shows exactly which hooks ran and when.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FsmTestActions.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/FsmModule.h"
#include "support/BareRuntime.h"

using engine::Fsm;
using engine::FsmComponent;
using engine::FsmState;
using engine::GameObject;
using engine::Ref;
using fsm_test::Trace;
using fsm_test::TraceAction;
using Lines = std::vector<std::string>;

namespace {

class FsmTest : public ::testing::Test {
protected:
    // The trace is static and shared by the whole process, so each test empties it.
    FsmTest() { Trace().clear(); }

    // The state owns the action; the reference lets a test adjust it further. With the default
    // arguments the action does not finish by itself, so its state stays active until an event or
    // a switch ends it.
    static TraceAction& AddTrace(FsmState& state, std::string label, bool finishOnEnter = false, int updates = 0) {
        auto& action = state.AddAction<TraceAction>();
        action.label = std::move(label);
        action.finishOnEnter = finishOnEnter;
        action.updates = updates;
        return action;
    }

    // A: traced, "Go" → B; B: finishes after two updates, FINISHED → C; C: finishes at once.
    static std::unique_ptr<Fsm> Doorway() {
        auto fsm = std::make_unique<Fsm>();
        FsmState& a = fsm->AddState("A");
        AddTrace(a, "A");
        a.AddTransition("Go", "B");
        FsmState& b = fsm->AddState("B");
        AddTrace(b, "B", false, 2);
        b.AddTransition("FINISHED", "C");
        // Finishes on enter but has no FINISHED transition, so the machine comes to rest here.
        AddTrace(fsm->AddState("C"), "C", true);
        return fsm;
    }

    // An inactive object gets the machine; activating it wakes it with the machine in place.
    FsmComponent& Place(std::unique_ptr<Fsm> fsm, const char* object = "Door", const char* name = "Door") {
        GameObject& go = GameObject::Create(object);
        go.SetActive(false);
        FsmComponent& component = go.AddComponent<FsmComponent>(name, std::move(fsm));
        // Awake runs inside this call, so the Init lines are already in the trace when Place
        // returns. Tests that clear the trace after Place do so to drop them.
        go.SetActive(true);
        return component;
    }

    testing_support::BareRuntime engine;
    // Declared after the runtime and so destroyed before it. It also holds the global variables.
    engine::FsmModule module;
};

TEST_F(FsmTest, InitialisesInAwakeEntersTheStartStateInStartAndUpdatesItsActions) {
    FsmComponent& door = Place(Doorway());
    EXPECT_EQ(Trace(), (Lines{"A.Init", "B.Init", "C.Init"}));
    EXPECT_TRUE(door.GetFsm().IsInitialized());
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "");
    // The first frame both enters "A" and updates it; the second adds one more update.
    engine.Step(2);
    EXPECT_EQ(Trace(), (Lines{"A.Init", "B.Init", "C.Init", "A.Enter", "A.Update", "A.Update"}));
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "A");
    EXPECT_EQ(door.GetFsm().GetStartStateName(), "A") << "the first state when none is set";
}

TEST_F(FsmTest, FinishedFollowsWhenEveryActionHasFinished) {
    FsmComponent& door = Place(Doorway());
    engine.Step();
    Trace().clear();
    EXPECT_TRUE(door.SendEvent("Go"));
    // The switch happens inside SendEvent, with no frame in between.
    EXPECT_EQ(Trace(), (Lines{"A.Exit", "B.Enter"}));
    // B's count goes to 1 and then 2, which reaches its limit of 2. FINISHED is followed in that
    // same frame, so "B.Exit" and "C.Enter" come right after the second update.
    engine.Step(2);
    EXPECT_EQ(Trace(), (Lines{"A.Exit", "B.Enter", "B.Update", "B.Update", "B.Exit", "C.Enter"}));
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "C");
    EXPECT_EQ(door.GetFsm().GetPreviousState()->GetName(), "B");
    engine.Step();
    EXPECT_EQ(Trace().back(), "C.Enter") << "finished actions get no updates";
}

TEST_F(FsmTest, StateWithoutActionsFinishesAtOnceAndChainsInOneFrame) {
    auto fsm = std::make_unique<Fsm>();
    fsm->AddState("Empty").AddTransition("FINISHED", "Next");
    AddTrace(fsm->AddState("Next"), "Next", true);
    // back() is "Next" because "Last" has not been added yet; adding it earlier would put the
    // transition on the wrong state.
    fsm->GetStates().back()->AddTransition("FINISHED", "Last");
    fsm->AddState("Last");
    FsmComponent& machine = Place(std::move(fsm));
    engine.Step();
    EXPECT_EQ(machine.GetFsm().GetActiveStateName(), "Last");
    // There is no "Next.Update": three states were passed in a single frame, and "Next" was left
    // as soon as it had finished on enter.
    EXPECT_EQ(Trace(), (Lines{"Next.Init", "Next.Enter", "Next.Exit"}));
}

TEST_F(FsmTest, ASwitchBeforeStartMakesTheMachineStartThere) {
    GameObject& go = GameObject::Create("Door");
    go.SetActive(false);
    FsmComponent& door = go.AddComponent<FsmComponent>("Door", Doorway());
    go.SetActive(true);
    // Succeeds although nothing is entered yet. The choice is remembered and takes the place of
    // the start state in the first frame.
    EXPECT_TRUE(door.SetState("C"));
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "") << "still waiting for Start";
    engine.Step();
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "C");
    EXPECT_EQ(Trace(), (Lines{"A.Init", "B.Init", "C.Init", "C.Enter"})) << "the start state is never entered";
    EXPECT_EQ(door.GetFsm().GetStartStateName(), "A") << "the start state itself is unchanged";
}

TEST_F(FsmTest, AnActionSwitchingWhileTheMachineInitialisesChoosesWhereItStarts) {
    auto fsm = Doorway();
    // State 0 is "A", whose actions are initialised first, so the switch is requested while "B"
    // and "C" are still waiting for their own Init.
    fsm->GetStates()[0]->AddAction<fsm_test::SwitchOnInitAction>().state = "B";
    FsmComponent& door = Place(std::move(fsm));
    engine.Step();
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "B");
}

TEST_F(FsmTest, SetStartStateBeforeTheStartDecidesTheFirstState) {
    auto fsm = Doorway();
    // Changes the start state itself, unlike a switch before the start, which leaves
    // GetStartStateName as it was.
    fsm->SetStartState("B");
    FsmComponent& door = Place(std::move(fsm));
    engine.Step();
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "B");
    EXPECT_EQ(door.GetFsm().GetStartStateName(), "B");
}

TEST_F(FsmTest, StateChangedCallbackSeesEveryNewStateAndIsReplacedBySetting) {
    FsmComponent& door = Place(Doorway());
    Lines first, second;
    door.GetFsm().SetStateChangedCallback([&](FsmState& state) { first.push_back(state.GetName()); });
    engine.Step();
    door.SendEvent("Go");
    // Replaces the first callback instead of joining it. The first therefore stops at "A" and "B",
    // and the switch to "C" two updates later reaches the second one alone.
    door.GetFsm().SetStateChangedCallback([&](FsmState& state) { second.push_back(state.GetName()); });
    engine.Step(2);
    EXPECT_EQ(first, (Lines{"A", "B"}));
    EXPECT_EQ(second, (Lines{"C"}));
}

TEST_F(FsmTest, SwitchedStateThisUpdateHoldsOnlyInTheFrameOfTheSwitch) {
    FsmComponent& door = Place(Doorway());
    engine.Step();
    EXPECT_TRUE(door.GetFsm().SwitchedStateThisUpdate()) << "entering the start state is a switch";
    engine.Step();
    EXPECT_FALSE(door.GetFsm().SwitchedStateThisUpdate());
    // A switch made between steps still belongs to the current frame, so no further step is needed
    // for the flag to hold.
    door.SetState("C");
    EXPECT_TRUE(door.GetFsm().SwitchedStateThisUpdate());
}

TEST_F(FsmTest, GlobalTransitionsApplyInEveryStateButTheStatesOwnComeFirst) {
    auto fsm = Doorway();
    fsm->AddState("Reset");
    fsm->AddGlobalTransition("Reset", "Reset");
    // "A" also has a "Go" of its own, leading to "B". The same event thus gives "B" from state
    // "A", and "C" from state "B".
    fsm->AddGlobalTransition("Go", "C");
    FsmComponent& door = Place(std::move(fsm));
    engine.Step();
    door.SendEvent("Go");
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "B") << "A's own transition on Go wins";
    door.SendEvent("Go");
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "C") << "B has none: the global one";
    door.SendEvent("Reset");
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "Reset");
    // No transition and no action takes this name, and the result says so.
    EXPECT_FALSE(door.SendEvent("Nothing"));
}

TEST_F(FsmTest, AnActionConsumesTheEventsItEats) {
    auto fsm = Doorway();
    auto& eater = fsm->GetStates()[0]->AddAction<fsm_test::ListenAction>();
    eater.listen = "Go";
    eater.eat = true;
    FsmComponent& door = Place(std::move(fsm));
    engine.Step();
    Trace().clear();
    // True means that the event was taken, not that the state changed: the action consumed it
    // before A's transition was looked at.
    EXPECT_TRUE(door.SendEvent("Go"));
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "A");
    EXPECT_FALSE(door.SendEvent("Other")) << "other names pass untouched";
    // The reference is still good, because moving the unique_ptr passed on ownership without
    // moving the machine or its actions.
    eater.eat = false;
    door.SendEvent("Go");
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "B");
    EXPECT_EQ(Trace(), (Lines{"heard Go", "heard Go", "A.Exit", "B.Enter"}));
}

TEST_F(FsmTest, AnEventSentWhileEnteringSwitchesBeforeTheRestOfTheStateIsEntered) {
    auto fsm = Doorway();
    FsmState& hop = fsm->AddState("Hop");
    // Order matters: this action sends "Go" as the first of the state's actions, so the traced one
    // after it has not been entered when the switch happens. It records neither an enter nor an
    // exit.
    hop.AddAction<fsm_test::SendOnEnterAction>().event = "Go";
    AddTrace(hop, "never");
    hop.AddTransition("Go", "C");
    fsm->SetStartState("Hop");
    FsmComponent& door = Place(std::move(fsm));
    Trace().clear();
    engine.Step();
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "C");
    EXPECT_EQ(Trace(), (Lines{"C.Enter"}));
}

TEST_F(FsmTest, AnEventSentByOneActionsEnterReachesOnlyTheActionsEnteredBeforeIt) {
    auto fsm = std::make_unique<Fsm>();
    FsmState& call = fsm->AddState("Call");
    // Added before the listener, so "Ping" goes out while the listener has not been entered yet.
    // No transition uses the event, and the remaining actions are entered as usual.
    call.AddAction<fsm_test::SendOnEnterAction>().event = "Ping";
    call.AddAction<fsm_test::ListenAction>().listen = "Ping";
    AddTrace(call, "later");
    FsmComponent& phone = Place(std::move(fsm));
    Trace().clear();
    engine.Step();
    EXPECT_EQ(Trace(), (Lines{"later.Enter", "later.Update"})) << "the listener was not entered when the event came";
    Trace().clear();
    // By now the whole state is entered, so the same event is heard.
    phone.SendEvent("Ping");
    EXPECT_EQ(Trace(), (Lines{"heard Ping"}));
}

TEST_F(FsmTest, EventsBeforeTheStartAreIgnored) {
    FsmComponent& door = Place(Doorway());
    // Dropped, not stored: after the next frame the machine is in "A", not in "B".
    EXPECT_FALSE(door.SendEvent("Go"));
    engine.Step();
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "A");
}

TEST_F(FsmTest, ReenablingRestartsFromTheStartStateByDefault) {
    FsmComponent& door = Place(Doorway());
    engine.Step();
    door.SendEvent("Go");
    Trace().clear();
    // Deactivating leaves the active state at once.
    door.GetGameObject().SetActive(false);
    EXPECT_EQ(Trace(), (Lines{"B.Exit"}));
    // "A" is entered within this call. Waiting for the next frame applies to the first start, not
    // to a restart.
    door.GetGameObject().SetActive(true);
    EXPECT_EQ(Trace(), (Lines{"B.Exit", "A.Enter"}));
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "A");
}

TEST_F(FsmTest, WithoutRestartOnEnableTheMachineKeepsItsStateAcrossADisable) {
    auto fsm = Doorway();
    fsm->SetRestartOnEnable(false);
    FsmComponent& door = Place(std::move(fsm));
    engine.Step();
    door.SendEvent("Go");
    Trace().clear();
    door.SetEnabled(false);
    // These frames do not count towards B's two updates, so the full two are still needed after
    // enabling.
    engine.Step(3);
    door.SetEnabled(true);
    EXPECT_TRUE(Trace().empty()) << "no exit, no updates while disabled, no enter again";
    engine.Step(2);
    EXPECT_EQ(Trace(), (Lines{"B.Update", "B.Update", "B.Exit", "C.Enter"}));
}

TEST_F(FsmTest, DestroyingTheObjectLeavesTheActiveState) {
    auto fsm = Doorway();
    // With a restart on enable, deactivation by itself would leave the state. Turning it off means
    // that the exit recorded below has to come from the destruction.
    fsm->SetRestartOnEnable(false);
    FsmComponent& door = Place(std::move(fsm));
    Ref<FsmComponent> handle(&door);
    engine.Step();
    engine::Object::Destroy(&door.GetGameObject());
    // Destroy takes effect while a frame runs, so the exit line and the emptied handle are checked
    // after this step.
    engine.Step();
    EXPECT_EQ(Trace().back(), "A.Exit");
    EXPECT_FALSE(handle);
}

TEST_F(FsmTest, SetStateMessageSwitchesTheMachineThatHasTheState) {
    // The machine component declares its messages when the engine's types register.
    engine::RegisterEngineTypes();
    GameObject& go = GameObject::Create("Lock");
    go.SetActive(false);
    // This machine comes first on the object and has no state "C", so the message must get past it
    // to the second one.
    auto other = std::make_unique<Fsm>();
    other->AddState("Idle");
    FsmComponent& idle = go.AddComponent<FsmComponent>("Other", std::move(other));
    FsmComponent& door = go.AddComponent<FsmComponent>("Door", Doorway());
    go.SetActive(true);
    engine.Step();
    EXPECT_TRUE(go.SendMessage("SetState", std::string("C")));
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "C");
    EXPECT_EQ(idle.GetFsm().GetActiveStateName(), "Idle");
    engine.Logs().Expect("SendMessage SetState has no receiver");
    // Neither machine has this state, so the message counts as unanswered: it returns false and
    // logs the diagnostic announced above.
    EXPECT_FALSE(go.SendMessage("SetState", std::string("S_Win")));
    EXPECT_EQ(FsmComponent::Find(go, "Door"), &door);
    // Without a name the first machine on the object is returned.
    EXPECT_EQ(FsmComponent::Find(go), &idle);
    EXPECT_EQ(FsmComponent::Find(go, "None"), nullptr);
}

TEST_F(FsmTest, SwitchingToAnUnknownStateIsADiagnosticAndChangesNothing) {
    FsmComponent& door = Place(Doorway());
    engine.Step();
    // Announced before the call, which reports the mistake and returns false instead of leaving
    // "A".
    engine.Logs().Expect("there is no state 'Nowhere'");
    EXPECT_FALSE(door.SetState("Nowhere"));
    EXPECT_EQ(door.GetFsm().GetActiveStateName(), "A");
}

TEST_F(FsmTest, StatesThatFinishIntoEachOtherAreStoppedForTheFrame) {
    auto fsm = std::make_unique<Fsm>();
    // Neither state has actions, so both finish on entry and would pass control back and forth
    // without end in one frame. A limit breaks the chain.
    fsm->AddState("Ping").AddTransition("FINISHED", "Pong");
    fsm->AddState("Pong").AddTransition("FINISHED", "Ping");
    FsmComponent& loop = Place(std::move(fsm));
    engine.Logs().Expect("state changes in one frame");
    engine.Step();
    // One diagnostic for the frame, not one per switch. The machine stays in one of the two
    // states; which one is left open.
    EXPECT_EQ(engine.Logs().Count("state changes in one frame"), 1);
    EXPECT_FALSE(loop.GetFsm().GetActiveStateName().empty());
}

TEST_F(FsmTest, EventsReachMachinesOnOtherObjectsByNameAndByBroadcast) {
    FsmComponent& left = Place(Doorway(), "Left", "Door");
    FsmComponent& right = Place(Doorway(), "Right", "Door");
    FsmComponent& sleeping = Place(Doorway(), "Sleeping", "Door");
    engine.Step();
    FsmComponent::SendEventTo(left.GetGameObject(), "Window", "Go");
    EXPECT_EQ(left.GetFsm().GetActiveStateName(), "A") << "no machine of that name there";
    FsmComponent::SendEventTo(left.GetGameObject(), "Door", "Go");
    EXPECT_EQ(left.GetFsm().GetActiveStateName(), "B");
    // The inactive machine has left its state, so its active name is empty, and the broadcast
    // passes it by.
    sleeping.GetGameObject().SetActive(false);
    FsmComponent::BroadcastEvent("Go");
    EXPECT_EQ(left.GetFsm().GetActiveStateName(), "B") << "B has no Go: the broadcast changes nothing there";
    EXPECT_EQ(right.GetFsm().GetActiveStateName(), "B");
    EXPECT_EQ(sleeping.GetFsm().GetActiveStateName(), "");
}

TEST_F(FsmTest, VariablesAndGlobalsAreFoundByName) {
    auto fsm = Doorway();
    engine::FsmVariable* count = fsm->GetVariables().Add("count", engine::FsmVarType::Int);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(fsm->GetVariables().Add("count", engine::FsmVarType::Float), nullptr) << "names are unique";
    engine::FsmVariable* stage = module.GetGlobals().Add("CurStage", engine::FsmVarType::Int);
    auto& copy = fsm->GetStates()[2]->AddAction<fsm_test::CopyIntAction>();
    // The parameters are bound to the variables themselves. `stage` is set to 4 after this, and
    // the copy made on entering "C" still reads the 4.
    copy.from.UseVariable(stage);
    copy.to.UseVariable(count);
    FsmComponent& door = Place(std::move(fsm));
    stage->SetInt(4);
    engine.Step();
    door.SetState("C");
    EXPECT_EQ(door.GetFsm().GetVariables().FindInt("count")->GetInt(), 4);
    // Asked of the machine, the search also covers the globals. GetVariables() holds the machine's
    // own variables, and its typed finders return null when the type differs.
    EXPECT_EQ(door.GetFsm().FindVariable("CurStage"), stage);
    EXPECT_EQ(door.GetFsm().GetVariables().FindFloat("count"), nullptr) << "wrong type";
    EXPECT_EQ(door.GetFsm().FindVariable("nothing"), nullptr);
}

}  // namespace
