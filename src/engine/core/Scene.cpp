/*
 * Defines the Scene members that need GameObject complete, including freeing owned roots;
 * GetRootGameObjects appends without clearing the output.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, int handle)
    : m_Name(std::move(name)), m_BuildIndex(buildIndex), m_Handle(handle) {}

Scene::~Scene() = default;

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    for (const auto& root : m_Roots) out.push_back(root.get());
}

}  // namespace engine
