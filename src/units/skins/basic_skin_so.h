#pragma once

#include "engine/content/asset.h"
#include "units/skins/skin_change.h"

namespace nightjar {

/// A skin change as an asset, which any number of characters can share.
class BasicSkinSO : public Asset {
public:
    void SetSkinTo(Ref<SkinHost> skin) const { skinChange->ChangeSkinOf(skin); }

    static void Describe(Type<BasicSkinSO>& type);

private:
    std::unique_ptr<SkinChange> skinChange;
};

}  // namespace nightjar
