/*
 * Finds how tall an area must be by showing each arrangement in turn and asking the live layouts,
 * then fixes that height. The widgets' hidden flags are changed on the way and put back before the
 * last settling.
 */
#include "kit/forms/Room.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <ranges>

namespace fenlock {
namespace {

void settle(QWidget& widget)
{
    // A widget without a layout is skipped. The layout is invalidated first because activate()
    // does nothing on one that already counts as active.
    if (QLayout* layout = widget.layout()) {
        layout->invalidate();
        layout->activate();
    }
}

} // namespace

void settleLayouts(QWidget& top)
{
    // Each widget after those below it, so that each is measured with what its children ask for now.
    const QList<QWidget*> below = top.findChildren<QWidget*>();
    for (QWidget* widget : std::views::reverse(below))
        settle(*widget);
    settle(top);
}

void keepRoomFor(QWidget& area, const std::vector<std::vector<QWidget*>>& arrangements)
{
    // All flags are noted before the first is changed, and a widget that is in several
    // arrangements is noted once.
    std::vector<std::pair<QWidget*, bool>> wasHidden;
    for (const std::vector<QWidget*>& arrangement : arrangements) {
        for (QWidget* widget : arrangement) {
            if (std::ranges::find(wasHidden, widget, &std::pair<QWidget*, bool>::first) == wasHidden.end())
                wasHidden.emplace_back(widget, widget->isHidden());
        }
    }
    // Lifts the height fixed by an earlier call.
    area.setMinimumHeight(0);
    area.setMaximumHeight(QWIDGETSIZE_MAX);
    int tallest = 0;
    for (const std::vector<QWidget*>& arrangement : arrangements) {
        for (const auto& [widget, hidden] : wasHidden)
            widget->setHidden(std::ranges::find(arrangement, widget) == arrangement.end());
        settleLayouts(area);
        tallest = std::max(tallest, area.minimumSizeHint().height());
    }
    for (const auto& [widget, hidden] : wasHidden)
        widget->setHidden(hidden);
    area.setFixedHeight(tallest);
    settleLayouts(area);
}

} // namespace fenlock
