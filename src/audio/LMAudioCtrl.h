#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/sound/AudioClip.h"

namespace Lumo {

// The sound component of a scene object whose state machine plays sounds: it plays sound
// ids (clips under the settings' audio root path) and clips through the audio manager,
// now or after a delay, remembers the looping sounds its object started, and stops them
// when it is disabled. Added on demand by the sound state actions.
//
// It does not own the sounds: the audio manager does; a looping clip started here and
// stopped elsewhere is forgotten here only by StopLoopSound, StopLoopSFX or disabling.
class LMAudioCtrl : public engine::Component {
public:
    using SoundMap = std::map<std::string, engine::Ref<engine::AudioClip>, std::less<>>;

    // Below this a delay plays at once.
    static constexpr float kNoDelay = 0.00001f;

    // The clip of sound id `audioID`: LMConfig's audio root path followed by the id.
    // nullptr (the resource lookup writes the diagnostic) when there is none.
    static engine::AudioClip* LoadSoundID(std::string_view audioID);

    void PlaySFX(std::string_view audioID);
    void PlayLoopSFX(std::string_view audioID);
    // Stops the looping sound recorded under `audioID`, which is a clip's name: a sound id
    // with a folder in it ("Room/Knock") is recorded under the clip's name ("Knock").
    void StopLoopSFX(std::string_view audioID);
    void PlaySound(engine::AudioClip* clip);
    void PlayLoopSound(engine::AudioClip* clip);
    void StopLoopSound(engine::AudioClip* clip);

    // Plays the sound id (or the clip) now when `delayTime` is at most kNoDelay, else
    // after `delayTime` seconds of game time, on this component (disabling it drops the
    // sounds still waiting). Returns the delay's routine, or an empty handle when it played
    // at once or there was nothing to play.
    engine::RoutineHandle PlaySFXFSMAction(std::string_view audioID, float delayTime, bool loop);
    engine::RoutineHandle PlaySoundFSMAction(engine::AudioClip* clip, float delayTime, bool loop);

    // The looping sounds this object started, by clip name.
    const SoundMap& GetSounds() const { return m_sounds; }

    // Stops the looping sounds it started and drops the delayed ones.
    void OnDisable() override;

    static void Register();

private:
    void playSound(engine::AudioClip* clip, bool loop);
    engine::Routine PlayLater(engine::Ref<engine::AudioClip> clip, float delayTime, bool loop);

    SoundMap m_sounds;
};

}  // namespace Lumo
