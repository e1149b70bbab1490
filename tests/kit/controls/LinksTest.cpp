/*
 * Checks which clicks and keys open a link, by letting a small script stand in for the desktop's
 * opener. The script appends its argument to a file in the home directory, and the tests wait
 * until that file holds exactly the expected lines. PATH is changed for the length of a test and
 * restored by the destructor.
 */
#include "kit/controls/NSTextViewWithLinks.h"
#include "kit/controls/TAURLView.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Pointer.h"

#include <QFile>

namespace fenlock::test {
namespace {

/// Puts a program in the place of xdg-open that notes each address.
class Links : public testing::Test {
protected:
    Links()
    {
        const QString opener = putFile(homePath("bin/xdg-open"), "#!/bin/sh\necho \"$1\" >> \"$HOME/opened\"\n");
        QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);
        putFile(homePath("opened"));
        // PATH holds this one directory, so no real opener can be found. The script still runs,
        // because its shell is named by full path and echo is built into the shell.
        qputenv("PATH", homePath("bin").toUtf8());
    }
    ~Links() override { qputenv("PATH", path_); }

    // The opener runs as a separate process, so its output arrives late and has to be waited for.
    // The whole content is compared, so order and repetitions count.
    static bool opened(const QByteArray& lines)
    {
        return waitUntil([&] { return contentOf(homePath("opened")) == lines; });
    }

private:
    // Member initialisers run before the body of the constructor, so this still gets the old
    // value.
    QByteArray path_ = qgetenv("PATH");
};

TEST_F(Links, ALinkViewOpensOnlyAValidAddress)
{
    TAURLView link;
    const LogCapture log;
    for (const char* address : {"", "not an address", "https://example.org/help"}) {
        link.setUrl(address);
        clickAt(link, {5, 5});
    }
    EXPECT_TRUE(opened("https://example.org/help\n"));
    // The empty text and the free text leave one log line each.
    EXPECT_EQ(log.lines().filter("Not a valid URL").size(), 2);
}

TEST_F(Links, AFocusedLinkOpensOnReturnEnterAndSpace)
{
    TAURLView link;
    link.setUrl("https://example.org/help");
    showWindow(link);
    link.setFocus();
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                         {Qt::Key_Enter, Qt::KeypadModifier},
                                         {Qt::Key_Space, Qt::NoModifier}})
        QTest::keyClick(&link, key, modifiers);
    // The fourth key press has a modifier and must open nothing, so three lines are expected.
    QTest::keyClick(&link, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(opened("https://example.org/help\nhttps://example.org/help\nhttps://example.org/help\n"));
}

TEST_F(Links, ATextViewShowsACursorOverEachLinkAndOpensIt)
{
    NSTextViewWithLinks view;
    view.setHtml("See <a href='https://example.org/'>the manual</a> or <a href='mailto:a@example.org'>write</a>.");
    // The callback gets the index where the link begins, not the one under the pointer: the second
    // link starts at 18, while the test points at 21. An empty result leaves the usual hand.
    view.setCursorChooser([](const QString& link, int index) -> std::optional<QCursor> {
        return link.startsWith("mailto:") && index == 18 ? std::optional(Qt::WhatsThisCursor) : std::nullopt;
    });
    showWindow(view);
    // Turns a character index into a point through the text cursor, so the test does not depend on
    // the font.
    const auto pointAt = [&](int index) {
        QTextCursor cursor(view.document());
        cursor.setPosition(index);
        return view.cursorRect(cursor).center();
    };

    for (const auto& [index, shape] :
         {std::pair{8, Qt::PointingHandCursor}, {1, Qt::IBeamCursor}, {21, Qt::WhatsThisCursor}}) {
        hoverAt(*view.viewport(), pointAt(index));
        EXPECT_EQ(view.viewport()->cursor().shape(), shape) << index;
    }
    clickAt(*view.viewport(), pointAt(8));
    EXPECT_TRUE(opened("https://example.org/\n"));
    EXPECT_EQ(view.toPlainText(), "See the manual or write.");
}

} // namespace
} // namespace fenlock::test
