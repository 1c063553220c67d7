/*
 * Describes AudioSource to the type registry through its getters and setters, so values read from
 * content obey the same rules as calls from code, such as the volume clamp. The audio actions are
 * registered in the same call.
 */
#include "engine/sound/SoundTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "engine/sound/AudioActions.h"
#include "engine/sound/AudioSource.h"

namespace engine {

void RegisterSoundTypes() {
    TypeRegistry::Get()
        .Component<AudioSource>("AudioSource")
        .Custom(
            "clip",
            [](AudioSource& source, const Json& value, ReadContext& ctx) {
                Ref<AudioClip> clip;
                // A failed read leaves the source's clip as it was; a successful one goes through
                // SetClip, which stops the old clip's voice.
                if (FieldTraits<Ref<AudioClip>>::Read(clip, value, ctx)) source.SetClip(clip.Get());
            },
            [](const AudioSource& source, const WriteContext& ctx) {
                return FieldTraits<Ref<AudioClip>>::Write(Ref<AudioClip>(source.GetClip()), ctx);
            })
        .Property("loop", &AudioSource::GetLoop, &AudioSource::SetLoop)
        .Property("volume", &AudioSource::GetVolume, &AudioSource::SetVolume)
        .Property("playOnAwake", &AudioSource::GetPlayOnAwake, &AudioSource::SetPlayOnAwake)
        .Message("Play", &AudioSource::Play)
        .Message("Stop", &AudioSource::Stop);
    RegisterAudioActions();
}

}  // namespace engine
