/*
 * Writes small plug-in bundles to disk, loads them with loadCleaningPlugIns, and checks what is
 * built from the result. One test reads the tree of kinds and browsers; the other follows the
 * times that CleaningHistory keeps in the user defaults, first after bringUpToDate has filled the
 * gaps and then after cleanings are recorded.
 */
#include "protection/cleaning/host/CleaningHistory.h"
#include "protection/cleaning/host/FLCleaningTree.h"

#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "support/Browsers.h"
#include "support/Testing.h"

namespace fenlock {
namespace {

using namespace test;

void installPlugIn(const QString& name, const QByteArray& cleaningList)
{
    putFile(installCleaningPlugIn("HistoryCleaning", name) + "/Contents/Resources/Cleaning.plist", cleaningList);
}

TEST(CleaningHost, KindsAreOrderedWithoutCaseAndListTheirInstalledBrowsers)
{
    EXPECT_FALSE(loadCleaningPlugIns()) << "no daemon bundle";
    installPlugIn("A", "{Kind = Zeta; Browsers = (Safari, Missing, Opera);}");
    // A bundle in a subfolder is found too, and one without browsers still gives a kind.
    installPlugIn("deeper/B", "{Kind = alpha;}");
    installPlugIn("C", "no list");
    putFile(installCleaningPlugIn("CacheCleaning") + "/Contents/Info.plist", "{NSPrincipalClass = Nothing;}");
    installApplication("Opera");
    installApplication("Safari");

    const auto tree = buildWithBundleArray(loadCleaningPlugIns().value());

    QStringList rows;
    for (const FLCleaningTree* kind : tree->children()) {
        rows += kind->nodeData().plugIn->kind;
        for (const FLCleaningTree* browser : kind->children())
            rows += browser->nodeData().name();
    }
    // Compared with case, "Zeta" would come before "alpha". The browsers keep the order of their
    // plug-in's list, not that of installation, and "Missing" drops out because it is not
    // installed.
    EXPECT_EQ(rows, (QStringList{"", "alpha", "Zeta", "Safari", "Opera"}));
}

TEST(CleaningHost, TheHistoryIsCompletedAndAllIsItsSmallestTime)
{
    installPlugIn("A", "{Kind = Full; Browsers = (Old, New);}");
    installPlugIn("B", "{Kind = Bare;}");
    installPlugIn("C", "{Browsers = (Kindless);}");
    UserDefaults defaults;
    defaults.setValue("Cleaning History", QVariantMap{{"Full", QVariantMap{{"Old", 100}}}});
    const auto stored = [] { return UserDefaults().value("Cleaning History").toMap(); };

    CleaningHistory history(defaults);
    history.bringUpToDate(loadCleaningPlugIns().value());
    // A kind without browsers gets -2. "New" was never cleaned and gets -1, which is below 100 and
    // so becomes the "All" of its kind. The plug-in without a kind leaves no entry.
    EXPECT_EQ(stored(), (QVariantMap{{"Bare", QVariantMap{{"All", -2}}},
                                     {"Full", QVariantMap{{"Old", 100}, {"New", -1}, {"All", -1}}}}));
    EXPECT_EQ(history.lastCleaningDate("Full", {"Old", "New"}), 0);

    setFixedTime(4'000'000'000);
    history.recordCleaning("Full", {"New"});
    history.recordCleaning("", {"Kindless"});
    EXPECT_EQ(stored().size(), 2);
    // "All" is now min(100, 4000000000) = 100. The empty kind added nothing, so two kinds remain.
    EXPECT_EQ(stored()["Full"].toMap(), (QVariantMap{{"Old", 100}, {"New", 4'000'000'000LL}, {"All", 100}}));
    EXPECT_EQ(history.lastCleaningDate("Full", {"Old", "New"}), 100);
}

} // namespace
} // namespace fenlock
