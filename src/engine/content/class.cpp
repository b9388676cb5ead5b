#include "engine/content/class.h"

#include "engine/base/type_name.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <typeindex>

namespace nightjar {
namespace {

struct Registry {
    std::unordered_map<std::type_index, Class> byType;
    std::map<std::string, const Class*, std::less<>> byName;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

/// Searches from the end, so that a derived class's member hides its base's.
template <class Member>
const Member* FindMember(const std::vector<Member>& members, std::string_view name)
{
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
    return found == members.rend() ? nullptr : &*found;
}

}  // namespace

const Class& Described::GetClass() const
{
    const Class* type = Classes::Find(typeid(*this));
    if (!type) {
        throw Fault(TypeName(typeid(*this)) + " lacks its NIGHTJAR_CLASS line");
    }
    return *type;
}

Tracked* Remap::CopyOf(Identity original) const
{
    const auto found = copies.find(original.slot);
    return found != copies.end() && original.IsAlive() ? found->second : nullptr;
}

void Method::Call(Described& receiver, const std::any& argument) const
{
    call(AddressOf(receiver), argument);
}

const Field* Class::FindField(std::string_view wanted) const
{
    return FindMember(fields, wanted);
}

const Method* Class::FindMethod(std::string_view wanted) const
{
    return FindMember(methods, wanted);
}

bool Class::IsA(const Class& other) const
{
    return this == &other || (base && base->IsA(other));
}

std::unique_ptr<Described> Class::Create() const
{
    if (!create) {
        return nullptr;
    }
    used = true;
    return create();
}

void Class::CopyFields(const void* from, void* to, const Remap& remap) const
{
    for (const Field& field : fields) {
        field.operations->copy(field.locate(const_cast<void*>(from)), field.locate(to), remap);
    }
}

Node Class::WriteFields(const void* instance) const
{
    Node map = Node::MakeMap();
    for (const Field& field : fields) {
        map.Set(field.name, field.operations->write(field.locate(const_cast<void*>(instance))));
    }
    return map;
}

void Inherit(Class& derived, const Class& base, void* (*toBase)(void*))
{
    derived.base = &base;
    derived.shorthand = base.shorthand;
    derived.wakesFirst = base.wakesFirst;
    derived.fields = base.fields;
    derived.methods = base.methods;
    derived.rules = base.rules;
    for (Field& field : derived.fields) {
        field.locate = [toBase, locate = field.locate](void* instance) { return locate(toBase(instance)); };
    }
    for (Method& method : derived.methods) {
        method.call = [toBase, call = method.call](void* instance, const std::any& argument) {
            call(toBase(instance), argument);
        };
    }
    for (auto& rule : derived.rules) {
        rule = [toBase, check = rule](void* instance, Complaints& complaints) { check(toBase(instance), complaints); };
    }
}

void CopyFields(const Described& from, Described& to, const Remap& remap)
{
    if (typeid(from) != typeid(to)) {
        throw Fault("fields can only be copied between instances of one class");
    }
    from.GetClass().CopyFields(AddressOf(from), AddressOf(to), remap);
}

void WalkFields(Described& instance, FieldWalker& walker)
{
    for (const Field& field : instance.GetClass().fields) {
        field.operations->walk(field.locate(AddressOf(instance)), walker, {.field = field.name});
    }
}

Class& Classes::Declare(const std::type_info& type)
{
    Class& declared = TheRegistry().byType[type];
    declared.type = &type;
    declared.name = TypeName(type);
    return declared;
}

bool Classes::Register(const Class& type, std::string name)
{
    Registry& registry = TheRegistry();
    if (!registry.byName.emplace(name, &type).second) {
        throw Fault("two classes are registered as " + name);
    }
    registry.byType.at(*type.type).name = std::move(name);
    return true;
}

const Class* Classes::Find(std::string_view name)
{
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const Class* Classes::Find(const std::type_info& type)
{
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : &found->second;
}

std::vector<const Class*> Classes::All()
{
    std::vector<const Class*> all;
    for (const auto& [name, type] : TheRegistry().byName) {
        all.push_back(type);
    }
    return all;
}

}  // namespace nightjar
