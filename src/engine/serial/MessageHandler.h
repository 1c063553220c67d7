#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Reflected.h"
#include "engine/serial/MessageArgument.h"

namespace engine {

// A message a registered type answers: its name, what it takes, and how to deliver it.
// invoke returns whether the receiver took the message (false when the value is of
// another kind, after a diagnostic, or when a handler returning bool declines it).
struct MessageInfo {
    std::string name;
    MessageArg argument = MessageArg::None;
    std::function<bool(Reflected&, const MessageValue&)> invoke;
};

namespace message_handler {

// What a handler takes: a member function of the receiver with none or one parameter, or
// a callable taking the receiver and none or one parameter.
template <class F>
struct MemberTraits;
template <class R, class C>
struct MemberTraits<R (C::*)()> { using Arg = void; };
template <class R, class C>
struct MemberTraits<R (C::*)() const> { using Arg = void; };
template <class R, class C, class A>
struct MemberTraits<R (C::*)(A)> { using Arg = A; };
template <class R, class C, class A>
struct MemberTraits<R (C::*)(A) const> { using Arg = A; };

template <class F>
struct CallTraits;
template <class R, class L, class T>
struct CallTraits<R (L::*)(T&) const> { using Arg = void; };
template <class R, class L, class T, class A>
struct CallTraits<R (L::*)(T&, A) const> { using Arg = A; };

template <class F>
auto ArgOf() {
    if constexpr (std::is_member_function_pointer_v<F>) return std::type_identity<typename MemberTraits<F>::Arg>{};
    else return std::type_identity<typename CallTraits<decltype(&F::operator())>::Arg>{};
}

template <class F>
using Arg = typename decltype(ArgOf<F>())::type;

template <class Result>
bool Taken(Result&& result) {
    if constexpr (std::is_same_v<std::decay_t<Result>, bool>) return result;
    else return true;
}

void ReportMismatch(std::string_view type, std::string_view message, MessageArg takes, const MessageValue& value);

}  // namespace message_handler

// The MessageInfo of a handler of receiver type T (see TypeBuilder::Message).
template <class T, class F>
MessageInfo MakeMessageInfo(std::string typeName, std::string name, F handler) {
    using A = message_handler::Arg<F>;
    MessageInfo info;
    info.name = name;
    if constexpr (!std::is_void_v<A>) info.argument = MessageArgKind<std::decay_t<A>>::value;
    info.invoke = [handler, typeName = std::move(typeName), name = std::move(name)](Reflected& object, const MessageValue& value) {
        T& receiver = static_cast<T&>(object);
        if constexpr (std::is_void_v<A>) {
            if constexpr (std::is_void_v<std::invoke_result_t<F, T&>>) {
                std::invoke(handler, receiver);
                return true;
            } else {
                return message_handler::Taken(std::invoke(handler, receiver));
            }
        } else if constexpr (std::is_same_v<std::decay_t<A>, std::string>) {
            // By reference into the value: delivering a text copies nothing.
            const std::string* text = TextArgument(value);
            if (!text) {
                message_handler::ReportMismatch(typeName, name, MessageArg::Text, value);
                return false;
            }
            if constexpr (std::is_void_v<std::invoke_result_t<F, T&, const std::string&>>) {
                std::invoke(handler, receiver, *text);
                return true;
            } else {
                return message_handler::Taken(std::invoke(handler, receiver, *text));
            }
        } else {
            using Param = std::decay_t<A>;
            std::optional<Param> argument = MessageArgument<Param>(value);
            if (!argument) {
                message_handler::ReportMismatch(typeName, name, MessageArgKind<Param>::value, value);
                return false;
            }
            if constexpr (std::is_void_v<std::invoke_result_t<F, T&, Param>>) {
                std::invoke(handler, receiver, *argument);
                return true;
            } else {
                return message_handler::Taken(std::invoke(handler, receiver, *argument));
            }
        }
    };
    return info;
}

}  // namespace engine
