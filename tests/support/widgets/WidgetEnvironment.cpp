#include "support/widgets/WidgetEnvironment.h"

#include "kit/look/Theme.h"
#include "support/Testing.h"

#include <QFile>

namespace fenlock::test {
namespace {

/// The smallest screen that a window must fit, 1366 × 768, in the pixels of the scale that the test runs at.
QByteArray screen()
{
    const int scale = std::max(1, qEnvironmentVariableIntValue("QT_SCALE_FACTOR"));
    return QString(R"({"screens": [{"name": "test", "width": %1, "height": %2, "logicalDpi": 96}]})")
        .arg(1366 * scale)
        .arg(768 * scale)
        .toUtf8();
}

// The offscreen platform remarks on every window that it cannot do what a window manager would.
void dropPlatformRemarks(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

WidgetEnvironment::WidgetEnvironment(int& argc, char** argv)
{
    prepareEnvironment();
    qunsetenv("GTK_THEME");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" + QFile::encodeName(putFile(homePath("screen.json"), screen())));
    qInstallMessageHandler(dropPlatformRemarks);

    bus_.emplace(); // A desktop's platform plug-in connects to the bus as soon as it is loaded.
    application_.emplace(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    applyTheme(*application_);
}

} // namespace fenlock::test
