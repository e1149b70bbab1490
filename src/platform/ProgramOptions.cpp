/*
 * Sets up a core application, which needs no display, and a parser that knows help and version;
 * its `process` call ends the program for these and for unknown options.
 */
#include "platform/ProgramOptions.h"

#include "platform/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace fenlock {

void answerHelpAndVersion(int argc, char** argv, const QString& description)
{
    QCoreApplication::setApplicationVersion(productVersion());
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(application);
}

} // namespace fenlock
