#pragma once

#include "engine/scene/object.h"
#include "foundation/variables/generatable.h"

namespace nightjar::inline Zantric {

/// Gives its object, and all under it, variables and triggers of their own.
///
/// As it wakes it points every field that holds an asset whose name begins with "_" at one copy of that asset, made for
/// this object. Put it before any component that uses such an asset while waking.
class GenerateMe : public Component {
public:
    /// Makes `other` and all under it share this one's copies.
    void AddAsExternalConnection(GenerateMe& other);
    /// Its copy of `source`, or none.
    Ref<IGeneratable> GetClone(Ref<IGeneratable> source) const;

    /// Gives the constant of `igs` to the other slots that use its variable.
    void PropagateData(const IGeneratableSlot& igs);
    /// The last other slot that uses the variable of `igs`, or none.
    Ref<IGeneratableSlot> FindTrend(const IGeneratableSlot& igs);

    static void Describe(Type<GenerateMe>& type);

    /// Further objects that are walked with this one.
    List<Ref<GenerateMe>> externalConnections;
    /// Another one walks it, so it makes no copies itself.
    bool external = false;

private:
    /// Gives the asset to put in a field's place, or none to leave it.
    using TransformIGen = std::function<Ref<IGeneratable>(Ref<IGeneratable>)>;
    using TransformIGenSlot = std::function<void(IGeneratableSlot&)>;
    class Walk;

    void OnWake() override;

    Walk CloningWalk();
    /// A walk that meets only the other slots that use the variable of `mySlot`.
    Walk SharersWalk(const IGeneratableSlot& mySlot, TransformIGenSlot meet);
    void RunThroughAll(Walk walk);
    /// None if the asset is to stay shared.
    Ref<IGeneratable> CloneIfNeeded(Ref<IGeneratable> source);
    /// The cloning walk's step for a field that holds an asset.
    Ref<IGeneratable> CreateCloneForIGen(Ref<IGeneratable> asset);
    /// The cloning walk's step for a slot: it stays, rebound to the copy when one is made.
    void CreateCloneForIGenSlot(IGeneratableSlot& slot);

    List<Ref<IGeneratable>> gens;
    List<Ref<IGeneratable>> clones;  // one for each of `gens`
    std::string addr0;               // the field being visited, for the log
};

}  // namespace nightjar::inline Zantric
