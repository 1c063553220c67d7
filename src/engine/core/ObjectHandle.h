#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// Slot index plus generation. A handle whose generation no longer matches its slot names
// an object that is gone; it resolves to nothing instead of to the slot's new tenant.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectHandle> {
    std::size_t operator()(engine::ObjectHandle h) const noexcept {
        // Both halves in 64 bits, then hashed down: a 32-bit size_t would lose the index.
        return std::hash<std::uint64_t>{}((std::uint64_t{h.index} << 32) ^ h.generation);
    }
};
