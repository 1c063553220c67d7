/*
 * Plays the game headlessly with random input until a frame limit is reached or the game cannot go
 * on. Run draws a move by weight, Play turns it into finger, device or session calls, and Frame
 * advances the game and starts it again when it quits. After each move the saves are checked
 * through the watch, and the totals are printed at the end. The random choices come from one
 * seeded generator, so adding or reordering a draw changes the rest of a run with the same seed.
 */
#include "Monkey.h"

#include <array>
#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "GameSession.h"
#include "HeadlessPlayerBackend.h"
#include "MonkeyWatch.h"
#include "Player.h"
#include "ScratchFolder.h"
#include "WindowModule.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/drive/Aim.h"
#include "engine/drive/TargetLookup.h"

namespace escape_player {
namespace {

// How often each kind of move is drawn, out of the sum.
enum class Move { Tap, Drag, Hold, Back, Pause, Background, Restart, RestartKilled };
// Indexed by the value of Move, as are the names below, so the three lists must keep the same
// order. The weights add up to 100: a tap is drawn about 50 times in 100 moves, a killed restart
// about twice.
constexpr std::array<int, 8> kWeights = {50, 15, 8, 8, 10, 4, 3, 2};
constexpr const char* kMoveNames[] = {"tap", "drag", "hold", "back", "pause", "background", "restart", "restart kill"};

// One monkey run: the generator, the backend and the session live as long as it does, while the
// engine inside the session may be replaced many times.
class Monkey {
public:
    Monkey(const PlayerOptions& options, std::ostream& out)
        : m_Out(out), m_Random(options.monkeySeed.value_or(0)), m_Limit(options.frames > 0 ? options.frames : kDefaultMonkeyFrames),
          m_Scratch("escape-monkey"), m_Backend(options.width, options.height, WindowModule::Default()),
          m_Game(m_Backend, SessionOptions{options.content, options.data.empty() ? m_Scratch.Path() : options.data, options.scene,
                                           engine::SystemLanguage::English}) {}

    // Returns 0 only when the limit was reached with the game still able to run and the watch
    // reports itself clean; otherwise 1.
    int Run() {
        // The options are empty here only if none was given and the scratch folder has no path.
        // Going on would let the session fall back to the user's own data folder.
        if (m_Game.Options().data.empty()) {
            m_Out << "escape: no temporary data folder could be made; give one with --data\n";
            return 1;
        }
        if (!m_Game.Start()) {
            m_Out << "escape: " << m_Game.StartFailure() << "\n";
            return 1;
        }
        m_Key = engine::Application::GetIdentifier();
        std::array<int, kWeights.size()> counts{};
        std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
        long tenthKiB = 0;
        // The limit is tested between moves, so the last one may run past it; a hold can add up to
        // 180 frames.
        while (m_Frames < m_Limit && m_Running) {
            const int move = pick(m_Random);
            ++counts[static_cast<std::size_t>(move)];
            Play(static_cast<Move>(move));
            if (m_Running) m_Scenes.insert(engine::SceneManager::GetActiveScene().GetName());
            // The label names the move just played and the frame it ended at, to place a problem
            // in the run.
            m_Watch.CheckSaves(m_Game.DataPath(), m_Key, std::string(kMoveNames[move]) + " at frame " + std::to_string(m_Frames));
            // Sampled once, after the first move that ends at or past a tenth of the limit. With a
            // limit of 1000 a move ending at frame 104 takes the sample, which is then compared
            // with the figure at the end.
            if (tenthKiB == 0 && m_Frames >= m_Limit / 10) tenthKiB = MonkeyWatch::ResidentKiB();
        }
        m_Out << "escape: monkey: " << m_Frames << " frames, " << m_Starts << " starts;";
        for (std::size_t i = 0; i < counts.size(); ++i) m_Out << " " << kMoveNames[i] << " " << counts[i];
        m_Out << "\nescape: monkey: scenes";
        for (const std::string& scene : m_Scenes) m_Out << " " << scene;
        m_Out << "\nescape: monkey: resident memory " << tenthKiB << " KiB after a tenth of the run, " << MonkeyWatch::ResidentKiB()
              << " KiB at the end; peak RSS " << MonkeyWatch::PeakResidentKiB() << " KiB\n";
        m_Watch.Report(m_Out);
        if (!m_Running) return 1;
        return m_Watch.Clean() ? 0 : 1;
    }

private:
    // One frame of the game; a game that quit is started again, as a player relaunches it.
    void Frame() {
        // Counts the frames run from here; those GameSession runs inside its own restarts are not
        // included.
        ++m_Frames;
        if (m_Game.Runtime().Frame()) return;
        // A recorded failure ends the monkey, while a plain quit leads to a new start.
        if (const std::string& failure = engine::Application::GetFailure(); !failure.empty()) {
            m_Out << "escape: monkey: the game stopped at frame " << m_Frames << ": " << failure << "\n";
            m_Running = false;
            return;
        }
        Start();
    }
    void Frames(int count) {
        // m_Running is tested before each frame because a failed start leaves no engine to run one
        // on.
        for (int i = 0; i < count && m_Running; ++i) Frame();
    }
    void Start() { Restarted(m_Game.Start()); }
    void Restarted(bool started) {
        // Counts the attempt even if it fails. Quits, restarts and killed restarts all come
        // through here.
        ++m_Starts;
        if (started) return;
        m_Out << "escape: monkey: the game did not start again at frame " << m_Frames << ": " << m_Game.StartFailure() << "\n";
        m_Running = false;
    }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_Random); }

