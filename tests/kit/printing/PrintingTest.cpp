/*
 * Prints lists to PDF files and reads them back, to check page layout, column widths and the
 * handling of the chosen file. The Printing fixture offers a model of 100 hosts, a target path and
 * prompts that answer the dialogs. Answers are queued before the print is started, and wait() then
 * lets them be used up. printed() goes straight to a QPrinter, while runOperation() and
 * runPrintOperation() also cover the print dialog and the replacing of the file.
 */
#include "kit/printing/PrintOperation.h"
#include "kit/printing/TATablePrintView.h"
#include "kit/tables/Samples.h"
#include "support/OtherUser.h"
#include "support/Testing.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Prompts.h"

#include "kit/prompts/FileChooser.h"

#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QTest>
#include <QTreeView>

#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace fenlock::test {
namespace {

using testing::ElementsAre;

// Pages are split at the form feeds in the text. simplified() turns line breaks and runs of spaces
// into single spaces, so a page can be compared as one line.
QStringList pagesOf(const QString& pdf)
{
    QStringList pages = textOfPdf(pdf).split('\f', Qt::SkipEmptyParts);
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

struct Printing : testing::Test {
    Printing()
    {
        for (int number = 1; number <= 100; ++number)
            model.names << QString("host%1.example.org").arg(number);
        // The numbers begin at 1 and the indexes at 0, so this is host3.
        model.off << model.names[2];
    }

    // Makes a new view at each call, so a test can change the model first and then print what it
    // holds.
    TableModelPrintView view() const
    {
        return {model, model.columns(), {19, 16, 3}, {.shrinkToFit = true, .sharingColumns = {"name"}}};
    }

    Prompts prompts;
    NameModel model{{}};
    const QString pdf = homePath("list.pdf");
};

/// One word to a cell and one to a title, so that the words of a printed line are its columns.
struct WordModel : TableModel {
    WordModel(std::vector<TableColumn> columns, std::vector<QStringList> rows)
        : TableModel(std::move(columns)), rows(std::move(rows))
    {
    }
    int numberOfRows() const override { return int(rows.size()); }
    Cell cell(int row, const TableColumn& column) const override
    {
        // The position of the column picks the word, so a row needs as many words as there are
        // columns, in the same order. An identifier that is not among the columns would give an
        // index past the last word.
        return {rows[size_t(row)][int(std::ranges::find(columns(), column.identifier, &TableColumn::identifier) -
                                      columns().begin())]};
    }
    std::vector<QStringList> rows;
};

/// The line of the log with every column, as wide as a pane shows it.
WordModel logLine(int width)
{
    std::vector<TableColumn> columns;
    for (const QString title : {"Date", "Source", "Destination", "Protocol", "Port", "Flags", "Interface", "Event"})
        columns.push_back({.identifier = title, .title = title, .width = width, .minWidth = 20});
    // Column 4 is "Port". Its text stands at the right edge, close to the column that follows,
    // which makes it the hard case for the gap between columns.
    columns[4].alignment = Qt::AlignRight;
    return {columns, {{"1766928121", "203.0.113.66", "198.51.100.23", "TCP", "64107", "S", "eth0", "Outgoing"}}};
}

std::vector<PrintedWord> printed(const TATablePrintView& view, const QString& pdf)
{
    QPrinter printer;
    printer.setOutputFileName(pdf);
    // Fixed here so that the measured positions do not depend on the default paper of the
    // computer.
    printer.setPageSize(QPageSize(QPageSize::A4));
    EXPECT_TRUE(view.print(printer));
    return wordsOfPdf(pdf);
}

/// Chooses to print to a file in the print dialog, and names it in the dialog's own field.
QLineEdit& printToFileNamed(QDialog& dialog, const QString& path)
{
    auto& printers = find<QComboBox>(dialog, "printers");
    // In Qt's dialog the entry for printing to a file is the last one, however many printers are
    // listed before it.
    printers.setCurrentIndex(printers.count() - 1);
    auto& field = find<QLineEdit>(dialog, "filename");
    field.setText(path);
    return field;
}

} // namespace

TEST(PageLayout, CountsLinesAndPages)
{
    const auto layout = [](qreal height, int records) {
        return PageLayout({200, height}, {10, 20, 10, 30}, {19, 16, 3, records});
    };
    // Of the height 240, the margins take 20 + 30 and the titles 19. The remaining 171 hold 10
    // lines of 16.
    EXPECT_EQ(layout(240, 0).numberOfLinesPerPage(), 10);
    // An empty list still takes one page, and the eleventh record is the first to need a second.
    for (const auto& [records, pages] : {std::pair{0, 1}, {10, 1}, {11, 2}, {20, 2}})
        EXPECT_EQ(layout(240, records).numberOfPages(), pages) << records;
    // Index 11 is the second line of the second page, so its top is 20 + 19 + 16 = 55. Its width
    // is 200 less the margins of 10 on both sides.
    EXPECT_EQ(layout(240, 20).rectForRecordAtIndex(11), QRectF(10, 55, 180, 16));
    EXPECT_EQ(layout(60, 3).numberOfPages(), 3) << "a page that is too short still takes one line";
}

TEST(PageLayout, AdaptsTheColumnsToThePaper)
{
    const std::vector<TableColumn> columns{{.identifier = "a", .width = 100, .minWidth = 20, .maxWidth = 110},
                                           {.identifier = "b", .width = 100, .minWidth = 100}};
    EXPECT_THAT(printedWidths(columns, 300, {.sharingColumns = {"b"}, .share = 0.5}), ElementsAre(100, 150));
    EXPECT_THAT(printedWidths(columns, 160, {.sharingColumns = {"b"}, .share = 0.5}), ElementsAre(100, 80));
    // Of the 100 left over, a can take only 10 before it meets its greatest width of 110, and b
    // gets the other 90.
    EXPECT_THAT(printedWidths(columns, 300, {.sharingColumns = {"a", "b"}, .capped = true}), ElementsAre(110, 190));
    EXPECT_THAT(printedWidths(columns, 170, {.shrinkToFit = true, .sharingColumns = {"b"}}), ElementsAre(65, 105));
    // Here b stops at its least width of 100, so the columns together stay wider than the paper.
    EXPECT_THAT(printedWidths(columns, 50, {.shrinkToFit = true, .sharingColumns = {"b"}}), ElementsAre(45.3125, 100));

    // What the columns have beyond their contents goes first, from each in proportion; then the least widths near.
    const std::vector<qreal> needs{50, 90};
    // The columns must lose 30. Beyond their needs a has 50 and b has 10, so a gives 25 and b
    // gives 5.
    EXPECT_THAT(printedWidths(columns, 170, {.shrinkToFit = true}, needs), ElementsAre(75, 95));
    EXPECT_THAT(printedWidths(columns, 140, {.shrinkToFit = true}, needs), ElementsAre(50, 90));
    EXPECT_THAT(printedWidths(columns, 130, {.shrinkToFit = true}, needs), ElementsAre(36.875, 90));
    // Here b needs more than its 100 and is widened to 120. That makes 220 for a paper of 190, and
    // a gives the 30 that it has to spare.
    EXPECT_THAT(printedWidths(columns, 190, {.shrinkToFit = true}, {70, 120}), ElementsAre(70, 120));
    EXPECT_THAT(printedWidths(columns, 160, {.sharingColumns = {"b"}, .share = 0.5}, needs), ElementsAre(100, 90))
        << "a list that keeps its columns narrows none below its need";
}

TEST_F(Printing, ATitleBeginsHalfAPointBeforeTheCellsOfItsColumn)
{
    QPrinter printer;
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(view().print(printer));
    const std::vector<PrintedWord> words = wordsOfPdf(pdf);
    const auto x = [&](const QString& word) {
        const auto found = std::ranges::find(words, word, &PrintedWord::text);
        // NaN makes the comparison below fail when a word is missing from the page, instead of
        // reading past the end of the list.
        return found == words.end() ? qQNaN() : found->x;
    };
    EXPECT_NEAR(x("host1.example.org") - x("Name"), 0.5, 0.01);
}

TEST_F(Printing, ATooWideListPrintsItsTitlesAndCellsWholeAndInASmallerSizeWhenThePaperLacksRoom)
{
    // Two columns of 300 make 600, more than the 595 points of an A4 page even without its
    // margins.
    const std::vector<TableColumn> wide{{.identifier = "name", .title = "Name", .width = 300, .minWidth = 60},
                                        {.identifier = "length", .title = "Number of letters", .width = 300}};
    for (const QString name : {"a-name-wider-than-its-column-on-the-screen-but-not-than-the-paper.org",
                               "a-name-that-needs-all-the-room-of-its-column-and-much-more-than-the-paper-has.org"}) {
        model.names = {name};
        QPrinter printer;
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        const TableModelPrintView list(model, wide, {19, 16, 3}, {.shrinkToFit = true, .sharingColumns = {"name"}});
        ASSERT_TRUE(list.print(printer));
        // The names hold no spaces and are compared whole, so a name that was cut or broken over
        // two lines would not match. The last word is the letter count from the second column.
        EXPECT_THAT(pagesOf(pdf), ElementsAre("Name Number of letters " + name + ' ' + QString::number(name.size())));
    }
}

TEST_F(Printing, NeighbouringColumnsAndTheirTitlesStandClearOfEachOther)
{
    // Wider than the paper at full size, so that every column gets only what its title or its text needs.
    const WordModel line = logLine(150);
    const std::vector<PrintedWord> words =
        printed(TableModelPrintView(line, line.columns(), {19, 16, 3}, {.shrinkToFit = true}), pdf);
    // Eight titles and eight cells of one word each. The loop below compares neighbours and relies
    // on no word being split or lost.
    ASSERT_EQ(words.size(), 16);
    for (size_t index = 1; index < words.size(); ++index) {
        const PrintedWord &before = words[index - 1], &after = words[index];
        // The last title and the first cell follow each other in the list but stand on different
        // lines.
        if (after.y != before.y)
            continue;
        // About three spaces of the printed size; one space is a quarter of a word's height.
        EXPECT_GT(after.x - (before.x + before.width), 0.6 * after.height)
            << before.text.toStdString() << " " << after.text.toStdString();
    }
}

TEST_F(Printing, AListThatKeepsItsColumnsAndDoesNotFitPrintsSmallerInOneScale)
{
    // The width of the last column decides whether the list fits: 100 leaves room on the paper,
    // and 700 is wider than the paper by itself.
    const auto list = [](int lastWidth) {
        std::vector<TableColumn> columns{{.identifier = "on", .title = "On", .kind = TableColumn::CheckBox},
                                         {.identifier = "name", .title = "Name"},
                                         {.identifier = "udp", .title = "UDP", .width = lastWidth}};
        return WordModel(columns, {{"", "Blaster", "Trinoo"}});
    };
    const auto print = [&](int lastWidth) {
        const WordModel model = list(lastWidth);
        // The words are looked up by their text, which works because the five words of this list
        // differ.
        std::map<QString, PrintedWord> words;
        for (const PrintedWord& word : printed(
                 TableModelPrintView(model, model.columns(), {19, 16, 3}, {.sharingColumns = {"name"}, .share = 0.5}),
                 pdf))
            words[word.text] = word;
        return words;
    };
    // The ratio of width to height stays the same when a word is scaled evenly, and changes when
    // it is only squeezed in width.
    const auto shape = [](const PrintedWord& word) { return word.width / word.height; };
    const std::map<QString, PrintedWord> whole = print(100), smaller = print(700);

    QPrinter a4;
    a4.setPageSize(QPageSize(QPageSize::A4));
    EXPECT_LE(smaller.at("UDP").x, a4.pageLayout().paintRect(QPageLayout::Point).right())
        << "the last column is on the paper";
    for (const QString word : {"On", "Name", "UDP", "Blaster", "Trinoo"}) {
        // The smaller printout has to be clearly smaller, by more than a tenth, while the shape of
        // its words may differ by 2 percent at most.
        EXPECT_LT(smaller.at(word).height, 0.9 * whole.at(word).height) << word.toStdString();
        EXPECT_NEAR(shape(smaller.at(word)), shape(whole.at(word)), 0.02 * shape(whole.at(word))) << word.toStdString();
    }
}

TEST_F(Printing, EveryPageHasTheTitlesAndEveryRowIsPrintedOnce)
{
    const TableModelPrintView copy = view();
    // The model is emptied after the view was made, so the rows on paper can come only from what
    // the view took at its construction. The old names are kept for the comparison.
    const QStringList names = std::exchange(model.names, {});
    prompts.printTo(pdf);
    copy.runOperation(nullptr, "Hosts");

    const QStringList pages = pagesOf(pdf);
    ASSERT_EQ(pages.size(), 3);
    for (const QString& page : pages)
        EXPECT_TRUE(page.startsWith("On Name Service Length host")) << page.toStdString();
    // The titles do not contain "host", so this leaves just the names. Comparing the lists also
    // finds a row that is missing, doubled or out of order at a page break.
    EXPECT_EQ(pages.join(' ').split(' ').filter("host"), names);
}

TEST_F(Printing, PrintsOnlyTheChosenPagesAndAnEmptyList)
{
    QPrinter printer;
    printer.setOutputFileName(pdf);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    ASSERT_TRUE(view().print(printer));
    EXPECT_THAT(pagesOf(pdf), ElementsAre(testing::Truly([](const QString& page) {
                    // The dot ends the number, so that "host1." does not match host10 or host100.
                    return page.contains("host60.") && !page.contains("host1.");
                })));

    model.names.clear();
    // The printer is used again, and without this it would still be asked for page 2, which an
    // empty list does not have.
    printer.setPrintRange(QPrinter::AllPages);
    ASSERT_TRUE(view().print(printer));
    EXPECT_THAT(pagesOf(pdf), ElementsAre("On Name Service Length"));
}

TEST_F(Printing, AFailureIsReportedWithItsReason)
{
    const QString missing = homePath("missing/list.pdf");
    prompts.printTo(missing);
    prompts.answer("The document could not be printed.");
    view().runOperation(nullptr, "Hosts");
    prompts.wait();
    EXPECT_EQ(prompts.lastAlert().message, "Cannot write " + missing + ": No such file or directory");
    // A failed print must not make the missing folder either.
    EXPECT_FALSE(QFileInfo::exists(homePath("missing")));

    prompts.printTo(pdf);
    prompts.answer("The document could not be printed.");
    // A print function that fails without giving a reason leads to the general advice.
    runPrintOperation(nullptr, "Hosts", [](QPrinter&) { return false; });
    prompts.wait();
    EXPECT_EQ(prompts.lastAlert().message, "Check that the printer is available, or that the file can be written.");
}

// Until the printout is whole, the file printed to is not touched: a print that is cut short, or killed, leaves it as
// it was. The printout is made in a folder of the user's own, which is gone afterwards.
TEST_F(Printing, AFileIsReplacedOnlyByAWholePrintout)
{
    putFile(pdf, "old");
    QString copy;
    // Prints one page, starts another and then reports failure, as a print does that is cut short.
    // While it runs it looks at the target and at the folder that the printer really writes to.
    const auto printHalf = [&](QPrinter& printer) {
        copy = printer.outputFileName();
        QPainter painter(&printer);
        painter.drawText(QPointF(20, 20), "first page");
        printer.newPage();
        EXPECT_TRUE(contentOf(pdf) == "old") << "nothing is written to the file while it is printed";
        struct stat folder {};
        EXPECT_EQ(stat(QFile::encodeName(QFileInfo(copy).path()), &folder), 0);
        // The mask keeps the permission bits and drops the file type. 0700 gives access to the
        // owner alone.
        EXPECT_EQ(folder.st_mode & 07777, 0700) << "the printout is private while it is made";
        return false;
    };
    prompts.printTo(pdf);
    prompts.answer("The document could not be printed.");
    runPrintOperation(nullptr, "Hosts", printHalf);
    prompts.wait();
    EXPECT_NE(copy, pdf);
    EXPECT_EQ(contentOf(pdf), "old");
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(copy).path()));

    // A mode that a newly made file would hardly get by default, so that finding it afterwards
    // shows it was carried over.
    ASSERT_EQ(chmod(QFile::encodeName(pdf), 0640), 0);
    prompts.printTo(pdf);
    view().runOperation(nullptr, "Hosts");
    prompts.wait();
    EXPECT_THAT(pagesOf(pdf), testing::SizeIs(3));
    // The user flags repeat the owner's, as the file belongs to the user who runs the test.
    EXPECT_EQ(QFileInfo(pdf).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup)
        << "a replaced file keeps its mode";
}

