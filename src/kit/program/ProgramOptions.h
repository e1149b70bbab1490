#pragma once

#include <QStringList>

class QCommandLineParser;

namespace fenlock {

/// The arguments without Qt's own options and the values that they take: those that the application object and its
/// platform plug-in take from a command line, whichever plug-in that is.
QStringList withoutQtOptions(const QStringList& arguments);

/// Reads a program's own options before it opens a display, so that --help, --help-all and --version answer without
/// one: answers those and exits, as `QCommandLineParser::process` does. Adds the help and version options itself.
/// Qt's own options are left in `argv`, for the application object that is made afterwards.
void parseBeforeDisplay(QCommandLineParser& parser, int argc, char** argv);

/// For a program whose only options are --help and --version, and Qt's.
void answerHelpAndVersion(int argc, char** argv, const QString& description);

} // namespace fenlock
