#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class CharacterSkinHost;
class Damageable;
class HostageAI;

/// A freed hostage shows through walls, so that the hero sees who follows him; a captive or a dead one does not.
class HostageSilhouetteController : public Component {
public:
    void SilhouetteEnable() { SetSilhouetteState(true); }
    void SilhouetteDisable() { SetSilhouetteState(false); }
    void SetSilhouetteState(bool enable);

    static void Describe(Type<HostageSilhouetteController>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<HostageAI> hostage;
    Ref<CharacterSkinHost> skinHost;
    Ref<Damageable> damageable;
    bool initted = false;
};

}  // namespace nightjar