    // Every object a finger reaches now, at the point where it does.
    std::vector<engine::Vector2> Reachable() const {
        std::vector<engine::Vector2> points;
        std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& object) {
            // An inactive object ends the descent, since its children are inactive in the
            // hierarchy too.
            if (!object.IsActiveInHierarchy()) return;
            if (const auto point = engine::drive::Aim(object)) points.push_back(*point);
            for (const auto& child : object.GetChildren()) visit(*child);
        };
        engine::SceneManager::ForEachLoadedScene([&](engine::Scene& scene) {
            for (const auto& root : scene.GetRoots()) visit(*root);
        });
        return points;
    }
    // Each reachable object is equally likely. With none it returns false before Between would be
    // given the invalid range 0 to -1.
    bool PickPoint(engine::Vector2& point) {
        const std::vector<engine::Vector2> points = Reachable();
        if (points.empty()) return false;
        point = points[static_cast<std::size_t>(Between(0, static_cast<int>(points.size()) - 1))];
        return true;
    }

    // Performs one move and the frames that belong to it. The finger and device belong to the
    // backend, which outlives the runs, so both references stay valid if a frame in the middle of
    // a move starts the game again.
    void Play(Move move) {
        engine::drive::IPointerInput& finger = m_Backend.Pointer();
        engine::HeadlessBackend& device = m_Backend.Device();
        engine::Vector2 from{}, to{};
        switch (move) {
            case Move::Tap:
                // With nothing to touch, as during a transition, the move becomes a short wait, so
                // frames still pass and the loop comes to its limit.
                if (!PickPoint(from)) return Frames(Between(1, 30));
                // The frame between press and release lets the game see the finger down before it
                // goes up.
                finger.Press(from), Frame(), finger.Release(from), Frames(Between(1, 40));
                return;
            case Move::Drag:
                // The two points are drawn separately and may be the same one, which makes a drag
                // that stays in place.
                if (!PickPoint(from) || !PickPoint(to)) return Frames(Between(1, 30));
                finger.Press(from), Frame();
                for (int step = 1, steps = Between(2, 20); step <= steps && m_Running; ++step) {
                    // Runs up to exactly 1, so the last move lands on the target. From x 100 to
                    // 300 in 4 steps, the finger goes to 150, 200, 250 and 300.
                    const float t = static_cast<float>(step) / static_cast<float>(steps);
                    finger.Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}), Frame();
                }
                finger.Release(to), Frames(Between(1, 30));
                return;
            case Move::Hold:
                if (!PickPoint(from)) return Frames(Between(1, 30));
                finger.Press(from), Frames(Between(20, 180)), finger.Release(from), Frame();
                return;
            case Move::Back: m_Backend.PressBack(), Frames(Between(2, 30)); return;
            case Move::Pause: Frames(Between(10, 240)); return;
            case Move::Background:
                // Focus is lost before the pause and comes back after it ends, with frames run in
                // between while the game is paused.
                device.Focus(false), device.Pause(true), Frames(Between(1, 60));
                device.Pause(false), device.Focus(true), Frames(Between(1, 30));
                return;
            case Move::Restart: return Restarted(m_Game.Restart());
            case Move::RestartKilled: return Restarted(m_Game.RestartKilled());
        }
    }

    std::ostream& m_Out;
    std::mt19937 m_Random;
    int m_Limit;
    MonkeyWatch m_Watch;
    ScratchFolder m_Scratch;  // the data folder when none is given
    HeadlessPlayerBackend m_Backend;
    // Declared after the scratch folder and the backend, because its constructor uses both. It is
    // also destroyed first, so the engine is gone before the backend it draws on and the folder it
    // writes to.
    GameSession m_Game;
    std::string m_Key;
    std::set<std::string> m_Scenes;  // every scene a move ended in
    int m_Frames = 0;
    // Starts at 1 for the first start, which Run makes without going through Restarted.
    int m_Starts = 1;
    bool m_Running = true;
};

}  // namespace

// Prints the seed, frame limit and size first, so the settings are on record even if the run ends
// early. The defaults here must match those in Monkey's constructor, or the line would describe
// another run.
int RunMonkey(const PlayerOptions& options, std::ostream& out) {
    out << "escape: monkey " << options.monkeySeed.value_or(0) << ", " << (options.frames > 0 ? options.frames : kDefaultMonkeyFrames)
        << " frames, headless, " << options.width << "x" << options.height << "\n";
    return Monkey(options, out).Run();
}

}  // namespace escape_player
