#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar::HongbaoStarter {

/// The main menu's way into the cash-out window. While the red envelopes are off it has no size, so it can be neither
/// seen nor pressed.
class ButtonTixian : public Component {
public:
    void OnClickButton();

    static void Describe(Type<ButtonTixian>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void Check(Complaints& complaints) const;

    Vec3 initScale{1, 1, 1};
};

}  // namespace nightjar::HongbaoStarter
