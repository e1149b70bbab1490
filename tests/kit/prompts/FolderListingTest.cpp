#include "kit/prompts/FolderListing.h"
#include "kit/prompts/FolderReading.h"
#include "support/Testing.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QItemSelectionModel>
#include <QLocale>
#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

namespace fenlock::test {
namespace {

using testing::ElementsAre;

/// A listing of a folder of 300 files, "file 001" to "file 300", whose changes are counted.
struct Listing : testing::Test {
    Listing()
    {
        for (int number = 1; number <= 300; ++number)
            putFile(QString("%1/file %2").arg(folder).arg(number, 3, 10, QChar('0')), QByteArray(number, 'x'));
        QObject::connect(&listing, &FolderListing::wasRead, [this] { ++readings; });
        QObject::connect(&listing, &FolderListing::rowsInserted,
                         [this](auto, int first, int last) { steps << QString("+%1-%2").arg(first).arg(last); });
        QObject::connect(&listing, &FolderListing::rowsRemoved,
                         [this](auto, int first, int last) { steps << QString("-%1-%2").arg(first).arg(last); });
        QObject::connect(&listing, &FolderListing::layoutChanged, [this] { steps << "layout"; });
        listing.setFolder(folder, false);
        EXPECT_TRUE(settle());
    }

    /// Waits until the listing shows the folder as it stands now, and reads no more.
    bool settle()
    {
        return waitUntil([&] { return !listing.isReading(); });
    }

    QString selected() const
    {
        const QModelIndexList rows = selection.selectedRows();
        return rows.size() == 1 ? rows[0].data().toString() : QString::number(rows.size());
    }

    void remove(int first, int last, int step = 1)
    {
        for (int number = first; number <= last; number += step)
            QFile::remove(QString("%1/file %2").arg(folder).arg(number, 3, 10, QChar('0')));
    }

    const QString folder = homePath("many");
    FolderListing listing;
    QAbstractItemModelTester tester{&listing, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QItemSelectionModel selection{&listing};
    int readings = 0;
    QStringList steps;
};

} // namespace

// Each entry that came or went was a step of its own, and the folder was read again every second whether it had
// changed or not: a large folder froze the program.
TEST_F(Listing, ShowsWhatChangedInAFewStepsAndKeepsTheSelection)
{
    EXPECT_THAT(steps, ElementsAre("+0-299"));
    selection.select(listing.index(249, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    steps.clear();
    remove(101, 200);
    putFile(folder + "/file 099a");
    putFile(folder + "/new");
    ASSERT_TRUE(waitUntil([&] { return listing.rowCount() == 202; }) && settle());
    EXPECT_THAT(steps, ElementsAre("-100-199", "+99-99", "+201-201"));
    EXPECT_EQ(selected(), "file 250");

    steps.clear();
    const int before = readings;
    listing.refresh();
    ASSERT_TRUE(settle());
    EXPECT_GT(readings, before);
    EXPECT_TRUE(steps.isEmpty()) << "nothing changed";

    // More runs than a few are one change of layout, as an order is.
    remove(1, 99, 2);
    ASSERT_TRUE(waitUntil([&] { return listing.rowCount() == 152; }) && settle());
    listing.sort(FolderListing::Size, Qt::DescendingOrder);
    ASSERT_TRUE(settle());
    EXPECT_THAT(steps, ElementsAre("layout", "layout"));
    EXPECT_EQ(listing.index(0, 0).data().toString(), "file 300");
    EXPECT_EQ(selected(), "file 250");
    EXPECT_EQ(listing.index(1, FolderListing::Name).data().toString(), "file 299");

    remove(250, 250);
    ASSERT_TRUE(waitUntil([&] { return listing.rowOf("file 250") < 0; }));
    EXPECT_EQ(selected(), "0");
}

// Each reading is compared, in its own thread, with the rows shown: a folder made or renamed here, and two names
// that are not text but show alike, must each stay one row through the readings that follow.
TEST_F(Listing, ComparesEachReadingWithTheRowsShown)
{
    const QByteArray odd = QFile::encodeName(folder) + "/odd\xff", other = QFile::encodeName(folder) + "/odd\xfe";
    const auto removed = qScopeGuard([&] { // which the fixture, naming files by text, could not do
        unlink(odd.constData());
        unlink(other.constData());
    });
    for (const QByteArray& path : {odd, other})
        close(open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    QDir(folder).mkdir("made");
    EXPECT_EQ(listing.add("made"), 0);
    ASSERT_TRUE(listing.setData(listing.index(1, FolderListing::Name), "renamed", Qt::EditRole));
    ASSERT_TRUE(waitUntil([&] { return listing.rowCount() == 303; }) && settle());
    steps.clear();
    listing.refresh();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(steps.isEmpty()) << "nothing changed";
    QStringList names;
    for (int row = 0; row < listing.rowCount(); ++row)
        names << listing.index(row, FolderListing::Name).data().toString();
    EXPECT_EQ(names.size(), 303);
    EXPECT_THAT(names.first(3), ElementsAre("made", "file 002", "file 003"));
    EXPECT_THAT(names.last(3), ElementsAre("odd\uFFFD", "odd\uFFFD", "renamed"));
}

// In the C locale, which has no collation of its own, "Entry 10" came before "entry 2".
TEST(FolderOrder, DigitsCountAsNumbersWithoutCaseInEveryLocale)
{
    const QStringList ordered{"entry 1", "Entry 02", "entry 2", "ENTRY 3b", "Entry 10", "entry 21", "Entry 100"};
    const QString folder = homePath("entries");
    for (const QString& name : ordered)
        putFile(folder + '/' + name);
    const QLocale system;
    const auto restored = qScopeGuard([&] { QLocale::setDefault(system); });
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English), QLocale(QLocale::German)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        const FolderContent content = readFolder({.folder = folder}, {});
        QStringList names;
        for (const FolderEntry& entry : content.entries)
            names << entry.name;
        EXPECT_EQ(names, ordered);
        for (size_t row = 0; row < content.entries.size(); ++row) {
            std::vector<FolderEntry> others = content.entries;
            others.erase(others.begin() + qsizetype(row));
            EXPECT_EQ(insertionRow(others, content.entries[row], {}), int(row)) << names[qsizetype(row)].toStdString();
        }
    }
}

TEST_F(Listing, SaysWhyAFolderCannotBeRead)
{
    EXPECT_EQ(listing.failure(), "");
    QDir(folder).removeRecursively();
    ASSERT_TRUE(waitUntil([&] { return !listing.failure().isEmpty(); }));
    EXPECT_EQ(listing.failure(), "No such file or directory");
    EXPECT_EQ(listing.rowCount(), 0);
    putFile(folder + "/back");
    ASSERT_TRUE(waitUntil([&] { return listing.rowCount() == 1; })) << "a folder that comes back is read again";
    EXPECT_EQ(listing.failure(), "");
}

} // namespace fenlock::test
