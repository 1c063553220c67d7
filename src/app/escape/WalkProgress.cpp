#include "WalkProgress.h"

#include <iomanip>
#include <ostream>
#include <sstream>

#include "GameSession.h"
#include "engine/core/SceneManager.h"

namespace escape_player {
namespace {

// The scene that ends the game.
constexpr const char* kLastScene = "GameEnd";

}  // namespace

WalkProgress::WalkProgress(std::ostream& out) : m_Out(out), m_StartedAt(std::chrono::steady_clock::now()) {}

void WalkProgress::Look(const GameSession& game) {
    // Between the runs of a restart there is no scene; the one the next run loads counts.
    if (!game.IsRunning()) return;
    const std::string& scene = engine::SceneManager::GetActiveScene().GetName();
    if (scene.empty() || scene == m_Scene) return;
    m_Scene = scene;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_StartedAt).count();
    // Formatted aside, so that the caller's stream keeps its own precision.
    std::ostringstream line;
    line << std::fixed << "escape: " << scene << " at " << std::setprecision(1) << game.PlayedSeconds() << " s of game time, "
         << std::setprecision(2) << wall << " s of wall time\n";
    m_Out << line.str();
}

void WalkProgress::End() const {
    if (m_Scene.empty()) return;
    if (m_Scene == kLastScene) {
        m_Out << "escape: " << kLastScene << " reached\n";
    } else {
        m_Out << "escape: " << m_Scene << " reached, end of the walkthrough\n";
    }
}

}  // namespace escape_player
