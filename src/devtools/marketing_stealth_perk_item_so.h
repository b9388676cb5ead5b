#pragma once

#include "engine/content/asset.h"

namespace nightjar {

class ParticleSystem;

/// One look that the stealth perk can be switched to from the debug panel: what pops up where the hero stands, the
/// puff that hides him, and whether he shows as his bare body instead.
class MarketingStealthPerkItemSO : public Asset {
public:
    Ref<Object> Template;
    Ref<ParticleSystem> EffectTemplate;
    bool IsCharacter = false;

    static void Describe(Type<MarketingStealthPerkItemSO>& type);
};

}  // namespace nightjar
