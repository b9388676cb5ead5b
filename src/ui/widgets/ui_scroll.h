#pragma once

#include "engine/base/event.h"
#include "engine/ui/scroll_view.h"

namespace nightjar {

class UIScrollDots;

/// Pages side by side. A drag past the middle or a quick swipe turns one, and the view settles on it.
class UIScroll : public ScrollView {
public:
    /// The player has turned to this page.
    static inline Event<int> UIScrollPageChanged;

    /// Lays out the first `pages` nodes. It leaves the current page as it was.
    void SetupScroll(int pages);
    /// Jumps there, and tells nobody.
    void SetPositionOnPage(int page);

    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

    static void Describe(Type<UIScroll>& type);

private:
    bool IsPastAnEnd() const;
    /// Does nothing where there is no page.
    void Turn(int step);

    List<Ref<Rectangle>> nodes;
    Ref<UIScrollDots> scrollDots;
    float scrollSensetivity = 800;  // the speed, in units a second, above which a release is a swipe
    int currentPage = 0;
    int pagesCount = 0;
    List<float> nodesNPosX;     // each page's share of the whole way
    float nodesnPosOffset = 0;  // from one to the next
    float nodesnPosOffsetHalf = 0;
};

}  // namespace nightjar
