#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Qiro {

// One line of a dialog as shown.
struct QDialogItem {
    std::string content;    // may hold rich-text tags
    std::string name;       // the speaker; empty for none
    std::string headIndex;  // an integer: 0 no portrait, 1 on the left, any other on the right
    std::string headUrl;    // the portrait, under "HeadImg/"

    // headIndex as a number; nothing when it is not a whole number.
    std::optional<int> HeadIndexValue() const;
};

// One dialog as shown: its lines in the table's order.
struct QDialogVo {
    int index = 0;  // the starting line
    std::vector<QDialogItem> dialogItems;
};

}  // namespace Qiro
