#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace nightjar {

class Component;
class Object;

/// Whether a search enters objects that are switched off.
enum class Inactive { Skip, Include };

/// Is offered components in content order until it has had enough.
class ComponentSink {
public:
    /// Returns true to end the search.
    virtual bool Offer(Component& component) = 0;

    bool SearchOn(const Object& object);
    /// The object that a search starts at is always searched, active or not.
    bool SearchDown(const Object& object, Inactive inactive);
    bool SearchUp(const Object& object);

protected:
    ~ComponentSink() = default;
};

/// Keeps the first component that is a `T`, which may be an interface.
template <class T>
struct FirstOf final : ComponentSink {
    bool Offer(Component& component) override { return (found = dynamic_cast<T*>(&component)) != nullptr; }

    T* found = nullptr;
};

template <class T>
struct AllOf final : ComponentSink {
    bool Offer(Component& component) override
    {
        if (T* match = dynamic_cast<T*>(&component)) {
            found.emplace_back(match);
        }
        return false;
    }

    List<Ref<T>> found;
};

/// The searches by class or interface that objects and components share. Each begins with the object itself.
template <class Self>
class ComponentSearch {
public:
    template <class T>
    Ref<T> Get() const
    {
        return Run<FirstOf<T>>(&ComponentSink::SearchOn);
    }

    template <class T>
    List<Ref<T>> GetAll() const
    {
        return Run<AllOf<T>>(&ComponentSink::SearchOn);
    }

    template <class T>
    Ref<T> GetInParents() const
    {
        return Run<FirstOf<T>>(&ComponentSink::SearchUp);
    }

    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const
    {
        return Run<FirstOf<T>>(&ComponentSink::SearchDown, inactive);
    }

    template <class T>
    List<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const
    {
        return Run<AllOf<T>>(&ComponentSink::SearchDown, inactive);
    }

private:
    template <class Sink, class Search, class... Options>
    auto Run(Search search, Options... options) const
    {
        Sink sink;
        (sink.*search)(static_cast<const Self*>(this)->GetObject(), options...);
        return std::move(sink.found);
    }
};

}  // namespace nightjar
