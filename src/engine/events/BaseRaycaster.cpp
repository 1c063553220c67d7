#include "engine/events/BaseRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<BaseRaycaster*>& Enabled() {
    static std::vector<BaseRaycaster*> raycasters;
    return raycasters;
}

}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::GetAll() { return Enabled(); }

void BaseRaycaster::OnEnable() { Enabled().push_back(this); }

void BaseRaycaster::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
