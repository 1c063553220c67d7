/*
 * Turns the screen's safe area into offsets for the object's own rectangle. Start finds the
 * RectTransform and starts a routine that waits one frame before ApplySafeArea does the work.
 */
#include "ui/NBLayoutSafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/widgets/RectTransform.h"
#include "framework/NBDirector.h"
#include "ui/ScreenWidgetTypes.h"

namespace Nimbo {

void NBLayoutSafeArea::Start() {
    m_RectTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&GetTransform()));
    if (!m_RectTransform) {
        engine::Log::Warning(engine::Str("NBLayoutSafeArea ", DescribeForLog(GetGameObject()),
                                         ": the object has no RectTransform to fit to the safe area"));
        return;
    }
    StartRoutine(FitNextFrame(), "FitNextFrame");
}

engine::Routine NBLayoutSafeArea::FitNextFrame() {
    co_yield engine::NextFrame();
    ApplySafeArea();
}

void NBLayoutSafeArea::ApplySafeArea() {
    // Read from the reference again, as a frame has passed since Start checked it.
    engine::RectTransform* rect = m_RectTransform.Get();
    if (!rect) return;
    const engine::Vector3 local = rect->GetLocalPosition();
    const engine::Rect safe = engine::Screen::GetSafeArea();
    const auto width = static_cast<float>(engine::Screen::GetWidth());
    const auto height = static_cast<float>(engine::Screen::GetHeight());
    float scale = 1;
    if (const NBDirector* director = NBDirector::SP()) {
        scale = director->UIScale();
    } else {
        engine::Log::Warning(engine::Str("NBLayoutSafeArea ", DescribeForLog(GetGameObject()),
                                         ": no director, so no UI scale; screen pixels are used as UI units"));
    }
    // For a 1000 x 2000 screen, a safe area at (0, 100) of 1000 x 1800 and a scale of 0.5, the
    // lower offset is (0, 50) and the upper (0, -50). The upper margins are negated because a
    // negative offsetMax moves that corner inward.
    rect->SetOffsetMin({safe.x * scale, safe.y * scale});
    rect->SetOffsetMax({-(width - safe.x - safe.width) * scale, -(height - safe.y - safe.height) * scale});
    rect->SetLocalPosition(local);
}

}  // namespace Nimbo
