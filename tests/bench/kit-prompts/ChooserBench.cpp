#include "kit/prompts/FileChooser.h"
#include "kit/prompts/FolderListing.h"
#include "support/Testing.h"
#include "support/widgets/Driving.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <deque>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace fenlock::test {
namespace {

/// A chooser on the screen, beside a folder of as many files of a few types as the benchmark's argument says.
struct LargeFolder {
    explicit LargeFolder(const benchmark::State& state) : entries(int(state.range(0)))
    {
        QDir().mkpath(path);
        fill();
        chooser = chooseFileToSave(
            &window, {.prompt = "Export", .fileName = "Untitled", .suffix = "fenl", .folder = path}, [](auto) {});
        showWindow(*chooser);
        listing = chooser->findChild<FolderListing*>();
    }

    ~LargeFolder()
    {
        chooser->reject();
        remove();
    }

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

    /// Removes the folder itself.
    void remove() const
    {
        empty();
        rmdir(QFile::encodeName(path).constData());
    }

    /// Makes, renames and removes files among the others until `stop`, as a program that writes there all the time.
    void change(const std::atomic<bool>& stop) const
    {
        std::deque<QByteArray> made;
        for (int step = 0; !stop; ++step) {
            const QString name =
                QString("%1/Entry %2 part %3.tmp").arg(path).arg(qint64(step) * 7919 % entries).arg(step);
            made.push_back(QFile::encodeName(name));
            close(open(made.back().constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
            if (step % 3 == 2) {
                // One made a little earlier gets its final name, which sorts elsewhere.
                QByteArray& renamed = made[made.size() / 2];
                const QByteArray final = QFile::encodeName(QString("%1/entry %2 done.txt").arg(path).arg(step));
                if (::rename(renamed.constData(), final.constData()) == 0)
                    renamed = final;
            }
            if (made.size() > 200) {
                unlink(made.front().constData());
                made.pop_front();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (const QByteArray& name : made)
            unlink(name.constData());
    }

    int rows() const { return listing->rowCount(); }

    /// Whether the completion list is open, and offers first an entry that begins with `typed`.
    bool completes(const QString& typed) const
    {
        const QAbstractItemView* popup = name().completer()->popup();
        return popup->isVisible() && popup->model()->rowCount() > 0 &&
               popup->model()->index(0, 0).data().toString().startsWith(typed, Qt::CaseInsensitive);
    }

    /// Waits until the folder is listed, and the completion list is open for `typed` unless it is empty.
    bool isListed(benchmark::State& state, const QString& typed) const
    {
        if (!waitUntil([&] { return rows() == entries; }))
            state.SkipWithError("The folder was not listed");
        else if (!typed.isEmpty() && !openCompletion(typed))
            state.SkipWithError("The completion list did not open");
        else
            return true;
        return false;
    }

    QLineEdit& name() const { return find<QLineEdit>(*chooser, "fileNameEdit"); }

    /// Types into the name field until the completion list shows what it offers for `typed`.
    bool openCompletion(const QString& typed) const
    {
        name().setFocus();
        name().clear();
        QTest::keyClicks(&name(), typed);
        return waitUntil([&] { return completes(typed); });
    }

    const int entries;
    const QString path = homePath("Large");
    QWidget window;
    FileChooser* chooser = nullptr;
    FolderListing* listing = nullptr;
};

/// The time until what was done is shown, on average, and the longest time that the event loop did not run, over all
/// iterations; the average of the latter is the time of the benchmark.
struct Figures {
    double shown = 0;
    double longest = 0;
};

/// Does `act`, then runs the event loop until `done`, and gives the longest time that the loop did not run meanwhile
/// (the time of the iteration), and the time until `done` held.
template <class Act, class Done>
void measure(benchmark::State& state, Figures& figures, Act act, Done done)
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
    figures.shown += double(clock.nsecsElapsed()) / 1e6;
    figures.longest = std::max(figures.longest, double(longest) / 1e6);
    state.SetIterationTime(double(longest) / 1e9);
}

void report(benchmark::State& state, const Figures& figures)
{
    state.counters["shown ms"] = benchmark::Counter(figures.shown, benchmark::Counter::kAvgIterations);
    state.counters["longest ms"] = figures.longest;
}

/// Going into the folder, until its entries are shown.
void firstListing(benchmark::State& state)
{
    LargeFolder folder(state);
    Figures figures;
    for (auto _ : state) {
        folder.chooser->setDirectory(QDir::homePath());
        settle();
        measure(
            state, figures, [&] { folder.chooser->setDirectory(folder.path); },
            [&] { return folder.rows() == folder.entries; });
    }
    report(state, figures);
}

/// A reading of the folder that finds nothing changed.
void unchangedRefresh(benchmark::State& state)
{
    LargeFolder folder(state);
    if (!waitUntil([&] { return folder.rows() == folder.entries; }))
        return state.SkipWithError("The folder was not listed");
    Figures figures;
    for (auto _ : state) {
        int readings = 0;
        const auto counted = QObject::connect(folder.listing, &FolderListing::wasRead, [&] { ++readings; });
        measure(
            state, figures, [&] { folder.listing->refresh(); }, [&] { return readings > 0; });
        QObject::disconnect(counted);
    }
    report(state, figures);
}

/// Another program changes the folder in a thread of its own, until the list shows `done`; the folder is filled again
/// for the next iteration.
template <class Act, class Done>
void byAnotherProgram(benchmark::State& state, Act act, Done done)
{
    LargeFolder folder(state);
    Figures figures;
    for (auto _ : state) {
        if (!waitUntil([&] { return folder.rows() == folder.entries; }))
            return state.SkipWithError("The folder was not listed");
        std::thread other;
        measure(
            state, figures, [&] { other = std::thread([&] { act(folder); }); }, [&] { return done(folder); });
        other.join();
        QDir().mkpath(folder.path);
        folder.fill();
    }
    report(state, figures);
}

/// Another program empties the folder, and the list follows.
void folderEmptied(benchmark::State& state)
{
    byAnotherProgram(
        state, [](const LargeFolder& folder) { folder.empty(); },
        [](const LargeFolder& folder) { return folder.rows() == 0 && QDir(folder.path).isEmpty(); });
}

/// Another program makes, renames and removes files in the folder all the time, and the list follows for a number of
/// readings; with the completion list open when `completing` holds.
template <bool completing>
void folderChanging(benchmark::State& state)
{
    LargeFolder folder(state);
    if (!folder.isListed(state, completing ? "e" : ""))
        return;
    Figures figures;
    for (auto _ : state) {
        std::atomic<bool> stop = false;
        std::thread other;
        int readings = 0;
        const auto counted = QObject::connect(folder.listing, &FolderListing::wasRead, [&] { ++readings; });
        measure(
            state, figures, [&] { other = std::thread([&] { folder.change(stop); }); }, [&] { return readings >= 8; });
        QObject::disconnect(counted);
        stop = true;
        other.join();
        if (completing && !folder.completes("e"))
            return state.SkipWithError("The completion list closed");
    }
    report(state, figures);
}

/// Another program removes the folder while it is shown, and the list says so.
void folderRemoved(benchmark::State& state)
{
    byAnotherProgram(
        state, [](const LargeFolder& folder) { folder.remove(); },
        [](const LargeFolder& folder) { return folder.rows() == 0 && !folder.listing->failure().isEmpty(); });
}

/// A click on the Name column's title, which turns the order of the list round.
void turningTheOrder(benchmark::State& state)
{
    LargeFolder folder(state);
    if (!waitUntil([&] { return folder.rows() == folder.entries; }))
        return state.SkipWithError("The folder was not listed");
    auto& list = find<QTreeView>(*folder.chooser, "treeView");
    Figures figures;
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        const QString first = folder.listing->index(folder.entries - 1, 0).data().toString();
        measure(
            state, figures, [&] { list.sortByColumn(FolderListing::Name, order); },
            [&] { return folder.listing->index(0, 0).data().toString() == first; });
    }
    report(state, figures);
}

/// The first letter typed into the name field, which all entries complete, shown in a list below it.
void typingAName(benchmark::State& state)
{
    LargeFolder folder(state);
    if (!waitUntil([&] { return folder.rows() == folder.entries; }))
        return state.SkipWithError("The folder was not listed");
    auto& name = find<QLineEdit>(*folder.chooser, "fileNameEdit");
    Figures figures;
    for (auto _ : state) {
        name.clear();
        settle();
        measure(
            state, figures, [&] { QTest::keyClick(&name, Qt::Key_E, Qt::ShiftModifier); }, [] { return true; });
    }
    report(state, figures);
}

/// A name typed letter by letter, each letter once the completion list shows what the one before it offered.
void typingANameLetterByLetter(benchmark::State& state)
{
    LargeFolder folder(state);
    if (!waitUntil([&] { return folder.rows() == folder.entries; }))
        return state.SkipWithError("The folder was not listed");
    QLineEdit& name = folder.name();
    name.setFocus();
    const QString typed = "entry 12";
    Figures figures;
    for (auto _ : state) {
        name.clear();
        settle();
        qsizetype letters = 1;
        const auto typeNext = [&] { QTest::keyClick(&name, typed[letters - 1].toLatin1()); };
        measure(state, figures, typeNext, [&] {
            if (!folder.completes(typed.first(letters)))
                return false;
            if (letters == typed.size())
                return true;
            ++letters;
            typeNext();
            return false;
        });
    }
    report(state, figures);
}

/// Another program adds one file, until the list shows it; with the completion list open when `completing` holds.
template <bool completing>
void oneEntryAdded(benchmark::State& state)
{
    LargeFolder folder(state);
    if (!folder.isListed(state, completing ? "e" : ""))
        return;
    Figures figures;
    for (int number = 0; auto _ : state) {
        const QString name = QString("Entry %1 added.txt").arg(number++);
        const QByteArray path = QFile::encodeName(folder.path + '/' + name);
        measure(
            state, figures, [&] { close(open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644)); },
            [&] { return folder.listing->rowOf(name) >= 0; });
        if (completing && !folder.completes("e"))
            return state.SkipWithError("The completion list closed");
    }
    report(state, figures);
}

/// Each at 50,000 entries and at 200,000.
void inLargeFolders(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(50'000)->Arg(200'000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(firstListing)->Apply(inLargeFolders)->Iterations(5);
BENCHMARK(unchangedRefresh)->Apply(inLargeFolders)->Iterations(10);
BENCHMARK(folderEmptied)->Apply(inLargeFolders)->Iterations(3);
BENCHMARK(folderChanging<false>)->Name("folderChanging")->Apply(inLargeFolders)->Iterations(3);
BENCHMARK(folderRemoved)->Apply(inLargeFolders)->Iterations(3);
BENCHMARK(turningTheOrder)->Apply(inLargeFolders)->Iterations(6);
BENCHMARK(typingAName)->Apply(inLargeFolders)->Iterations(5);
BENCHMARK(typingANameLetterByLetter)->Apply(inLargeFolders)->Iterations(3);
BENCHMARK(folderChanging<true>)->Name("completingWhileTheFolderChanges")->Apply(inLargeFolders)->Iterations(3);
BENCHMARK(oneEntryAdded<false>)->Name("oneEntryAdded")->Apply(inLargeFolders)->Iterations(5);
BENCHMARK(oneEntryAdded<true>)->Name("oneEntryAddedWhileCompleting")->Apply(inLargeFolders)->Iterations(5);

} // namespace
} // namespace fenlock::test
