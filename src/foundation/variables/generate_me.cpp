/*
 * Walks the fields of the components on an object and below it, and hands the assets and slots it
 * meets to two operations. The cloning walk swaps assets for copies, recorded in gens and clones;
 * an asset is looked up there before it is copied, so fields that shared one asset share one copy.
 * The sharers' walk leaves references alone and finds the slots bound to the same variable as a
 * given one, for PropagateData and FindTrend.
 */
#include "foundation/variables/generate_me.h"

#include "foundation/logging/dlog.h"
#include "foundation/scene/hierarchy.h"

namespace nightjar::inline Zantric {

/// Shows the assets and slots in components' fields to two operations, either of which may be missing.
class GenerateMe::Walk final : private FieldWalker {
public:
    Walk(GenerateMe& owner, TransformIGen transformIGen, TransformIGenSlot transformIGenSlot)
        : owner(owner), transformIGen(std::move(transformIGen)), transformIGenSlot(std::move(transformIGenSlot))
    {}

    void RunThroughThis(Transform& top)
    {
        CheckComponents(top);
        Helper::RunActionToAllChildren(top, [this](Transform& node) { CheckComponents(node); });
    }

private:
    void CheckComponents(Transform& node)
    {
        const std::string place = owner.GetObject().Name() + '.' + node.GetObject().Name();
        DLog::Log({.context = &owner}, "Entering the {}", place);
        for (const Ref<Component>& component : node.GetAll<Component>()) {
            // Set before the fields are walked, since both visits build addr0 from it. It reads
            // like "Hero.Sword.TriggerToShoot", and the first part is the owner of the walk even
            // under a connected object.
            context = place + '.' + component->GetClass().name;
            WalkFields(*component, *this);
        }
    }

    Tracked* VisitReference(Tracked* target, Place place) override
    {
        // The field takes what this returns, so returning the target leaves it unchanged. An empty
        // field ends up there too, as a dynamic_cast of null gives null.
        auto* asset = dynamic_cast<IGeneratable*>(target);
        if (!asset || !transformIGen) {
            return target;
        }
        // A negative index leaves the bare context, while index 2 appends " [2]".
        owner.addr0 = place.index < 0 ? context : fmt::format("{} [{}]", context, place.index);
        const Ref<IGeneratable> replacement = transformIGen(asset);
        return replacement ? replacement.As<Tracked>().Get() : target;
    }

    void VisitRecord(Described& record, Place /*place*/) override
    {
        auto* slot = dynamic_cast<IGeneratableSlot*>(&record);
        if (slot && transformIGenSlot) {
            owner.addr0 = context;
            transformIGenSlot(*slot);
        }
    }

    GenerateMe& owner;
    TransformIGen transformIGen;
    TransformIGenSlot transformIGenSlot;
    std::string context;
};

NIGHTJAR_CLASS(GenerateMe);

void GenerateMe::Describe(Type<GenerateMe>& type)
{
    type.Field("externalConnections", &GenerateMe::externalConnections);
    type.Field("external", &GenerateMe::external);
}

void GenerateMe::OnWake()
{
    DLog::Log({.context = this}, "GenerateMe started for {}", GetObject().Name());
    if (!external) {
        RunThroughAll(CloningWalk());
    }
}

void GenerateMe::AddAsExternalConnection(GenerateMe& other)
{
    // Linked both ways, so that a walk from either object covers the other.
    externalConnections.emplace_back(other);
    other.externalConnections.emplace_back(this);
    other.external = true;
    // This walk belongs to the present component, so new copies are recorded in its lists and
    // named after its object.
    CloningWalk().RunThroughThis(other.GetTransform());
    // Copied after the walk, which may have added entries. From then on GetClone gives the same
    // answers on both.
    other.gens = gens;
    other.clones = clones;
}

Ref<IGeneratable> GenerateMe::GetClone(Ref<IGeneratable> source) const
{
    // The two lists run in parallel, so the index of a source is also that of its copy.
    const int index = gens.IndexOf(source);
    return index < 0 ? nullptr : clones[index];
}

void GenerateMe::PropagateData(const IGeneratableSlot& igs)
{
    const auto PropagateDataForIGenSlot = [&igs](IGeneratableSlot& sharer) { sharer.SetData(igs); };
    RunThroughAll(SharersWalk(igs, PropagateDataForIGenSlot));
}

Ref<IGeneratableSlot> GenerateMe::FindTrend(const IGeneratableSlot& igs)
{
    Ref<IGeneratableSlot> resSlot;
    // Each slot met replaces the one before, so the last in walking order wins: the own object
    // comes first, then the connections in list order.
    const auto FindTrendDataForIGenSlot = [&resSlot](IGeneratableSlot& sharer) { resSlot = sharer; };
    RunThroughAll(SharersWalk(igs, FindTrendDataForIGenSlot));
    return resSlot;
}

GenerateMe::Walk GenerateMe::CloningWalk()
{
    return {*this, std::bind_front(&GenerateMe::CreateCloneForIGen, this),
            std::bind_front(&GenerateMe::CreateCloneForIGenSlot, this)};
}

GenerateMe::Walk GenerateMe::SharersWalk(const IGeneratableSlot& mySlot, TransformIGenSlot meet)
{
    // The slot is captured by reference and must outlive the walk. Both callers run the walk at
    // once, within their own call.
    const auto meetSharers = [&mySlot, meet = std::move(meet)](IGeneratableSlot& slot) {
        // The address rules out the slot itself, and UsesRef rules out slots that do not use their
        // reference at present.
        if (&slot != &mySlot && slot.UsesRef() && slot.GetRef() == mySlot.GetRef()) {
            meet(slot);
        }
    };
    // Without an operation for assets, VisitReference returns each target as it was.
    return {*this, nullptr, meetSharers};
}

void GenerateMe::RunThroughAll(Walk walk)
{
    walk.RunThroughThis(GetTransform());
    for (const Ref<GenerateMe>& connection : externalConnections) {
        // Empty entries are passed over. Connections of a connection are not followed.
        if (connection) {
            walk.RunThroughThis(connection->GetTransform());
        }
    }
}

Ref<IGeneratable> GenerateMe::CloneIfNeeded(Ref<IGeneratable> source)
{
    const Ref<Asset> asset = source.As<Asset>();
    // "_Speed" is copied and "Speed" stays shared. A copy keeps the leading "_", so another
    // GenerateMe that meets it will copy it again.
    if (!asset || !asset->Name().starts_with('_')) {
        return nullptr;
    }
    if (const Ref<IGeneratable> existing = GetClone(source)) {
        DLog::Log({.context = this}, "{} gets existing clone reference", addr0);
        return existing;
    }
    // Both lists must grow together, or the indices in GetClone no longer match.
    gens.push_back(source);
    clones.push_back(source->GetClone(GetObject().Name()));
    DLog::Log({.context = this}, "{} gets new clone!", addr0);
    return clones.back();
}

Ref<IGeneratable> GenerateMe::CreateCloneForIGen(Ref<IGeneratable> asset)
{
    return CloneIfNeeded(asset);
}

void GenerateMe::CreateCloneForIGenSlot(IGeneratableSlot& slot)
{
    // A slot that does not use its reference is left alone. SetRef is called only with a copy,
    // since passing none would unbind a slot whose asset is to stay shared.
    if (const Ref<IGeneratable> clone = slot.UsesRef() ? CloneIfNeeded(slot.GetRef()) : nullptr) {
        slot.SetRef(clone);
    }
}

}  // namespace nightjar::inline Zantric
