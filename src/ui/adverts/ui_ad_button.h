#pragma once

#include "ui/widgets/ui_button.h"
#include <string>

namespace nightjar {

class Image;

/// A button that is paid for by watching an advert. It shows whether one is ready, and gives its reward only once that
/// has been watched to the end.
class UIAdButton : public UIButton {
public:
    BoundEvent<> rewardedClick;

    /// Opens the advert if one is ready, even while the button is locked.
    void FakeClick() override { OpenAdvert(); }

    void OnPointerUp(const Pointer& pointer) override;

    static void Describe(Type<UIAdButton>& type);

private:
    void OnEnable() override;
    void OnFrame() override;
    Routine AutoScaleAnimationRoutine() override;

    void OpenAdvert();
    /// What is hidden, with the advert icon in it, while no advert is ready.
    Ref<Transform> IconHolder() const;
    void Check(Complaints& complaints) const;

    Ref<Image> adImage;
    Ref<Image> loadingImage;
    std::string adPlace;
    bool adAvailable = false;
};

}  // namespace nightjar
