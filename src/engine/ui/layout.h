#pragma once

#include "engine/ui/rectangle.h"

namespace nightjar {

/// The base of components that place or size rectangles. The engine updates each enabled one before drawing, the
/// innermost first.
class Layout : public Component {
public:
    /// Brings the arrangement up to date now, for code that cannot wait for the frame's end.
    virtual void Update() = 0;

    static void Describe(Type<Layout>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A layout of its active children. It arranges them only when they, their sizes or its own size have changed, so
/// in between they are free to be animated.
class ChildLayout : public Layout {
public:
    void Update() final;

    static void Describe(Type<ChildLayout>& type);

protected:
    virtual void Arrange(std::span<Rectangle* const> children) = 0;

    /// Where a block of this size goes, in its own space, once the rectangle has been fitted to it as content asks.
    Rect MakeRoom(Vec2 blockSize);
    /// Its area within the padding.
    Rect Room() const { return padding.Shrink(Rectangle::Of(*this).LocalRect()); }

    Spot align;

private:
    struct Seen {
        Identity child;
        Vec2 size;

        bool operator==(const Seen&) const = default;
    };

    void Survey();

    Insets padding;
    bool fitWidth = false;
    bool fitHeight = false;
    std::vector<Rectangle*> members;
    std::vector<Seen> seen;
    std::vector<Seen> arranged;
};

/// Lines its children up from left to right or, as a column, from top to bottom.
class RowLayout : public ChildLayout {
public:
    static void Describe(Type<RowLayout>& type);

private:
    void Arrange(std::span<Rectangle* const> children) override;

    float spacing = 0;
    bool column = false;
    bool shrinkToFit = false;  // scales the children down when they are too long for it
};

/// Gives its children cells of one size, in rows from the top left.
class GridLayout : public ChildLayout {
public:
    static void Describe(Type<GridLayout>& type);

private:
    void Arrange(std::span<Rectangle* const> children) override;

    Vec2 cell{100};
    Vec2 spacing;
    int columns = 3;
};

}  // namespace nightjar
