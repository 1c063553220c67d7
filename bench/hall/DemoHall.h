#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Math.h"

namespace engine {
class DrawList;
class Engine;
}  // namespace engine

namespace bench_hall {

// The demo's Hall headless, once Pip has spoken, the first-time guide is over and every
// machine rests in its state (the cabinet, pick-ups, latch, pins and the guide's step
// watches waiting on other machines check them each frame), on a fresh data folder of its own.
class DemoHall {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit DemoHall(const std::string& name = "escape-hall-bench");
    ~DemoHall();
    DemoHall(const DemoHall&) = delete;
    DemoHall& operator=(const DemoHall&) = delete;

    void Frame();
    void Seconds(float seconds);
    // Everything of the room but its camera and its level.
    void TakeOutTheRoom();
    // Where the bag cell of `item` is on the screen; nothing when the bag shows no such cell.
    static std::optional<engine::Vector2> CellOf(int item);
    const engine::DrawList& DrawList() const;

    engine::HeadlessBackend backend;

private:
    void ReadPipsFirstWords();
    // The guide over, as its skip control leaves it (without the summary panel): its mask
    // gone, so that the finger reaches the room.
    void EndTheGuide();

    std::filesystem::path m_Data;
    std::unique_ptr<engine::Engine> m_Engine;
};

}  // namespace bench_hall
