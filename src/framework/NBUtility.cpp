/*
 * Helper functions for geometry, colours, time text, random picks, draw order, scene objects and
 * touches. They can be called in any order and share little: ToByte gives colour comparison and
 * hex text the same rounding, and RotatePos builds on RotateSelf. Random picks draw from one
 * generator, seeded through GetRandomSeed at the first pick and kept for the process. The scene
 * and input helpers read the engine's state at the moment of the call.
 */
#include "framework/NBUtility.h"

#include <sys/random.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <random>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/events/EventData.h"
#include "engine/events/EventSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/RectTransform.h"

namespace Nimbo {
namespace {

// Clamping first keeps the result within 0 to 255. Halves round up: 0.5 gives 127.5, hence 128.
int ToByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The seed may be negative as an int; the cast and the generator's reduction to 32 bits keep the
// same bit pattern.
std::mt19937& Generator() {
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(NBUtility::GetRandomSeed()));
    return generator;
}

}  // namespace

bool NBUtility::IsChinese() {
    const engine::SystemLanguage language = engine::Application::GetSystemLanguage();
    return language == engine::SystemLanguage::Chinese || language == engine::SystemLanguage::ChineseSimplified;
}

bool NBUtility::isFileExists(const std::filesystem::path& path) {
    // The error_code overload turns a failed query into false instead of an exception. Links are
    // followed here, unlike in NBSaveData::isExists.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// In a zone two hours ahead of UTC the result is 7200 more than std::time. It jumps when the local
// clock changes, so differences between two stamps are not always elapsed time.
std::int64_t NBUtility::GetTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The local wall-clock time read as if it were UTC: seconds since 1970-01-01 00:00 local.
    return static_cast<std::int64_t>(timegm(&local));
}

int NBUtility::GetRandomSeed() {
    unsigned int bytes = 0;
    // random_device serves only when getentropy reports failure.
    if (getentropy(&bytes, sizeof bytes) != 0) bytes = std::random_device{}();
    return static_cast<int>(bytes);
}

