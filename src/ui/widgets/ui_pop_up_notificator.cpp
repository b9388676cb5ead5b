/*
 * Each message takes a line from the pool, fills it and sends it off with the settings held here;
 * when its flight ends, the line's own event brings it back to the pool. `OnWake` builds the pool
 * and settles the default starting place, so it has to run before the first message.
 */
#include "ui/widgets/ui_pop_up_notificator.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"

namespace nightjar {

NIGHTJAR_CLASS(UIPopUpNotificator);

void UIPopUpNotificator::Describe(Type<UIPopUpNotificator>& type)
{
    type.Field("messageObj", &UIPopUpNotificator::messageObj).Required();
    type.Field("messageParent", &UIPopUpNotificator::messageParent);
    type.Field("messageColor", &UIPopUpNotificator::messageColor);
    type.Field("offsetY", &UIPopUpNotificator::offsetY);
    type.Field("flyTime", &UIPopUpNotificator::flyTime);
    type.Field("delay", &UIPopUpNotificator::delay);
    type.Field("fadeTime", &UIPopUpNotificator::fadeTime);
    type.Field("disappearOffsetPercent", &UIPopUpNotificator::disappearOffsetPercent);
}

void UIPopUpNotificator::ShowMessage(const std::string& text)
{
    ShowMessage(messageParent->Position(), text);
}

void UIPopUpNotificator::ShowMessage(Vec3 position, const std::string& text)
{
    // The pool may have nothing to give, and then the message is dropped.
    const Ref<UIPopUpMessage> message = popupMessagesPool.Get();
    if (!message) {
        return;
    }
    message->Init(position, text);
    // A line switches itself off when it is released, so a used one has to be switched on again
    // for each flight.
    message->GetObject().SetActive(true);
    message->AnimateMessage({.startPosition = position,
                             .color = messageColor,
                             .offsetY = offsetY,
                             .flyTime = flyTime,
                             .delay = delay,
                             .fadeTime = fadeTime,
                             .disappearPercent = disappearOffsetPercent});
}

void UIPopUpNotificator::OnWake()
{
    // This settles where messages begin; the factory below is given this object's own transform
    // either way.
    if (!messageParent) {
        messageParent = GetTransform();
    }
    // Handed to the factory rather than done in `ShowMessage`: a subscription for each showing
    // would pile up on a line that is used again, and return it several times.
    const auto returnWhenReleased = [this](UIPopUpMessage& message) {
        message.EventReleased.Add(this, [this](Ref<UIPopUpMessage> released) { popupMessagesPool.Return(released); });
    };
    popupMessagesPool =
        Pool<UIPopUpMessage>(CloneFactory<UIPopUpMessage>(messageObj, GetTransform(), returnWhenReleased));
}

}  // namespace nightjar
