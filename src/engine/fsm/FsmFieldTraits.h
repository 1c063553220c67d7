#pragma once
#include <string>

#include "engine/core/Resources.h"
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmVar.h"
#include "engine/fsm/FsmVariable.h"
#include "engine/serial/FieldTraits.h"

namespace engine {

class Fsm;

// The machine whose content is being read, so that parameters can find its variables and
// events. FsmReader opens one around the states it reads.
class FsmReadScope {
public:
    explicit FsmReadScope(Fsm& fsm);
    ~FsmReadScope();
    FsmReadScope(const FsmReadScope&) = delete;
    FsmReadScope& operator=(const FsmReadScope&) = delete;
    static Fsm* Current();

private:
    Fsm* m_Previous;
};

// {"var": "name"}: the variable of the machine being read (else the global one) of that name.
// Returns nullptr after a diagnostic when there is none or it has another type.
FsmVariable* ReadVariableReference(const Json& j, FsmVarType type, ReadContext& ctx);
// The same for a variable of any type.
FsmVariable* ReadVariableReference(const Json& j, ReadContext& ctx);
bool IsVariableReference(const Json& j);
// Whether the machine being read knows the event; a diagnostic when it does not.
void CheckEventName(const std::string& name, ReadContext& ctx);

// Objects may also be resources: {"resource": "Sounds/Door", "category": "audio"}.
bool ReadObjectConstant(Ref<Object>& out, const Json& j, ReadContext& ctx);

// Parameters: null is none, {"var": "name"} a variable, anything else a constant of the type.
template <class T>
struct FieldTraits<FsmParam<T>> {
    static bool Read(FsmParam<T>& out, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            out.SetNone();
            return true;
        }
        if (IsVariableReference(j)) {
            FsmVariable* variable = ReadVariableReference(j, FsmParam<T>::kType, ctx);
            if (!variable) return false;
            out.UseVariable(variable);
            return true;
        }
        if constexpr (std::is_same_v<T, Ref<Object>>) {
            return ReadObjectConstant(out.ConstantStorage(), j, ctx);
        } else if constexpr (std::is_same_v<T, Ref<GameObject>>) {
            // In place: the reference is filled in once the whole tree exists.
            return FieldTraits<T>::Read(out.ConstantStorage(), j, ctx);
        } else {
            T value{};
            if (!FieldTraits<T>::Read(value, j, ctx)) return false;
            out.SetValue(std::move(value));
            return true;
        }
    }
    static Json Write(const FsmParam<T>& param, const WriteContext& ctx) {
        if (param.IsNone()) return nullptr;
        if (param.IsVariable()) return Json{{"var", param.GetVariable()->GetName()}};
        if constexpr (std::is_same_v<T, Ref<Object>>) {
            if (const auto* asset = dynamic_cast<const Asset*>(param.Get()); asset && !asset->GetResourcePath().empty()) {
                return WriteResource(*asset);
            }
        }
        return FieldTraits<T>::Write(param.GetValue(), ctx);
    }
    static Json WriteResource(const Asset& asset);
};

// The own object unless content names one: missing or {"owner": true} is the owner.
template <>
struct FieldTraits<FsmOwnerDefault> {
    static bool Read(FsmOwnerDefault& out, const Json& j, ReadContext& ctx);
    static Json Write(const FsmOwnerDefault& target, const WriteContext& ctx);
};

// null is none, {"var": "name"} a variable of any type, anything else a constant as a
// message argument is written (see ReadMessageValue).
template <>
struct FieldTraits<FsmVar> {
    static bool Read(FsmVar& out, const Json& j, ReadContext& ctx);
    static Json Write(const FsmVar& value, const WriteContext& ctx);
};

// An event name of the machine; null is none.
template <>
struct FieldTraits<FsmEvent> {
    static bool Read(FsmEvent& out, const Json& j, ReadContext& ctx);
    static Json Write(const FsmEvent& event, const WriteContext& ctx);
};

// "self", "broadcast", {"gameObject": target, "fsmName": name} or {"fsm": machine component}.
template <>
struct FieldTraits<FsmEventTarget> {
    static bool Read(FsmEventTarget& out, const Json& j, ReadContext& ctx);
    static Json Write(const FsmEventTarget& target, const WriteContext& ctx);
};

// Resources know their category only through their asset type; this writes what
// ReadObjectConstant reads back.
Json WriteResourceReference(const Asset& asset);

template <class T>
Json FieldTraits<FsmParam<T>>::WriteResource(const Asset& asset) {
    return WriteResourceReference(asset);
}

}  // namespace engine
