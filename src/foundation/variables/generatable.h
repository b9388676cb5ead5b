#pragma once

#include "engine/content/type.h"

namespace nightjar::inline Zantric {

/// An asset of which an owner can have a copy of its own; see `GenerateMe`.
class IGeneratable {
public:
    virtual ~IGeneratable() = default;
    /// A copy of its described fields as they are now, named "Name [generatedName]" and kept until the program ends.
    virtual Ref<IGeneratable> GetClone(std::string_view generatedName) const = 0;
};

/// A value that points at such an asset.
class IGeneratableSlot {
public:
    virtual ~IGeneratableSlot() = default;
    virtual bool UsesRef() const = 0;
    virtual Ref<IGeneratable> GetRef() const = 0;
    /// An asset of the wrong kind leaves it pointing at none.
    virtual void SetRef(Ref<IGeneratable> newRef) = 0;
    /// Takes over the constant of a slot of the same type.
    virtual void SetData(const IGeneratableSlot& slot) = 0;
};

/// The base of variables and triggers.
class GeneratableAsset : public Asset, public IGeneratable {
public:
    Ref<IGeneratable> GetClone(std::string_view generatedName) const override;
};

}  // namespace nightjar::inline Zantric
