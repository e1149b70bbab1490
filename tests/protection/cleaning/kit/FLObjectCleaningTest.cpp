/*
 * Runs a small subclass of FLObjectCleaning over three browser names: one with methods of its own
 * name, one reached through the bundle's strings, and one unknown. The same list goes through
 * cleaning, sizing and path lookup.
 */
#include "protection/cleaning/kit/FLObjectCleaning.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

using namespace test;

struct Sweeper final : FLObjectCleaning {
    explicit Sweeper(const Bundle& bundle) : FLObjectCleaning(bundle)
    {
        // Each suffix gets three functions, in the order path, size, cleaning.
        addMethods("Good", {[] { return std::nullopt; }, [] { return 1ULL << 40; }, [] { return Done; }});
        addMethods("Stuck", {[] { return "/stuck"; }, [] { return 5; }, [] { return Failed; }});
    }

    QString selectorBase() const override { return "sweep"; }
};

TEST(FLObjectCleaning, ABrowserIsServedThroughItsSuffixOrElseLogged)
{
    // Maps the browser's name to the suffix "Stuck", under which its methods were added.
    putFile(homePath("Sweeper.bundle/Contents/Resources/Browsers.strings"), R"("Stuck Browser" = "Stuck";)");
    const Sweeper sweeper(Bundle(homePath("Sweeper.bundle")));
    const QStringList browsers{"Good", "Unknown", "Stuck Browser"};
    const LogCapture log;

    const CleaningOutcome outcome = sweeper.performTaskForBrowsers(browsers);
    EXPECT_EQ(outcome.cleaned, QStringList{"Good"});
    EXPECT_EQ(outcome.failed, QStringList{"Stuck Browser"});
    EXPECT_EQ(log.lines(), QStringList{"The browser \"Unknown\" is not supported yet."});

    // 2^40 does not fit in 32 bits, so the sum shows that sizes are added in 64.
    EXPECT_EQ(sweeper.sizeOnDiskForBrowsers(browsers), (1ULL << 40) + 5);
    // "Good" returns no path and is left out of the list.
    EXPECT_EQ(sweeper.pathOnDiskForBrowsers(browsers), QStringList{"/stuck"});
}

} // namespace
} // namespace fenlock
