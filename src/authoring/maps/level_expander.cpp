#include "authoring/maps/level_expander.h"

#include "authoring/maps/floor_plan.h"
#include "authoring/maps/furnishing.h"
#include "authoring/maps/nodes.h"
#include "authoring/maps/placements.h"
#include "engine/content/content.h"
#include "engine/math/bounds.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

constexpr std::string_view kUsualTheme = "themes/office";
constexpr float kGroundThickness = 1;  // metres
constexpr float kFenceTop = 12;        // metres over the floor: higher than the hardest fling throws anything

/// A strip as deep as a wall inside each edge of the rim. Each reaches round an inner corner into the next, so that no
/// gap opens between them there.
List<Area> FenceAreas(const List<Edge>& rim)
{
    List<Area> areas;
    for (const Edge& edge : rim) {
        const Vec2 along = Normalized(edge.right - edge.left) * kWallThickness;
        const Vec2 inwards = -Vec2(edge.Outwards().x, edge.Outwards().z) * kWallThickness;
        const Vec2 left = edge.left - (edge.leftCorner == Corner::Inner ? along : Vec2());
        const Vec2 right = edge.right + (edge.rightCorner == Corner::Inner ? along : Vec2());
        areas.push_back({glm::min(left, right + inwards), glm::max(left, right + inwards)});
    }
    return areas;
}

/// What a level file says besides its objects.
struct LevelFile {
    static void Describe(Type<LevelFile>& type)
    {
        type.Field("theme", &LevelFile::theme);
        type.Field("map", &LevelFile::map);
        type.Field("legend", &LevelFile::legend);
        type.Field("floors", &LevelFile::floors);
        type.Field("guards", &LevelFile::guards);
        type.Field("place", &LevelFile::place);
    }

    Ref<LevelTheme> theme;
    Excerpt map;
    Legend legend;
    List<Excerpt> floors;
    List<Excerpt> guards;
    List<Excerpt> place;
};

/// Moves a level's own keys out of the document, which leaves those of a plain scene.
LevelFile TakeLevelFile(Node& document, ContentErrors& errors)
{
    Node fields = Node::MakeMap(document.where);
    fields.Set("theme", Node::Scalar(std::string(kUsualTheme), document.where));
    for (const Field& field : ClassOf<LevelFile>().fields) {
        if (const Node* given = document.Find(field.name)) {
            fields.Set(field.name, *given);
            document.Erase(field.name);
        }
    }
    LevelFile file;
    Reader reader(errors, "");
    ReadValue(reader, fields, file);
    return file;
}

/// Writes what a level adds to its theme's stage.
class SceneWriter {
public:
    SceneWriter(const LevelFile& file, const LevelMap& map, ContentErrors& errors)
        : file(file),
          theme(*file.theme),
          map(map),
          plan(map),
          errors(errors),
          objects(Node::MakeMap(file.map.node.where))
    {}

    Node Write()
    {
        WriteBuilding();
        WriteFloors();
        WriteFurnishings();
        WritePlacements();
        if (const std::optional<Cell> start = map.Find(MapRole::Start)) {
            for (const std::string& name : theme.atStart) {
                Put(Section(objects, name), "position", MapToWorld(start->Middle()) + map.EntryAt(*start).stand);
            }
        }
        Put(Section(objects, "Surroundings"), "position", MapToWorld(map.Whole().Middle()));
        return std::move(objects);
    }

private:
    Node& ComponentsOf(std::string_view path) { return Section(Section(objects, path), "components"); }

    void WriteBuilding()
    {
        const List<Area> walls = plan.WallAreas();
        Node& outline = Section(ComponentsOf("Building"), "BuildingOutline");
        Put(outline, "walls", walls);
        Put(outline, "innerFaces", plan.InnerFaces());
        Put(outline, "outerFaces", plan.OuterFaces());
        Put(outline, "rim", plan.Rim());
        WriteColliders("Building/Walls", walls, 0, kWallHeight);
        WriteColliders("Building/Ground", plan.GroundAreas(), -kGroundThickness, 0);
        // Round the outside only: what is flung may still fly from room to room. Along the outer walls it stands from
        // the floor, so that a weapon whose collider comes on when it is already in the wall is pushed back into the
        // room rather than up over it; over glass and doorways, from where a wall would end.
        const int fenced = WriteColliders("Building/Fence", FenceAreas(plan.OuterFaces()), 0, kFenceTop);
        WriteColliders("Building/Fence", FenceAreas(plan.Rim()), kWallHeight, kFenceTop, fenced);
    }

    /// Numbers them on from `number`, and gives the last.
    int WriteColliders(std::string_view path, const List<Area>& areas, float bottom, float top, int number = 0)
    {
        for (const Area& area : areas) {
            const Bounds box{{area.min.x, bottom, area.min.y}, {area.max.x, top, area.max.y}};
            Node& collider = Section(ComponentsOf(path), fmt::format("BoxCollider.{}", ++number));
            Put(collider, "center", box.Center());
            Put(collider, "size", box.Size());
        }
        return number;
    }

