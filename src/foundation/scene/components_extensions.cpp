/*
 * Copies described fields between two components of exactly the same class, leaving out those of
 * the base.
 */
#include "foundation/scene/components_extensions.h"

namespace nightjar::ComponentsExtensions {

Ref<Component> GetCopyOf(Component& component, const Component& other)
{
    if (typeid(component) != typeid(other)) {
        return nullptr;
    }
    Class ownPart = component.GetClass();
    // Relies on the base's fields coming first in the list. `ownPart` is a copy, so the class's
    // own description stays whole.
    ownPart.fields.erase(ownPart.fields.begin(), ownPart.fields.begin() + std::ssize(ownPart.base->fields));
    ownPart.CopyFields(AddressOf(other), AddressOf(component), {});
    return component;
}

}  // namespace nightjar::ComponentsExtensions
