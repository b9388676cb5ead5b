/*
 * Works in shares of the whole way, 0 at the first page and 1 at the last. `SetupScroll` works out
 * each page's share and has to run first, since the jump and the snap look pages up in that list.
 * While dragging, the view's share is compared with the current page's, and `Turn` moves the page,
 * the dots and the listeners together; the release then tweens to wherever `currentPage` points.
 */
#include "ui/widgets/ui_scroll.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "ui/widgets/ui_scroll_dots.h"

namespace nightjar {
namespace {

constexpr float kContentHeight = 590;
constexpr float kSnapTime = 0.35f;  // seconds

}  // namespace

NIGHTJAR_CLASS(UIScroll);

void UIScroll::Describe(Type<UIScroll>& type)
{
    type.Extends<ScrollView>();
    type.Field("nodes", &UIScroll::nodes).Required();
    type.Field("scrollDots", &UIScroll::scrollDots).Required();
    type.Field("scrollSensetivity", &UIScroll::scrollSensetivity);
    type.Field("currentPage", &UIScroll::currentPage);
}

void UIScroll::SetupScroll(int pages)
{
    pagesCount = pages;
    for (int i = 0; i < nodes.Count(); ++i) {
        // Unused nodes leave the contents for the viewport and are switched off. `pages` must not
        // exceed the number of nodes, because the layout below indexes them by page.
        nodes[i]->SetParent(i < pages ? Contents() : Viewport(), Keep::Local);
        nodes[i]->GetObject().SetActive(i < pages);
    }
    // Five pages lie 0.25 apart, with the turning point at 0.125. A single page has no step, and
    // would otherwise divide by zero.
    nodesnPosOffset = pages > 1 ? 1 / static_cast<float>(pages - 1) : 0;
    nodesnPosOffsetHalf = nodesnPosOffset / 2;
    scrollDots->SetupDots(pages);

    const float width = Viewport().Width();
    Contents().SetSize({width * static_cast<float>(pages), kContentHeight});
    nodesNPosX.clear();
    for (int i = 0; i < pages; ++i) {
        const auto page = static_cast<float>(i);
        nodesNPosX.push_back(page * nodesnPosOffset);
        // A viewport 1080 wide puts the pages at 540, 1620 and 2700.
        nodes[i]->SetAnchoredPosition({std::trunc(width / 2) + page * std::trunc(width), 0});
    }
}

void UIScroll::SetPositionOnPage(int page)
{
    // A snap that is still under way would carry the view back to the page that was left.
    Tweens::Kill(this);
    currentPage = page;
    SetScrollShare({nodesNPosX[page], 0});
    scrollDots->SetActiveDotInstant(page);
}

void UIScroll::OnDragBegin(const Pointer& pointer)
{
    ScrollView::OnDragBegin(pointer);
    Tweens::Kill(this);
}

void UIScroll::OnDrag(const Pointer& pointer)
{
    ScrollView::OnDrag(pointer);
    if (IsPastAnEnd()) {
        return;
    }
    const float fromPage = ScrollShare().x - nodesnPosOffset * static_cast<float>(currentPage);
    // Of five pages, page 1 lies at 0.25, so passing 0.375 turns to page 2. The distance is then
    // measured from 0.5, and dragging back below 0.375 turns back.
    if (std::abs(fromPage) > nodesnPosOffsetHalf) {
        Turn(fromPage > 0 ? 1 : -1);
    }
}

void UIScroll::OnDragEnd(const Pointer& pointer)
{
    ScrollView::OnDragEnd(pointer);
    if (IsPastAnEnd()) {
        return;
    }
    // The contents move against the page order: a speed of -900, to the left, turns to the next
    // page.
    if (std::abs(Velocity().x) > scrollSensetivity) {
        Turn(Velocity().x > 0 ? -1 : 1);
    }
    // Runs without a turn as well, to bring the view back to the page it was dragged from.
    TweenScrollShare({nodesNPosX[currentPage], 0}, kSnapTime).SetEase(Ease::OutSine);
}

bool UIScroll::IsPastAnEnd() const
{
    // A single page is both ends at once, and only ever springs back.
    const float share = ScrollShare().x;
    return pagesCount < 2 || share < 0 || share > 1;
}

void UIScroll::Turn(int step)
{
    if (!nodesNPosX.HasIndex(currentPage + step)) {
        return;
    }
    currentPage += step;
    scrollDots->SetActiveDot(currentPage);
    UIScrollPageChanged.Raise(currentPage);
}

}  // namespace nightjar
