#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace fast_cast_detail {

// What dynamic_cast<T*> gave for objects of one dynamic type, seen through one base
// subobject: the distance from that base to the T inside the object (or none). Within one
// dynamic type both distances are fixed, also with virtual bases, so the answer holds for
// every object of the type.
struct Entry {
    std::atomic<std::uintptr_t> type{0};  // the type_info's address; kClaimed while written
    std::ptrdiff_t fromOffset = 0;         // the base subobject from the object's start
    std::ptrdiff_t toOffset = 0;           // T from the base subobject
    bool castable = false;
};

inline constexpr std::uintptr_t kClaimed = 1;
inline constexpr std::size_t kSlots = 128;

// Open addressing over the type_info's address; a full table answers nothing, and the cast
// then runs as a plain dynamic_cast.
inline Entry* Find(Entry (&table)[kSlots], std::uintptr_t type) {
    std::size_t slot = (type >> 4) & (kSlots - 1);
    for (std::size_t probe = 0; probe < kSlots; ++probe, slot = (slot + 1) & (kSlots - 1)) {
        const std::uintptr_t seen = table[slot].type.load(std::memory_order_acquire);
        if (seen == type) return &table[slot];
        if (seen == 0) return nullptr;
    }
    return nullptr;
}

inline void Remember(Entry (&table)[kSlots], std::uintptr_t type, std::ptrdiff_t fromOffset, std::ptrdiff_t toOffset,
                     bool castable) {
    std::size_t slot = (type >> 4) & (kSlots - 1);
    for (std::size_t probe = 0; probe < kSlots; ++probe, slot = (slot + 1) & (kSlots - 1)) {
        std::uintptr_t expected = 0;
        // A slot is claimed before it is filled, so that a reader on another thread never
        // sees the type with another type's distances; it is published last.
        if (!table[slot].type.compare_exchange_strong(expected, kClaimed, std::memory_order_acq_rel)) continue;
        table[slot].fromOffset = fromOffset;
        table[slot].toOffset = toOffset;
        table[slot].castable = castable;
        table[slot].type.store(type, std::memory_order_release);
        return;
    }
}

}  // namespace fast_cast_detail

// dynamic_cast<T*>(object), remembered per dynamic type: the first cast of an object of a
// type runs dynamic_cast, later ones read the answer (a virtual call's worth of work instead
// of a walk over the type's bases comparing their names). For the casts of per-frame paths
// (finding components, resolving references to interfaces).
//     auto* graphic = FastCast<Graphic*>(component.get());
template <class Pointer, class From>
Pointer FastCast(From* object) {
    static_assert(std::is_pointer_v<Pointer>, "FastCast casts pointers");
    using T = std::remove_pointer_t<Pointer>;
    using Target = std::remove_cv_t<T>;
    using Source = std::remove_cv_t<From>;
    if constexpr (std::is_base_of_v<Target, Source>) {
        return object;
    } else {
        if (!object) return nullptr;
        static fast_cast_detail::Entry table[fast_cast_detail::kSlots];
        const auto type = reinterpret_cast<std::uintptr_t>(&typeid(*object));
        auto* bytes = reinterpret_cast<const char*>(object);
        const std::ptrdiff_t fromOffset = bytes - static_cast<const char*>(dynamic_cast<const void*>(object));
        if (const fast_cast_detail::Entry* entry = fast_cast_detail::Find(table, type); entry && entry->fromOffset == fromOffset) {
            if (!entry->castable) return nullptr;
            return reinterpret_cast<T*>(const_cast<char*>(bytes) + entry->toOffset);
        }
        T* cast = dynamic_cast<T*>(object);
        if (!fast_cast_detail::Find(table, type)) {
            const std::ptrdiff_t toOffset = cast ? reinterpret_cast<const char*>(cast) - bytes : 0;
            fast_cast_detail::Remember(table, type, fromOffset, toOffset, cast != nullptr);
        }
        return cast;
    }
}

}  // namespace engine
