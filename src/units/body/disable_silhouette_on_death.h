#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

#include <memory>

namespace nightjar {

class Damageable;
class EnemySkinHost;

/// The living show through walls and the dead do not: this gives a dead enemy and its weapon plain materials.
class DisableSilhouetteOnDeath : public Component {
public:
    void DisableSilhouette();

    static void Describe(Type<DisableSilhouetteOnDeath>& type);

private:
    void OnStart() override;

    Ref<Damageable> damageable;
    Ref<EnemySkinHost> skinHost;
    std::unique_ptr<Asset> bodyMaterial;
    std::unique_ptr<Asset> weaponMaterial;
};

}  // namespace nightjar
