/*
 * Answers size questions about an object by polling its active layout elements and merging their
 * replies into one value per axis. Nothing is cached, so a reply reflects the components as they
 * are at the time of the call.
 */
#include "engine/widgets/LayoutUtility.h"

#include <climits>

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/ILayoutElement.h"
#include "engine/widgets/LayoutElement.h"

namespace engine {
namespace {

// An element of priority 0 asking for 120 and one of priority 1 asking for 80 give 80; if the
// second answers -1, the 120 stands. The order of the components does not affect the result.
template <class Ask>
float Combine(const GameObject& object, Ask ask) {
    float result = 0;
    int priority = INT_MIN;
    for (const auto& component : object.GetAllComponents()) {
        auto* element = FastCast<ILayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled()) continue;
        const float value = ask(*element);
        // Skipped before priorities are compared, so an element without an opinion cannot shut out
        // a lower one that has one.
        if (value < 0) continue;
        const int elementPriority = element->GetLayoutPriority();
        if (elementPriority > priority) {
            result = value;
            priority = elementPriority;
        } else if (elementPriority == priority && value > result) {
            result = value;
        }
    }
    return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const GameObject& object, int axis) {
    return Combine(object, [axis](ILayoutElement& e) { return e.GetMinSize(axis); });
}

float LayoutUtility::GetPreferredSize(const GameObject& object, int axis) {
    const float preferred = Combine(object, [axis](ILayoutElement& e) { return e.GetPreferredSize(axis); });
    // The two sizes are merged separately and may come from different components, so a minimum of
    // 50 can meet a preferred size of 30; the result is then 50.
    const float minimum = GetMinSize(object, axis);
    return preferred > minimum ? preferred : minimum;
}

float LayoutUtility::GetFlexibleSize(const GameObject& object, int axis) {
    return Combine(object, [axis](ILayoutElement& e) { return e.GetFlexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
    const auto* element = object.GetComponent<LayoutElement>();
    return element && element->IsActiveAndEnabled() && element->GetIgnoreLayout();
}

}  // namespace engine
