#pragma once
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children in a column, top to bottom (a bag's cells, a list of labels).
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
