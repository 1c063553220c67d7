/*
 * Turns a cut event into two pieces of music, one played now and one when the first is over. The
 * event's arguments go into members, the audio manager starts the music, and a routine waits out
 * its length. The routine holds only a weak token and reads the follow-up music after its wait, so
 * a later cut changes what it plays.
 */
#include "audio/QAudioManager.h"

#include "audio/NBAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/NBDirector.h"
#include "framework/NBEventManager.h"
#include "framework/QConst.h"

namespace Qiro {

QAudioManager::QAudioManager(engine::Component* gameRoot)
    : mGameRoot(gameRoot), m_Self(std::make_shared<QAudioManager*>(this)) {
    Nimbo::NBEventManager::SP().AddEvent(
        QConst::E_CutBgMusic, [this](const std::string&, const Nimbo::NBEventArgs& args) { CutBgMusic(args); }, this);
}

QAudioManager::~QAudioManager() {
    // With the last shared owner gone, the lock in PlayNextAfter fails and a wait still pending
    // ends without touching this object.
    m_Self.reset();
    if (Nimbo::NBEventManager::HasInstance()) Nimbo::NBEventManager::SP().RemoveAllEvent(this);
}

void QAudioManager::CutBgMusic(const Nimbo::NBEventArgs& args) {
    std::string name;
    bool isLoop = false;
    std::string next;
    // Read into locals first, so that failed arguments leave the last cut's values whole.
    if (!args.Read(QConst::E_CutBgMusic, name, isLoop, next)) return;
    mStrName = std::move(name);
    mIsLoop = isLoop;
    mNextMusic = std::move(next);
    Nimbo::NBAudioManager* audio = Nimbo::NBAudioManager::SP();
    if (!audio) return;
    audio->PlayMusic(mStrName, mIsLoop);
    RunDelayed(PlayNextAfter(audio->GetMusicLength(), m_Self));
}

// Static and with its parameters by value, because the routine can outlast both the caller and the
// manager.
engine::Routine QAudioManager::PlayNextAfter(float seconds, std::weak_ptr<QAudioManager*> self) {
    co_yield engine::WaitForSeconds(seconds);
    const Token alive = self.lock();
    if (!alive) co_return;
    // Example: a 10-second cut at 0 s with next music X, then a 30-second cut at 4 s with next
    // music Y, plays Y at 10 s and asks for Y again at 34 s.
    if (Nimbo::NBAudioManager* audio = Nimbo::NBAudioManager::SP()) audio->PlayMusic((*alive)->mNextMusic, true);
}

engine::RoutineHandle QAudioManager::RunDelayed(engine::Routine routine) {
    engine::Component* host = mGameRoot.Get();
    if (host && !host->IsDestroying() && host->GetGameObject().IsActiveInHierarchy()) return host->StartRoutine(std::move(routine));
    if (Nimbo::NBDirector* director = Nimbo::NBDirector::SP(); director && director->Root()) {
        return director->StartRoutine(std::move(routine));
    }
    engine::Log::Error("QAudioManager: neither the game root nor the director is there to wait for the end of a music cut");
    return {};
}

}  // namespace Qiro
