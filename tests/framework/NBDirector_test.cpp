/*
 * Boots the framework on small fixture content and checks what NBDirector does from start-up to
 * teardown. Apart from the screen-fit and callback-list tests, each test builds a Harness from
 * FrameworkOptions, which installs the framework; Step then advances frames, and the backend
 * supplies keys, focus, pause and quit. Start-up reads the engine configuration, creates the
 * services, runs the launch class and sets up the scene's camera. The director, the services, the
 * hooks and the callback lists are global state, so hooks are set before the Harness is built or
 * in its install function, and a second Harness follows the end of the first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "framework/BagItemVo.h"
#include "framework/FrameworkInstall.h"
#include "framework/LMConfig.h"
#include "framework/Launch.h"
#include "framework/LevelVo.h"
#include "framework/NBDirector.h"
#include "framework/NBEventManager.h"
#include "framework/NBExecuteMgr.h"
#include "framework/NBSchedule.h"
#include "framework/UIConfig.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "support/framework/EventRecorder.h"

namespace fs = std::filesystem;
using Nimbo::NBDirector;
using Lines = std::vector<std::string>;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// The install function runs while the harness boots. By default that happens in the Harness
// constructor, so a test that must prepare something first sets boot to false and calls Boot
// itself.
HarnessOptions FrameworkOptions(const fs::path& content) {
    HarnessOptions options;
    options.content = content;
    options.install = [](engine::Engine& engine) { Nimbo::InstallFramework(engine); };
    return options;
}

// The framework fixture copied to a temporary folder, so that a test can change a file.
class FixtureCopy {
public:
    // The folder member is initialized before this body runs, so the copy has a destination.
    // Declare a FixtureCopy before the Harness that reads it: locals are destroyed in reverse
    // order, and the folder then outlasts the run.
    FixtureCopy() { fs::copy(testing_support::FixtureContent("framework-basic"), m_Folder.Path(), fs::copy_options::recursive); }
    const fs::path& Path() const { return m_Folder.Path(); }
    void Write(const fs::path& file, std::string_view text) const { m_Folder.Write(file, text); }
    void Remove(const fs::path& file) const { fs::remove(m_Folder.Path() / file); }

private:
    testing_support::TempFolder m_Folder{"escape-framework"};
};

// Sets hooks for a test and restores the previous ones afterwards.
class HookScope {
public:
    // Copies both hook sets before the test changes them, so it has to be the first thing a test
    // declares. The hooks capture the test's locals by reference; left in place, they could be
    // called after those locals are gone.
    HookScope() : m_Director(NBDirector::Hooks()), m_Launch(Qiro::Launch::Hooks()) {}
    ~HookScope() {
        NBDirector::Hooks() = m_Director;
        Qiro::Launch::Hooks() = m_Launch;
    }

private:
    Nimbo::NBDirectorHooks m_Director;
    Qiro::LaunchHooks m_Launch;
};

// Adds no behaviour. It gives SetInputModule a real component to hold, so the start-up test can
// check that NBInputModule is set.
class InputModuleStandIn : public engine::Component {};

TEST(NBDirectorTest, StartUpRunsEveryStepInOrderAndLaunches) {
    HookScope scope;
    // Each hook adds a line that also tells whether its prerequisite was met, such as "audio too
    // early". The single comparison below therefore checks the order of the steps and the state
    // each one found.
    Lines steps;
    auto& hooks = NBDirector::Hooks();
    hooks.addInputModule = [&](NBDirector& director, engine::GameObject& go) {
        steps.push_back("input module on " + go.GetName());
        director.SetInputModule(&go.AddComponent<InputModuleStandIn>());
    };
    hooks.createAudioManager = [&](NBDirector&, engine::GameObject&) {
        // HasInstance asks without creating the service. Reaching for the instance itself could
        // bring it into being and hide a wrong order.
        steps.push_back(Nimbo::NBEventManager::HasInstance() && Nimbo::NBSchedule::HasInstance() ? "audio after bus and schedule"
                                                                                                 : "audio too early");
    };
    hooks.createUICanvas = [&](NBDirector& director) {
        steps.push_back(director.CameraSize() > 0 ? "canvas after the screen fit" : "canvas too early");
    };
    hooks.prepareMainCamera = [&](NBDirector&, engine::GameObject& camera) { steps.push_back("raycaster on " + camera.GetName()); };
    hooks.setCanvasCamera = [&](NBDirector&, engine::Camera& camera) {
        steps.push_back("canvas camera " + camera.GetGameObject().GetName());
    };
    auto& launch = Qiro::Launch::Hooks();
    launch.registerPanels = [&] { steps.push_back(Qiro::UIConfig::GetUIMaps().size() == 11 ? "panels with the UI table" : "panels without it"); };
    launch.initSdk = [&](const std::string& key) { steps.push_back(key == "HorvenDuskMantle0" ? "sdk with the launch key" : "sdk"); };
    launch.initLevelManager = [&] { steps.push_back("level manager"); };
    launch.initDragManager = [&] { steps.push_back("drag manager"); };
    // The one schedule entry at this point is the one that runs the execution tags, so a count of
    // 1 shows that they were set up before the dialog manager.
    launch.initDialogManager = [&] { steps.push_back(Nimbo::NBSchedule::SP().GetCount() == 1 ? "dialog after the tags" : "dialog"); };
    launch.loadItemAtlas = [&](std::string_view atlas) { steps.push_back("atlas " + std::string(atlas)); };
    launch.initChannel = [&](std::string_view table) {
        // Level 1 is found once the tables are loaded, so this line records whether the channel
        // set-up can already rely on them.
        steps.push_back(Qiro::LevelVoCfgMgr::SP().Has(1) ? "channel " + std::string(table) + " after the tables" : "channel");
    };
    launch.playBackgroundMusic = [&](const std::string& music, bool loop) { steps.push_back("music " + music + (loop ? " looping" : "")); };
    launch.addGameRoot = [&](engine::GameObject& go) { steps.push_back("game root on " + go.GetName()); };

    // Built after all hooks are in place, because the constructor runs the whole start-up.
    Harness harness(FrameworkOptions(testing_support::FixtureContent("framework-basic")));
    // The last two entries belong to the camera set-up of the first scene. They come after the
    // game root, so the launch is complete before the main camera is prepared.
    EXPECT_EQ(steps, (Lines{"input module on NBDirectorGo", "audio after bus and schedule", "canvas after the screen fit",
                            "panels with the UI table", "sdk with the launch key", "level manager", "drag manager",
                            "dialog after the tags", "atlas SpriteAtlas/ItemAtlas", "channel Configs/ChannelPlatformCfg after the tables",
                            "music BG2 looping", "game root on NBDirectorGo", "raycaster on Main Camera", "canvas camera Main Camera"}));

    NBDirector* director = NBDirector::SP();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->GetState(), NBDirector::State::Launched);
    ASSERT_NE(director->Root(), nullptr);
    // The director's root lives in the persistent scene, which is why it is not lost when another
    // scene is loaded.
    EXPECT_EQ(&director->Root()->GetGameObject().GetScene(), &engine::SceneManager::GetPersistentScene());
    EXPECT_NE(director->NBInputModule(), nullptr);
    EXPECT_FALSE(engine::Input::GetMultiTouchEnabled());
    EXPECT_EQ(Qiro::BagItemVoCfgMgr::SP().ItemTable().size(), 3u);
    EXPECT_EQ(director->CurScene()->GetName(), "First");
}

// No HookScope is used here. The counts stay at 1 because the framework drops the hooks between
// runs, not because the test restores them.
TEST(NBDirectorTest, HooksInstalledForOneRunAreGoneInTheNext) {
    int canvases = 0;
    int levelManagers = 0;
    HarnessOptions withHooks = FrameworkOptions(testing_support::FixtureContent("framework-basic"));
    withHooks.install = [&](engine::Engine& engine) {
        Nimbo::InstallFramework(engine);
        // Set after InstallFramework and still in time: start-up, which calls these hooks, comes
        // later in the boot.
        NBDirector::Hooks().createUICanvas = [&](NBDirector&) { ++canvases; };
        Qiro::Launch::Hooks().initLevelManager = [&] { ++levelManagers; };
    };
    { Harness first(withHooks); }
    EXPECT_EQ(canvases, 1);
    EXPECT_EQ(levelManagers, 1);
    { Harness second(FrameworkOptions(testing_support::FixtureContent("framework-basic"))); }
    EXPECT_EQ(canvases, 1) << "a run without the UI makes no UI canvas";
    EXPECT_EQ(levelManagers, 1);
}

TEST(NBDirectorTest, WithoutHooksStartUpStillLoadsTablesAndExecutionTags) {
    // With no hook set, start-up passes over the optional parts and still reaches Launched.
    Harness harness(FrameworkOptions(testing_support::FixtureContent("framework-basic")));
    ASSERT_NE(NBDirector::SP(), nullptr);
    EXPECT_EQ(NBDirector::SP()->GetState(), NBDirector::State::Launched);
    EXPECT_TRUE(Qiro::LevelVoCfgMgr::SP().Has(2));
    EXPECT_EQ(Qiro::LevelVoCfgMgr::SP().LevelVoLists.size(), 2u);
    EXPECT_EQ(Qiro::UIConfig::GetNBUIVo(2)->Url, "BagPanel");
    EXPECT_TRUE(Qiro::UIConfig::GetNBUIVo(2)->IsLink);
    EXPECT_TRUE(Nimbo::NBExecuteMgr::HasInstance());
    EXPECT_EQ(Nimbo::NBSchedule::SP().GetCount(), 1u) << "the execution tags run as a schedule entry";
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST(NBDirectorTest, AMissingEngineConfigurationStopsStartUpBeforeAnyService) {
    FixtureCopy content;
    content.Remove("NBEngineConfig.json");
    HarnessOptions options = FrameworkOptions(content.Path());
    // Boot is held back so that the log expectations are registered before start-up writes the
    // messages.
    options.boot = false;
    Harness harness(options);
    harness.Logs().Expect("nothing found at 'NBEngineConfig'");
    harness.Logs().Expect(NBDirector::kNoEngineConfig);
    harness.Boot();
    EXPECT_EQ(harness.Logs().Count("Resources文件夹下没有引擎配置文件!"), 1);
    ASSERT_NE(NBDirector::SP(), nullptr);
    // The state tells how far start-up came. Created means that it stopped at the configuration,
    // Configured that the services exist but no launch class ran, and Launched that it finished.
    EXPECT_EQ(NBDirector::SP()->GetState(), NBDirector::State::Created);
    EXPECT_FALSE(Nimbo::NBEventManager::HasInstance());
    EXPECT_FALSE(Nimbo::NBSchedule::HasInstance());
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // Frames still run after the failed start-up, so the director's pump has to cope with missing
    // services without creating them.
    harness.Step(2);
    EXPECT_FALSE(Nimbo::NBEventManager::HasInstance()) << "the pump does not create the services either";
}

TEST(NBDirectorTest, AnUnknownLaunchClassStopsStartUpAfterTheServices) {
    FixtureCopy content;
    content.Write("NBEngineConfig.json", R"({"type": "NBEngineConfig", "m_AssemblyName": "framework", "m_LaunchClassName": "Qiro.Missing"})");
    HarnessOptions options = FrameworkOptions(content.Path());
    options.boot = false;
    Harness harness(options);
    harness.Logs().Expect(NBDirector::kNoLaunchClass);
    harness.Boot();
    EXPECT_EQ(harness.Logs().Count("你没有设置游戏启动类!"), 1);
    // The log names the class that was not found, so a misspelt setting can be recognized.
    EXPECT_EQ(harness.Logs().Count("Qiro.Missing"), 1);
    EXPECT_EQ(NBDirector::SP()->GetState(), NBDirector::State::Configured);
    EXPECT_TRUE(Nimbo::NBEventManager::HasInstance());
    EXPECT_TRUE(Nimbo::NBSchedule::HasInstance());
    // Launch is what loads the tables, so the absence of level 1 shows that it did not start.
    EXPECT_FALSE(Qiro::LevelVoCfgMgr::SP().Has(1)) << "Launch did not run";
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST(NBDirectorTest, TheLaunchClassMustBeInTheNamedAssembly) {
    FixtureCopy content;
    // The class name is right and the assembly is wrong. Both have to match, or start-up stops in
    // Configured as it does for an unknown class.
    content.Write("NBEngineConfig.json", R"({"type": "NBEngineConfig", "m_AssemblyName": "other", "m_LaunchClassName": "Qiro.Launch"})");
    HarnessOptions options = FrameworkOptions(content.Path());
    options.boot = false;
    Harness harness(options);
    harness.Logs().Expect(NBDirector::kNoLaunchClass);
    harness.Boot();
    EXPECT_EQ(NBDirector::SP()->GetState(), NBDirector::State::Configured);
}

TEST(NBDirectorTest, ScreenAdaptationCases) {
    struct Case {
        const char* what;
        int width, height;
        Nimbo::ScreenAdaptationEnum mode;
        float match, scale, cameraSize;
    };
    using Nimbo::ScreenAdaptationEnum;
    // A match of 0 fits the width and 1 the height of the 640 by 1136 reference. Fixing the height
    // changes to the width when the screen is taller than the reference: 2340/1080 is 2.167
    // against 1136/640, which is 1.775. 1917/1080 is exactly 1.775, and that tie stays with the
    // height. Fixing the width changes to the height when 640 times width/height exceeds 1136, and
    // its tie stays with the width.
    const Case cases[] = {
        {"tall phone, fix height: the width is matched", 1080, 2340, ScreenAdaptationEnum::FixHeight, 0, 640.0f / 1080, 2340.0f / 1080 * 3.2f},
        {"reference aspect, fix height: the height", 1080, 1917, ScreenAdaptationEnum::FixHeight, 1, 1136.0f / 1917, 5.68f},
        {"reference aspect exactly, fix width: the width", 640, 1136, ScreenAdaptationEnum::FixWidth, 0, 1, 5.68f},
        {"wide phone, fix height: the height", 1080, 1620, ScreenAdaptationEnum::FixHeight, 1, 1136.0f / 1620, 5.68f},
        {"any portrait screen, fix width: the width", 1080, 1620, ScreenAdaptationEnum::FixWidth, 0, 640.0f / 1080, 1.5f * 3.2f},
        {"16:9 landscape, fix width: the height (1137.8 > 1136)", 1920, 1080, ScreenAdaptationEnum::FixWidth, 1, 1136.0f / 1080, 5.68f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fit = Nimbo::ScreenAdaptation::Compute(c.width, c.height, {640, 1136}, c.mode);
        // The match is exactly 0 or 1 and can be compared directly. The other two values come from
        // divisions and need a tolerance.
        EXPECT_EQ(fit.matchWidthOrHeight, c.match);
        EXPECT_NEAR(fit.uiScale, c.scale, 1e-5f);
        // With the height matched, the camera size is 1136/200 = 5.68. With the width matched, it
        // is height/width times 640/200 = 3.2, which keeps half the visible width at 3.2 on
        // screens of different heights.
        EXPECT_NEAR(fit.cameraSize, c.cameraSize, 1e-4f);
    }
    const auto example = Nimbo::ScreenAdaptation::Compute(1080, 2340, {640, 1136}, ScreenAdaptationEnum::FixHeight);
    // The first case again, with plain numbers in place of expressions: 640/1080 = 0.5926 and
    // 2340/1080 * 3.2 = 6.933.
    EXPECT_NEAR(example.uiScale, 0.5926f, 1e-4f);
    EXPECT_NEAR(example.cameraSize, 6.933f, 1e-3f);
}

TEST(NBDirectorTest, EveryActivatedSceneGetsItsMainCameraSetUp) {
    HarnessOptions options = FrameworkOptions(testing_support::FixtureContent("framework-basic"));
    // This is the tall screen of the fit test, so the width is matched and the expected scale and
    // camera size are the ones worked out there.
    options.width = 1080;
    options.height = 2340;
    Harness harness(options);
    NBDirector& director = *NBDirector::SP();
    EXPECT_EQ(director.MatchWidthOrHeight(), 0);
    EXPECT_NEAR(director.UIScale(), 0.5926f, 1e-4f);
    engine::Camera* first = director.MainCamera();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsOrthographic());
    EXPECT_NEAR(first->GetOrthographicSize(), 6.933f, 1e-3f);
    EXPECT_FLOAT_EQ(first->GetFarClipPlane(), 1010);
    EXPECT_EQ(first->GetTransform().GetPosition(), engine::Vector3(1, 2, -10));

    // The scene load destroys the camera and leaves the plain pointer dangling. The Ref can still
    // be tested afterwards and turns false.
    const engine::Ref<engine::Camera> firstRef(first);
    ASSERT_TRUE(director.LoadScene("Second"));
    // LoadScene accepts the request, and the new scene becomes active during the next frame.
    // Before this step the director still has the first scene's camera.
    harness.Step();
    EXPECT_FALSE(firstRef) << "the first scene's camera is gone with its scene";
    ASSERT_NE(director.MainCamera(), nullptr);
    EXPECT_EQ(director.MainCamera()->GetGameObject().GetName(), "Second Camera");
    EXPECT_EQ(director.MainCamera()->GetTransform().GetPosition(), engine::Vector3(4, 0, -10));
    EXPECT_EQ(director.CurScene()->GetName(), "Second");
}

TEST(NBDirectorTest, TheRaycasterHookRunsOnlyWithTheEngineEventSystem) {
    HookScope scope;
    int prepared = 0;
    NBDirector::Hooks().prepareMainCamera = [&](NBDirector&, engine::GameObject&) { ++prepared; };
    FixtureCopy content;
    content.Write("NBEngineConfig.json", R"({"type": "NBEngineConfig", "m_EngineEventSystem": false, "m_CameraFar": 90,
                                            "m_AssemblyName": "framework", "m_LaunchClassName": "Qiro.Launch"})");
    Harness harness(FrameworkOptions(content.Path()));
    // The hook did not run although the camera was set up, as the far plane below shows.
    EXPECT_EQ(prepared, 0);
    // The far plane is the configured m_CameraFar of 90 plus 10, which makes 100.
    EXPECT_FLOAT_EQ(NBDirector::SP()->MainCamera()->GetFarClipPlane(), 100);
}

TEST(NBDirectorTest, ASceneWithoutMainCameraIsADiagnosticAndTheCallbacksStillRun) {
    FixtureCopy content;
    content.Write("Scenes/Second.json", R"({"objects": [{"name": "Dark room"}]})");
    Harness harness(FrameworkOptions(content.Path()));
    int ready = 0;
    // Registered after the boot, so the activation of the first scene is not counted and one load
    // gives a count of 1.
    NBDirector::AddSceneIsReadyMethod([&] { ++ready; });
    harness.Logs().Expect("scene 'Second' has no object tagged \"MainCamera\"");
    NBDirector::SP()->LoadScene(1);
    harness.Step();
    EXPECT_EQ(NBDirector::SP()->MainCamera(), nullptr);
    EXPECT_EQ(ready, 1);
}

TEST(NBDirectorTest, LoadingPostsExitCurrentSceneOnceBeforeTheLoad) {
    Harness harness(FrameworkOptions(testing_support::FixtureContent("framework-basic")));
    Lines seen;
    // Serves as an identity: its address marks the handler's owner, and its value is not used.
    const int owner = 0;
    Nimbo::NBEventManager::SP().AddEvent(
        "ExitCurrentScene",
        [&](const std::string& tag, const Nimbo::NBEventArgs& args) {
            // Records the active scene at the moment of the event, which shows that the old scene
            // is still in place when the handler runs.
            seen.push_back(tag + " in " + engine::SceneManager::GetActiveScene().GetName() + " with " + std::to_string(args.Count()));
        },
        &owner);
    NBDirector& director = *NBDirector::SP();
    ASSERT_TRUE(director.LoadScene("Second"));
    // Checked before any step, so the event is posted inside LoadScene and not in a later frame.
    EXPECT_EQ(seen, (Lines{"ExitCurrentScene in First with 0"}));
    harness.Step();
    ASSERT_TRUE(director.LoadScene(0));
    harness.Step();
    EXPECT_EQ(seen, (Lines{"ExitCurrentScene in First with 0", "ExitCurrentScene in Second with 0"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "First");

    // One message is for the unknown name and one for the index 7. Both calls return false and
    // leave the active scene alone.
    harness.Logs().Expect("is not in the build list");
    harness.Logs().Expect("outside the build list");
    EXPECT_FALSE(director.LoadScene("Nowhere"));
    EXPECT_FALSE(director.LoadScene(7));
    EXPECT_EQ(seen.size(), 2u) << "a load that cannot happen posts nothing";
    // The harness was declared before seen and owner and outlives them, so the handler has to be
    // removed while both still exist.
    Nimbo::NBEventManager::SP().RemoveAllEvent(&owner);
}

TEST(NBDirectorTest, PauseFocusAndQuitArePostedAsEvents) {
    HarnessOptions options = FrameworkOptions(testing_support::FixtureContent("framework-basic"));
    Harness harness(options);
    testing_support::EventRecorder events;
    // Returns the lifecycle events since its last call. Clearing the recorder each time keeps the
    // three comparisons independent, and the prefix filter leaves out events from other sources.
    auto lifecycle = [&] {
        Lines out;
        for (const auto& posted : events.All()) {
            if (posted.tag.starts_with("Application_")) out.push_back(posted.tag);
        }
        events.Clear();
        return out;
    };
    harness.Backend().Focus(false);
    harness.Backend().Pause(true);
    harness.Step();
    // Losing focus and being paused each post the event, so going to the background this way gives
    // it twice.
    EXPECT_EQ(lifecycle(), (Lines{"Application_EnterBackground", "Application_EnterBackground"}));
    harness.Backend().Pause(false);
    harness.Backend().Focus(true);
    harness.Step();
    // Coming back is not symmetric: the resume and the regained focus together post a single
    // event.
    EXPECT_EQ(lifecycle(), (Lines{"Application_EnterForeground"}));
    harness.Backend().Quit();
    harness.Step();
    // Quitting counts as going to the background too, so a handler for that event also runs when
    // the player closes the game.
    EXPECT_EQ(lifecycle(), (Lines{"Application_EnterBackground"}));
}

TEST(NBDirectorTest, TheBackKeyRunsTheEscapeCallbacks) {
    Harness harness(FrameworkOptions(testing_support::FixtureContent("framework-basic")));
    harness.Backend().PressKey(engine::KeyCode::Escape);
    harness.Step(2);  // nothing registered: nothing happens
    int presses = 0;
    const auto id = NBDirector::AddEscapeButtonMethod([&] { ++presses; });
    harness.Step(3);
    // The earlier key press was used up while the list was empty and is not delivered to a
    // callback added later.
    EXPECT_EQ(presses, 0);
    harness.Backend().PressKey(engine::KeyCode::Escape);
    harness.Step(3);
    // Three frames pass and the count is 1, so one press runs the callback once and not once per
    // frame.
    EXPECT_EQ(presses, 1);
    NBDirector::RemoveEscapeButtonMethod(id);
    harness.Backend().PressKey(engine::KeyCode::Escape);
    harness.Step(3);
    EXPECT_EQ(presses, 1);
}

// Records the order of the pump's steps relative to the frame's other late work.
class LateRecorder : public engine::Component {
public:
    Lines* steps = nullptr;
    void Update() override {
        // The counter is read before it is increased, so the removal happens in the second Update.
        // The counter is 2 by then, which makes LateUpdate record its line in that same frame and
        // in no other.
        if (frame++ == 1) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
    }
    void LateUpdate() override {
        if (frame == 2) steps->push_back("component late update");
    }
    int frame = 0;
};

TEST(NBDirectorTest, ThePumpRunsLastInItsFixedOrder) {
    HookScope scope;
    Lines steps;
    // Stays false through the boot and the first step, so the list holds the steps of exactly one
    // frame.
    bool recording = false;
    NBDirector::Hooks().updateAudio = [&](NBDirector&) {
        if (recording) steps.push_back("audio");
    };
    Harness harness(FrameworkOptions(testing_support::FixtureContent("framework-basic")));
    auto& recorder = engine::GameObject::Create("Recorder").AddComponent<LateRecorder>();
    recorder.steps = &steps;
    // The handler does nothing. It makes the recorder an owner on the event bus, so that there is
    // something to purge when it removes its events.
    Nimbo::NBEventManager::SP().AddEvent("E", [](const std::string&, const Nimbo::NBEventArgs&) {}, &recorder);
    const int owner = 0;
    Nimbo::NBSchedule::SP().AddScheduleEntry(Nimbo::NBLoopHandler::Function(&owner,
                                                                            [&](float dlt) {
                                                                                if (!recording) return;
                                                                                // The recorder gave up its events earlier in the
                                                                                // same frame. If the schedule ran ahead of the
                                                                                // purge, HasOwner would still find it and the other
                                                                                // text would be recorded.
                                                                                steps.push_back(Nimbo::NBEventManager::SP().HasOwner(&recorder)
                                                                                                    ? "schedule before the purge"
                                                                                                    : "schedule after the purge");
                                                                                steps.push_back(dlt > 0 ? "with the frame time" : "without");
                                                                            }),
                                             &owner);
    const auto id = NBDirector::AddEscapeButtonMethod([&] { steps.push_back("back key"); });
    harness.Step();  // the recorder starts
    // Set between the two steps, because the recorder's second Update and its LateUpdate line fall
    // in the next frame.
    recording = true;
    harness.Backend().PressKey(engine::KeyCode::Escape);
    harness.Step();
    recording = false;
    // The component's late update comes first, which shows that the pump waits for ordinary late
    // work. Within the pump the order is purge, schedule, audio and back key.
    EXPECT_EQ(steps, (Lines{"component late update", "schedule after the purge", "with the frame time", "audio", "back key"}));
    NBDirector::RemoveEscapeButtonMethod(id);
    Nimbo::NBSchedule::SP().RemoveAllSchedule(&owner);
}

// Adds one per frame until total is reached. The coroutine keeps a copy of the pointer and not of
// the counter, so the counter has to live until the routine ends or is stopped.
engine::Routine CountFrames(int* frames, int total) {
    for (int i = 0; i < total; ++i) {
        ++*frames;
        co_yield engine::NextFrame();
    }
}

TEST(NBDirectorTest, DirectorRoutinesOutliveSceneLoads) {
    Harness harness(FrameworkOptions(testing_support::FixtureContent("framework-basic")));
    NBDirector& director = *NBDirector::SP();
    int frames = 0;
    director.StartRoutine(CountFrames(&frames, 5));
    director.LoadScene("Second");
    // The load takes effect within these frames, so a routine tied to the first scene would stop
    // before reaching 5. The sixth frame shows that it ends by itself and does not count on.
    harness.Step(6);
    EXPECT_EQ(frames, 5);
    int stopped = 0;
    // A total of 100 is far more than the frames stepped here, so both routines are still running
    // when they are stopped, one by its handle and one by its name. They share one counter, and
    // either of them going on would raise it above atStop.
    const engine::RoutineHandle handle = director.StartRoutine(CountFrames(&stopped, 100));
    director.StartRoutine(CountFrames(&stopped, 100), "named");
    harness.Step();
    director.StopRoutine(handle);
    director.StopRoutine("named");
    const int atStop = stopped;
    harness.Step(3);
    EXPECT_EQ(stopped, atStop);
}

TEST(NBDirectorTest, SceneReadyCallbacksRunAfterEachActivationWithTheCameraInPlace) {
    Harness harness(FrameworkOptions(testing_support::FixtureContent("framework-basic")));
    Lines seen;
    // Uses the camera without a null check, which works because the director sets it up before it
    // runs these callbacks. A scene without a main camera would need the check.
    NBDirector::AddSceneIsReadyMethod([&] { seen.push_back(NBDirector::SP()->MainCamera()->GetGameObject().GetName()); });
    NBDirector::SP()->LoadScene("Second");
    harness.Step();
    NBDirector::SP()->LoadScene("First");
    harness.Step();
    EXPECT_EQ(seen, (Lines{"Second Camera", "Main Camera"}));
}

TEST(NBDirectorTest, CallbackListsMayChangeFromOtherThreads) {
    Nimbo::NBDirectorCallbacks callbacks;
    std::vector<std::thread> threads;
    std::atomic<int> runs{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                const auto id = callbacks.Add([&] { ++runs; });
                // Each thread adds 200 callbacks and removes those with an even index, which
                // leaves 100. Four threads leave 400, and a lost Add or Remove would change that
                // number.
                if (i % 2 == 0) callbacks.Remove(id);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(callbacks.Count(), 400u);
    // Runs after the joins, so the list is no longer changing and each remaining callback adds
    // exactly one.
    callbacks.Run();
    EXPECT_EQ(runs, 400);
}

TEST(NBDirectorTest, TheLaunchKeyIsASettingAndNeverLogged) {
    {
        // The inner block ends this run before the next Harness starts, since both use the same
        // global director and settings.
        Harness harness(FrameworkOptions(testing_support::FixtureContent("framework-basic")));
        EXPECT_EQ(Qiro::Launch::Key(), "HorvenDuskMantle0");
    }
    FixtureCopy content;
    content.Write("NBEngineConfig.json", R"({"type": "NBEngineConfig", "m_AssemblyName": "framework", "m_LaunchClassName": "Qiro.Launch",
                                            "m_LaunchKey": "ChosenByTheMaker"})");
    Harness harness(FrameworkOptions(content.Path()));
    EXPECT_EQ(Qiro::Launch::Key(), "ChosenByTheMaker");
    harness.Step(3);
    // The count covers start-up, where the key is handed to the launch code, and three ordinary
    // frames.
    EXPECT_EQ(harness.Logs().Count("ChosenByTheMaker"), 0);
}

TEST(NBDirectorTest, TeardownReleasesTheDirectorAndEveryService) {
    {
        Harness harness(FrameworkOptions(testing_support::FixtureContent("framework-basic")));
        NBDirector::AddSceneIsReadyMethod([] {});
        ASSERT_NE(NBDirector::SP(), nullptr);
    }
    // SP returns null after teardown, so code that may run that late has to test it before use.
    EXPECT_EQ(NBDirector::SP(), nullptr);
    EXPECT_FALSE(Nimbo::NBEventManager::HasInstance());
    EXPECT_FALSE(Nimbo::NBSchedule::HasInstance());
    EXPECT_FALSE(Qiro::LevelVoCfgMgr::HasInstance());
    // The callback list belongs to the class and not to the director object, so teardown has to
    // empty it. A callback left there would run again in the next test.
    EXPECT_EQ(NBDirector::SceneIsReadyMethod().Count(), 0u);
    EXPECT_TRUE(Qiro::UIConfig::GetUIMaps().empty());
}

TEST(NBDirectorTest, InstallingTwiceStartsTheDirectorOnce) {
    HarnessOptions options = FrameworkOptions(testing_support::FixtureContent("framework-basic"));
    options.install = [](engine::Engine& engine) {
        Nimbo::InstallFramework(engine);
        Nimbo::InstallFramework(engine);
    };
    Harness harness(options);
    EXPECT_EQ(NBDirector::SP()->GetState(), NBDirector::State::Launched);
    std::vector<engine::GameObject*> roots;
    engine::SceneManager::GetPersistentScene().GetRootGameObjects(roots);
    // A second director would add another root object to the persistent scene, so a single root
    // shows that the second install changed nothing.
    EXPECT_EQ(roots.size(), 1u);
}

TEST(NBDirectorTest, SettingsComeFromTheAssetOrItsDefaults) {
    {
        Harness harness(FrameworkOptions(testing_support::FixtureContent("framework-basic")));
        EXPECT_EQ(Lumo::LMConfig::BGMusic(), "BG2");
        EXPECT_FLOAT_EQ(Lumo::LMConfig::SP().LMStageTransitionInterval(), 9.5f);
        EXPECT_EQ(Lumo::LMConfig::PickupAudio(), "Pdj004");
        EXPECT_EQ(Lumo::LMConfig::SP().OpenLevelNum(), 3);
    }
    FixtureCopy content;
    // Removing the file makes the accessors fall back to built-in values, which differ from the
    // fixture's: BG1 instead of BG2 and 8.55 instead of 9.5.
    content.Remove("LMConfig.json");
    Harness harness(FrameworkOptions(content.Path()));
    harness.Logs().Expect("nothing found at 'LMConfig'");
    harness.Logs().Expect("\"LMConfig\" is missing");
    EXPECT_EQ(Lumo::LMConfig::BGMusic(), "BG1");
    EXPECT_FLOAT_EQ(Lumo::LMConfig::SP().LMStageTransitionInterval(), 8.55f);
    EXPECT_EQ(Lumo::LMConfig::AudioRootPath(), "Audio/");
    EXPECT_TRUE(Lumo::LMConfig::IsDialogRetract());
    // Four settings were read from the missing asset, but the message appears a single time, so it
    // is not repeated with each read.
    EXPECT_EQ(harness.Logs().Count("is missing"), 1) << "reported once";
}

}  // namespace
