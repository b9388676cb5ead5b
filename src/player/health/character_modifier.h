#pragma once

#include "engine/content/described.h"

namespace nightjar {

class Character;

/// A status effect on the hero. Whatever inflicts it owns it, and applies the same one again with every further hit.
class CharacterModifier : public Record {
public:
    bool Active() const { return active; }

    void Apply(Ref<Character> character);
    void Remove();
    void Update();
    virtual void SetDamage(float /*modifierDamage*/) {}

protected:
    CharacterModifier() = default;

    Character& Target() const { return *target; }

    /// Comes with every application, also while the effect is running.
    virtual void OnApply() {}
    virtual void OnRemove() {}
    virtual void OnUpdate() {}

private:
    bool active = false;
    Ref<Character> target;
};

}  // namespace nightjar
