/*
 * Places child rectangles in rows, columns or grids. The interface calls Update on each enabled
 * layout; a ChildLayout then surveys its own size and its active children, and calls the
 * subclass's Arrange only if that differs from what it last arranged. Arrange works out the size
 * of the whole block, gets its place from MakeRoom, and puts each child into its part of it.
 */
#include "engine/ui/layout.h"

#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"

namespace nightjar {
namespace {

/// Puts the child's area, as it is at this scale, in the middle of `cell`.
void Put(Rectangle& child, const Rect& cell, float scale = 1)
{
    // The position belongs to the child's origin, which need not be its middle, so the scaled
    // distance between them is taken off. With a middle at 5, a scale of 0.5 and a cell centred on
    // 20, the child goes to 17.5.
    child.SetLocalPosition(Vec3(cell.Center() - child.LocalRect().Center() * scale, child.LocalPosition().z));
}

}  // namespace

NIGHTJAR_CLASS(RowLayout);
NIGHTJAR_CLASS(GridLayout);

void Layout::Describe(Type<Layout>& type)
{
    type.Rule(NeedsRectangle);
}

void Layout::OnEnable()
{
    Interface::Instance().Add(*this);
}

void Layout::OnDisable()
{
    Interface::Instance().Remove(*this);
}

void ChildLayout::Describe(Type<ChildLayout>& type)
{
    type.Extends<Layout>();
    type.Field("align", &ChildLayout::align);
    type.Field("padding", &ChildLayout::padding);
    type.Field("fitWidth", &ChildLayout::fitWidth);
    type.Field("fitHeight", &ChildLayout::fitHeight);
}

void ChildLayout::Update()
{
    Survey();
    if (seen != arranged) {
        Arrange(members);
        // Arrange may itself resize the children or this rectangle. Surveying again records the
        // outcome, so the layout's own changes don't set off another arrangement.
        Survey();
        arranged = seen;
    }
}

void ChildLayout::Survey()
{
    const Rectangle& own = Rectangle::Of(*this);
    members.clear();
    // The first entry is the rectangle itself, so its own resizing counts as a change, as do
    // children that come, go or switch places. Positions and scales are not recorded, which leaves
    // them free to animate.
    seen.assign(1, {own.GetIdentity(), own.Size()});
    for (Transform* child : own.Children()) {
        auto* rectangle = dynamic_cast<Rectangle*>(child);
        if (rectangle && child->GetObject().IsActiveSelf()) {
            members.push_back(rectangle);
            seen.push_back({rectangle->GetIdentity(), rectangle->Size()});
        }
    }
}

Rect ChildLayout::MakeRoom(Vec2 blockSize)
{
    Rectangle& own = Rectangle::Of(*this);
    if (fitWidth || fitHeight) {
        const Vec2 needed = blockSize + padding.Total();
        own.SetSize({fitWidth ? needed.x : own.Width(), fitHeight ? needed.y : own.Height()});
    }
    // Room() reads the current size, so this has to follow SetSize. With a share of 0.5, a block
    // 40 wide in a room from 0 to 100 starts at 50 - 20 = 30.
    return Rect::FromCorner(Room().PointAt(align.share) - blockSize * align.share, blockSize);
}

void RowLayout::Describe(Type<RowLayout>& type)
{
    type.Extends<ChildLayout>();
    type.Field("spacing", &RowLayout::spacing);
    type.Field("column", &RowLayout::column);
    type.Field("shrinkToFit", &RowLayout::shrinkToFit);
}

void RowLayout::Arrange(std::span<Rectangle* const> children)
{
    const int along = column ? 1 : 0;
    const int across = 1 - along;
    Vec2 blockSize;
    for (const Rectangle* child : children) {
        blockSize[along] += child->Size()[along] + (child == children.front() ? 0 : spacing);
        blockSize[across] = std::max(blockSize[across], child->Size()[across]);
    }

    // Padding wider than the rectangle makes the room negative. Counting that as 0 keeps an empty
    // row from being too long and dividing by its own zero length.
    const bool tooLong = shrinkToFit && blockSize[along] > std::max(Room().Size()[along], 0.0f);
    // Children of 100 and 60 with a spacing of 10 need 170. In a room of 85 the scale is 0.5, and
    // they start at 0 and 55 and end at 85.
    const float scale = tooLong ? Clamp01(Room().Size()[along] / blockSize[along]) : 1;
    const Rect block = MakeRoom(blockSize * scale);
    float used = 0;
    for (Rectangle* child : children) {
        const Vec2 size = child->Size() * scale;
        Vec2 corner = block.PointAt(align.share) - size * align.share;
        // Only the position along the line is replaced; across it the child stays aligned within
        // the block. y grows upwards, so a column counts down from the top.
        corner[along] = column ? block.max.y - used - size.y : block.min.x + used;
        Put(*child, Rect::FromCorner(corner, size), scale);
        // This also brings the scale back to 1 once the children fit again. Without shrinkToFit
        // their scale is left alone.
        if (shrinkToFit) {
            child->SetLocalScale(scale);
        }
        used += size[along] + spacing * scale;
    }
}

void GridLayout::Describe(Type<GridLayout>& type)
{
    type.Extends<ChildLayout>();
    type.Field("cell", &GridLayout::cell).Required();
    type.Field("spacing", &GridLayout::spacing);
    type.Field("columns", &GridLayout::columns);
    type.Rule([](const GridLayout& grid, Complaints& complaints) {
        if (grid.columns < 1) {
            complaints.emplace_back("a grid needs at least one column");
        }
    });
}

void GridLayout::Arrange(std::span<Rectangle* const> children)
{
    const int count = static_cast<int>(children.size());
    // At least 1 even without children, since it is a divisor below. Seven children in three
    // columns make (7 + 2) / 3 = 3 rows, while two children make a block only two cells wide.
    const int perRow = Clamp(count, 1, std::max(columns, 1));
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 pitch = cell + spacing;
    // Each pitch includes a spacing, but none follows the last cell, so one is taken off. With no
    // rows that would leave a negative height, hence the lower bound.
    const Rect block = MakeRoom(glm::max(pitch * Vec2(perRow, rows) - spacing, Vec2()));

    const Vec2 firstCorner(block.min.x, block.max.y - cell.y);
    for (int index = 0; Rectangle * child : children) {
        const int row = index / perRow;
        // The size comes first, because Put reads the child's area to centre it.
        child->SetSize(cell);
        Put(*child, Rect::FromCorner(firstCorner + pitch * Vec2(index % perRow, -row), cell));
        ++index;
    }
}

}  // namespace nightjar
