#pragma once

#include "engine/content/asset.h"
#include "units/skins/skin_change.h"

#include <memory>

namespace nightjar {

/// Other looks for the enemies, handed out in turn, so that a level can be seen full of strangers.
class MarketingImposterSkins : public Asset {
public:
    /// The skin at the next position, which then moves on and wraps round at the end.
    const SkinChange& GetSkinAndAdvance();

    static void Describe(Type<MarketingImposterSkins>& type);

private:
    void Check(Complaints& complaints) const;

    List<std::unique_ptr<SkinChange>> skins;
    int skinN = 0;
};

}  // namespace nightjar
