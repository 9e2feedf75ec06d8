/*
 * Builds the carousel of advertised games beside the pause bar and moves it along.
 * updateCarouselTiming is the clockwork: a pending retry comes first, then a pending reload, then
 * the ordinary advance. The times are compared in shownTime_, the panel's own clock, and
 * lastMoveTime_ marks the last build, move or scroll.
 */
#include "app/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "game/round/RandomEngine.h"
#include "screens/round/PauseQuellara.h"
#include "services/promotions/PlomAds2InterfaceAndroid.h"
#include "ui/SlideMenu.h"

namespace aiora {

using namespace engine;

namespace {

constexpr float kSecondsPerSlide = 3;
constexpr float kReloadSeconds = 4;
constexpr int kRetryFrames = 30;

}  // namespace

void PauseQuellara::updateCarouselTiming() {
    if (retryCountdown_ > 0) {
        // Thirty drawn frames are about a second at the paused frame rate. A failed rebuild sets
        // the count again, so the attempts go on until each picture loads.
        if (--retryCountdown_ == 0) showPlomAds2IfPossible();
    } else if (reloadPending_) {
        if (shownTime_ <= lastMoveTime_ + kReloadSeconds) return;
        showPlomAds2IfPossible();
        reloadPending_ = false;
    } else if (carousel_ && shownTime_ > lastMoveTime_ + kSecondsPerSlide) {
        const float position = carousel_->getSlidePos();
        // With four slides, position 3 is the end and leads back to 0; position 1 leads to 2.
        const bool atEnd = position >= carousel_->getSlideCount() - 1;
        carousel_->animateToTarget(atEnd ? 0 : position + 1, !atEnd);
        lastMoveTime_ = shownTime_;
    }
}

void PauseQuellara::showPlomAds2IfPossible() {
    retryCountdown_ = 0;
    shownAdUrls_.clear();
    removeCarousel();
    if (isKidsMode()) return;

    std::vector<PlomAd2> ads = settings_->getPlomAds2()->getVisibleAds();
    if (ads.empty()) return;

    lastMoveTime_ = shownTime_;
    const auto [w, h] = getContentSize();
    SlideMenu* carousel = SlideMenu::create(barWidth_, 0, w - barWidth_, h, this, 0);
    while (!ads.empty()) {
        // ads is a local list, and each drawn entry is erased, so the order is random and no entry
        // comes twice. shownAdUrls_ grows in step with the slides, so a slide's index also finds
        // its address.
        const auto ad = ads.begin() + RandomEngine::randomIntS(0, static_cast<int>(ads.size()) - 1);
        if (!addPlomAd(carousel, *ad)) {
            retryCountdown_ = kRetryFrames;
            // carousel_ is still null here, so a half-filled carousel is not shown.
            return;
        }
        shownAdUrls_.push_back(ad->url);
        ads.erase(ad);
    }

    carousel->setDarkenUnselected(true);
    carousel->setFadeOutUnselected(true);
    carousel->activate(true, 40, 0.9f, 0.9f, false);
    carousel->setSoundEnabled(false);
    carousel_ = content_->addChild(carousel);
}

bool PauseQuellara::addPlomAd(SlideMenu* carousel, const PlomAd2& ad) {
    Texture* texture = ad.picture ? Texture::create(*ad.picture) : nullptr;
    if (!texture) {
        log::debug("Failed to init texture !!!");
        return false;
    }
    carousel->addChild(Sprite::create(texture), 0, ad.id);
    return true;
}

void PauseQuellara::removeCarousel() {
    if (carousel_) carousel_->removeFromParent();
    carousel_ = nullptr;
}

void PauseQuellara::reloadPlomAds() {
    if (isKidsMode()) return;
    reloadPending_ = true;
    removeCarousel();
    // Starts the wait: a reload asked for at 10 seconds is carried out once the clock passes 14.
    lastMoveTime_ = shownTime_;
}

void PauseQuellara::slideMenuScrolled(int, float, float) {
    // Scrolling puts off the next automatic move by the full three seconds.
    lastMoveTime_ = shownTime_;
}

void PauseQuellara::slideMenuItemSelected(int, int index) {
    if (index < 0 || index >= std::ssize(shownAdUrls_)) return;
    const std::string& url = shownAdUrls_[index];
    settings_->getPlomAds2()->openAdUrl(url);
    Settings::aSendEvent("pause", "plom_ad_tapped", url, 0);
}

}  // namespace aiora
