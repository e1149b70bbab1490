/*
 * Drives the cookies pane as a user would, with clicks, typed text and answered prompts, then
 * compares both the widgets and the cookie files. Browsers are added before start(), since the
 * pane reads their stores as it opens; a file changed later shows up after Refresh or another
 * start(). Answers to prompts are queued before the click that raises them. Row numbers count the
 * expanded outline, so a browser's row depends on how many domains stand above it.
 */
#include "protection/cookies/CookiesPaneTest.h"

#include "platform/Clock.h"
#include "support/FakeProgram.h"
#include "support/Unprivileged.h"

#include <QCursor>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include <sys/stat.h>

namespace fenlock {
namespace {

using namespace test;

const QString deleteCookie = "Do you really want to delete this cookie?";
const QString deleteBrowser = "Do you really want to delete all the cookies of this browser?";
const QString deleteBrowsers = "Do you really want to delete all the cookies of these browsers?";
const QString notSaved = "The cookies could not be saved.";
const QString browserRuns = "The operation can't be performed currently.";

// Builds one line of a Netscape cookie file: seven fields parted by tabs, with the expiry in
// seconds since 1970 as the fifth.
QByteArray line(const QByteArray& domain, const QByteArray& name, const QByteArray& expires = "2000000000")
{
    return domain + "\tTRUE\t/\tFALSE\t" + expires + '\t' + name + "\tv\n";
}

const QByteArray jar = '\n' + line("a.test", "one") + line("a.test", "two") + line("b.test", "three");

// Drops the header, which ends at the first blank line. Without a blank line indexOf gives -1, so
// the text is taken from offset 1, just past the newline that a jar here starts with.
QByteArray linesOf(const QString& path)
{
    const QByteArray content = contentOf(path);
    return content.mid(content.indexOf("\n\n") + 2);
}

/// Each holds a.z with three cookies, then b.z and c.z with one.
QByteArray storeIn(const QString& nickname)
{
    QByteArray bytes;
    for (const QByteArray domain : {"a", "b", "c"}) {
        // Opera and OmniWeb nest cookies inside their domain, so they need an opening here and a
        // closing after the cookies. The other formats repeat the domain in each cookie.
        if (nickname == "Opera")
            bytes += hex("01 0004 1E 0001") + domain;
        if (nickname == "OmniWeb")
            bytes += "<domain name='" + domain + ".z'>";
        for (const char name : QByteArray(domain == "a" ? "nop" : "n")) {
            // The records of the six formats are all built and one is picked below. In Explorer's,
            // the parentheses matter: a char plus a string literal would move a pointer instead of
            // joining text.
            const QMap<QString, QByteArray> records{
                {"Sherlock", "{Domain=" + domain + ".z; Name=" + name + "; Value=v;},"},
                {"ICab", "Cook" + hex("00000001") + name + hex("00000001 2F 00000003") + domain + ".z" +
                             hex("00000001 76 F0000000 000000 F0000000")},
                {"OmniWeb", QByteArray("<cookie name='") + name + "' value='v' expires='9'/>"},
                {"Mozilla", line(domain + ".z", QByteArray(1, name))},
                {"Explorer", name + (" v " + domain) + ".z / 0 4000000000 0\r\n"},
                {"Opera", hex("03 0008 10 0001") + name + hex("11 0001 76")},
            };
            bytes += records[nickname];
        }
        // value() gives an empty array for the formats that have nothing to close.
        bytes += QMap<QString, QByteArray>{{"Opera", hex("85 84")}, {"OmniWeb", "</domain>"}}.value(nickname);
    }
    // Sherlock's records each end in a comma, and chopping the last byte removes the one before
    // the closing parenthesis. ICab and Explorer have no frame and get their records back
    // unchanged.
    const QMap<QString, QByteArray> frames{
        {"Sherlock", '(' + bytes.chopped(1) + ')'},
        {"OmniWeb", "<OmniWebCookies>" + bytes + "</OmniWebCookies>"},
        {"Mozilla", '\n' + bytes},
        {"Opera", hex("00001000 00002000 0001 0002  01 0004 1E 0001 7A 85") + bytes + hex("84")},
    };
    return frames.value(nickname, bytes);
}

struct EveryCookieFormat : CookiesPaneTest, testing::WithParamInterface<const char*> {};

TEST_P(EveryCookieFormat, EditsAndDeletionsLastAcrossARestart)
{
    addBrowser("Heron", GetParam(), storeIn(GetParam()));
    // The desktop entry keeps the browser in the list at the end, when its store holds no cookies.
    installApplication("Heron");
    start();
    ASSERT_EQ(rows(), (QStringList{"Heron", "a.z", "b.z", "c.z"}));

    clickCell(outline(), 1);
    // The names are taken from the table, so the check after the restart does not rely on the
    // order in which a format lists its cookies.
    const QStringList names = columnTexts(table(), "Name");
    EXPECT_EQ(find(view(), "IBsecure_").isEnabled(), QStringList({"Mozilla", "Explorer"}).contains(GetParam()));
    type(view(), "IBvalue_", "café");
    click(view(), "IBcookieApplyButton_");
    clickCell(table(), 1);
    prompts.answer(deleteCookie, "Delete");
    click(view(), "IBcookieDeleteButton_");
    // No cookie is selected after the deletion, so its fields show a placeholder.
    EXPECT_EQ(shown("IBname_"), "N/A");
    clickCell(outline(), 2);
    prompts.answer("Do you really want to delete all the cookies of this domain?", "Delete");
    click(view(), "IBdomainDeleteButton_");
    // Five cookies, less one deleted alone and one deleted with b.z, leave 3. The page has moved
    // from the deleted domain to its browser.
    EXPECT_EQ(shown("IBcookieCount_"), "3");

    // The second start reads the files again, so what follows comes from disk and not from the
    // pane's memory.
    start();
    ASSERT_EQ(rows(), (QStringList{"Heron", "a.z", "c.z"}));
    clickCell(outline(), 1);
    EXPECT_EQ(columnTexts(table(), "Name"), (QStringList{names[0], names[2]}));
    EXPECT_EQ(columnTexts(table(), "Value"), (QStringList{"café", "v"}));

    // 4000000000 seconds after 1970 is 2 October 2096, 07:06:40 UTC, and dates are shown with the
    // month first. The value is also too large for a signed 32-bit integer.
    setFixedTime(4'000'000'000);
    clickCell(outline(), 0);
    EXPECT_EQ(shown("IBbrowserLastDelete_"), "Never");
    prompts.answer(deleteBrowser, "Delete");
    click(view(), "IBbrowserDeleteButton_");
    EXPECT_EQ(shown("IBbrowserLastDelete_"), "10/02/2096, 07:06:40");
    EXPECT_FALSE(find(view(), "IBbrowserDeleteButton_").isEnabled());

    start();
    EXPECT_EQ(rows(), QStringList{"Heron"});
}

// The last argument names each test after its format instead of by a number.
INSTANTIATE_TEST_SUITE_P(, EveryCookieFormat,
                         testing::Values("Sherlock", "ICab", "OmniWeb", "Mozilla", "Explorer", "Opera"),
                         [](const auto& parameter) { return parameter.param; });

TEST_F(CookiesPaneTest, CurlSendsTheValueThatWasApplied)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString store = addBrowser("Heron", "Mozilla", {});
    const auto request = [&] {
        QProcess curl;
        // -q must come first to make curl skip its own configuration file, and --noproxy keeps the
        // request on this machine. -b reads cookies from the store, and -c writes them back when
        // curl ends.
        curl.start("curl", {"-q", "--noproxy", "*", "-b", store, "-c", store,
                            "http://127.0.0.1:" + QString::number(server.serverPort())});
        QByteArray head;
        if (!server.waitForNewConnection(20'000))
            return head;
        QTcpSocket* client = server.nextPendingConnection();
        // A GET request has no body, so the blank line after its headers is its end.
        while (!head.endsWith("\r\n\r\n") && client->waitForReadyRead())
            head += client->readAll();
        // Status 204 carries no body, so curl finishes as soon as it has the headers. curl marks
        // an HttpOnly cookie with a prefix that starts with "#", so the pane has to tell such a
        // line from a comment.
        client->write("HTTP/1.1 204 No Content\r\nSet-Cookie: id=old; HttpOnly\r\n\r\n");
        client->waitForBytesWritten();
        // The store is complete only once curl has ended, and the pane reads it right after the
        // first request.
        curl.waitForFinished();
        return head;
    };
    request();
    start();

    clickCell(outline(), 1);
    type(view(), "IBvalue_", "new");
    click(view(), "IBcookieApplyButton_");

    // The second reply sets id=old once more, so the proof is in what curl sent and not in what
    // the store holds afterwards.
    EXPECT_THAT(request().toStdString(), testing::HasSubstr("Cookie: id=new\r\n"));
}

TEST_F(CookiesPaneTest, ThePageFollowsTheSelection)
{
    addBrowser("Heron", "Mozilla", jar);
    addBrowser("Ibis", "Mozilla", jar);
    // The two times differ so that the page shows which one it used: 60 would read 00:01:00. With
    // several browsers selected it takes the shared time, 1, and not Heron's own.
    context.defaults.setValue("Last Heron All cookies Deletion", 60);
    context.defaults.setValue("lastCookieFilesDelete", 1);
    start();
    EXPECT_TRUE(find(view(), "IBnoSelectionView_").isVisible());

    selectRows(outline(), {0, 3});
    EXPECT_EQ(shown("IBbrowserName_"), "2 browsers selected");
    // Each browser has 2 domains and 3 cookies, which makes 4 and 6 for both.
    EXPECT_EQ(shown("IBdomainCount_") + '/' + shown("IBcookieCount_"), "4/6");
    EXPECT_EQ(shown("IBbrowserLastDeleteLabel_") + ' ' + shown("IBbrowserLastDelete_"),
              "Last delete for all 01/01/1970, 00:00:01");

    // Row 1 is Heron's a.test with two cookies and row 5 is Ibis's b.test with one, 3 in all.
    selectRows(outline(), {1, 5});
    EXPECT_EQ(shown("IBdomainDomainCount_") + '/' + shown("IBdomainCookieCount_"), "2 Domains/3");

    // The outline has the focus, so browsers and domains are selected together, and neither kind
    // of page fits.
    pane->perform(StandardAction::SelectAll);
    EXPECT_TRUE(find(view(), "IBmultipleTypeView_").isVisible());

    clickCell(outline(), 1);
    EXPECT_EQ(shown("IBname_"), "one");
    // The click moves the focus to the table, so the same command now selects both cookies.
    // Several cookies have no common expiry to show and cannot be applied.
    clickCell(table(), 1);
    pane->perform(StandardAction::SelectAll);
    EXPECT_EQ(shown("IBexpiration_"), "N/A");
    EXPECT_FALSE(find(view(), "IBcookieApplyButton_").isEnabled());
}

TEST_F(CookiesPaneTest, DeletingDomainsOrADomainsLastCookieSelectsTheBrowser)
{
    const QString heron = addBrowser("Heron", "Mozilla", jar + line("c.test", "four"));
    const QString ibis = addBrowser("Ibis", "Mozilla", jar);
    const QString question = "Do you really want to delete all the cookies of these domains?";
    start();

    // Heron has three domains here, so Ibis stands at row 4. The selection is Heron's a.test and
    // c.test and Ibis's a.test.
    selectRows(outline(), {1, 3, 5});
    prompts.cancel(question);
    click(view(), "IBdomainsDeleteButton_");
    EXPECT_EQ(contentOf(ibis), jar);
    prompts.answer(question, "Delete");
    click(view(), "IBdomainsDeleteButton_");
    // The deleted domains belonged to two browsers, and the selection ends on the lower one.
    EXPECT_EQ(shown("IBbrowserName_"), "Ibis");
    EXPECT_EQ(linesOf(heron), line("b.test", "three"));
    EXPECT_EQ(linesOf(ibis), line("b.test", "three"));

    // Row 1 is now Heron's b.test, whose single cookie is its last. Deleting it takes the domain
    // out of the outline too.
    clickCell(outline(), 1);
    prompts.answer(deleteCookie, "Delete");
    click(view(), "IBcookieDeleteButton_");
    EXPECT_EQ(rows(), (QStringList{"Heron", "Ibis", "b.test"}));
    EXPECT_EQ(shown("IBbrowserName_"), "Heron");
}

TEST_F(CookiesPaneTest, ApplyChangesOnlyWhatWasChangedAndRefusesSeparators)
{
    const QByteArray longValue(40'000, 'v');
    // The line has an expiry of 2^32 - 1, a long value and a carriage return at its end, details
    // that a careless rewrite would lose.
    const QString store =
        addBrowser("Heron", "Mozilla", "\na.test\tTRUE\t/\tFALSE\t4294967295\tn\t" + longValue + "\r\n");
    // This format shows neither the time nor the century, so an expiry read back from the field
    // would differ from the stored one. The field was not edited, so the number must stay as it
    // is.
    context.defaults.setValue("Cookies Date Format", "%d.%m.%y");
    start();
    clickCell(outline(), 1);

    click(view(), "IBsecure_");
    click(view(), "IBcookieApplyButton_");
    const QByteArray applied = "a.test\tTRUE\t/\tTRUE\t4294967295\tn\t" + longValue + "\r\n";
    // EXPECT_EQ would print both values of 40,000 characters on failure.
    EXPECT_TRUE(linesOf(store) == applied);

    // A tab parts the fields of this format, so one inside the name would shift those after it.
    // The change is refused as a whole, with one beep.
    find<QLineEdit>(view(), "IBname_").insert("\t");
    prompts.answer("The cookie was not changed.");
    click(view(), "IBcookieApplyButton_");
    EXPECT_EQ(prompts.takeBeeps(), 1);
    EXPECT_TRUE(linesOf(store) == applied);
    EXPECT_EQ(cellText(table(), 0, "Name"), "n");
}

TEST_F(CookiesPaneTest, ExpiriesStayWithinWhatAStoreHolds)
{
    setFixedTime(3'000'000'000);
    // The expiry is 3000000000 + 86400, exactly one day after the fixed time. Shortening it by a
    // day would land on the present moment, and that command is disabled.
    const QString store = addBrowser("Heron", "Mozilla", '\n' + line("a.test", "n", "3000086400"));
    start();
    clickCell(outline(), 1);
    QMenu& menu = *find<FLRoundedTextField>(view(), "IBexpirationLabel_").menu();

    EXPECT_FALSE(findCommand(menu, "Shorten by a Day").isEnabled());
    // Once its menu was used, the label no longer looks pressed on the screen.
    auto& label = find<FLRoundedTextField>(view(), "IBexpirationLabel_");
    const auto onScreen = [&label] {
        const QRect area(label.mapTo(label.window(), QPoint()), label.size());
        return label.screen()
            ->grabWindow(label.window()->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage();
    };
    const QImage unlit = onScreen();
    QCursor::setPos(label.mapToGlobal(label.rect().center()));
    settle();
    // If hovering did not change the label's look, the comparison with the unlit image at the end
    // would prove nothing.
    ASSERT_NE(onScreen(), unlit);
    QTest::mousePress(&label, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return menu.isVisible(); }));
    // Under a window manager the pointer's leaving the window for the menu is told only once the menu is open, and
    // then Qt sends the label its leave event but none of the hover events that repaint it. Offscreen, the leave
    // comes before the menu counts as open, so here the label is put back as it is at that moment.
    label.setAttribute(Qt::WA_UnderMouse);
    label.repaint();
    ASSERT_NE(onScreen(), unlit);
    label.setAttribute(Qt::WA_UnderMouse, false);
    QEvent left(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &left);
    // The command is chosen with a real click at its place in the menu, because the label's look
    // after the menu closes is what is tested.
    const QRect item = menu.actionGeometry(&findCommand(menu, "Extend by a Year"));
    QCursor::setPos(menu.mapToGlobal(item.center()));
    QTest::mouseClick(&menu, Qt::LeftButton, {}, item.center());
    settle();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(onScreen(), unlit);
    chooseCommand(menu, "Shorten by a Year");
    chooseCommand(menu, "Shorten by an Hour");
    // The year added by the click and the year taken off cancel out, and the hour leaves
    // 3000086400 - 3600 = 3000082800.
    EXPECT_EQ(linesOf(store), line("a.test", "n", "3000082800"));

    // The cases share one store, so "no date" has to come first: it expects the value that the
    // menu left. A date before 1970 becomes 0, one beyond 2^32 - 1 becomes that limit, and one
    // within the range is stored exactly.
    const std::pair<const char*, const char*> cases[] = {{"no date", "3000082800"},
                                                         {"01/01/1960", "0"},
                                                         {"01/01/2200", "4294967295"},
                                                         {"01/01/2106, 00:00:00", "4291747200"}};
    for (const auto& [typed, stored] : cases) {
        type(view(), "IBexpiration_", typed);
        click(view(), "IBcookieApplyButton_");
        EXPECT_EQ(linesOf(store), line("a.test", "n", stored)) << typed;
    }
    // A year after 1 January 2106 lies past the limit, so the expiry stops at 2^32 - 1, which is 7
    // February 2106, 06:28:15 UTC.
    chooseCommand(menu, "Extend by a Year");
    EXPECT_EQ(shown("IBexpiration_"), "02/07/2106, 06:28:15");
    EXPECT_EQ(linesOf(store), line("a.test", "n", "4294967295"));
}

TEST_F(CookiesPaneTest, EveryRunningBrowserIsNamedOnceAndItsFileIsUntouched)
{
    const QStringList names{"Idle", "Tern", "Wren"};
    QStringList stores;
    for (const QString& name : names)
        stores += addBrowser(name, "Mozilla", jar);
    // One runs under its own name, the other under that of its desktop entry's program.
    const QStringList programs{homePath("Tern/tern"), installApplication("Wren")};
    std::array<QProcess, 2> processes;
    for (size_t index = 0; const QString& program : programs) {
        // QFile::link fails if the name is taken, so whatever is there goes first. The process
        // then runs under the link's name, and cat without arguments waits for input, which keeps
        // it alive.
        QFile::remove(program);
        QFile::link(QStandardPaths::findExecutable("cat"), program);
        processes[index].start(program);
        ASSERT_TRUE(processes[index++].waitForStarted());
    }
    start();

    // The rows are one domain of Idle, both of Tern and one of Wren. Tern is still named once, and
    // Idle, which does not run, is not named.
    selectRows(outline(), {1, 4, 5, 7});
    prompts.answer(browserRuns);
    click(view(), "IBdomainsDeleteButton_");
    EXPECT_TRUE(prompts.lastAlert().message.endsWith(":\n- Tern\n- Wren\n"));

    clickCell(outline(), 4);
    type(view(), "IBvalue_", "typed");
    prompts.answer(browserRuns);
    click(view(), "IBcookieApplyButton_");
    EXPECT_TRUE(prompts.lastAlert().message.endsWith(":\n- Tern"));
    EXPECT_EQ(shown("IBvalue_"), "typed");

    EXPECT_EQ(prompts.takeBeeps(), 2);
    // Idle's store is unchanged too: one running browser stops the deletion for the whole
    // selection.
    for (const QString& store : stores)
        EXPECT_EQ(contentOf(store), jar);
    for (QProcess& process : processes) {
        // cat ends when its input is closed.
        process.closeWriteChannel();
        process.waitForFinished();
    }
}

TEST_F(CookiesPaneTest, WhatCouldNotBeWrittenIsReportedReadAgainAndNotDated)
{
    addBrowser("Heron", "Mozilla", jar);
    const QString readOnly = addBrowser("Ibis", "Mozilla", jar);
    // Cutting 15 bytes removes the end of the last line from the middle of its expiry on. Five of
    // the seven fields remain, so the store cannot be read.
    const QString damaged = addBrowser("Kite", "Mozilla", jar.chopped(15));
    installApplication("Kite");
    chmod(qPrintable(readOnly), 0400);
    start();
    // Mode 0400 does not stop a superuser from writing, so the test has to go on without such
    // rights.
    const Unprivileged unprivileged;

    clickCell(outline(), 3);
    EXPECT_EQ(shown("IBbrowserProblem_"),
              "A cookie file cannot be written. Its cookies are shown, but a change to them cannot be saved.");
    EXPECT_EQ(problems(), "Cannot write " + readOnly + ": Permission denied");

    selectRows(outline(), {0, 3, 6});
    prompts.answer(deleteBrowsers, "Delete");
    prompts.answer(notSaved);
    click(view(), "IBbrowserDeleteButton_");
    prompts.wait();

    EXPECT_EQ(prompts.takeBeeps(), 1);
    EXPECT_EQ(contentOf(readOnly), jar);
    EXPECT_EQ(contentOf(damaged), jar.chopped(15));
    // Heron was emptied, Kite was never readable, and Ibis has its three cookies back after being
    // read again.
    EXPECT_EQ(shown("IBcookieCount_"), "3");
    // Only a deletion that reached the file sets a date.
    for (const QString name : {"Heron", "Ibis", "Kite"})
        EXPECT_EQ(UserDefaults().contains("Last " + name + " All cookies Deletion"), name == "Heron");

    outline().expandAll();
    // With Heron's domains gone, Ibis is at row 1 and its a.test at row 2, which is the path {1,
    // 0} below.
    clickCell(outline(), 2);
    clickCell(table(), 1);
    type(view(), "IBvalue_", "kept");
    prompts.answer(notSaved);
    click(view(), "IBcookieApplyButton_");
    prompts.wait();
    // The user stays where the change was made, with what was typed; the list shows what is stored.
    EXPECT_EQ(outline().selectedPaths(), QList<ItemPath>{ItemPath({1, 0})});
    EXPECT_EQ(table().selectedRows(), QList<int>{1});
    EXPECT_EQ(shown("IBvalue_"), "kept");
    EXPECT_EQ(cellText(table(), 1, "Value"), "v");
    EXPECT_EQ(contentOf(readOnly), jar);

    prompts.answer("Do you really want to delete all the cookies of this domain?", "Delete");
    prompts.answer(notSaved);
    click(view(), "IBdomainDeleteButton_");
    prompts.wait();
    EXPECT_EQ(outline().selectedPaths(), QList<ItemPath>{ItemPath({1, 0})});
    // The domain left the store in memory but not the file, so both of its cookies are listed
    // again.
    EXPECT_EQ(rowCount(table()), 2);
}

TEST_F(CookiesPaneTest, EveryStoreWithAProblemIsNamedWholeAndItsPathBreaksOnlyAtASlash)
{
    const QStringList names{"Heron", "Ibis", "Kite", "Lark", "Merlin", "Osprey", "Plover"};
    QStringList expected;
    for (const QString& name : names) {
        const QString file = ".config/" + name + "/profile-one/My Cookies/cookies.txt";
        expected +=
            name + ": " + addBrowser(name, "Mozilla", jar.chopped(15), file) + " is damaged: A line has too few fields";
        // A damaged store alone does not get its browser listed; the desktop entry does. No
        // domains are read, so the browsers fill rows 0 to 6.
        installApplication(name);
    }
    start();
    selectRows(outline(), {0, 1, 2, 3, 4, 5, 6});

    EXPECT_EQ(problems(), expected.join('\n'));
    // problems() takes the invisible characters out, so the text is checked here as the label
    // holds it. A zero-width space after a slash allows a break, while the word joiner after the
    // hyphen and the no-break space prevent one.
    const QString raw = shown("IBbrowserProblemDetails_");
    EXPECT_TRUE(raw.contains(u"/\u200bprofile-\u2060one/\u200bMy\u00a0Cookies/\u200bcookies.txt"));
    // Nothing is cut: the page scrolls when it is taller than the pane.
    auto& details = find<QLabel>(view(), "IBbrowserProblemDetails_");
    // A wrapped label needs more height the narrower it is, so its height is compared with what it
    // needs at its present width.
    EXPECT_GE(details.height(), details.heightForWidth(details.width()));
    QScrollArea* page = nullptr;
    for (QWidget* parent = details.parentWidget(); !page && parent; parent = parent->parentWidget())
        page = qobject_cast<QScrollArea*>(parent);
    ASSERT_TRUE(page);
    const QWidget& content = *page->widget();
    EXPECT_GE(content.height(), content.minimumSizeHint().height());
    EXPECT_TRUE(content.height() <= page->viewport()->height() || page->verticalScrollBar()->isVisible());
}

TEST_F(CookiesPaneTest, AStoreThatCannotBeReadSaysWhyWhenItsBrowserIsChosen)
{
    addBrowser("Heron", "Mozilla", jar);
    const QString damaged = addBrowser("Kite", "Mozilla", jar.chopped(15));
    const QString unreadable = addBrowser("Ibis", "Mozilla", {});
    // A folder takes the place of the file. The file has to go first, as mkdir fails on a name in
    // use.
    ASSERT_TRUE(QFile::remove(unreadable) && QDir().mkdir(unreadable));
    installApplication("Kite");
    installApplication("Ibis");
    start();
    ASSERT_EQ(rows(), (QStringList{"Heron", "a.test", "b.test", "Kite", "Ibis"}));

    clickCell(outline(), 3);
    EXPECT_EQ(problems(), damaged + " is damaged: A line has too few fields");
    EXPECT_FALSE(find(view(), "IBbrowserDeleteButton_").isEnabled());
    clickCell(outline(), 0);
    EXPECT_EQ(problems(), "");
    // With several browsers selected each reason starts with the browser's name, which a single
    // selection leaves out.
    selectRows(outline(), {0, 3, 4});
    EXPECT_EQ(problems(), "Kite: " + damaged + " is damaged: A line has too few fields\nIbis: " + unreadable +
                              " is not a regular file");

    // Once the file is whole again, Refresh clears the reason and brings its three cookies without
    // a restart.
    putFile(damaged, jar);
    selectRows(outline(), {3});
    chooseContextCommand(outline(), 3, "Refresh");
    EXPECT_EQ(problems(), "");
    EXPECT_EQ(shown("IBcookieCount_"), "3");
}

TEST_F(CookiesPaneTest, OnlyRefreshReadsAgainAndOnlyBrowsersOfferIt)
{
    const FakeProgram opener("xdg-open");
    const QString program = installApplication("Heron");
    const QString heron = addBrowser("Heron", "Mozilla", jar);
    const QString ibis = addBrowser("Ibis", "Mozilla", jar);
    start();
    // Both files change after the pane has read them, so each row shows whether its store was read
    // again.
    for (const QString& store : {heron, ibis})
        putFile(store, '\n' + line("new.test", "n"));

    // Showing the pane again reads nothing. Refresh then reads Heron alone, and Ibis keeps its old
    // domains.
    pane->showPane();
    chooseContextCommand(outline(), 0, "Refresh");
    EXPECT_EQ(rows(), (QStringList{"Heron", "new.test", "Ibis", "a.test", "b.test"}));
    EXPECT_EQ(shown("IBcookieCount_"), "1");

    chooseContextCommand(outline(), 0, "Show in File Manager");
    // The file manager is given the folder that holds the program, not the program itself.
    EXPECT_EQ(opener.firstCall(), QStringList{QFileInfo(program).path()});
    EXPECT_FALSE(findCommand(*contextMenu(outline(), 1), "Refresh").isEnabled());
}

} // namespace
} // namespace fenlock
