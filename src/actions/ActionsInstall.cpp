/*
 * Binds the action classes to the engine's type registry: each type gets its name, and each field
 * a name paired with the member that holds its value. RegisterActionTypes is the way in; it does
 * its work on the first call, registering the animator, click and machine types itself and leaving
 * the room script actions to RegisterRoomScriptActions. Some types also get an AfterRead callback,
 * which looks at the filled action and is handed the read context to report problems through.
 * Names and member pointers are all this code supplies; the behaviour stays in the action classes.
 */
#include "actions/ActionsInstall.h"

#include "actions/LMAnimatorEventToState.h"
#include "actions/LMAnimatorPlay.h"
#include "actions/LMAnimatorStop.h"
#include "actions/LMAnimatorStopStart.h"
#include "actions/LMClickEvent.h"
#include "actions/LMDestroySelf.h"
#include "actions/LMFsmChangeState.h"
#include "actions/LMFsmController.h"
#include "actions/LMVector2Distance.h"
#include "actions/MachineVariableActions.h"
#include "actions/ObjectActions.h"
#include "actions/QAnimatorEnd.h"
#include "actions/QParticleCtrl.h"
#include "actions/QTriggerListener.h"
#include "actions/VariableActions.h"
#include "engine/fsm/FsmFieldTraits.h"
#include "engine/render/SpriteField.h"
#include "engine/serial/MessageCallField.h"
#include "engine/serial/TypeRegistry.h"

