#include "engine/content/asset.h"

#include "engine/content/codec.h"

namespace nightjar {

std::string Asset::Whereabouts() const
{
    if (!id.empty()) {
        return id;
    }
    return name.empty() ? Tracked::Whereabouts() : name;
}

std::unique_ptr<Asset> Asset::Copy(std::string copyName) const
{
    std::unique_ptr<Asset> copy(static_cast<Asset*>(CopyPolymorphic(*this, {}).release()));
    copy->name = std::move(copyName);
    copy->OnLoad();
    return copy;
}

}  // namespace nightjar
