#pragma once

#include "engine/math/vector.h"
#include "units/skins/skin_change.h"

#include <optional>

namespace nightjar {

class Joint;

/// Replaces the host's whole model, bones and all that hangs on them, by a copy of a template's.
class FullSkinChange : public SkinChange {
public:
    FullSkinChange() = default;
    explicit FullSkinChange(Ref<SkinHost> hostTemplate) : hostTemplate(hostTemplate) {}

    void ChangeSkinOf(Ref<SkinHost> skin) const override;

    /// Notes the anchors of every joint under the host.
    void JointInit(Ref<SkinHost> skin);
    /// Puts the noted anchors back on the joints that are left.
    void JointFix() const;

    static void Describe(Type<FullSkinChange>& type);

private:
    Ref<SkinHost> hostTemplate;
    List<Ref<Joint>> children;
    List<std::optional<Vec3>> _connectedAnchor;
    List<Vec3> _anchor;
};

}  // namespace nightjar
