#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include <string>

namespace nightjar {

class Rectangle;

/// The place where the publisher draws a native advert while a result or exit screen is open. It also opens the banner
/// in every level, and pays the rewards of the publisher's boxes.
class OriginAdsRect : public Component {
public:
    /// The first active one; none if there is none.
    static Ref<OriginAdsRect> Instance();

    /// There is only one such placement, so the name is just for the log.
    void ShowAds(const std::string& adName);
    void HideAds(const std::string& adName);
    /// Fits the advert's area to this rectangle.
    void Init();
    Routine MySetBoxCallBack();

    static void Describe(Type<OriginAdsRect>& type);

private:
    void OnWake() override;
    void OnStart() override;

    static inline Ref<OriginAdsRect> _Instance;  // NOLINT(bugprone-reserved-identifier): the name it has always had

    Ref<Rectangle> realTrans;
    Ref<Rectangle> rectTrans;
};

}  // namespace nightjar
