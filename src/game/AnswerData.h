#pragma once
#include <vector>

namespace Qiro {

// The walkthrough position of the answer lines, kept in the progress record. The answer
// manager reads and advances it; here it is only stored.
struct AnswerData {
    int index = 0;
    std::vector<int> partIndexList;
    std::vector<int> sublineCompleteList;
    int groupID = 0;
    int subLineID = 0;
    std::vector<int> sublineIndexList;
    bool isSubline = false;

    // Every field with its save-file key, in the file's order.
    template <class Self, class Visit>
    static void VisitFields(Self& self, Visit&& visit) {
        visit("index", self.index);
        visit("partIndexList", self.partIndexList);
        visit("sublineCompleteList", self.sublineCompleteList);
        visit("groupID", self.groupID);
        visit("subLineID", self.subLineID);
        visit("sublineIndexList", self.sublineIndexList);
        visit("isSubline", self.isSubline);
    }

    friend bool operator==(const AnswerData&, const AnswerData&) = default;
};

}  // namespace Qiro
