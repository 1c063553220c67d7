#pragma once
#include "app/escape-tool/validate/ContentIndex.h"
#include "app/escape-tool/validate/Findings.h"
#include "app/escape-tool/validate/ValidateOptions.h"

namespace escape_tool {

// What the content names that no single load follows: templates, pictures, animator
// controllers, sounds, dialog, walkthrough-node, level, text and item ids used by
// components and actions in every scene and template; and, in the tables, the levels'
// scenes, the items' atlas icons, close-ups and use targets, the dialogs' portraits, and
// the channel link rows that some link component carries. Items no scene places yet are
// checked only when the content is said to be complete.
class ReferenceCheck {
public:
    static void Run(const ContentIndex& index, const ValidateOptions& options, Findings& findings);
};

}  // namespace escape_tool