void NBUtility::RotateSelf(float radians, engine::Vector2& vector) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Both components are computed from the old vector before the assignment; setting x first
    // would spoil y. A quarter turn takes (1, 0) to (0, 1).
    vector = {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

engine::Vector2 NBUtility::RotatePos(float radians, engine::Vector2 point, engine::Vector2 pivot) {
    engine::Vector2 offset = point - pivot;
    RotateSelf(radians, offset);
    return pivot + offset;
}

float NBUtility::Angle(engine::Vector3 center, engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 u = a - center;
    const engine::Vector3 v = b - center;
    const float lengths = std::sqrt(glm::dot(u, u) * glm::dot(v, v));
    // Tests the product of the two lengths before dividing by it, so very short vectors also give
    // 0.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1, where acos would return NaN; hence the clamp.
    return glm::degrees(std::acos(std::clamp(glm::dot(u, v) / lengths, -1.0f, 1.0f)));
}

engine::Vector2 NBUtility::GetProjectivePoint(engine::Vector2 linePoint, float k, engine::Vector2 point) {
    // The direction is not normalised, so the dot product is divided by 1 + k * k, which is never
    // zero. For the line through (0, 0) with k = 1, the point (2, 0) gives 2 / 2 = 1 and lands on
    // (1, 1). A vertical line has no such k.
    const engine::Vector2 direction(1, k);
    return linePoint + direction * (glm::dot(point - linePoint, direction) / glm::dot(direction, direction));
}

float NBUtility::GetTargetAngle(engine::Vector3 current, engine::Vector3 target) {
    const engine::Vector3 toTarget = target - current;
    // Up turned counter-clockwise by t is (-sin t, cos t).
    const float degrees = glm::degrees(std::atan2(-toTarget.x, toTarget.y));
    // A target straight below gives atan2 a negative zero and so -180, which becomes 180. A target
    // to the right gives -90. The z difference plays no part.
    return degrees <= -180 ? degrees + 360 : degrees;
}

bool NBUtility::Contains(const engine::Rect& rectA, const engine::Rect& rectB) {
    return rectB.xMin() >= rectA.xMin() && rectB.xMax() <= rectA.xMax() && rectB.yMin() >= rectA.yMin() &&
           rectB.yMax() <= rectA.yMax();
}

// Compares after rounding, so 0.5 and 0.501 are equal: both become 128.
bool NBUtility::EqualColor32(const engine::Color& a, const engine::Color& b) {
    return ToByte(a.r) == ToByte(b.r) && ToByte(a.g) == ToByte(b.g) && ToByte(a.b) == ToByte(b.b) && ToByte(a.a) == ToByte(b.a);
}

std::string NBUtility::ColorToHex(const engine::Color& color) {
    // Eight digits and the terminating NUL; ToByte's range guarantees two digits per channel.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    return text;
}

std::optional<engine::Color> NBUtility::HexToColor(std::string_view hex) {
    if (hex.size() != 8) return std::nullopt;
    float channels[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, stored as 128 / 255, which ColorToHex turns back into "80".
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string NBUtility::TimeToString(int seconds, bool withHours) {
    // 3725 seconds reads "01:02:05" with hours and "02:05" without; 86400 wraps to "00:00:00".
    const int total = std::max(seconds, 0);
    char text[16];
    if (withHours) {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", total / 3600 % 24, total / 60 % 60, total % 60);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", total / 60 % 60, total % 60);
    }
    return text;
}

std::size_t NBUtility::RandomIndex(std::size_t count) {
    // The upper bound is inclusive. A count of 0 would wrap to the largest size_t, so both list
    // pickers return before calling this on an empty list.
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(Generator());
}

// Returns a three-way result, so a sort predicate must test for less than 0. Equal layer, order
// and z give 0.
int NBUtility::RenederSorting(const engine::SpriteRenderer& a, const engine::SpriteRenderer& b) {
    if (a.GetSortingLayerValue() != b.GetSortingLayerValue()) return a.GetSortingLayerValue() < b.GetSortingLayerValue() ? -1 : 1;
    if (a.GetSortingOrder() != b.GetSortingOrder()) return a.GetSortingOrder() < b.GetSortingOrder() ? -1 : 1;
    const float za = a.GetTransform().GetPosition().z;
    const float zb = b.GetTransform().GetPosition().z;
    if (za == zb) return 0;
    return za > zb ? -1 : 1;
}

engine::GameObject* NBUtility::GetTopObject(std::string_view name) {
    for (const auto& root : engine::SceneManager::GetActiveScene().GetRoots()) {
        // Objects already being destroyed are passed over, so a live one of the same name is found
        // instead. The scene keeps ownership of the result.
        if (root->GetName() == name && !root->IsDestroying()) return root.get();
    }
    return nullptr;
}

void NBUtility::DestroyChildren(engine::Transform& t) {
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = t.GetChildCount() - 1; i >= 0; --i) engine::Object::Destroy(&t.GetChild(i)->GetGameObject());
}

void NBUtility::ResetLocalTransform(engine::Transform& t) {
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    t.SetLocalScale({1, 1, 1});
}

int NBUtility::InputDown() {
    if (engine::Input::GetTouchCount() == 0) return -1;
    const engine::Touch first = engine::Input::GetTouch(0);
    // Only touch 0 is looked at: a second finger landing while the first is held gives -1.
    return first.phase == engine::TouchPhase::Began ? first.fingerId : -1;
}

bool NBUtility::IsPointerOverUIObject(int fingerId) {
    engine::EventSystem* system = engine::EventSystem::GetCurrent();
    if (!system) return false;
    for (int i = 0; i < engine::Input::GetTouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // Touches are matched by finger id, since a touch's index need not equal its id.
        if (touch.fingerId != fingerId) continue;
        engine::PointerEventData pointer(system);
        pointer.pointerId = fingerId;
        pointer.position = touch.position;
        // NOTE: kept between calls so that asking every frame allocates nothing.
        static std::vector<engine::RaycastResult> hits;
        system->RaycastAll(pointer, hits);
        // Raycasts may also hit objects outside the UI, so a hit counts only when its transform is
        // a RectTransform.
        const bool overUI = std::any_of(hits.begin(), hits.end(), [](const engine::RaycastResult& hit) {
            const engine::GameObject* object = hit.GetGameObject();
            return object && dynamic_cast<const engine::RectTransform*>(&object->GetTransform());
        });
        // Clearing keeps the capacity for the next call but leaves no results behind that refer to
        // objects of this frame.
        hits.clear();
        return overUI;
    }
    return false;
}

}  // namespace Nimbo
