/*
 * Takes pictures of the cleaning pane for one kind, one browser and several browsers, with a cache
 * file of 3.4 million bytes so that Opera's page has a size to show.
 */
#include "protection/cleaning/CleaningPaneTest.h"

#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

using Screenshots = CleaningPaneTest;

TEST_F(Screenshots, Cleaning)
{
    putFile(homePath(".cache/opera/page"), QByteArray(3'400'000, 'x'));
    open();

    const std::pair<const char*, QList<int>> pages[] = {
        {"kind", {Cache}}, {"browser", {OperaCache}}, {"browsers", {ICabCache, OperaCache, SafariCache}}};
    for (const auto& [name, selection] : pages) {
        selectRows(outline(), selection);
        screenshot(view(), QString("cleaning-") + name);
    }
}

} // namespace
} // namespace fenlock
