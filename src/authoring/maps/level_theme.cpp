/*
 * Lists the fields that a theme and its legend entries are read from, with the rules that their
 * values must meet. An Excerpt passes through its codec as a raw node, so beyond the few tests of
 * shape in LegendEntry::Check its content is not looked at here.
 */
#include "authoring/maps/level_theme.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(LevelTheme);

void Codec<Excerpt>::Read(Reader&, const Node& node, Excerpt& value)
{
    value.node = node;
}

Node Codec<Excerpt>::Write(const Excerpt& value)
{
    return value.node;
}

void LegendEntry::Describe(Type<LegendEntry>& type)
{
    type.Field("kind", &LegendEntry::kind);
    type.Field("role", &LegendEntry::role);
    type.Field("use", &LegendEntry::use);
    type.Field("sideways", &LegendEntry::sideways);
    type.Field("with", &LegendEntry::with);
    type.Field("size", &LegendEntry::size);
    type.Field("face", &LegendEntry::face);
    type.Field("toward", &LegendEntry::toward);
    type.Field("stand", &LegendEntry::stand);
    type.Field("passable", &LegendEntry::passable);
    type.Shorthand("use");
    type.Rule(&LegendEntry::Check);
}

void LegendEntry::Check(Complaints& complaints) const
{
    // `kind` starts as Prop, so an entry that gives no kind needs a template too. An empty list is
    // refused because it leaves nothing to pick from.
    const bool isThing = kind == CellKind::Prop || kind == CellKind::Inset || kind == CellKind::Cabin;
    if (isThing && (!use || (use->node.IsList() && use->node.items.empty()))) {
        complaints.push_back("'use' must name its template");
    }
    if (size[0] < 1 || size[1] < 1) {
        complaints.push_back("its size must be at least one cell each way");
    }
    // LevelMap::FitCabin looks for the walls to the west and east, which are a cabin's sides only
    // if it faces North or South.
    if (kind == CellKind::Cabin && face != Facing::North && face != Facing::South) {
        complaints.push_back("a cabin must face North or South");
    }
    if (with && !with->node.IsMap()) {
        complaints.push_back("'with' must be a map of what to change in the template");
    }
}

void LevelTheme::Describe(Type<LevelTheme>& type)
{
    type.Field("stage", &LevelTheme::stage).Required();
    type.Field("legend", &LevelTheme::legend).Required();
    type.Field("floors", &LevelTheme::floors).Required();
    type.Field("usualFloors", &LevelTheme::usualFloors).Required();
    type.Field("atStart", &LevelTheme::atStart);
    type.Field("withRoute", &LevelTheme::withRoute);
    type.Rule(&LevelTheme::Check);
}

// With floors oak and tile, usual floors of oak and slate give one complaint, about slate. An
// empty list passes, and then a level that names no floors gets none for its rooms.
void LevelTheme::Check(Complaints& complaints) const
{
    for (const std::string& name : usualFloors) {
        if (!floors.contains(name)) {
            complaints.push_back(fmt::format("no floor is called '{}'", name));
        }
    }
}

}  // namespace nightjar
