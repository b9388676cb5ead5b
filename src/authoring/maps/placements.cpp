/*
 * Turns an entry of a level's guards or placed things into an object in world coordinates.
 * MapPlacement::Read copies the entry, and a PlacementReader takes the level's own keys out of
 * that copy and adds the route children. The order matters: the route gives the position its
 * default, and the position is needed before the yaw can be taken from the route. Errors are
 * recorded and reading goes on, so one entry can report several.
 */
#include "authoring/maps/placements.h"

#include "authoring/maps/nodes.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

/// Reads the keys of a placement that are not an object's own, and takes them out of it.
class PlacementReader {
public:
    PlacementReader(Node& object, const LevelMap& map, bool walker, ContentErrors& errors)
        : object(object), map(map), walker(walker), reader(errors, walker ? "guards" : "place")
    {}

    std::optional<Node> Take(std::string_view key)
    {
        const Node* found = object.Find(key);
        // Copied before the erase, which would leave `found` pointing at a node that is gone.
        std::optional<Node> taken = found ? std::optional(*found) : std::nullopt;
        object.Erase(key);
        return taken;
    }

    // A missing key gives an empty or zero value and no error: no name, no extra routes, a height
    // of 0.
    template <class V>
    V TakeValue(std::string_view key)
    {
        V value{};
        if (const std::optional<Node> node = Take(key)) {
            ReadValue(reader, *node, value);
        }
        return value;
    }

    Vec3 ReadPoint(const Node& node)
    {
        Vec2 point;
        ReadValue(reader, node, point);
        const Cell cell = Cell::Nearest(point);
        // This test must come first, since CanStandAt may look the letter up in the legend. A
        // point is returned even after an error.
        if (map.LetterAt(cell) == '\0') {
            reader.Error(node, fmt::format("[{}, {}] is off the map", point.x, point.y));
        } else if (walker && !map.CanStandAt(cell)) {
            const bool isWall = map.KindAt(cell) == CellKind::Wall;
            reader.Error(node, fmt::format("[{}, {}] is inside {}'{}'", point.x, point.y, isWall ? "a wall, " : "",
                                           map.LetterAt(cell)));
        }
        return MapToWorld(point);
    }

    /// Adds the child that holds the points.
    List<Vec3> AddRoute(std::string_view name, const Node& route)
    {
        List<Vec3> points;
        if (!route.IsList() || route.items.empty()) {
            reader.Mismatch(route, "a list of points");
            return points;
        }
        Node& holder = Section(Section(object, "children"), name);
        // The points are written as local positions, which equal world positions only because this
        // component puts their parent at the world's origin.
        Section(Section(holder, "components"), "InLevelSpace");
        for (const Node& point : route.items) {
            // Added to the list before its child is named, so the numbering starts at Point1.
            points.push_back(ReadPoint(point));
            Put(Section(Section(holder, "children"), fmt::format("Point{}", points.Count())), "position",
                points.back());
        }
        return points;
    }

    /// A point of the compass, or degrees.
    float ReadYaw(const Node& node)
    {
        if (const std::optional<Compass> point = ParseEnum<Compass>(node.text)) {
            return YawOf(*point);
        }
        float degrees = 0;
        ReadValue(reader, node, degrees);
        return degrees;
    }

    void Error(const Node& at, std::string_view message) { reader.Error(at, message); }

private:
    Node& object;
    const LevelMap& map;
    bool walker;
    Reader reader;
};

}  // namespace

MapPlacement MapPlacement::Read(const Node& entry, const LevelMap& map, bool walker, ContentErrors& errors)
{
    // An entry that is not a map becomes an empty object, which then fails below for want of a
    // place.
    MapPlacement placement{.object = entry.IsMap() ? entry : Node::MakeMap(entry.where)};
    PlacementReader reader(placement.object, map, walker, errors);
    placement.name = reader.TakeValue<std::string>("name");

    List<Vec3> route;
    if (const std::optional<Node> points = reader.Take("route")) {
        route = reader.AddRoute("Route", *points);
        // Set even if the route was malformed, so that the missing 'at' is not reported on top of
        // it.
        placement.hasRoute = true;
    }
    for (const auto& [name, points] : reader.TakeValue<std::map<std::string, Excerpt>>("routes")) {
        reader.AddRoute(name, points.node);
    }

    Vec3 position = route.empty() ? Vec3() : route.front();
    if (const std::optional<Node> at = reader.Take("at")) {
        position = reader.ReadPoint(*at);
    } else if (!placement.hasRoute) {
        reader.Error(entry, "needs 'at' or a 'route'");
    }

    // An explicit 'face' wins. Otherwise a walker looks at the first route point that differs from
    // its position: standing at [2, 2] with a route of [2, 2] and [5, 2], it looks towards [5, 2].
    // Failing that, this default stays.
    float yaw = walker ? YawOf(Compass::South) : 0;
    if (const std::optional<Node> face = reader.Take("face")) {
        yaw = reader.ReadYaw(*face);
    } else if (const auto goal = std::ranges::find_if(route, [&](Vec3 point) { return point != position; });
               walker && goal != route.end()) {
        yaw = SignedAngle(kForward, *goal - position, kUp);
    }

    Put(placement.object, "position", WithY(position, reader.TakeValue<float>("height")));
    Put(placement.object, "rotation", Vec3(0, yaw, 0));
    return placement;
}

}  // namespace nightjar
