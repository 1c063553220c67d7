/*
 * Runs the agreement box: Start decides whether it stays up, and the button messages store the
 * acceptance, quit, or handle the two pages. Ids are turned into pages by Page and into addresses
 * by OpenPage.
 */
#include "panels/UserXY.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/QCatPuzzleGame.h"
#include "game/QGameSaveDataManager.h"
#include "sdk/WebLink.h"

namespace Qiro {
namespace {

QGameSaveDataManager* AgreementProgress() {
    QCatPuzzleGame* root = QCatPuzzleGame::Instance();
    if (!root) engine::Log::Warning("UserXY: there is no game root; the agreement cannot be stored");
    return root ? &root->GetQGameSaveDataManager() : nullptr;
}

}  // namespace

void UserXY::Start() {
    // Both pages are closed before the stored acceptance is checked, so the box starts without an
    // open page whatever its scene holds.
    Close(1);
    Close(2);
    const QGameSaveDataManager* progress = AgreementProgress();
    if (progress && progress->IsAcceptUserAgreement()) GetGameObject().SetActive(false);
}

void UserXY::onAccept() {
    QGameSaveDataManager* progress = AgreementProgress();
    // Without a record the box stays up, since hiding it would pass for an acceptance that was not
    // stored.
    if (!progress) return;
    progress->AcceptUserAgreement();
    GetGameObject().SetActive(false);
}

void UserXY::onRefuse() { engine::Application::Quit(); }

engine::GameObject* UserXY::Page(int id) const {
    if (id == 1) return yhxy.Get();
    if (id == 2) return ysqx.Get();
    return nullptr;
}

void UserXY::Click(int id) {
    if (engine::GameObject* page = Page(id)) page->SetActive(true);
}

void UserXY::Close(int id) {
    if (engine::GameObject* page = Page(id)) page->SetActive(false);
}

void UserXY::OpenPage(int id) {
    // Any id but 1 or 2 gives null, and nothing is opened.
    const std::string* url = id == 1 ? &yhxyUrl : id == 2 ? &ysqxUrl : nullptr;
    if (url) NBChannel::WebLink::Open(*url);
}

}  // namespace Qiro
