/*
 * Turns a property list's menu description into a flat list of lines. Each entry becomes a
 * separator, an ordinary item, a run of configuration items or nothing, and the order of the
 * template is kept. The generated tags follow the numbering in menuTag, by which tickedTags finds
 * the items to tick.
 */
#include "menu-extra/status/MenuTemplate.h"

#include "menu-extra/status/StatusRecords.h"
#include "platform/Text.h"

namespace fenlock {
namespace {

enum EntryType { Separator = 2, GeneratedList = 3 };
constexpr char configurationsList[] = "$CONFIGURATIONS";

// A missing or non-numeric value gives none, which equals no entry type and leaves an item without
// a tag.
std::optional<int> number(const QVariant& value)
{
    bool isNumber = false;
    const int result = value.toInt(&isNumber);
    return isNumber ? std::optional(result) : std::nullopt;
}

} // namespace

QList<MenuLine> menuLines(const QVariant& menuTemplate, const QStringList& configurationNames)
{
    QList<MenuLine> lines;
    for (const QVariant& element : menuTemplate.toList()) {
        const QVariantMap entry = element.toMap();
        const std::optional<int> type = number(entry["Type"]);
        const QString action = entry["Action"].toString();
        // Tested before the title, because a separator needs none.
        if (type == Separator) {
            lines << MenuLine{.isSeparator = true};
        } else if (!entry.contains("Title")) {
            // Also drops elements that are not maps, since toMap makes them empty.
            continue;
        } else if (type == GeneratedList) {
            if (entry["Title"].toString() != configurationsList)
                continue;
            for (int index = 0; index < configurationNames.size(); ++index) {
                // The tag carries the position in the list: the third configuration gets 200 + 2 =
                // 202. Without configurations the entry yields no lines.
                lines << MenuLine{.title = configurationNames[index],
                                  .action = action.isEmpty() ? defaultConfigurationAction : action,
                                  .tag = menuTag::configuration + index};
            }
        } else {
            lines << MenuLine{.title = text(entry["Title"].toString()), .action = action, .tag = number(entry["Tag"])};
        }
    }
    return lines;
}

} // namespace fenlock
