/*
 * Turns dropped address text into an enabled banner entry that matches the path exactly, and gives
 * none when a check fails.
 */
#include "protection/filters/entries/DroppedBanner.h"

namespace fenlock {
namespace {

constexpr char scheme[] = "http://";
constexpr qsizetype maxDroppedPathBytes = 62;

} // namespace

std::optional<FLForbiddenItem> bannerEntryForDroppedText(const QString& text)
{
    if (!text.startsWith(scheme, Qt::CaseSensitive))
        return {};
    // sizeof counts the terminating null, hence 8 - 1 = 7.
    const QString rest = text.mid(qsizetype(sizeof scheme) - 1);
    const qsizetype slash = rest.indexOf('/');
    if (slash < 0)
        return {};
    const QString path = rest.mid(slash);
    if (path.toUtf8().size() > maxDroppedPathBytes)
        return {};
    return FLForbiddenItem{.part = FLForbiddenItem::Part::Path,
                           .comparison = FLForbiddenItem::Comparison::Is,
                           .flags = FLForbiddenItem::Flag::Enabled,
                           .value = path};
}

} // namespace fenlock
