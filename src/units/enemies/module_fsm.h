#pragma once

#include "engine/scene/component.h"
#include "units/tuning/idata_user.h"

#include <string_view>

namespace nightjar {

/// One concern of an enemy, such as patrolling or shooting. Its master runs one module at a time.
class ModuleFSM : public Component, public IDataUser {
public:
    static constexpr std::string_view ANIMATOR_ROTATEL = "Rotate L";
    static constexpr std::string_view ANIMATOR_ROTATER = "Rotate R";
    static constexpr std::string_view ANIMATOR_WALKING = "Walking";
    static constexpr std::string_view ANIMATOR_AIM = "Aiming";
    static constexpr std::string_view ANIMATOR_NOAIM = "NoAiming";
    static constexpr std::string_view ANIMATOR_SHOOT = "Fire";
    static constexpr std::string_view ANIMATOR_IDLE = "Go Idle";
    static constexpr std::string_view ANIMATOR_DODGING = "Dodging";

    /// One frame of it, while it is the current one.
    virtual void Act(float delta) = 0;
    /// The master leaves it.
    virtual void Interrupt() = 0;
    virtual bool isFinished() const = 0;
    /// It shuts down for good.
    virtual void Disable() = 0;
    void Setup(Ref<IDataProvider> /*row*/) override {}

    static void Describe(Type<ModuleFSM>& type);

    /// It is its master's current module.
    bool active = false;

protected:
    void OnEnable() override;

private:
    void OnDeath();
};

}  // namespace nightjar
