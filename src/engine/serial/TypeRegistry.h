#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Reflected.h"
#include "engine/core/Ref.h"
#include "engine/serial/FieldTraits.h"
#include "engine/serial/Json.h"
#include "engine/serial/MessageHandler.h"
#include "engine/serial/SerialContext.h"

namespace engine {

enum class TypeKind { Component, Transform, DataAsset, Plain };

// One field content may set: how to read it from JSON (with the checks of its setter)
// and how to write it back.
struct FieldInfo {
    std::string name;
    std::function<void(Reflected&, const Json&, ReadContext&)> read;
    std::function<Json(const Reflected&, const WriteContext&)> write;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    TypeKind kind = TypeKind::Plain;
    std::function<std::unique_ptr<Reflected>()> create;  // empty for abstract types
    std::function<bool(const Reflected&)> isInstance;
    std::vector<FieldInfo> fields;
    // The messages it answers by name (SendMessage, calls from content, clip events).
    std::vector<MessageInfo> messages;
    // Run once content has set the fields of an object of this type (empty: nothing).
    std::function<void(Reflected&, ReadContext&)> afterRead;

    const FieldInfo* FindField(std::string_view field) const;
    const MessageInfo* FindMessage(std::string_view message) const;
};

template <class T>
class TypeBuilder;

// Whether a field type holds references to scene objects (resolved after the tree exists).
template <class M>
struct IsSceneReference : std::false_type {};
template <class T>
struct IsSceneReference<Ref<T>> : std::bool_constant<!std::is_base_of_v<Asset, T>> {};
template <class T>
struct IsSceneReference<std::vector<T>> : IsSceneReference<T> {};

// Types content can name: components, transforms, data assets and plain objects (state
// actions). Each type registers itself once, in one static function, with its fields.
class TypeRegistry {
public:
    static TypeRegistry& Get();

    template <class T>
    TypeBuilder<T> Component(std::string name) { return Add<T>(std::move(name), KindOf<T>(), true); }
    template <class T>
    TypeBuilder<T> Abstract(std::string name) { return Add<T>(std::move(name), KindOf<T>(), false); }
    template <class T>
    TypeBuilder<T> Asset(std::string name) { return Add<T>(std::move(name), TypeKind::DataAsset, true); }
    template <class T>
    TypeBuilder<T> Plain(std::string name) { return Add<T>(std::move(name), TypeKind::Plain, true); }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;

private:
    template <class T>
    static TypeKind KindOf();
    template <class T>
    TypeBuilder<T> Add(std::string name, TypeKind kind, bool creatable);
    TypeInfo& Insert(TypeInfo info);

    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> m_ByName;
    std::unordered_map<std::type_index, TypeInfo*> m_ByType;
};

// Declares the fields of one registered type:
//     TypeRegistry::Get().Component<Door>("Door")
//         .Field("m_Speed", &Door::m_Speed)
//         .Property("open", &Door::IsOpen, &Door::SetOpen)
//         .Message("Open", &Door::Open);
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_Info(info) {}

    // Copies the fields and messages of a registered base type; register the base first.
    template <class Base>
    TypeBuilder& Extends() {
        static_assert(std::is_base_of_v<Base, T>);
        if (const TypeInfo* base = TypeRegistry::Get().Find(typeid(Base))) {
            m_Info.fields.insert(m_Info.fields.end(), base->fields.begin(), base->fields.end());
            m_Info.messages.insert(m_Info.messages.end(), base->messages.begin(), base->messages.end());
        }
        return *this;
    }

    // A message the type answers: a member function with none or one parameter (bool,
    // int, float, std::string, std::string_view, Object*, GameObject*), or a callable
    // taking the object and the same. A handler returning bool says whether it took it.
    // Content can only call messages a type declares; a declared message needs no
    // ReceiveMessage override.
    template <class F>
    TypeBuilder& Message(std::string name, F handler) {
        m_Info.messages.push_back(MakeMessageInfo<T>(m_Info.name, std::move(name), std::move(handler)));
        return *this;
    }

    // Checks or completes an object once content has set its fields (diagnostics through
    // the context; checks that need the whole tree go through ReadContext::QueueCheck).
    template <class F>
    TypeBuilder& AfterRead(F check) {
        m_Info.afterRead = [check](Reflected& object, ReadContext& ctx) { check(static_cast<T&>(object), ctx); };
        return *this;
    }

    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        return Custom(
            std::move(name),
            [member](T& object, const Json& value, ReadContext& ctx) {
                FieldTraits<M>::Read(static_cast<C&>(object).*member, value, ctx);
            },
            [member](const T& object, const WriteContext& ctx) {
                return FieldTraits<M>::Write(static_cast<const C&>(object).*member, ctx);
            });
    }

    // A field read and written through accessors, so that content passes the setter's checks.
    // NOTE: references to scene objects resolve after the whole tree is read, into the
    // field itself; they must be registered with Field, not through accessors.
    template <class Getter, class Setter>
    TypeBuilder& Property(std::string name, Getter getter, Setter setter) {
        using M = std::decay_t<std::invoke_result_t<Getter, const T&>>;
        static_assert(!IsSceneReference<M>::value, "register references to scene objects with Field");
        return Custom(
            std::move(name),
            [getter, setter](T& object, const Json& value, ReadContext& ctx) {
                M read = std::invoke(getter, std::as_const(object));
                if (FieldTraits<M>::Read(read, value, ctx)) std::invoke(setter, object, std::move(read));
            },
            [getter](const T& object, const WriteContext& ctx) {
                return FieldTraits<M>::Write(std::invoke(getter, object), ctx);
            });
    }

    // An enumeration written as one of the given names (a number is accepted too).
    template <class E, class C>
    TypeBuilder& EnumField(std::string name, E C::*member, std::vector<std::pair<std::string, E>> names) {
        return Custom(
            std::move(name),
            [member, names](T& object, const Json& value, ReadContext& ctx) {
                ReadEnum(static_cast<C&>(object).*member, value, ctx, names);
            },
            [member, names](const T& object, const WriteContext&) -> Json {
                const E current = static_cast<const C&>(object).*member;
                for (const auto& [text, e] : names) {
                    if (e == current) return text;
                }
                return static_cast<long long>(current);
            });
    }

    template <class Read, class Write>
    TypeBuilder& Custom(std::string name, Read read, Write write) {
        m_Info.fields.push_back(
            {std::move(name),
             [read](Reflected& object, const Json& value, ReadContext& ctx) { read(static_cast<T&>(object), value, ctx); },
             [write](const Reflected& object, const WriteContext& ctx) -> Json {
                 return write(static_cast<const T&>(object), ctx);
             }});
        return *this;
    }

private:
    TypeInfo& m_Info;
};

}  // namespace engine

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

template <class T>
engine::TypeKind engine::TypeRegistry::KindOf() {
    if constexpr (std::is_base_of_v<engine::Transform, T>) return TypeKind::Transform;
    else if constexpr (std::is_base_of_v<engine::Component, T>) return TypeKind::Component;
    else if constexpr (std::is_base_of_v<engine::Asset, T>) return TypeKind::DataAsset;
    else return TypeKind::Plain;
}

template <class T>
engine::TypeBuilder<T> engine::TypeRegistry::Add(std::string name, TypeKind kind, bool creatable) {
    static_assert(std::is_base_of_v<Reflected, T>);
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.kind = kind;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        if (creatable) info.create = [] { return std::unique_ptr<Reflected>(new T()); };
    }
    info.isInstance = [](const Reflected& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    return TypeBuilder<T>(Insert(std::move(info)));
}