// The kernel's own protection of links is off on some computers. The dialog's own checks would open the file through
// the link, so it is refused before them.
TEST_F(Printing, AnotherUsersLinkInASharedFolderIsNotFollowed)
{
    if (!canActAsOtherUser())
        GTEST_SKIP() << "only root can act as another user";
    // A link that leads nowhere would make its target.
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "a link to a file" : "a link that leads nowhere");
        const QString victim = homePath(targetExists ? "victim.pdf" : "made.pdf");
        if (targetExists)
            putFile(victim, "victim's");
        const QString link = otherUsersSharedLink(victim, targetExists ? "list.pdf" : "nowhere.pdf");
        const QString refusal = "Cannot write " + link + ": it is a link that another user made in a shared folder";

        // First the name is given by the prompts' own shortcut, and the refusal arrives as a print
        // that failed.
        prompts.printTo(link);
        prompts.answer("The document could not be printed.");
        view().runOperation(nullptr, "Hosts");
        prompts.wait();
        EXPECT_EQ(prompts.lastAlert().message, refusal);

        // Then the same name is typed into the dialog, which refuses it at the click on Print and
        // stays open. The handler has to reject the dialog at the end, or the operation would go
        // on waiting for it.
        prompts.handle("Print", [&](QDialog& dialog) {
            printToFileNamed(dialog, link);
            prompts.answer("The document cannot be printed to this file.");
            clickButton(dialog, "Print");
            prompts.wait();
            EXPECT_EQ(prompts.lastAlert().message, refusal);
            EXPECT_TRUE(dialog.isVisible()) << "so that another file can be chosen";
            dialog.reject();
        });
        view().runOperation(nullptr, "Hosts");
        prompts.wait();
        if (targetExists)
            EXPECT_EQ(contentOf(victim), "victim's");
        else
            EXPECT_FALSE(QFileInfo::exists(victim));
        // Neither attempt may remove or replace the link itself. isSymLink() is true also for a
        // link whose target does not exist.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

