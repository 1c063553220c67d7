#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/NBEventArgs.h"

namespace Qiro {

// The game's music cut: on "E_CutBgMusic" (music, loop, next music) it plays the music at
// once and, when that clip's length has passed in game time, goes on with the next music,
// looping. Each cut waits on its own; when a wait ends it plays the next music of the
// latest cut. The waits run as routines on the game root given at creation, or on the
// director's root when there is none (or it has gone).
//
// It listens from creation to destruction; it plays through the audio manager and keeps
// no sound of its own.
class QAudioManager {
public:
    explicit QAudioManager(engine::Component* gameRoot = nullptr);
    ~QAudioManager();
    QAudioManager(const QAudioManager&) = delete;
    QAudioManager& operator=(const QAudioManager&) = delete;

    // The handler of "E_CutBgMusic"; arguments: music path (text), loop (bool), next music
    // path (text). Wrong arguments are a debug-log line and change nothing.
    void CutBgMusic(const Nimbo::NBEventArgs& args);

    // The last cut: the music cut in, whether it loops, the music to go on with.
    const std::string& GetStrName() const { return mStrName; }
    bool GetIsLoop() const { return mIsLoop; }
    const std::string& GetNextMusic() const { return mNextMusic; }

private:
    using Token = std::shared_ptr<QAudioManager*>;
    static engine::Routine PlayNextAfter(float seconds, std::weak_ptr<QAudioManager*> self);
    engine::RoutineHandle RunDelayed(engine::Routine routine);

    engine::Ref<engine::Component> mGameRoot;
    std::string mStrName;
    bool mIsLoop = false;
    std::string mNextMusic;
    // Lets a pending wait tell whether the manager still exists.
    Token m_Self;
};

}  // namespace Qiro
