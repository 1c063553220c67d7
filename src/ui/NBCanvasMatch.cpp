/*
 * Copies the director's screen fit to the CanvasScaler on the same object, once, in Start. Without
 * a scaler, a director or an engine configuration it logs a warning and leaves the scaler's
 * settings alone.
 */
#include "ui/NBCanvasMatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/CanvasScaler.h"
#include "framework/NBDirector.h"
#include "ui/ScreenWidgetTypes.h"

namespace Nimbo {

void NBCanvasMatch::Start() {
    auto* scaler = GetGameObject().GetComponent<engine::CanvasScaler>();
    if (!scaler) {
        engine::Log::Warning(engine::Str("NBCanvasMatch ", DescribeForLog(GetGameObject()), ": no CanvasScaler to fit"));
        return;
    }
    const NBDirector* director = NBDirector::SP();
    // config can be non-null only when director is, so the check below also covers the use of
    // director at the end.
    const NBEngineConfig* config = director ? director->EngineConfig() : nullptr;
    if (!config) {
        engine::Log::Warning(engine::Str("NBCanvasMatch ", DescribeForLog(GetGameObject()),
                                         ": the director has no engine configuration; the canvas is not fitted"));
        return;
    }
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(engine::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetReferenceResolution(config->ReferenceResolution());
    scaler->SetMatchWidthOrHeight(director->MatchWidthOrHeight());
}

}  // namespace Nimbo
