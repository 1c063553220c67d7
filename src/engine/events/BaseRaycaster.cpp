/*
 * Enabled raycasters add themselves to one static list and leave it when disabled; GetAll returns
 * that list itself, so callers see it change.
 */
#include "engine/events/BaseRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<BaseRaycaster*>& EnabledRaycasters() {
    static std::vector<BaseRaycaster*> raycasters;
    return raycasters;
}

}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::GetAll() { return EnabledRaycasters(); }

void BaseRaycaster::OnEnable() { EnabledRaycasters().push_back(this); }

void BaseRaycaster::OnDisable() { std::erase(EnabledRaycasters(), this); }

}  // namespace engine
