#pragma once

#include "engine/content/described.h"

#include <memory>
#include <string>

namespace nightjar {

/// Data that is loaded once, shared by all who refer to it, and keeps its run-time state until the program ends.
class Asset : public Described {
public:
    /// The last part of its identifier, unless content gives it a `name`.
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    /// Its content identifier. Empty for an asset written in place or made at run time.
    const std::string& Id() const { return id; }

    std::string Whereabouts() const override;

    /// A copy of its described fields under a new name, on which `OnLoad` has run. Keep it, or give it to
    /// `Content::Adopt`.
    std::unique_ptr<Asset> Copy(std::string copyName) const;

protected:
    /// Runs once, when its own fields and those of everything it refers to have been read.
    virtual void OnLoad() {}

private:
    friend class Library;

    std::string id;
    std::string name;
};

}  // namespace nightjar
