#pragma once

#include "foundation/pools/pool.h"
#include "services/edition/inotificator.h"
#include "ui/widgets/ui_pop_up_message.h"
#include <string>

namespace nightjar {

/// Tells the player something in passing, in a line that rises and fades. Several can be in the air at once.
class UIPopUpNotificator : public Component, public INotificator {
public:
    void ShowMessage(const std::string& text) override;
    void ShowMessage(Vec3 position, const std::string& text);

    static void Describe(Type<UIPopUpNotificator>& type);

private:
    void OnWake() override;

    Ref<UIPopUpMessage> messageObj;
    Ref<Transform> messageParent;  // where messages begin; here, unless given
    Color messageColor;
    float offsetY = 240;
    float flyTime = 0.75f;  // seconds
    float delay = 0.5f;
    float fadeTime = 0.5f;
    float disappearOffsetPercent = 0.2f;
    Pool<UIPopUpMessage> popupMessagesPool;
};

}  // namespace nightjar
