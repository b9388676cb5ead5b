#pragma once

#include "engine/scene/component.h"
#include "levels/set_pieces/ienter_end_node.h"

namespace nightjar {

class Character;
class PlayerSkinHost;

/// The hero's side of a level's beginning and end: he rides up in the start elevator, and lets the exit walk him in.
/// The loose parts of his model hold still while he is carried.
class PlayerTransitionsHandler : public Component, public IEnterEndNode {
public:
    void SetAnimationRunSpeed(float speed) override;

    static void Describe(Type<PlayerTransitionsHandler>& type);

private:
    void OnStart() override;

    void EnterExit();
    void SetLooseBonesFrozen(bool frozen) const;

    Ref<Character> character;
    Ref<PlayerSkinHost> skinHost;
};

}  // namespace nightjar