TEST_F(Printing, ANameTypedInTheDialogsOwnFieldGetsTheSuffix)
{
    int round = 0;
    // The suffix is added unless the name already ends with it in capital or small letters.
    // Another suffix is kept, and ".pdf" is put after it.
    for (const auto& [typed, printed] : {std::pair{"hosts", "hosts.pdf"},
                                         {"hosts.pdf", "hosts.pdf"},
                                         {"Hosts.PDF", "Hosts.PDF"},
                                         {"hosts.txt", "hosts.txt.pdf"}}) {
        // A folder for each round, since the first two names both lead to hosts.pdf and the second
        // would otherwise bring up the question about replacing.
        const QDir folder(homePath(QString::number(++round)));
        QDir().mkpath(folder.path());
        prompts.handle("Print", [&](QDialog& dialog) {
            QLineEdit& field = printToFileNamed(dialog, folder.filePath(typed));
            clickButton(dialog, "Print");
            // The field is read after the click, because the completed name is written back into
            // it.
            EXPECT_EQ(field.text(), folder.filePath(printed));
        });
        view().runOperation(nullptr, "Hosts");
        prompts.wait();
        EXPECT_THAT(folder.entryList(QDir::Files), ElementsAre(printed)) << typed;
    }
}

// The dialog's own check opened the file through the link, which made its target, and then removed the name that it
// believed it had made: the link.
TEST_F(Printing, PrintingThroughTheUsersOwnLinkThatLeadsNowhereWritesItsTarget)
{
    const QDir out(homePath("out"));
    QDir().mkpath(out.path());
    // The target is relative, so it is looked up in the folder of the link and not in the current
    // one.
    ASSERT_TRUE(QFile::link("nowhere.pdf", out.filePath("d.pdf")));
    prompts.handle("Print", [&](QDialog& dialog) {
        printToFileNamed(dialog, "out/d.pdf"); // in the home folder, as the dialog takes it
        clickButton(dialog, "Print");
    });
    view().runOperation(nullptr, "Hosts");
    prompts.wait();
    EXPECT_EQ(QFileInfo(out.filePath("d.pdf")).symLinkTarget(), out.filePath("nowhere.pdf"));
    // Qt lists a link that leads nowhere only with the System filter. With it and Hidden, a lost
    // target or a leftover working file would show up here.
    EXPECT_THAT(out.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                ElementsAre("d.pdf", "nowhere.pdf"));
    EXPECT_THAT(pagesOf(out.filePath("nowhere.pdf")), testing::SizeIs(3));
}

