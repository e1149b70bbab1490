#pragma once

#include <vector>

class QWidget;

namespace fenlock {

/// Brings the layouts of `top` and of every widget below it up to date with what was just shown, hidden or changed.
/// Qt does so only from the event loop, and until then a size asked of `top` is the one from before the change.
void settleLayouts(QWidget& top);

/// Holds `area` at the least height that the tallest of these arrangements needs, each a set of widgets below it that
/// show together, so that a switch from one to another moves nothing below the area. The area's layout ends with a
/// stretch, which takes the room that a shorter arrangement leaves. Widgets of no arrangement are left as they are.
void keepRoomFor(QWidget& area, const std::vector<std::vector<QWidget*>>& arrangements);

} // namespace fenlock
