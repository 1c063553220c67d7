/*
 * Searches breadth first for a series of presses that opens a lock, running the real PasswordEntry
 * rules on copies of the entry. Each state taken from the queue is tried with every button press,
 * then OK, Delete and Clear where present. New states are queued and recorded with the press that
 * led to them, and PathTo reads the solution back from those records.
 */
#include "minigames/PasswordLockSolver.h"

#include <deque>
#include <unordered_map>

#include "engine/core/Log.h"

namespace Qiro {
namespace {

// Everything that decides what later presses can do: the entry with its pieces, and the position
// of each button, in the order of lock.buttons.
struct State {
    PasswordEntry entry;
    std::vector<int> positions;
};

// Entries and positions as one text, to know the states already seen.
std::string KeyOf(const State& state) {
    // The separators keep the boundaries between pieces: "1", "23" and "12", "3" would otherwise
    // give the same key.
    std::string key = state.entry.tempPassword;
    for (const std::string& piece : state.entry.arrayPassword) key += '\x1f' + piece;
    for (const int position : state.positions) key += '\x1e' + std::to_string(position);
    return key;
}

struct Seen {
    std::string parent;
    std::string step;
};

// Walks from the state before the opening press back to the start, then reverses the steps. The
// start is recognised by its empty step, so a press with an empty name would end the walk early.
std::vector<std::string> PathTo(const std::unordered_map<std::string, Seen>& seen, std::string key, std::string last) {
    std::vector<std::string> steps{std::move(last)};
    for (auto at = seen.find(key); at != seen.end() && !at->second.step.empty(); at = seen.find(key)) {
        steps.push_back(at->second.step);
        key = at->second.parent;
    }
    return {steps.rbegin(), steps.rend()};
}

}  // namespace

PuzzleVerdict PasswordLockSolver::Solve(const LockDescription& lock, std::size_t maxStates) {
    if (lock.entry.rightPassword.empty()) return PuzzleVerdict::Unsolvable("the right password is empty");
    if (!lock.entry.IsDirect && !lock.hasOk) return PuzzleVerdict::Unsolvable("IsDirect is off and there is no OK button to check the entry");
    State start{lock.entry, {}};
    start.entry.Prepare();
    for (const LockDescription::Button& button : lock.buttons) start.positions.push_back(button.start);

    std::unordered_map<std::string, Seen> seen;
    std::deque<State> queue;
    const std::string startKey = KeyOf(start);
    seen.emplace(startKey, Seen{});
    queue.push_back(std::move(start));
    // Plays one press from a state; true when the lock opens.
    const auto play = [&](const State& from, const std::string& fromKey, const std::string& step, auto&& press) -> bool {
        State next = from;
        // The opened state is not recorded, which is why PathTo gets the last press separately.
        if (press(next)) return true;
        std::string key = KeyOf(next);
        // Only the first way to a state is kept. As states are taken in order of presses, that way
        // is a shortest one.
        if (seen.emplace(key, Seen{fromKey, step}).second) queue.push_back(std::move(next));
        return false;
    };
    while (!queue.empty()) {
        // Counts recorded states, queued ones included, and is tested once per state taken, so one
        // round of presses may overshoot the limit.
        if (seen.size() > maxStates) {
            return PuzzleVerdict::Unsolvable(engine::Str("too many positions to search (more than ", maxStates, ")"));
        }
        const State state = std::move(queue.front());
        queue.pop_front();
        const std::string key = KeyOf(state);
        for (std::size_t b = 0; b < lock.buttons.size(); ++b) {
            const LockDescription::Button& button = lock.buttons[b];
            for (const LockDescription::Press& press : button.presses) {
                const auto at = static_cast<std::size_t>(state.positions[b]);
                // next and code are indexed by the button's current position: at position 2 the
                // press sends code[2] and moves to next[2]. A position beyond next means the press
                // is not possible there; code must be at least as long as next.
                if (at >= press.next.size()) continue;
                const bool opened = play(state, key, press.name, [&](State& next) {
                    next.positions[b] = press.next[at];
                    return next.entry.InputPassword(button.index, press.code[at], false, lock.hasDisplay).matched;
                });
                if (opened) return PuzzleVerdict::Solvable(PathTo(seen, key, press.name));
            }
        }
        const auto control = [&](bool present, int index, bool check, const char* name) {
            return present && play(state, key, name, [&](State& next) { return next.entry.InputPassword(index, {}, check, lock.hasDisplay).matched; });
        };
        if (control(lock.hasOk, PasswordEntry::kKey, true, "press OK")) return PuzzleVerdict::Solvable(PathTo(seen, key, "press OK"));
        // The results can be ignored: Clear and Delete return before the comparison, and Delete on
        // an empty entry compares an empty text with a password known not to be empty.
        control(lock.hasDelete, PasswordEntry::kDelete, false, "press Delete");
        control(lock.hasClear, PasswordEntry::kClear, false, "press Clear");
    }
    return PuzzleVerdict::Unsolvable(engine::Str("no presses of its ", lock.buttons.size(), " buttons enter '", lock.entry.rightPassword, "'"));
}

}  // namespace Qiro
