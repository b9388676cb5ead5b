#pragma once

#include "units/tuning/idata_provider.h"

namespace nightjar {

/// A component that is tuned by a data row.
class IDataUser {
public:
    virtual ~IDataUser() = default;

    virtual void Setup(Ref<IDataProvider> row) = 0;
    /// Whether the row is of a class that `Setup` can use.
    virtual bool Accepts(const IDataProvider& /*row*/) const { return true; }

protected:
    template <class Row>
    static bool Is(const IDataProvider& row)
    {
        return dynamic_cast<const Row*>(&row) != nullptr;
    }
};

}  // namespace nightjar
