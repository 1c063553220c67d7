/*
 * Builds a timeline of child tweens and callbacks, then plays it by moving a playhead over the
 * items. Insert takes a tween from the runner and Place sorts it in and extends the duration;
 * appending and joining only choose the time. Render turns fractions into seconds and cuts a step
 * at item edges with NextBreak, and RenderSpan moves the children to each position. User callbacks
 * can kill or restart the sequence while it plays, so activity and the serial are checked after
 * each item.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

Sequence::Sequence() : Tween(0, Ease::Linear) {}

Sequence::~Sequence() = default;

// A null tween stands for a callback or interval, for which only the check for a started sequence
// applies.
bool Sequence::CanAdd(Tween* tween, const char* what) const {
    if (RefuseAfterStart(what)) return false;
    if (!tween) return true;
    auto refuse = [&](const char* why) {
        Log::Warning(Str("Sequence: ", what, " refused: ", why));
        return false;
    };
    if (tween == this) return refuse("a sequence cannot hold itself");
    if (!tween->IsActive()) return refuse("the tween has been killed");
    if (tween->m_Parent) return refuse("the tween is already in a sequence");
    if (tween->m_Life.started) return refuse("the tween has already started");
    return true;
}

void Sequence::Place(Item item) {
    // upper_bound puts an item behind those with the same start, which keeps them in the order
    // added.
    auto at = std::upper_bound(m_Items.begin(), m_Items.end(), item.start,
                               [](float start, const Item& other) { return start < other.start; });
    float end = item.start;
    if (item.tween) {
        item.tween->m_Parent = this;
        item.tween->UpdateStepLimit();
        if (item.tween->GetLoops() < 0) {
            Log::Warning("Sequence: a tween that loops forever plays once inside a sequence");
            // Set before GetSpan is read, since a tween without an end would leave the timeline
            // without one.
            item.tween->m_Loops = 1;
        }
        end += item.tween->GetSpan();
        // Only tweens move this, so Join ignores callbacks: after appending A (2 s) and B (1 s), a
        // joined tween starts at 2 with B.
        m_LastStart = item.start;
    }
    SetDuration(std::max(GetDuration(false), end));
    m_Items.insert(at, std::move(item));
}

Sequence& Sequence::Insert(float time, Tween& tween) {
    if (!CanAdd(&tween, "Insert")) return *this;
    // Ownership moves only after CanAdd has agreed, so a refused tween stays with the runner.
    std::unique_ptr<Tween> owned = TweenRunner::Get().Release(tween);
    if (!owned) {
        Log::Warning("Sequence: Insert refused: the tween is not one the runner holds");
        return *this;
    }
    Place({std::max(0.0f, time), std::move(owned), {}});
    return *this;
}

Sequence& Sequence::Append(Tween& tween) { return Insert(GetDuration(false), tween); }

Sequence& Sequence::Join(Tween& tween) { return Insert(m_LastStart, tween); }

Sequence& Sequence::InsertCallback(float time, Callback callback) {
    if (CanAdd(nullptr, "InsertCallback") && callback) Place({std::max(0.0f, time), nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(GetDuration(false), std::move(callback)); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanAdd(nullptr, "AppendInterval")) SetDuration(GetDuration(false) + std::max(0.0f, seconds));
    return *this;
}

// With a tween from 1 to 3 and a callback at 2, a step from 0 to 5 breaks at 1, 2 and 3 before it
// reaches 5. Backwards the same edges come in reverse.
float Sequence::NextBreak(float at, float to) const {
    // The item starts and ends strictly between `at` and `to`, nearest to `at` first.
    const bool forward = to >= at;
    float next = to;
    auto consider = [&](float t) {
        if (forward ? (t > at && t < next) : (t < at && t > next)) next = t;
    };
    for (const Item& item : m_Items) {
        consider(item.start);
        if (item.tween) consider(item.start + item.tween->GetSpan());
    }
    return next;
}

void Sequence::Render(float from, float to, bool jump) {
    // The timeline is in seconds: the eased fractions of the sequence's own ease, scaled.
    const float duration = GetDuration(false);
    from = std::clamp(from * duration, 0.0f, duration);
    to = std::clamp(to * duration, 0.0f, duration);
    // A jump goes straight to its target in one span and fires no callbacks of this sequence.
    if (jump) {
        RenderSpan(from, to, true, false);
        return;
    }
    // Played in spans between the items' starts and ends, so that in one long step every
    // tween and callback still happens in timeline order.
    const unsigned serial = GetSerial();
    // Callbacks fire only after the span's start, so one at time 0 would be missed on a fresh
    // play. Later spans leave their start out, or a callback on a break would fire twice.
    bool includeFrom = IsFresh();
    for (float at = from;;) {
        const float next = NextBreak(at, to);
        if (!RenderSpan(at, next, false, includeFrom) || !IsActive() || GetSerial() != serial) return;
        if (next == to) return;
        includeFrom = false;
        at = next;
    }
}

bool Sequence::RenderSpan(float from, float to, bool jump, bool includeFrom) {
    const unsigned serial = GetSerial();
    auto interrupted = [&] { return !IsActive() || GetSerial() != serial; };

    if (to >= from) {
        for (std::size_t i = 0; i < m_Items.size(); ++i) {
            Item& item = m_Items[i];
            if (item.tween) {
                Tween& child = *item.tween;
                if (to < item.start || !child.TargetAlive()) continue;
                // A child that ended earlier is held at its full span: one at 1 lasting 2 s gets 2
                // when the playhead is at 5. The check below then skips it if it is already there.
                const float local = std::min(to - item.start, child.GetSpan());
                if (child.m_Life.started && child.m_TimeInParent == local) continue;
                child.GotoInParent(local, jump);
            } else if (!jump && item.start <= to && (item.start > from || (includeFrom && item.start == from))) {
                item.callback();
            }
            if (interrupted()) return false;
        }
        return true;
    }
    // Backwards, latest first, so that earlier tweens of a value have the last word.
    for (std::size_t i = m_Items.size(); i-- > 0;) {
        Item& item = m_Items[i];
        if (item.tween) {
            Tween& child = *item.tween;
            // A child that never started has nothing to take back.
            if (!child.m_Life.started || !child.TargetAlive()) continue;
            const float local = std::clamp(to - item.start, 0.0f, child.GetSpan());
            if (child.m_TimeInParent == local) continue;
            child.GotoInParent(local, jump);
        } else if (!jump && item.start >= to && item.start < from) {
            item.callback();
        }
        if (interrupted()) return false;
    }
    return true;
}

}  // namespace engine
