/*
 * Holds one process-wide list of enabled controllers and, for a given root canvas, picks those
 * below it, sorts them by depth and runs them for width and then for height. Joining or leaving
 * the list raises the layout version, which marks earlier layout results as out of date.
 */
#include "engine/widgets/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LayoutVersion.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/LayoutController.h"

namespace engine {
namespace {

struct Entry {
    LayoutController* controller;
    int depth;
    int order;  // enabling order, for a stable sort that needs no buffer
};

std::uint64_t g_RebuildCount = 0;

// A local static is built on first use, so registration does not depend on the initialisation
// order of globals.
std::vector<LayoutController*>& EnabledLayoutControllers() {
    static std::vector<LayoutController*> controllers;
    return controllers;
}

// Depth below the root canvas's object, or -1 when the object is not under it.
int DepthBelow(const GameObject& object, const GameObject& root) {
    // The root's own object counts as depth 0, so a controller sitting on the canvas itself takes
    // part.
    int depth = 0;
    for (const GameObject* go = &object; go; go = go->GetParentObject(), ++depth) {
        if (go == &root) return depth;
    }
    return -1;
}

}  // namespace

void LayoutRebuilder::Register(LayoutController* controller) {
    EnabledLayoutControllers().push_back(controller);
    LayoutVersion::Changed();
}

void LayoutRebuilder::Unregister(LayoutController* controller) {
    std::erase(EnabledLayoutControllers(), controller);
    LayoutVersion::Changed();
}

std::uint64_t LayoutRebuilder::GetRebuildCount() { return g_RebuildCount; }

void LayoutRebuilder::Rebuild(const Canvas& root) {
    ++g_RebuildCount;
    // Static so that its capacity is reused by later passes. It holds bare pointers and is walked
    // during the controller calls, so those calls must neither destroy a listed controller nor
    // start another Rebuild.
    static std::vector<Entry> entries;
    entries.clear();
    const std::vector<LayoutController*>& enabled = EnabledLayoutControllers();
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        LayoutController* controller = enabled[i];
        if (!controller->IsActiveAndEnabled()) continue;
        const int depth = DepthBelow(controller->GetGameObject(), root.GetGameObject());
        if (depth >= 0) entries.push_back({controller, depth, static_cast<int>(i)});
    }
    if (entries.empty()) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        const int passA = a.controller->GetPassOrder(), passB = b.controller->GetPassOrder();
        // The enabling index settles the remaining ties, which makes the order repeatable although
        // std::sort is not stable.
        return passA != passB ? passA < passB : a.order < b.order;
    });
    for (int axis = 0; axis < 2; ++axis) {
        // Walking backwards also reverses the pass order within one object: a group (1) totals its
        // children before a fitter (0) asks for them, while SetLayout runs the fitter first.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->controller->CalculateLayoutInput(axis);
        for (const Entry& entry : entries) entry.controller->SetLayout(axis);
    }
}

}  // namespace engine
