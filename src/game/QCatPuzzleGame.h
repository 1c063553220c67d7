#pragma once
#include <memory>

#include "framework/NBEventArgs.h"
#include "framework/SingletonComponent.h"
#include "game/QGameHooks.h"
#include "game/TextKeyMap.h"

namespace Qiro {

class LiveBag;
class QAudioManager;
class QGameSaveDataManager;
class QGotoSceneNameManager;
class QPMSaveDataManager;
class QPmStateManager;
class QSceneManager;
struct GameLevelAttrData;

// The game root, on the persistent "NBDirectorGo" (added by the launch), living for the
// whole run. When it is created it builds the game's managers in a fixed order: the
// scene fade, the progress record, the state-machine data and restores, the close-up view
// and the answer lines (from the layers that provide them, QGameHooks), the scene-name
// label and the music cut. It then handles every scene change ("E_ChangeScene": input
// banned, fade to black, level and scene switched at the darkest moment, fade back; a
// request during a fade is dropped), restores the saved states of each loaded scene, and
// writes both save files when the app goes to the background.
class QCatPuzzleGame final : public SingletonComponent<QCatPuzzleGame> {
public:
    static QGameHooks& Hooks();

    QCatPuzzleGame();
    ~QCatPuzzleGame() override;

    void Awake() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    QSceneManager& GetSceneManager() const { return *mSceneManager; }
    QGameSaveDataManager& GetQGameSaveDataManager() const { return *mQGameSaveDataManager; }
    QPMSaveDataManager& GetQPMSaveManager() const { return *mQPMSaveManager; }
    QPmStateManager& GetQPmStateManager() const { return *mQPmStateManager; }
    IQPropsFeatureManager* GetQPropsFeatureManager() const { return mQPropsFeatureManager.get(); }
    IQPushAnswerManager* GetQPushAnswerManager() const { return mQPushAnswerManager.get(); }
    QGotoSceneNameManager& GetQGotoSceneNameManager() const { return *mQGotoSceneNameManager; }
    QAudioManager& GetQAudioManager() const { return *mQAudioManager; }

    // The stored bag, the live bag, the level attributes of the progress record.
    const TextKeyMap<int>& GetPropDic() const;
    LiveBag& GetPropVoDic() const;
    GameLevelAttrData& GetGameLevelData() const;
    bool HasDJ(int djID) const;
    // The walkthrough node to answer; -1 without answer lines.
    int GetAnswer() const;

    // A new game: progress, saved states, close-ups and answer lines start over, both
    // save files written before it returns.
    void ResetProgress();
    // Bans (or allows again) touch input on the scene, and tells the HUD.
    void BanFunc(bool isBan);

    void ChangeSceneFunc(const Nimbo::NBEventArgs& args);
    // The first level scene of a run loaded by its name alone (a run started in it)
    // enters its level as a scene change does: the level of the table that loads `scene`
    // becomes current and the one to resume. Nothing changes once a level is current, or
    // when no level loads the scene.
    void EnterLevelOfScene(const std::string& scene);
    void ApplicationEnterBackgroundFunc();
    // Shows the dialog of a scene change's second value, if it has one.
    void LoadScene_Dialog(const Nimbo::NBEventArgs& args);

private:
    void CreateManagers();
    void InitAnswers();
    void OnLevelWasLoadedFunc();
    void SwitchLevel(const Nimbo::NBEventArgs& args);

    std::unique_ptr<QSceneManager> mSceneManager;
    std::unique_ptr<QGameSaveDataManager> mQGameSaveDataManager;
    std::unique_ptr<QPMSaveDataManager> mQPMSaveManager;
    std::unique_ptr<QPmStateManager> mQPmStateManager;
    std::unique_ptr<IQPropsFeatureManager> mQPropsFeatureManager;
    std::unique_ptr<IQPushAnswerManager> mQPushAnswerManager;
    std::unique_ptr<QGotoSceneNameManager> mQGotoSceneNameManager;
    std::unique_ptr<QAudioManager> mQAudioManager;
};

}  // namespace Qiro