    void WriteFloors()
    {
        if (file.floors.Count() > map.RoomCount()) {
            errors.Add(file.floors.back().node.where, fmt::format("floors: there are {}, but the map has {} rooms",
                                                                  file.floors.Count(), map.RoomCount()));
        }
        List<Excerpt> names = file.floors;
        if (names.empty()) {
            for (const std::string& name : theme.usualFloors) {
                names.push_back({Node::Scalar(name, objects.where)});
            }
        }
        for (int room = 0; room < map.RoomCount() && !names.empty(); ++room) {
            const Node& name = names[room % names.Count()].node;
            const auto known = theme.floors.find(name.text);
            if (known == theme.floors.end()) {
                errors.Add(name.where, fmt::format("floors: the theme has no floor called {}", name.Spelling()));
                continue;
            }
            const std::string path = fmt::format("Building/Ground/Room{}", room + 1);
            Node& renderer = Section(ComponentsOf(path), "MeshRenderer");
            renderer.Set("material", known->second.node);
            Put(renderer, "castsShadows", false);
            Put(Section(ComponentsOf(path), "RoomFloor"), "areas", plan.RoomAreas(room));
        }
    }

    void WriteFurnishings()
    {
        for (const Furnishing& thing : Furnish(map, errors)) {
            Node object = Node::MakeMap(map.LineOf(thing.block.first));
            object.Set("use", thing.use);
            if (thing.entry->with) {
                object.MergeEntries(thing.entry->with->node);
            }
            if (thing.entry->role == MapRole::None) {
                AddProp(std::move(object), thing);
                continue;
            }
            const std::string_view name = NameOf(thing.entry->role);
            if (objects.Find(name)) {
                map.Report(errors, thing.block.first, fmt::format("is a second {}", name));
            }
            Put(object, "position", thing.position);
            objects.Set(name, std::move(object));
        }
    }

    /// Each has a parent of its own, which holds its place when a location swaps it for another.
    void AddProp(Node object, const Furnishing& thing)
    {
        Node holder = Node::MakeMap(object.where);
        Put(holder, "position", thing.position);
        Put(holder, "rotation", Vec3(0, thing.yaw, 0));
        const std::string kind = KindOf(object);
        Section(holder, "children").Set(kind, std::move(object));
        objects.Set(fmt::format("Props/{}", Numbered(kind)), std::move(holder));
    }

    void WritePlacements()
    {
        for (const Excerpt& entry : file.guards) {
            MapPlacement guard = MapPlacement::Read(entry.node, map, true, errors);
            if (guard.hasRoute && theme.withRoute) {
                Node own = std::exchange(guard.object, theme.withRoute->node);
                guard.object.MergeEntries(own);
            }
            AddPlacement("Guards", std::move(guard));
        }
        for (const Excerpt& entry : file.place) {
            AddPlacement("Placed", MapPlacement::Read(entry.node, map, false, errors));
        }
    }

    void AddPlacement(std::string_view group, MapPlacement placement)
    {
        const std::string name = placement.name.empty() ? Numbered(KindOf(placement.object)) : placement.name;
        const std::string path = fmt::format("{}/{}", group, name);
        if (objects.Find(path)) {
            errors.Add(placement.object.where, fmt::format("two placements are called '{}'", name));
        }
        objects.Set(path, std::move(placement.object));
    }

    /// "props/water_cooler" gives "water_cooler".
    static std::string KindOf(const Node& object)
    {
        const Node* use = object.Find("use");
        return use ? use->text.substr(use->text.rfind('/') + 1) : "object";
    }

    std::string Numbered(const std::string& kind) { return fmt::format("{}{}", kind, ++counts[kind]); }

    const LevelFile& file;
    const LevelTheme& theme;
    const LevelMap& map;
    const FloorPlan plan;
    ContentErrors& errors;
    Node objects;
    std::map<std::string, int> counts;
};

}  // namespace

void ExpandLevel(Node& document, ContentErrors& errors)
{
    const int errorsBefore = errors.TimesAdded();
    LevelFile file = TakeLevelFile(document, errors);
    std::optional<LevelMap> map;
    if (file.theme && errors.TimesAdded() == errorsBefore) {
        file.legend.insert(file.theme->legend.begin(), file.theme->legend.end());
        map = LevelMap::Read(file.map.node, file.legend, errors);
    }
    if (!map) {
        // An empty scene, so that the cause is not buried under its consequences.
        document = Node::MakeMap(document.where);
        Section(document, "objects");
        return;
    }

    // The level's own objects come last, so that they can change anything that the map has made.
    Node objects = SceneWriter(file, *map, errors).Write();
    std::ranges::move(Section(document, "objects").items, std::back_inserter(objects.items));
    document.Set("objects", std::move(objects));
    if (!document.Find("extends")) {
        document.Set("extends", file.theme->stage.node);
    }
}

}  // namespace nightjar
