#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Qiro {

class QCatPuzzleGame;
struct AnswerData;

// The close-up view's manager as the game root drives it; the items layer provides it.
class IQPropsFeatureManager {
public:
    virtual ~IQPropsFeatureManager() = default;
    // Every frame, after the scene fade.
    virtual void Update() = 0;
    // After every scene load.
    virtual void SetPropsCamera() = 0;
    // On a progress reset: every close-up instance goes.
    virtual void RemoveAllChild() = 0;
    // Shows `text` alone on the item name's tip for its time, as a room's short remark.
    virtual void ShowTip(const std::string& text) = 0;
};

// The answer lines' manager as the game root drives it; the hints layer provides it.
class IQPushAnswerManager {
public:
    virtual ~IQPushAnswerManager() = default;
    // Takes the walkthrough position of the progress record (at start and after a reset).
    virtual void InitFunc(AnswerData& answerData) = 0;
    // The walkthrough node whose answer is to be shown.
    virtual int GetAnswer() const = 0;
};

// The places where layers built on top of the game core take part in it. Each layer's
// install function sets its hooks; an empty hook is a part that does not exist yet, and
// the game core goes on without it (saying so once).
struct QGameHooks {
    std::function<std::unique_ptr<IQPropsFeatureManager>(QCatPuzzleGame&)> createPropsFeatureManager;
    std::function<std::unique_ptr<IQPushAnswerManager>(QCatPuzzleGame&)> createPushAnswerManager;
};

}  // namespace Qiro
