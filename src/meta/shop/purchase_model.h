#pragma once

namespace nightjar {

/// How an offered item is paid for.
enum class PurchaseModel { Free, Money, WatchAd };

}  // namespace nightjar
