#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its name, its place in the build list and the root objects it owns.
// The persistent scene (objects that survive scene loads) is a Scene with build index -1.
class Scene {
public:
    Scene(std::string name, int buildIndex, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return m_Name; }
    // Position in the build list, or -1 for scenes that are not in it.
    int GetBuildIndex() const { return m_BuildIndex; }
    // Unique for the run; two loads of the same scene have different handles.
    int GetHandle() const { return m_Handle; }
    bool IsLoaded() const { return m_Loaded; }

    const std::vector<std::unique_ptr<GameObject>>& GetRoots() const { return m_Roots; }
    void GetRootGameObjects(std::vector<GameObject*>& out) const;
    int GetRootCount() const { return static_cast<int>(m_Roots.size()); }

private:
    friend class GameObject;
    friend class SceneManager;
    std::vector<std::unique_ptr<GameObject>> m_Roots;
    std::string m_Name;
    int m_BuildIndex;
    int m_Handle;
    bool m_Loaded = false;
};

}  // namespace engine
