#pragma once

#include <functional>
#include <string>

namespace nightjar {

/// The gate in front of the interstitial at a level's end: none comes before the player was asked to rate the game.
class OstrelAdsManager {
public:
    /// `onComplete` runs only when no interstitial is asked for.
    static void TryShowInterstitial(const std::string& place, bool rateUsShowed,
                                    const std::function<void()>& onComplete = {});
};

}  // namespace nightjar
