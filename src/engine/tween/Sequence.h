#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks placed on one timeline and played as one tween. Append puts a
// tween at the end, Join at the start of the tween added last, Insert at a time;
// callbacks and intervals are placed the same way. The sequence owns the tweens placed in
// it; its own ease (Linear unless set) bends its whole timeline.
// Playing forward, items at one time run in the order they were added; a callback fires
// when the playhead passes its time (also when a yoyo loop passes it backwards).
// Restart and Rewind put the tweens back to their start values, latest first, so that
// the earliest tween of a value decides where it starts.
// It deliberately cannot change once it has started: build it, then play it (again).
class Sequence final : public Tween {
public:
    Sequence();
    ~Sequence() override;

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(float time, Tween& tween);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float time, Callback callback);
    Sequence& AppendInterval(float seconds);

    std::size_t GetItemCount() const { return m_Items.size(); }

protected:
    void Render(float from, float to, bool jump) override;

private:
    struct Item {
        float start;
        std::unique_ptr<Tween> tween;  // or
        Callback callback;
    };

    bool CanAdd(Tween* tween, const char* what) const;
    float NextBreak(float at, float to) const;
    // Plays the items between two positions; false when a callback interrupted it.
    bool RenderSpan(float from, float to, bool jump, bool includeFrom);
    void Place(Item item);

    std::vector<Item> m_Items;  // by start; equal starts in the order added
    float m_LastStart = 0;
};

}  // namespace engine
