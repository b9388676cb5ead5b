/*
 * Switches the pause panel on and off, with the time scale at 0 while it is up and at 1
 * afterwards, whatever it was before.
 */
#include "ui/screens/dialogs/ui_pause_screen.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace nightjar {

NIGHTJAR_CLASS(UIPauseScreen);

void UIPauseScreen::Describe(Type<UIPauseScreen>& type)
{
    type.Method("Appear", &UIPauseScreen::Appear);
    type.Method("Return", &UIPauseScreen::Return);
}

void UIPauseScreen::Appear()
{
    GetObject().SetActive(true);
    Time::SetScale(0);
}

void UIPauseScreen::Return()
{
    GetObject().SetActive(false);
    Time::SetScale(1);
}

}  // namespace nightjar
