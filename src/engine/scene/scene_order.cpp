/*
 * Loads the list of scenes whose positions serve as build indices, and checks that each entry
 * exists in content.
 */
#include "engine/scene/scene_order.h"

#include "engine/content/content.h"
#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(SceneOrder);

void SceneOrder::Describe(Type<SceneOrder>& type)
{
    type.Field("scenes", &SceneOrder::scenes).Required();
    type.Rule([](const SceneOrder& order, Complaints& complaints) {
        for (const std::string& id : order.scenes) {
            if (!Content::Has(id)) {
                complaints.push_back("no scene is called '" + id + "'");
            }
        }
    });
}

List<std::string> SceneOrder::Ids()
{
    constexpr std::string_view kId = "scenes/order";
    // The missing file is tested for first because it is allowed: scenes then simply have no build
    // index.
    return Content::Has(kId) ? Content::Load<SceneOrder>(kId)->scenes : List<std::string>();
}

}  // namespace nightjar
