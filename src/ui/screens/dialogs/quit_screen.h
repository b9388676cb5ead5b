#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Button;

/// Asks whether to leave the game, and stops time until it is answered.
class QuitScreen : public Component {
public:
    void OpenPanel();

    static void Describe(Type<QuitScreen>& type);

private:
    void OnWake() override;
    void Stay();

    Ref<Button> btn_sure;
    Ref<Button> btn_stay;
    bool needOpenPush = false;  // the advert slot was showing when it opened
};

}  // namespace nightjar
