#pragma once
// PasswordHuakuai: a slider lock button. Each click of "btn" (a BtnClickTypeScript, e.g. a
// knob or an arrow) moves the knob "Huakuai" to the next of its stops "HKpoint" (local
// positions along "axisType" "X", "Y" or "Z"), back and forth: 0, 1, ... n - 1, n - 2, ...,
// and sends the stop's number at its "index". Reset: the first stop. A slider without
// stops does nothing.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "minigames/PasswordBtnBase.h"

namespace Qiro {

class PasswordHuakuai : public PasswordBtnBase {
public:
    enum class AxisType : std::int32_t { X = 0, Y = 1, Z = 2 };

    AxisType axisType = AxisType::X;
    engine::Ref<BtnClickTypeScript> btn;
    engine::Ref<engine::Transform> Huakuai;
    std::vector<float> HKpoint;
    int curNum = 0;
    int addNum = 1;
    engine::Vector3 defaultPoint{1, 0, 0};

    void ResetInput(std::string_view value) override;
    void OnDestroy() override;

protected:
    void OnStart() override;

private:
    void Step();
    void PlaceKnob();
};

}  // namespace Qiro
