#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/widgets/Text.h"
#include "items/IPropsFeatureBase.h"

namespace Qiro {

// The selected item's name over the room: the first text widget under its object (inactive
// ones included) shows it. Shown alone, it hides itself mTimer seconds later, a timed task
// of the director that any later show cancels.
class PropsName final : public IPropsFeatureBase {
public:
    static constexpr float kShowSeconds = 2.0f;

    explicit PropsName(float timer = kShowSeconds) : mTimer(timer) {}
    ~PropsName() override { CancelTimedHide(); }
    PropsName(const PropsName&) = delete;
    PropsName& operator=(const PropsName&) = delete;

    void SetOwner(engine::GameObject& owner) override;
    void ShowSelf() override;
    void ShowSelf_AfterHide() override;
    void HideSelf() override { SetOwnerActive(false); }
    void SetContent(const std::string& text);

    bool IsHidePending() const { return static_cast<bool>(m_HideTimer); }

private:
    void CancelTimedHide();

    float mTimer;
    engine::RoutineHandle m_HideTimer;
    engine::Ref<engine::Text> mDJNameTxt;
};

}  // namespace Qiro
