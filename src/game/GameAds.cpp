/*
 * Forwards ad requests to the hooks held by QCatPuzzleGame. Each call looks its hook up again, so
 * one installed or cleared later takes effect at once; an empty hook ends in Skipped under the
 * shared kMissing name.
 */
#include "game/GameAds.h"

#include "framework/NBMissingPart.h"
#include "game/QCatPuzzleGame.h"

namespace Qiro {
namespace {

constexpr const char* kMissing = "The level flow: the ad layer";

}  // namespace

void GameAds::ShowBanner() {
    if (const auto& show = QCatPuzzleGame::Hooks().showBanner) return show(BannerAdsID);
    Nimbo::NBMissingPart::Skipped(kMissing);
}

void GameAds::HideBanner() {
    if (const auto& hide = QCatPuzzleGame::Hooks().hideBanner) return hide(BannerAdsID);
    Nimbo::NBMissingPart::Skipped(kMissing);
}

void GameAds::ShowInterstitial() {
    if (const auto& show = QCatPuzzleGame::Hooks().showInterstitial) return show();
    Nimbo::NBMissingPart::Skipped(kMissing);
}

}  // namespace Qiro
