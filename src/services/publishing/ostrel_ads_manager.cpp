/*
 * Either asks for an interstitial or runs `onComplete` at once, never both; availability is
 * queried only if `rateUsShowed` is true, and an empty `onComplete` is skipped.
 */
#include "services/publishing/ostrel_ads_manager.h"

#include "foundation/logging/dlog.h"
#include "services/publishing/ostrel_wrapper.h"

namespace nightjar {

void OstrelAdsManager::TryShowInterstitial(const std::string& place, bool rateUsShowed,
                                           const std::function<void()>& onComplete)
{
    if (rateUsShowed && OstrelWrapper::IsInterstitialAvailable(place)) {
        DLog::Log("Interstitial!!!");
        OstrelWrapper::ShowInterstitial(place);
        return;
    }
    DLog::Log("NoInter!!!");
    if (onComplete) {
        onComplete();
    }
}

}  // namespace nightjar
