#pragma once

#include "edition/envelopes/windows/hongbao_ui.h"
#include "engine/base/event.h"

namespace nightjar {
class Canvas;
}

namespace nightjar::HongbaoStarter {

/// The red envelopes' windows, on a canvas of their own above every other. Each level makes it again when it is
/// first asked for.
///
/// The two events tell when the first window opens and when the last one closes, so the rest of the game can step
/// aside meanwhile.
class HongbaoUIs : public Component {
public:
    static constexpr int MAX_CANVAS_SORT_ORDER = 10000;
    static constexpr int MAX_CANVAS_SORT_ORDER_tips = 32767;
    /// Neither the registry nor a tip goes below this, however low the others lie.
    static constexpr int kLowestSortOrder = 1000;

    static inline Event<> onHongbaoUIShow;
    static inline Event<> onHongbaoUIHide;

    static HongbaoUIs& inst();

    /// Nothing happens if no window is a `T`.
    template <class T>
    void Show(HongbaoUI::Handler handlerBack, int t)
    {
        if (const Ref<T> ui = Find<T>()) {
            const bool wasShowing = isShowingAny();
            ui->Show(std::move(handlerBack), t);
            // A window may find that it has nothing to show, and close at once.
            if (!wasShowing && isShowingAny()) {
                onHongbaoUIShow.Raise();
            }
        }
    }

    void Hide(Ref<HongbaoUI> ui);

    template <class T>
    void Hide()
    {
        if (const Ref<T> ui = Find<T>()) {
            Hide(ui);
        }
    }

    void HideAll();

    template <class T>
    bool isShowing() const
    {
        const Ref<T> ui = Find<T>();
        return ui && ui->GetObject().IsActive();
    }

    bool isShowingAny() const;
    void SetVisible(bool visible);

    /// The highest sort order of the canvases in every scene, but not below `kLowestSortOrder`.
    static int HighestSortOrder();

    static void Describe(Type<HongbaoUIs>& type);

private:
    static constexpr std::string_view kTemplate = "edition/HongbaoStarterCanvas";

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void Init();

    template <class T>
    Ref<T> Find() const
    {
        for (const Ref<HongbaoUI>& ui : uis) {
            if (const Ref<T> found = ui.As<T>()) {
                return found;
            }
        }
        return {};
    }

    static inline Ref<HongbaoUIs> shared;

    List<Ref<HongbaoUI>> uis;
    Ref<Canvas> canvas;
    bool inited = false;
};

}  // namespace nightjar::HongbaoStarter
