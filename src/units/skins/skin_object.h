#pragma once

#include "engine/scene/component.h"

namespace nightjar {

/// Marks a skin that can be owned.
class SkinObject : public Component {
public:
    /// What its ownership is saved under.
    const std::string& SkinId() const { return skinId; }

    static void Describe(Type<SkinObject>& type);

protected:
    SkinObject() = default;

private:
    std::string skinId;
};

/// A skin for the hero's body.
class BodySkin : public SkinObject {
public:
    BodySkin() = default;
};

}  // namespace nightjar
