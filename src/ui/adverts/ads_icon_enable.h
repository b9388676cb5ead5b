#pragma once

#include "engine/scene/component.h"

namespace nightjar {

/// Hides its object, an advert icon, in the editions that must not show one.
class AdsIconEnable : public Component {
private:
    void OnEnable() override;
};

}  // namespace nightjar
