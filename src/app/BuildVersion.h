#pragma once

namespace aiora {

// The switches that tell one edition of the game from another.
// They are fixed at build time, so that no file on the device can change them.
class BuildVersion {
public:
    BuildVersion() = delete;

    static constexpr bool isPlomAds2Enabled() { return true; }
    static constexpr bool isFacebookEnabled() { return true; }
    static constexpr bool isAdsEnabledAtAll() { return true; }

    // Divides the prices of characters and pets and multiplies the value of a coin.
    static constexpr int getMoneyRatio() { return 1; }
};

}  // namespace aiora