namespace Lumo {
namespace {

// Shared by the SetVariableValue instances, which differ in value type and in the names of two
// fields. For example, <int> with "SetIntValue", "intVariable" and "intValue" gives a type with
// the fields intVariable, intValue and everyFrame.
template <class T>
void RegisterSetValue(const char* name, const char* variable, const char* value) {
    // The callback captures the pointer `variable`, not a copy of the characters, so the name
    // passed in must live as long as the registration. The callers below pass string literals,
    // which do. A name built in a temporary std::string would leave the callback with a dangling
    // pointer.
    engine::TypeRegistry::Get()
        .Plain<SetVariableValue<T>>(name)
        .Field(variable, &SetVariableValue<T>::variable)
        .Field(value, &SetVariableValue<T>::value)
        .Field("everyFrame", &RepeatingAction::everyFrame)
        .AfterRead([variable](SetVariableValue<T>& action, engine::ReadContext& ctx) { RequireVariable(action.variable, variable, ctx); });
}

// The general actions of room scripts: objects, variables and other machines.
void RegisterRoomScriptActions() {
    auto& registry = engine::TypeRegistry::Get();
    registry.Plain<ActivateGameObject>("ActivateGameObject")
        .Field("gameObject", &ActivateGameObject::gameObject)
        .Field("activate", &ActivateGameObject::activate);
    // CheckComponent needs the `component` field filled, so it hangs on AfterRead; even then it
    // only queues its test, which looks at the referenced object later.
    registry.Plain<EnableComponent>("EnableComponent")
        .Field("component", &EnableComponent::component)
        .Field("enable", &EnableComponent::enable)
        .AfterRead([](EnableComponent& action, engine::ReadContext& ctx) { action.CheckComponent(ctx); });
    // Has no check after reading: a target without a sprite renderer or an image shows up as a
    // warning when the state is entered.
    registry.Plain<SetSprite>("SetSprite").Field("gameObject", &SetSprite::gameObject).Field("sprite", &SetSprite::sprite);

    // Each line instantiates the template anew, so the three names stand for three separate
    // classes. The type argument must agree with the name, since nothing here compares them.
    RegisterSetValue<int>("SetIntValue", "intVariable", "intValue");
    RegisterSetValue<bool>("SetBoolValue", "boolVariable", "boolValue");
    RegisterSetValue<std::string>("SetStringValue", "stringVariable", "stringValue");
    // RequireVariable gets the field's name along with the field, as in RegisterSetValue. Keep
    // that string equal to the one given to Field, or its report would point at a field that does
    // not exist.
    registry.Plain<IntAdd>("IntAdd")
        .Field("intVariable", &IntAdd::intVariable)
        .Field("add", &IntAdd::add)
        .Field("everyFrame", &RepeatingAction::everyFrame)
        .AfterRead([](IntAdd& action, engine::ReadContext& ctx) { RequireVariable(action.intVariable, "intVariable", ctx); });
    registry.Plain<IntCompare>("IntCompare")
        .Field("integer1", &IntCompare::integer1)
        .Field("integer2", &IntCompare::integer2)
        .Field("equal", &IntCompare::equal)
        .Field("lessThan", &IntCompare::lessThan)
        .Field("greaterThan", &IntCompare::greaterThan)
        .Field("everyFrame", &RepeatingAction::everyFrame);
    // CheckCases is a member of the action because it judges several fields together; from
    // AfterRead it sees them all filled, whatever order they were read in.
    registry.Plain<IntSwitch>("IntSwitch")
        .Field("intVariable", &IntSwitch::intVariable)
        .Field("compareTo", &IntSwitch::compareTo)
        .Field("sendEvent", &IntSwitch::sendEvent)
        .Field("defaultEvent", &IntSwitch::defaultEvent)
        .Field("everyFrame", &RepeatingAction::everyFrame)
        .AfterRead([](IntSwitch& action, engine::ReadContext& ctx) { action.CheckCases(ctx); });
    registry.Plain<BoolTest>("BoolTest")
        .Field("boolVariable", &BoolTest::boolVariable)
        .Field("isTrue", &BoolTest::isTrue)
        .Field("isFalse", &BoolTest::isFalse)
        .Field("everyFrame", &RepeatingAction::everyFrame);
    registry.Plain<StringCompare>("StringCompare")
        .Field("stringVariable", &StringCompare::stringVariable)
        .Field("compareTo", &StringCompare::compareTo)
        .Field("equalEvent", &StringCompare::equalEvent)
        .Field("notEqualEvent", &StringCompare::notEqualEvent)
        .Field("everyFrame", &RepeatingAction::everyFrame);

    // The member pointers come from both bases: gameObject and fsmName belong to OtherMachine,
    // everyFrame to RepeatingAction. Check runs after reading because it compares variableName and
    // storeValue with the other machine.
    registry.Plain<GetFsmVariable>("GetFsmVariable")
        .Field("gameObject", &OtherMachine::gameObject)
        .Field("fsmName", &OtherMachine::fsmName)
        .Field("variableName", &GetFsmVariable::variableName)
        .Field("storeValue", &GetFsmVariable::storeValue)
        .Field("everyFrame", &RepeatingAction::everyFrame)
        .AfterRead([](GetFsmVariable& action, engine::ReadContext& ctx) { action.Check(ctx); });
    registry.Plain<SetFsmVariable>("SetFsmVariable")
        .Field("gameObject", &OtherMachine::gameObject)
        .Field("fsmName", &OtherMachine::fsmName)
        .Field("variableName", &SetFsmVariable::variableName)
        .Field("setValue", &SetFsmVariable::setValue)
        .Field("everyFrame", &RepeatingAction::everyFrame)
        .AfterRead([](SetFsmVariable& action, engine::ReadContext& ctx) { action.Check(ctx); });
    // There is no everyFrame here: WaitForFsmState derives from FsmStateAction directly and polls
    // on each update until the state is reached.
    registry.Plain<WaitForFsmState>("WaitForFsmState")
        .Field("gameObject", &OtherMachine::gameObject)
        .Field("fsmName", &OtherMachine::fsmName)
        .Field("stateName", &WaitForFsmState::stateName)
        .Field("finishEvent", &WaitForFsmState::finishEvent)
        .AfterRead([](WaitForFsmState& action, engine::ReadContext& ctx) { action.Check(ctx); });
}

}  // namespace

// The guard makes repeated calls harmless: a second call, say for another engine in the same
// process, returns before it touches the registry.
void RegisterActionTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the first registration, so a call made while this one is still running returns
    // too.
    registered = true;
    auto& registry = engine::TypeRegistry::Get();
    // The strings are the names the registry knows, apart from the C++ names. Renaming a member
    // needs a change of the pointer only; changing a string changes what content has to write. The
    // everyFrame here is the action's own member, not the one of RepeatingAction.
    registry.Plain<LMAnimatorPlay>("LMAnimatorPlay")
        .Field("gameObject", &LMAnimatorPlay::gameObject)
        .Field("stateName", &LMAnimatorPlay::stateName)
        .Field("layer", &LMAnimatorPlay::layer)
        .Field("normalizedTime", &LMAnimatorPlay::normalizedTime)
        .Field("everyFrame", &LMAnimatorPlay::everyFrame);
    registry.Plain<LMAnimatorStop>("LMAnimatorStop")
        .Field("gameObject", &LMAnimatorStop::gameObject)
        .Field("stateName", &LMAnimatorStop::stateName)
        .Field("layer", &LMAnimatorStop::layer)
        .Field("normalizedTime", &LMAnimatorStop::normalizedTime);
    // No normalizedTime field, unlike LMAnimatorStop: OnEnter passes a fixed 0.
    registry.Plain<LMAnimatorStopStart>("LMAnimatorStopStart")
        .Field("gameObject", &LMAnimatorStopStart::gameObject)
        .Field("stateName", &LMAnimatorStopStart::stateName)
        .Field("layer", &LMAnimatorStopStart::layer);
    // FsmComponent is a data member here, of the same name as the engine's component class; the
    // qualified pointer picks the member.
    registry.Plain<LMAnimatorEventToState>("LMAnimatorEventToState")
        .Field("listenerEvent", &LMAnimatorEventToState::listenerEvent)
        .Field("FsmComponent", &LMAnimatorEventToState::FsmComponent)
        .Field("StateName", &LMAnimatorEventToState::StateName)
        .Field("eatEvents", &LMAnimatorEventToState::eatEvents);
    registry.Plain<LMClickEvent>("LMClickEvent")
        .Field("EventTarget", &LMClickEvent::EventTarget)
        .Field("Event", &LMClickEvent::Event);
    registry.Plain<LMDestroySelf>("LMDestroySelf")
        .Field("gameObject", &LMDestroySelf::gameObject)
        .Field("delay", &LMDestroySelf::delay);
    registry.Plain<LMFsmChangeState>("LMFsmChangeState")
        .Field("FsmComponent", &LMFsmChangeState::FsmComponent)
        .Field("StateName", &LMFsmChangeState::StateName);
    registry.Plain<LMVector2Distance>("LMVector2Distance")
        .Field("oneVariable", &LMVector2Distance::oneVariable)
        .Field("towVariable", &LMVector2Distance::towVariable)
        .Field("storeDistance", &LMVector2Distance::storeDistance)
        .Field("everyFrame", &LMVector2Distance::everyFrame);
    registry.Plain<Qiro::QAnimatorEnd>("QAnimatorEnd");
    registry.Plain<Qiro::QParticleCtrl>("QParticleCtrl").Field("IsPlay", &Qiro::QParticleCtrl::IsPlay);
    // Registered with Component, not Plain, because it lives on a game object, whereas an action
    // belongs to a state machine. It has no fields to read: its map is filled at run time through
    // AddFsm.
    registry.Component<LMFsmController>("LMFsmController");
    // This function has no guard of its own and relies on the flag above, so it must not be called
    // from elsewhere.
    RegisterRoomScriptActions();
    registry.Component<Qiro::QTriggerListener>("QTriggerListener")
        .Field("RaycasetValid", &Qiro::QTriggerListener::RaycasetValid)
        .Field("onBeginDrag", &Qiro::QTriggerListener::onBeginDrag)
        .Field("onDrag", &Qiro::QTriggerListener::onDrag)
        .Field("onEndDrag", &Qiro::QTriggerListener::onEndDrag)
        .Field("onClick", &Qiro::QTriggerListener::onClick)
        .Field("onUp", &Qiro::QTriggerListener::onUp);
}

// The engine parameter is unnamed because the registry is reached through TypeRegistry::Get(), not
// through the engine.
void InstallActions(engine::Engine&) { RegisterActionTypes(); }

}  // namespace Lumo
