/*
 * Tests the audio manager through its own calls and compares three views of the result: the linked
 * list of sounds, the audio sources on the root object and the voices in the mixer. Music has one
 * channel that is reused and stays outside the list. A sound is put at the head of the list, a
 * loop is also recorded under a name so that it can be stopped, and a sweep in each frame unlinks
 * what has finished or been stopped. Stopping therefore silences a loop at once, but the list and
 * the sources shrink after a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFixture.h"
#include "audio/NBAudioManager.h"
#include "audio/NBBaseAudio.h"
#include "engine/core/Resources.h"
#include "engine/sound/AudioClip.h"
#include "framework/NBDirector.h"

using audio_test::AudioGame;
using Names = std::vector<std::string>;
using Nimbo::NBAudioManager;
using Nimbo::NBBaseAudio;

namespace {

engine::AudioClip* Load(const char* path) { return engine::Resources::Load<engine::AudioClip>(path); }

// The names of the sounds in the manager's list, head first, checking the back links.
Names SoundList(const NBAudioManager& audio) {
    Names names;
    const NBBaseAudio* previous = nullptr;
    // The previous pointer starts as null, so the head must have no back link, and each later node
    // must point at the one before it; a sweep that unlinks a node without repairing both sides
    // fails here.
    for (const NBBaseAudio* sound = audio.GetSoundList(); sound; sound = sound->Next) {
        EXPECT_EQ(sound->Prev, previous) << "back link of " << sound->Name();
        names.push_back(sound->Name());
        previous = sound;
    }
    return names;
}

TEST(NBAudioManagerTest, TheDirectorCreatesItOnItsRootAndTheLaunchStartsTheLoopingMusic) {
    AudioGame game;
    NBAudioManager& audio = game.Audio();
    engine::GameObject* root = game.Harness().Find(Nimbo::NBDirector::kRootName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(audio.AudioRoot(), root);
    EXPECT_EQ(audio.GetMusicVolume(), 100);
    EXPECT_EQ(audio.GetSoundVolume(), 100);
    EXPECT_EQ(audio.GetNowBgMusicName(), "BG1");
    EXPECT_FLOAT_EQ(audio.GetMusicLength(), 4.0f);
    const auto* music = AudioGame::Voice("BG1");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    EXPECT_EQ(audio.GetMusic()->GetAudioSource()->GetGameObject().GetName(), "NBDirectorGo");
    EXPECT_EQ(audio.GetSoundList(), nullptr) << "the music is not in the list of sounds";
    // Ten seconds outlast the 4 s of BG1 more than twice, so the music is heard here only because
    // it loops.
    game.Harness().StepSeconds(10);
    EXPECT_EQ(AudioGame::Playing(), Names{"BG1"}) << "the sweep never touches the music";
}

TEST(NBAudioManagerTest, TheSameMusicIsNotRestartedAndAnotherReusesTheChannel) {
    AudioGame game;
    NBAudioManager& audio = game.Audio();
    const engine::AudioSource* channel = audio.GetMusic()->GetAudioSource();
    // The voice id tells a piece that went on playing from one that was started again; the clip
    // name is the same in both cases.
    const engine::VoiceId first = AudioGame::Voice("BG1")->id;
    game.Harness().StepSeconds(1);
    // Asking for the file already on the channel changes nothing, not even the loop flag, and
    // neither does an empty name.
    audio.PlayMusic("BG1", false);
    audio.PlayMusic("", true);
    EXPECT_EQ(AudioGame::Voice("BG1")->id, first) << "same file: keeps playing";
    EXPECT_TRUE(AudioGame::Voice("BG1")->loop);
    EXPECT_EQ(AudioGame::Mixer().GetStartedCount(), 1u);

    // Volumes are whole numbers with 100 as full and reach the voice as a fraction, so 50 becomes
    // 0.5, which also holds for music started later.
    audio.SetMusicVolume(50);
    audio.PlayMusic("Audio/Short", false);
    EXPECT_EQ(AudioGame::Playing(), Names{"Short"});
    EXPECT_EQ(audio.GetMusic()->GetAudioSource(), channel) << "one music channel, re-initialised";
    EXPECT_EQ(audio.GetMusic()->File(), "Audio/Short");
    EXPECT_FALSE(AudioGame::Voice("Short")->loop);
    EXPECT_FLOAT_EQ(AudioGame::Voice("Short")->volume, 0.5f);
    EXPECT_EQ(audio.GetNowBgMusicName(), "Short");
    EXPECT_FLOAT_EQ(audio.GetMusicLength(), 2.0f);

    game.Harness().StepSeconds(2);
    EXPECT_TRUE(AudioGame::Playing().empty()) << "music played once ends";
    EXPECT_EQ(audio.GetNowBgMusicName(), "Short") << "an ended piece stays on the channel";
    // The comparison is with the file on the channel now, Audio/Short, so BG1 counts as new music.
    audio.PlayMusic("BG1", true);
    EXPECT_EQ(AudioGame::Playing(), Names{"BG1"});
    EXPECT_NE(AudioGame::Voice("BG1")->id, first) << "back to the first music: started over";
}

TEST(NBAudioManagerTest, WithoutMusicOrClipTheLengthIsZeroAndTheNameEmpty) {
    AudioGame game({}, "");
    NBAudioManager& audio = game.Audio();
    EXPECT_EQ(audio.GetMusic(), nullptr) << "an empty music name starts nothing";
    EXPECT_FLOAT_EQ(audio.GetMusicLength(), 0.0f);
    EXPECT_EQ(audio.GetNowBgMusicName(), "");

    game.Harness().Logs().Expect("nothing found at 'Audio/Missing'");
    // The channel is created and keeps the requested file even though no clip is found; length and
    // name come from the clip and so stay 0 and empty.
    audio.PlayMusic("Audio/Missing", true);
    ASSERT_NE(audio.GetMusic(), nullptr);
    EXPECT_EQ(audio.GetMusic()->File(), "Audio/Missing");
    EXPECT_FLOAT_EQ(audio.GetMusicLength(), 0.0f);
    EXPECT_EQ(audio.GetNowBgMusicName(), "");
    EXPECT_TRUE(AudioGame::Playing().empty());
}

TEST(NBAudioManagerTest, AFirstMusicPlayedOnceIsNotLooped) {
    // With no launch music, PlayMusic creates the channel here instead of reusing it, which is a
    // separate case for the loop flag.
    AudioGame game({}, "");
    game.Audio().PlayMusic("Audio/Short", false);
    ASSERT_NE(AudioGame::Voice("Short"), nullptr);
    EXPECT_FALSE(AudioGame::Voice("Short")->loop);
}

TEST(NBAudioManagerTest, AOneShotAtSoundVolumeZeroIsNotCreatedALoopIsAndBecomesAudible) {
    AudioGame game;
    NBAudioManager& audio = game.Audio();
    // The music's source is on the same root, so the test compares with this count rather than
    // with zero.
    const std::size_t sources = game.SourceCount();
    audio.SetSoundVolume(0);
    audio.PlaySound("Audio/Knock", false);
    audio.PlaySound(Load("Audio/Knock"), false);
    EXPECT_EQ(audio.GetSoundList(), nullptr);
    EXPECT_EQ(game.SourceCount(), sources) << "no audio source for a silent one-shot";
    EXPECT_EQ(AudioGame::Voice("Knock"), nullptr);

    // A loop is created even when silent because it may outlive the mute: raising the volume to 60
    // reaches the running voice as 0.6.
    audio.PlaySound("Audio/Hum", true);
    ASSERT_NE(AudioGame::Voice("Hum"), nullptr);
    EXPECT_FLOAT_EQ(AudioGame::Voice("Hum")->volume, 0.0f);
    audio.SetSoundVolume(60);
    EXPECT_FLOAT_EQ(AudioGame::Voice("Hum")->volume, 0.6f);
    EXPECT_FLOAT_EQ(AudioGame::Voice("BG1")->volume, 1.0f) << "the sound volume leaves the music alone";
}

TEST(NBAudioManagerTest, ALoopingSoundPlayedTwiceIsOneInstanceThatOneStopEnds) {
    AudioGame game;
    NBAudioManager& audio = game.Audio();
    const std::size_t sources = game.SourceCount();
    // Two calls by path and one by clip end up under the same name, Hum, so they share one list
    // entry and one source.
    audio.PlaySound("Audio/Hum", true);
    audio.PlaySound("Audio/Hum", true);
    audio.PlaySound(Load("Audio/Hum"), true);
    EXPECT_EQ(SoundList(audio), Names{"Hum"});
    EXPECT_EQ(audio.GetLoopingSoundCount(), 1u);
    EXPECT_EQ(game.SourceCount(), sources + 1);
    game.Harness().StepSeconds(3);
    ASSERT_NE(AudioGame::Voice("Hum"), nullptr) << "loops past its length";

    audio.StopSound("Audio/Hum");
    EXPECT_EQ(AudioGame::Voice("Hum"), nullptr);
    EXPECT_EQ(audio.FindLoopingSound("Hum"), nullptr);
    // The stopped sound is still the head here, only marked; the step below runs the sweep that
    // unlinks it and destroys its source.
    EXPECT_TRUE(audio.GetSoundList()->IsDelete());
    game.Harness().Step();
    EXPECT_EQ(audio.GetSoundList(), nullptr) << "the sweep unlinks it";
    EXPECT_EQ(game.SourceCount(), sources) << "and destroys its source";
    audio.StopSound("Audio/Hum");  // not recorded any more: nothing

    audio.PlaySound("Audio/Hum", true);
    EXPECT_NE(AudioGame::Voice("Hum"), nullptr) << "a stopped loop can start again";
}

TEST(NBAudioManagerTest, StoppingByPathOrClipStopsTheLoopRecordedUnderTheName) {
    // Each case starts a Hum loop by path or clip and stops it by path or clip. The name is what
    // follows the last slash: Other/Hum gives Hum and matches, Audio/Hum.wav gives Hum.wav and
    // does not, since the extension is kept.
    struct Case {
        const char* label;
        bool startByPath;
        const char* start;
        bool stopByPath;
        const char* stop;
        bool stops;
    };
    const Case cases[] = {
        {"same path", true, "Audio/Hum", true, "Audio/Hum", true},
        {"other folder, same name", true, "Audio/Hum", true, "Other/Hum", true},
        {"bare name", true, "Audio/Hum", true, "Hum", true},
        {"started by clip, stopped by path", false, "Audio/Hum", true, "Somewhere/Hum", true},
        {"started by path, stopped by clip", true, "Audio/Hum", false, "Other/Hum", true},
        {"another name", true, "Audio/Hum", true, "Audio/Wind", false},
        {"name with the extension", true, "Audio/Hum", true, "Audio/Hum.wav", false},
    };
    AudioGame game;
    NBAudioManager& audio = game.Audio();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.startByPath) {
            audio.PlaySound(c.start, true);
        } else {
            audio.PlaySound(Load(c.start), true);
        }
        ASSERT_NE(AudioGame::Voice("Hum"), nullptr);
        if (c.stopByPath) {
            audio.StopSound(std::string(c.stop));
        } else {
            audio.StopSound(Load(c.stop));
        }
        EXPECT_EQ(AudioGame::Voice("Hum") == nullptr, c.stops);
        // Ends the loop in the cases that were meant not to stop it, so the next case starts with
        // an empty list.
        audio.StopAllSound();
        game.Harness().Step();
        EXPECT_EQ(audio.GetSoundList(), nullptr);
    }
}

TEST(NBAudioManagerTest, OneShotsCannotBeStoppedAndEndOnTheirOwn) {
    AudioGame game;
    NBAudioManager& audio = game.Audio();
    audio.PlaySound("Audio/Knock", false);
    audio.PlaySound("Audio/Knock", false);
    EXPECT_EQ(SoundList(audio), (Names{"Knock", "Knock"})) << "one-shots are not kept by name";
    audio.StopSound("Audio/Knock");
    audio.StopAllSound();
    game.Harness().Step();
    EXPECT_EQ(SoundList(audio), (Names{"Knock", "Knock"}));
    // With the step above this makes 0.125 + 0.375 = 0.5 s, the exact length of Knock.
    game.Harness().StepSeconds(0.5f - AudioGame::kFrame);
    EXPECT_EQ(audio.GetSoundList(), nullptr) << "0.5 s clips end after 0.5 s";
}

TEST(NBAudioManagerTest, MutingSilencesTheRunningLoopAndTheMusicAndUnmutingPlaysThemAt60) {
    AudioGame game;
    NBAudioManager& audio = game.Audio();
    // One loop and one one-shot run side by side, because a volume change reaches the first but
    // not the second.
    audio.PlaySound("Audio/Hum", true);
    audio.PlaySound("Audio/Knock", false);
    audio.SetMusicVolume(0);
    audio.SetSoundVolume(0);
    EXPECT_FLOAT_EQ(AudioGame::Voice("Hum")->volume, 0.0f);
    EXPECT_FLOAT_EQ(AudioGame::Voice("BG1")->volume, 0.0f);
    EXPECT_FLOAT_EQ(AudioGame::Voice("Knock")->volume, 1.0f) << "a one-shot keeps the volume it started with";
    audio.SetMusicVolume(60);
    audio.SetSoundVolume(60);
    EXPECT_EQ(audio.GetMusicVolume(), 60);
    EXPECT_EQ(audio.GetSoundVolume(), 60);
    EXPECT_FLOAT_EQ(AudioGame::Voice("Hum")->volume, 0.6f);
    EXPECT_FLOAT_EQ(AudioGame::Voice("BG1")->volume, 0.6f);
    audio.PlaySound("Audio/Wind", true);
    EXPECT_FLOAT_EQ(AudioGame::Voice("Wind")->volume, 0.6f) << "new sounds start at the sound volume";
    audio.PlayMusic("Audio/BG2", true);
    EXPECT_FLOAT_EQ(AudioGame::Voice("BG2")->volume, 0.6f) << "new music starts at the music volume";
}

TEST(NBAudioManagerTest, TheSweepUnlinksFinishedSoundsAnywhereInTheList) {
    AudioGame game;
    NBAudioManager& audio = game.Audio();
    audio.PlaySound("Audio/Hum", true);
    audio.PlaySound("Audio/Knock", false);
    audio.PlaySound("Audio/Wind", true);
    audio.PlaySound("Audio/Short", false);
    audio.PlaySound("Audio/Room/Drip", false);
    EXPECT_EQ(SoundList(audio), (Names{"Drip", "Short", "Wind", "Knock", "Hum"})) << "newest first";
    audio.StopSound("Wind");
    game.Harness().Step();
    EXPECT_EQ(SoundList(audio), (Names{"Drip", "Short", "Knock", "Hum"})) << "a stopped loop in the middle";
    // Together with the step before, 0.5 s have passed: Drip at the head and Knock in the middle
    // end in the same sweep, while Short still has 1.5 s to go.
    game.Harness().StepSeconds(0.5f - AudioGame::kFrame);
    EXPECT_EQ(SoundList(audio), (Names{"Short", "Hum"})) << "the head and a middle one ended";
    audio.StopSound("Hum");
    game.Harness().Step();
    EXPECT_EQ(SoundList(audio), Names{"Short"}) << "the tail";
    game.Harness().StepSeconds(2);
    EXPECT_EQ(audio.GetSoundList(), nullptr);
    EXPECT_EQ(game.SourceCount(), 1u) << "only the music's source is left";
    EXPECT_EQ(AudioGame::Playing(), Names{"BG1"});
}

TEST(NBAudioManagerTest, StopAllSoundStopsEveryLoopAndLeavesOneShotsAndMusic) {
    AudioGame game;
    NBAudioManager& audio = game.Audio();
    audio.PlaySound("Audio/Hum", true);
    audio.PlaySound("Audio/Wind", true);
    audio.PlaySound("Audio/Short", false);
    audio.StopAllSound();
    EXPECT_EQ(audio.GetLoopingSoundCount(), 0u);
    game.Harness().Step();
    EXPECT_EQ(SoundList(audio), Names{"Short"});
    EXPECT_EQ(AudioGame::Playing(), (Names{"BG1", "Short"}));
}

TEST(NBAudioManagerTest, ASoundWithoutClipIsSweptAndALoopWhoseSourceWentAwayCanStartAgain) {
    AudioGame game;
    NBAudioManager& audio = game.Audio();
    game.Harness().Logs().Expect("nothing found at 'Audio/Gone'");
    audio.PlaySound("Audio/Gone", true);
    ASSERT_NE(audio.FindLoopingSound("Gone"), nullptr);
    // The record uses the name from the path, while Name() comes from the clip, which is missing
    // here.
    EXPECT_EQ(audio.FindLoopingSound("Gone")->Name(), "");
    game.Harness().Step();
    EXPECT_EQ(audio.GetSoundList(), nullptr) << "a sound that plays nothing is finished";
    EXPECT_EQ(audio.FindLoopingSound("Gone"), nullptr);

    audio.PlaySound("Audio/Hum", true);
    engine::AudioSource* source = audio.FindLoopingSound("Hum")->GetAudioSource();
    ASSERT_NE(source, nullptr);
    // The source is destroyed behind the manager's back; the sweep must take the sound as finished
    // and drop its name too, or the later PlaySound would find the old loop and start nothing.
    engine::Object::Destroy(source);
    game.Harness().Step();
    EXPECT_EQ(audio.GetSoundList(), nullptr);
    EXPECT_EQ(audio.FindLoopingSound("Hum"), nullptr);
    audio.PlaySound("Audio/Hum", true);
    EXPECT_NE(AudioGame::Voice("Hum"), nullptr);
}

TEST(NBAudioManagerTest, ASoundsSourceHandleIsEmptyOnceTheSourceIsDestroyed) {
    AudioGame game;
    NBAudioManager& audio = game.Audio();
    audio.PlaySound("Audio/Hum", true);
    const NBBaseAudio* hum = audio.FindLoopingSound("Hum");
    engine::Object::Destroy(hum->GetAudioSource());
    game.Harness().Step();
    EXPECT_EQ(audio.GetSoundList(), nullptr) << "a source being destroyed has finished";
    audio.PlayMusic("BG1", true);
    const NBBaseAudio* music = audio.GetMusic();
    engine::Object::Destroy(music->GetAudioSource());
    game.Harness().Step();
    // The music object outlives its source, as the sweep does not remove it, so its handle has to
    // turn null instead of dangling; length and name then read as without a clip.
    EXPECT_EQ(music->GetAudioSource(), nullptr);
    EXPECT_FLOAT_EQ(audio.GetMusicLength(), 0.0f);
    EXPECT_EQ(audio.GetNowBgMusicName(), "");
}

TEST(NBAudioManagerTest, ASecondCreationIsADiagnosticAndKeepsTheManager) {
    AudioGame game;
    NBAudioManager* first = NBAudioManager::SP();
    game.Harness().Logs().Expect("the audio manager exists already");
    engine::GameObject& other = engine::GameObject::Create("Other");
    // The call hands back the existing manager, and its root stays the director's object, not
    // Other.
    EXPECT_EQ(&NBAudioManager::Create(other), first);
    EXPECT_EQ(first->AudioRoot(), game.Harness().Find(Nimbo::NBDirector::kRootName));
}

}  // namespace
