/*
 * Plays clips through the browser's Web Audio. The state lives on the page in Module.escapeAudio,
 * which the constructor sets up and the other calls read. Play registers a voice at once and
 * returns; its sound starts later, when the file has been decoded and the context is running. A
 * voice leaves the map when it ends, fails or is stopped, so being in the map is what counts as
 * playing.
 */
#include "engine/backends/web/WebAudioMixer.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/sound/AudioClip.h"

namespace engine {
namespace {

// The page's side. Voices are numbered by the mixer (doubles carry them exactly far past
// any count a game reaches); `voices` maps each to its state until it ends.
// NOTE: a comma outside parentheses splits an EM_JS body into macro arguments: no
// destructuring or array literals with commas below.
EM_JS(void, escape_audio_open, (), {
    if (Module.escapeAudio) return;
    const audio = { context: null, buffers: new Map(), voices: new Map() };
    Module.escapeAudio = audio;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
        audio.context = new Context();
    } catch (error) {
        // The context stays null, so play registers no voice and the other calls find an empty
        // map: the game runs in silence.
        return;
    }
    // Allowed to sound from the first gesture on; music waiting for it starts then.
    const resume = () => {
        if (audio.context.state !== 'running') audio.context.resume().catch(() => {});
    };
    for (const type of ['pointerdown', 'keydown', 'touchend']) window.addEventListener(type, resume, true);
    audio.context.onstatechange = () => {
        if (audio.context.state !== 'running') return;
        audio.voices.forEach((voice, id) => {
            if (!voice.source && voice.buffer) Module.escapeAudioStart(id, voice);
        });
    };
    Module.escapeAudioStart = (id, voice) => {
        const source = audio.context.createBufferSource();
        source.buffer = voice.buffer;
        source.loop = voice.loop;
        source.connect(voice.gain);
        source.onended = () => {
            if (audio.voices.get(id) === voice) audio.voices.delete(id);
        };
        voice.source = source;
        source.start();
    };
});

// The path is copied into a script string before the call returns, so the C++ pointer need not
// outlive it. The voice is in the map while its file decodes, which lets stop, volume and loop act
// on it; once stopped, the check in start keeps it silent.
EM_JS(void, escape_audio_play, (double id, const char* file, int loop, float volume), {
    const audio = Module.escapeAudio;
    if (!audio.context) return;
    const path = UTF8ToString(file);
    const voice = { loop: loop !== 0, gain: audio.context.createGain(), source: null, buffer: null };
    voice.gain.gain.value = volume;
    voice.gain.connect(audio.context.destination);
    audio.voices.set(id, voice);
    const start = (buffer) => {
        if (audio.voices.get(id) !== voice) return;
        voice.buffer = buffer;
        if (!buffer) {
            audio.voices.delete(id);
        } else if (audio.context.state === 'running') {
            Module.escapeAudioStart(id, voice);
        } else if (!voice.loop) {
            // A one-shot sound would come late if it waited for the first gesture, so it is
            // dropped; a looping voice stays and is started by onstatechange.
            audio.voices.delete(id);
        }
    };
    let decoded = audio.buffers.get(path);
    if (!decoded) {
        let bytes;
        try {
            bytes = FS.readFile(path);
        } catch (error) {
            bytes = null;
        }
        // The promise is cached rather than its result, so plays during decoding share one decode,
        // and null marks a file that failed. decodeAudioData takes its buffer over, hence the
        // copy.
        decoded = bytes ? audio.context.decodeAudioData(bytes.slice().buffer).catch(() => null) : Promise.resolve(null);
        audio.buffers.set(path, decoded);
    }
    decoded.then(start);
});

// The voice leaves the map before its source stops, so the onended that follows finds nothing to
// remove.
EM_JS(void, escape_audio_stop, (double id), {
    const audio = Module.escapeAudio;
    const voice = audio.voices.get(id);
    if (!voice) return;
    audio.voices.delete(id);
    if (voice.source) voice.source.stop();
    voice.gain.disconnect();
});

EM_JS(void, escape_audio_volume, (double id, float volume), {
    const voice = Module.escapeAudio.voices.get(id);
    if (voice) voice.gain.gain.value = volume;
});

// Changes a sounding source at once; otherwise voice.loop is read when the source is made.
EM_JS(void, escape_audio_loop, (double id, int loop), {
    const voice = Module.escapeAudio.voices.get(id);
    if (!voice) return;
    voice.loop = loop !== 0;
    if (voice.source) voice.source.loop = voice.loop;
});

EM_JS(int, escape_audio_playing, (double id), { return Module.escapeAudio.voices.has(id) ? 1 : 0; });

EM_JS(void, escape_audio_stop_all, (), {
    const audio = Module.escapeAudio;
    audio.voices.forEach((voice) => {
        if (voice.source) voice.source.stop();
        voice.gain.disconnect();
    });
    audio.voices.clear();
});

double Id(VoiceId voice) { return static_cast<double>(voice); }

}  // namespace

WebAudioMixer::WebAudioMixer() { escape_audio_open(); }

// The context and the decoded buffers stay on the page, where a later mixer finds them again.
WebAudioMixer::~WebAudioMixer() { escape_audio_stop_all(); }

// Hands out a number even when there is no context to play on; IsPlaying then answers false for
// it.
VoiceId WebAudioMixer::Play(const AudioClip& clip, bool loop, float volume) {
    const VoiceId voice = m_NextVoice++;
    escape_audio_play(Id(voice), clip.GetFile().c_str(), loop ? 1 : 0, std::clamp(volume, 0.0f, 1.0f));
    return voice;
}

void WebAudioMixer::Stop(VoiceId voice) {
    if (voice != 0) escape_audio_stop(Id(voice));
}

void WebAudioMixer::SetVolume(VoiceId voice, float volume) { escape_audio_volume(Id(voice), std::clamp(volume, 0.0f, 1.0f)); }

void WebAudioMixer::SetLoop(VoiceId voice, bool loop) { escape_audio_loop(Id(voice), loop ? 1 : 0); }

bool WebAudioMixer::IsPlaying(VoiceId voice) const { return voice != 0 && escape_audio_playing(Id(voice)) != 0; }

void WebAudioMixer::StopAll() { escape_audio_stop_all(); }

}  // namespace engine
