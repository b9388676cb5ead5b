#pragma once

#include "engine/content/asset.h"

namespace nightjar {

/// An authored table that the publisher's settings may replace.
class RemoteTable : public Asset {
public:
    /// A text that cannot be read changes nothing.
    virtual void FromJSON(std::string_view jsonString) = 0;
};

}  // namespace nightjar
