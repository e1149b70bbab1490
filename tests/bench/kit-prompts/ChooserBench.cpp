#include "kit/prompts/FileChooser.h"
#include "kit/prompts/FolderListing.h"
#include "support/Testing.h"
#include "support/widgets/Driving.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace fenlock::test {
namespace {

constexpr int entries = 50'000;

/// A chooser on the screen, beside a folder of 50,000 files of a few types.
struct LargeFolder {
    LargeFolder()
    {
        QDir().mkpath(path);
        fill();
        chooser = chooseFileToSave(
            &window, {.prompt = "Export", .fileName = "Untitled", .suffix = "fenl", .folder = path}, [](auto) {});
        showWindow(*chooser);
        listing = chooser->findChild<FolderListing*>();
    }

    ~LargeFolder() { chooser->reject(); }

    void fill() const
    {
        static constexpr std::array suffixes{"txt", "pdf", "fenl", "html", "png"};
        for (int number = 0; number < entries; ++number) {
            const QByteArray name = QFile::encodeName(
                QString("%1/Entry %2.%3").arg(path).arg(number).arg(suffixes[size_t(number) % suffixes.size()]));
            close(open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
        }
    }

    void empty() const
    {
        for (const QString& name : QDir(path).entryList(QDir::Files))
            unlink(QFile::encodeName(path + '/' + name).constData());
    }

    int rows() const { return listing->rowCount(); }

    const QString path = homePath("Large");
    QWidget window;
    FileChooser* chooser = nullptr;
    FolderListing* listing = nullptr;
};

/// Does `act`, then runs the event loop until `done`, and gives the longest time that the loop did not run meanwhile
/// (the time of the iteration), and the time until `done` held (a counter).
template <class Act, class Done>
void measure(benchmark::State& state, double& shown, Act act, Done done)
{
    QElapsedTimer clock;
    QEventLoop loop;
    QTimer tick;
    qint64 last = 0, longest = 0;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (done())
            loop.quit();
    });
    clock.start();
    act();
    tick.start();
    loop.exec();
    shown += double(clock.nsecsElapsed()) / 1e6;
    state.SetIterationTime(double(longest) / 1e9);
}

void report(benchmark::State& state, double shown)
{
    state.counters["shown ms"] = benchmark::Counter(shown, benchmark::Counter::kAvgIterations);
}

/// Going into the folder, until its entries are shown.
void firstListing(benchmark::State& state)
{
    LargeFolder folder;
    double shown = 0;
    for (auto _ : state) {
        folder.chooser->setDirectory(QDir::homePath());
        settle();
        measure(
            state, shown, [&] { folder.chooser->setDirectory(folder.path); }, [&] { return folder.rows() == entries; });
    }
    report(state, shown);
}

/// A reading of the folder that finds nothing changed.
void unchangedRefresh(benchmark::State& state)
{
    LargeFolder folder;
    if (!waitUntil([&] { return folder.rows() == entries; }))
        return state.SkipWithError("The folder was not listed");
    double shown = 0;
    for (auto _ : state) {
        int readings = 0;
        const auto counted = QObject::connect(folder.listing, &FolderListing::wasRead, [&] { ++readings; });
        measure(
            state, shown, [&] { folder.listing->refresh(); }, [&] { return readings > 0; });
        QObject::disconnect(counted);
    }
    report(state, shown);
}

/// Another program empties the folder, and the list follows.
void folderEmptied(benchmark::State& state)
{
    LargeFolder folder;
    double shown = 0;
    for (auto _ : state) {
        if (!waitUntil([&] { return folder.rows() == entries; }))
            return state.SkipWithError("The folder was not listed");
        std::thread other;
        measure(
            state, shown, [&] { other = std::thread([&] { folder.empty(); }); },
            [&] { return folder.rows() == 0 && QDir(folder.path).isEmpty(); });
        other.join();
        folder.fill();
    }
    report(state, shown);
}

/// A click on the Name column's title, which turns the order of the list round.
void turningTheOrder(benchmark::State& state)
{
    LargeFolder folder;
    if (!waitUntil([&] { return folder.rows() == entries; }))
        return state.SkipWithError("The folder was not listed");
    auto& list = find<QTreeView>(*folder.chooser, "treeView");
    double shown = 0;
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        const QString first = folder.listing->index(entries - 1, 0).data().toString();
        measure(
            state, shown, [&] { list.sortByColumn(FolderListing::Name, order); },
            [&] { return folder.listing->index(0, 0).data().toString() == first; });
    }
    report(state, shown);
}

/// The first letter typed into the name field, which all 50,000 entries complete, shown in a list below it.
void typingAName(benchmark::State& state)
{
    LargeFolder folder;
    if (!waitUntil([&] { return folder.rows() == entries; }))
        return state.SkipWithError("The folder was not listed");
    auto& name = find<QLineEdit>(*folder.chooser, "fileNameEdit");
    double shown = 0;
    for (auto _ : state) {
        name.clear();
        settle();
        measure(
            state, shown, [&] { QTest::keyClick(&name, Qt::Key_E, Qt::ShiftModifier); }, [] { return true; });
    }
    report(state, shown);
}

BENCHMARK(firstListing)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(unchangedRefresh)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(folderEmptied)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(turningTheOrder)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(typingAName)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fenlock::test
