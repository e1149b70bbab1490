/*
 * Formats what a pane says about the selected browsers: their icons, a title and a date.
 */
#include "protection/outline/BrowserSummary.h"

#include "kit/controls/TADrawingUtilities.h"
#include "kit/forms/PictureLabel.h"
#include "platform/Text.h"

namespace fenlock {

void showBrowserIcons(PictureLabel& label, const QStringList& browsers)
{
    // Uses the label's size at this moment, so the label must have its size before the call.
    label.setIcon(TADrawingUtilities::imageOfSize(label.size(), browsers));
}

QString browsersTitle(const QStringList& browsers)
{
    // An empty list takes the second branch and reads as 0 browsers.
    return browsers.size() == 1 ? browsers.first()
                                : formatText(text("%d browsers selected", "Filters"), browsers.size());
}

QString dateOrNever(qint64 time, const QString& dateFormat)
{
    return time == 0 ? text("Never", "Filters") : formatDate(time, dateFormat);
}

} // namespace fenlock
