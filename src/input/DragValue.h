#pragma once
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Nimbo {

// One value a drag carries (DragDataInfo's Data and otherData): nothing, a scene object
// or component, held by reference (it reads as nothing once that object is freed), or a
// plain object shared between the drag source and the drop targets.
//     info->Data = DragValue(&sourceObject);                      // a scene object
//     info->Data = DragValue(std::make_shared<ItemDragData>());   // a plain object
//     if (auto* item = info.Data.As<ItemDragData>()) ...
// It does not own scene objects, and a plain object is found only as the exact type it
// was made with.
class DragValue {
public:
    DragValue() = default;
    DragValue(std::nullptr_t) {}
    DragValue(engine::Object* object) : m_Object(object) {}
    template <class T>
    DragValue(std::shared_ptr<T> plain) : m_Plain(std::move(plain)), m_PlainType(typeid(T)) {
        static_assert(!std::is_base_of_v<engine::Object, T>, "scene objects are carried by pointer, not owned");
        if (!m_Plain) m_PlainType = typeid(void);
    }

    bool HasValue() const { return m_Plain || m_Object; }
    // The scene object or component, or nullptr (none, a plain value, or freed).
    engine::Object* GetObject() const { return m_Object.Get(); }

    // The value as a T: a live scene object or component of type T (or implementing T),
    // or a plain object made as a T; otherwise nullptr.
    template <class T>
    T* As() const {
        if constexpr (std::is_polymorphic_v<T>) {
            if (engine::Object* object = m_Object.Get()) return dynamic_cast<T*>(object);
        }
        if (m_Plain && m_PlainType == std::type_index(typeid(T))) return static_cast<T*>(m_Plain.get());
        return nullptr;
    }

private:
    engine::Ref<engine::Object> m_Object;
    std::shared_ptr<void> m_Plain;
    std::type_index m_PlainType = typeid(void);
};

}  // namespace Nimbo
