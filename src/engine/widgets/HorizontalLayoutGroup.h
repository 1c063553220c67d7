#pragma once
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children in a row, left to right (a panel's buttons, a page indicator's dots).
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine
