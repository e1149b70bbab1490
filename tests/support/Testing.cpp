/*
 * Holds the helpers that tests share: waiting on the event loop, files, PDF contents read through
 * pdftotext, and a capture of Qt's messages. The file and PDF readers record a non-fatal failure
 * and still return a value, so the test goes on. Captured messages go to one list for the whole
 * process, behind a mutex.
 */
#include "support/Testing.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QMutex>
#include <QProcess>
#include <QTimer>
#include <QXmlStreamReader>

namespace fenlock::test {
namespace {

QMutex logMutex;
QStringList logLines;

} // namespace

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    // The condition is checked before the deadline, so one that already holds succeeds even with a
    // timeout of 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
        // Sends deferred deletions too, so that a condition may wait for an object given to
        // deleteLater.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

QProcessEnvironment environmentWithoutDisplay()
{
    // Starts from this process's own environment, so the child sees the sandbox's folders as well.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

void expectOptionsWithoutDisplay(const QString& program, const QString& version)
{
    QProcess process;
    process.setProcessEnvironment(environmentWithoutDisplay());
    for (const auto& [option, start] :
         {std::pair(QString("--help"), QString("Usage: ")), std::pair(QString("--version"), version)}) {
        process.start(programPath(program), {option});
        // A program that does not finish within waitForFinished's default of 30 seconds ends the
        // check here, before the second option is tried.
        ASSERT_TRUE(process.waitForFinished()) << option.toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << option.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << option.toStdString();
        EXPECT_THAT(process.readAllStandardOutput().toStdString(), testing::StartsWith(start.toStdString()));
    }
}

QString homePath(const QString& relative)
{
    // An absolute path comes back unchanged, not placed below HOME.
    return QDir::home().filePath(relative);
}

QString putFile(const QString& path, const QByteArray& content)
{
    if (const auto written = writeFile(path, content, {.createFolders = true, .durable = false}); !written)
        ADD_FAILURE() << written.error().message.toStdString();
    return path;
}

QByteArray contentOf(const QString& path)
{
    const auto content = readFile(path);
    if (!content)
        ADD_FAILURE() << content.error().message.toStdString();
    return content.valueOr({});
}

QString textOfPdf(const QString& path)
{
    QProcess reader;
    // The last argument, "-", sends the text to standard output instead of a file.
    reader.start("pdftotext", {"-layout", path, "-"});
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        ADD_FAILURE() << "no text in " << path.toStdString();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

std::vector<PrintedWord> wordsOfPdf(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-bbox", path, "-"});
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        ADD_FAILURE() << "no words in " << path.toStdString();
    std::vector<PrintedWord> words;
    QXmlStreamReader page(reader.readAllStandardOutput());
    while (!page.atEnd()) {
        if (page.readNext() != QXmlStreamReader::StartElement || page.name() != u"word")
            continue;
        const auto edge = [&](const char* name) { return page.attributes().value(name).toDouble(); };
        // Attributes must be read before readElementText, which moves the reader on to the end
        // tag. An xMin of 72 and an xMax of 100 give a width of 28.
        const double x = edge("xMin"), y = edge("yMin"), width = edge("xMax") - x, height = edge("yMax") - y;
        words.push_back({page.readElementText(), x, y, width, height});
    }
    return words;
}

// Qt takes a plain function pointer, so the lambda cannot capture `this` and writes to the shared
// list. Only one capture should live at a time: the first to end clears the lines of both.
LogCapture::LogCapture()
    : previous_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
          const QMutexLocker lock(&logMutex);
          logLines << message;
      }))
{
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous_);
    logLines.clear();
}

QStringList LogCapture::lines() const
{
    const QMutexLocker lock(&logMutex);
    return logLines;
}

} // namespace fenlock::test
