#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace nightjar {

class FloatingJoystick;
class Image;
class UIConnector;
class UICurrencyNode2;

/// Switches on the parts of the interface that every level has.
class UIController : public SingletonMono<UIController> {
public:
    static void Describe(Type<UIController>& type);

private:
    void OnWake() override;

    Ref<Image> flash;
    Ref<UICurrencyNode2> currencyNode;
    Ref<FloatingJoystick> joystick;
    Ref<UIConnector> _connector;
};

}  // namespace nightjar
