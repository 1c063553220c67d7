#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Nimbo {

// One-line helpers of the framework that game code reaches for: the language, rotations
// and angles, colours as hex text, times as text and as stamps, random picks from lists,
// and a few shortcuts into the scene and the input.
//
// It has no state but the random generator behind the picks, and it leaves out what the
// engine has no facility for: writing a JPEG and asking for network reachability.
class NBUtility {
public:
    // The system language is Chinese or Simplified Chinese (not Traditional).
    static bool IsChinese();
    // A regular file exists at `path`; false for a folder or when it cannot be asked.
    static bool isFileExists(const std::filesystem::path& path);
    // Whole seconds since 1970-01-01 00:00 of the local clock (the UTC stamp moved by the
    // local offset).
    static std::int64_t GetTimeStamp();
    // Four bytes from the system's cryptographic generator.
    static int GetRandomSeed();

    // Rotates `vector` about the origin by `radians`, counter-clockwise.
    static void RotateSelf(float radians, engine::Vector2& vector);
    // `point` rotated about `pivot` by `radians`, counter-clockwise.
    static engine::Vector2 RotatePos(float radians, engine::Vector2 point, engine::Vector2 pivot);
    // Degrees (0 to 180) between a - center and b - center; 0 when either has no length.
    static float Angle(engine::Vector3 center, engine::Vector3 a, engine::Vector3 b);
    // The foot of the perpendicular from `point` on the line through `linePoint` with
    // slope `k`.
    static engine::Vector2 GetProjectivePoint(engine::Vector2 linePoint, float k, engine::Vector2 point);
    // The rotation about z, in degrees (above -180, up to 180), that turns "up" (+y) from
    // `current` toward `target`; 0 when the two are one point.
    static float GetTargetAngle(engine::Vector3 current, engine::Vector3 target);
    // `rectB` lies wholly inside `rectA` (edges may touch).
    static bool Contains(const engine::Rect& rectA, const engine::Rect& rectB);

    // The two colours are the same in 8 bits per channel.
    static bool EqualColor32(const engine::Color& a, const engine::Color& b);
    // "RRGGBBAA", upper-case, each channel x 255 rounded (clamped to 0..1 first).
    static std::string ColorToHex(const engine::Color& color);
    // The colour of eight hex digits "RRGGBBAA" (either case); nothing for other text.
    static std::optional<engine::Color> HexToColor(std::string_view hex);

    // "mm:ss", or "hh:mm:ss" with `withHours`: each part two digits; hours are taken
    // modulo 24 and minutes modulo 60, as the parts of a time of day. Negative is 0.
    static std::string TimeToString(int seconds, bool withHours);
    template <class T>
    static T Abs(T value) {
        return value < 0 ? -value : value;
    }
    static bool IsOdd(int value) { return value % 2 != 0; }

    // A uniformly chosen item; nothing for an empty list.
    template <class T>
    static std::optional<T> GetRandomItemFromList(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[RandomIndex(list.size())];
    }
    // As GetRandomItemFromList, and the pick is removed from the list.
    template <class T>
    static std::optional<T> GetRandomItemFromListDelete(std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        const auto at = list.begin() + static_cast<std::ptrdiff_t>(RandomIndex(list.size()));
        T pick = std::move(*at);
        list.erase(at);
        return pick;
    }

    // Draw order of two renderers: negative when `a` is drawn first. By sorting layer, then
    // order in layer, then z (the farther one, larger z, first).
    static int RenederSorting(const engine::SpriteRenderer& a, const engine::SpriteRenderer& b);
    // The root object of the active scene with that name, active or not; nullptr if none.
    static engine::GameObject* GetTopObject(std::string_view name);
    // Destroys every child of `t`, the last child first.
    static void DestroyChildren(engine::Transform& t);
    // Local position 0, no rotation, scale 1.
    static void ResetLocalTransform(engine::Transform& t);
    // The finger id of the first touch when it began this frame, else -1.
    static int InputDown();
    // Whether a UI object (one with a RectTransform) lies under the touch of `fingerId`;
    // false when that finger is not down or there is no event system.
    static bool IsPointerOverUIObject(int fingerId);

private:
    // 0 .. count - 1, uniformly; count > 0.
    static std::size_t RandomIndex(std::size_t count);
};

}  // namespace Nimbo
