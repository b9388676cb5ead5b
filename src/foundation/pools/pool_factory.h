#pragma once

#include "engine/scene/object.h"

#include <functional>
#include <memory>

namespace nightjar {

/// Makes the objects of a `Pool`.
template <class T>
class IPoolFactory {
public:
    virtual ~IPoolFactory() = default;
    virtual Ref<T> Create() = 0;
};

/// Makes plain `Tracked` objects, and keeps them for as long as it lives.
template <class T>
class ObjectFactory : public IPoolFactory<T> {
public:
    Ref<T> Create() override { return made.emplace_back(std::make_unique<T>()).get(); }

private:
    std::vector<std::unique_ptr<T>> made;
};

/// Copies a template, given as an object or one of its components, and names the copies with a running number.
template <class T>
class CloneFactory : public IPoolFactory<T> {
public:
    using Preparation = std::function<void(T&)>;

    /// With no `parent`, or once it is destroyed, copies go to the root of the scene.
    CloneFactory(Ref<T> original, Ref<Transform> parent, std::string name, Preparation preparation = {})
        : parent(parent),
          original(original),
          instanceName(std::move(name)),
          customObjectPreparation(std::move(preparation))
    {}

    /// Names the copies after the template.
    CloneFactory(Ref<T> original, Ref<Transform> parent, Preparation preparation = {})
        : CloneFactory(original, parent, original->GetObject().Name(), std::move(preparation))
    {}

    explicit CloneFactory(Ref<T> original, Preparation preparation = {})
        : CloneFactory(original, Ref<Transform>(), std::move(preparation))
    {}

    Ref<T> Create() override
    {
        const Ref<T> copy = Instantiate(original, {.parent = parent});
        copy->GetObject().SetName(instanceName + std::to_string(objectIndex));
        if (customObjectPreparation) {
            customObjectPreparation(*copy);
        }
        ++objectIndex;
        return copy;
    }

private:
    Ref<Transform> parent;
    Ref<T> original;
    std::string instanceName;
    Preparation customObjectPreparation;
    int objectIndex = 0;
};

}  // namespace nightjar
