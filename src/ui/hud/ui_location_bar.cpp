/*
 * Draws the way between two locations as a row of nodes and fills them one at a time. The index of
 * the last filled node is kept in lastFull, -1 when there is none, and FillNext and
 * GetNextBarNodePos work on the node after it. Init only forgets the nodes of an earlier call,
 * while Clear destroys them, so Clear goes before a second Init.
 */
#include "ui/hud/ui_location_bar.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace nightjar {
namespace {

using State = UILocationBarNode::State;

/// Few nodes are made larger, to fill the bar.
float NodeScale(int count)
{
    if (count == 2) {
        return 1.5f;
    }
    return count == 3 ? 1.25f : 1;
}

}  // namespace

NIGHTJAR_CLASS(UILocationBar);

void UILocationBar::Describe(Type<UILocationBar>& type)
{
    type.Field("locationBarNode", &UILocationBar::locationBarNode).Required();
    type.Field("leftLocImage", &UILocationBar::leftLocImage).Required();
    type.Field("rightLocImage", &UILocationBar::rightLocImage).Required();
    type.Field("lastFull", &UILocationBar::lastFull);
}

void UILocationBar::Init(Ref<Sprite> leftLocation, Ref<Sprite> rightLocation, int filledAmount, int fullAmount)
{
    nodes.clear();
    for (int i = 0; i < fullAmount; ++i) {
        const Ref<UILocationBarNode> node =
            nodes.emplace_back(Instantiate(locationBarNode, {.parent = GetTransform()}));
        // Shifted by one, so that the bar's first child stays ahead of the nodes and the others
        // end up after them.
        node->GetTransform().SetSiblingIndex(i + 1);
        node->SetScale(NodeScale(fullAmount));
        node->SetState(i < filledAmount ? State::Completed : State::Empty);
    }
    // Two filled of five gives 1, so node 2 is the next to fill.
    lastFull = filledAmount - 1;
    leftLocImage->SetSprite(leftLocation);
    rightLocImage->SetSprite(rightLocation);
    LayOut();
}

void UILocationBar::Clear()
{
    for (const Ref<UILocationBarNode>& node : std::exchange(nodes, {})) {
        node->GetObject().SetActive(false);
        Destroy(node->GetObject());
    }
}

void UILocationBar::FillNext()
{
    // Needs a node that is still unfilled: once all are full, this index is past the end.
    nodes[lastFull + 1]->SetState(State::ToComplete);
    ++lastFull;
}

Vec2 UILocationBar::GetNextBarNodePos() const
{
    // Asked after FillNext, this already gives the following node.
    return nodes[lastFull + 1]->GetAnchoredPosition();
}

void UILocationBar::FadeNextLocation(float time)
{
    rightLocImage->TweenAlpha(0, time);
}

Vec2 UILocationBar::GetNextLocationPos() const
{
    // A world position without its depth, unlike the anchored one that GetNextBarNodePos gives.
    return Vec2(rightLocImage->GetTransform().Position());
}

Ref<Sprite> UILocationBar::GetNextLocationSprite() const
{
    return rightLocImage->GetSprite();
}

void UILocationBar::LayOut() const
{
    if (const Ref<Layout> row = Get<Layout>()) {
        row->Update();
    }
}

}  // namespace nightjar