// A folder typed with a slash printed to a hidden ".pdf" in it, and a name taken from the completion list that is not
// text printed to another file beside it.
TEST_F(Printing, TheDialogsOwnFieldRefusesWhatCannotBePrintedToAndStaysOpen)
{
    const QString reports = homePath("reports");
    QDir().mkpath(reports);
    // The bytes ff and fe occur in no valid UTF-8 text, so this name cannot be carried by a
    // QString without loss. That is why the file is made and removed with system calls.
    const QByteArray odd = QFile::encodeName(QDir::homePath()) + "/zz\xff\xfe.pdf";
    close(open(odd.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    const auto removed =
        qScopeGuard([&] { unlink(odd.constData()); }); // which the fixture, naming files by text, could not do
    // Each of the two bytes is shown as one replacement character.
    const QString shown = homePath("zz\uFFFD\uFFFD.pdf");
    const struct {
        QString typed, title, message;
    } cases[] = {
        {reports + '/', "The document cannot be printed to this file.", reports + " is a folder"},
        {reports, "The document cannot be printed to this file.", reports + " is a folder"},
        {"~/reports", "The document cannot be printed to this file.", reports + " is a folder"},
        {homePath("zz"), "This name can not be used, because it is not valid text.", shown},
        {homePath("missing/list"), "The folder does not exist.", homePath("missing")},
    };
    for (const auto& [typed, title, message] : cases) {
        SCOPED_TRACE(typed.toStdString());
        prompts.handle("Print", [&](QDialog& dialog) {
            QLineEdit& field = printToFileNamed(dialog, {});
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            field.setFocus();
            // The keys are really typed, because a completer reacts to editing and not to
            // setText(). That needs an active window and the focus in the field.
            QTest::keyClicks(&field, typed);
            if (typed.endsWith("zz")) {
                // The entries of the folder may arrive later than the keys, so the completion is
                // waited for.
                EXPECT_TRUE(waitUntil([&] { return field.completer()->currentCompletion() == shown; }));
                field.setText(field.completer()->currentCompletion()); // as choosing it in the list does
            }
            prompts.answer(title);
            clickButton(dialog, "Print");
            prompts.wait();
            EXPECT_EQ(prompts.lastAlert().message, message);
            EXPECT_TRUE(dialog.isVisible());
            dialog.reject();
        });
        view().runOperation(nullptr, "Hosts");
        prompts.wait();
    }
    // The hidden entries are included, since a file named just ".pdf" would be one.
    EXPECT_THAT(QDir(reports).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), testing::IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(shown)) << "the name shown names another file";
    EXPECT_FALSE(QFileInfo::exists(homePath("missing")));
}

// "~/report" was a folder "~" where the program was started. The question before replacing leaves the dialog as it
// was when it is cancelled.
TEST_F(Printing, TheDialogsOwnFieldReadsATildeAndAsksBeforeReplacing)
{
    const QString report = putFile(homePath("report.pdf"), "old");
    const QString question = "“report.pdf” already exists. Do you want to replace it?";
    prompts.handle("Print", [&](QDialog& dialog) {
        QLineEdit& field = printToFileNamed(dialog, "~/report");
        // The first click ends in a cancelled question, after which the file, the dialog and the
        // typed text must be unchanged. The second click, in the same dialog, agrees to the
        // replacement.
        prompts.cancel(question);
        clickButton(dialog, "Print");
        prompts.wait();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(contentOf(report), "old");
        EXPECT_EQ(textOf(field), "~/report") << "as typed";
        prompts.answer(question, "Replace");
        clickButton(dialog, "Print");
        prompts.wait();
        EXPECT_FALSE(dialog.isVisible());
    });
    view().runOperation(nullptr, "Hosts");
    prompts.wait();
    // Three pages of hosts in place of the word "old" show that the tilde led to the file in the
    // home folder.
    EXPECT_THAT(pagesOf(report), testing::SizeIs(3));
    EXPECT_FALSE(QFileInfo::exists("~")) << "where the program was started";
}

// The print dialog's own file browser lists a folder through a model that another thread feeds, and crashed when
// folders came and went while it was open: the application's own chooser takes its place.
TEST_F(Printing, TheFileToPrintToIsChosenInTheApplicationsChooser)
{
    QDir().mkpath(homePath("kept"));
    // Queued before the handler for the print dialog, because the chooser opens while that handler
    // is still running.
    prompts.handle("Print to File", [&](QDialog& dialog) {
        // The cast to a reference throws if the dialog is of another class, so it also checks that
        // the application's own chooser was opened.
        auto& chooser = dynamic_cast<FileChooser&>(dialog);
        EXPECT_EQ(chooser.directory(), QDir::homePath());
        EXPECT_EQ(textOf(find<QLineEdit>(chooser, "fileNameEdit")), "Hosts.pdf");
        // A relative path, which is taken from the folder that the chooser shows.
        find<QLineEdit>(chooser, "fileNameEdit").setText("kept/hosts");
        chooser.accept(); // which adds the suffix, as every save does
    });
    prompts.handle("Print", [&](QDialog& dialog) {
        find<QComboBox>(dialog, "printers").setCurrentIndex(find<QComboBox>(dialog, "printers").count() - 1);
        auto& field = find<QLineEdit>(dialog, "filename");
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        field.setFocus();
        field.clear();
        QTest::keyClicks(&field, homePath("ke"));
        EXPECT_TRUE(waitUntil([&] { return field.completer()->currentCompletion() == homePath("kept"); }))
            << "a typed path is completed once its folder has been read";
        // The chooser starts from this path: its handler above finds the home folder and the name
        // "Hosts.pdf".
        field.setText(homePath("Hosts.pdf"));
        click(dialog, "fileBrowser");
        // Lets the chooser's handler run to its end, so that the field holds the chosen path when
        // it is read below.
        prompts.wait();
        EXPECT_EQ(textOf(find<QLineEdit>(dialog, "filename")), homePath("kept/hosts.pdf"));
        EXPECT_EQ(dialog.findChild<QFileDialog*>(), nullptr);
        EXPECT_EQ(dialog.findChild<QFileSystemModel*>(), nullptr) << "nor does the field's completion use one";
        dialog.accept();
    });
    view().runOperation(nullptr, "Hosts");
    prompts.wait();
    EXPECT_THAT(pagesOf(homePath("kept/hosts.pdf")), testing::SizeIs(3));
}

} // namespace fenlock::test
