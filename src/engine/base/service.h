#pragma once

#include "engine/base/fault.h"
#include "engine/base/type_name.h"

namespace nightjar {

/// The base of a part of the engine that the game reaches through static functions, such as `Time::Delta()`.
///
/// The state is not static: it lives in the one instance that the `Engine` owns, and ends with it.
template <class Derived>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current != nullptr; }

    static Derived& Instance()
    {
        if (!current) {
            throw Fault(TypeName(typeid(Derived)) + " is not running");
        }
        return static_cast<Derived&>(*current);
    }

protected:
    Service()
    {
        if (current) {
            throw Fault(TypeName(typeid(Derived)) + " is already running");
        }
        current = this;
    }

    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace nightjar
