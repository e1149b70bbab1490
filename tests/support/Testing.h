#pragma once

// What nearly every test needs.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& string, std::ostream* out)
{
    *out << '"' << string.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

namespace fenlock::test {

/// Runs the event loop until `condition` holds. False when it never did.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds timeout = std::chrono::seconds(20));

/// Bytes written out by hand: hex("00 05 0A").
inline QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

/// `content`, filled up with zeros to a field of `size` bytes.
inline QByteArray padded(const QByteArray& content, qsizetype size)
{
    return content.leftJustified(size, '\0');
}

/// A path below the test's scratch HOME.
QString homePath(const QString& relative);

/// Writes a file, with its folders, and returns its path.
QString putFile(const QString& path, const QByteArray& content = {});

/// A file's content; a file that cannot be read fails the test.
QByteArray contentOf(const QString& path);

/// The text of a printed PDF file, laid out as on its pages; a file that cannot be read fails the test.
QString textOfPdf(const QString& path);

/// A word of a printed PDF file, and where it begins on its page, in points from the page's top left corner.
struct PrintedWord {
    QString text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// The words of a PDF file's pages, in their order on the pages.
std::vector<PrintedWord> wordsOfPdf(const QString& path);

/// For a program that is started where no display can be opened: none is named, and the X11 platform is asked for.
QProcessEnvironment environmentWithoutDisplay();

/// Checks that a program answers --help with its usage and --version with an output that begins with `version`, and
/// exits with 0, where no display can be opened: it reads its options before it opens one.
void expectOptionsWithoutDisplay(const QString& program, const QString& version);

/// Collects what goes to the system log while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    QStringList lines() const;
    bool contains(const QString& part) const { return !lines().filter(part).isEmpty(); }

private:
    QtMessageHandler previous_;
};

} // namespace fenlock::test
