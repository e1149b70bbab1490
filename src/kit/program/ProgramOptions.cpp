#include "kit/program/ProgramOptions.h"

#include "platform/Version.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <memory>

namespace fenlock {
namespace {

enum class Value { None, Next, NextOrJoined };

struct QtOption {
    const char* name;
    Value value;
};

// What Qt 6 takes from a command line, with one dash or two: its core, GUI and widget modules, and its X11 platform
// plug-in. The plug-in's are skipped whichever plug-in is loaded; another leaves them unread.
constexpr QtOption qtOptions[] = {
    {"qmljsdebugger", Value::NextOrJoined},
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next},
    {"session", Value::Next},
    {"style", Value::NextOrJoined},
    {"stylesheet", Value::NextOrJoined},
    {"reverse", Value::None},
    {"testability", Value::None},
    {"widgetcount", Value::None},
    {"qdevel", Value::None},
    {"qdebug", Value::None},
    {"display", Value::Next},
    {"name", Value::Next},
    {"visual", Value::Next},
    {"geometry", Value::Next},
    {"icon", Value::Next},
    {"title", Value::Next},
    {"nograb", Value::None},
    {"dograb", Value::None},
};

/// The option that an argument names, or none.
const QtOption* qtOption(const QString& argument)
{
    if (!argument.startsWith('-'))
        return nullptr;
    const QString name = argument.mid(argument.startsWith("--") ? 2 : 1);
    for (const QtOption& option : qtOptions)
        if (name == QLatin1String(option.name) ||
            (option.value == Value::NextOrJoined && name.startsWith(QLatin1String(option.name) + '=')))
            return &option;
    return nullptr;
}

} // namespace

QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList kept = arguments.mid(0, 1); // The program's name.
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QtOption* option = qtOption(arguments[at]);
        if (!option)
            kept << arguments[at];
        else if (option->value != Value::None && !arguments[at].contains('='))
            ++at;
    }
    return kept;
}

void parseBeforeDisplay(QCommandLineParser& parser, int argc, char** argv)
{
    QCoreApplication::setApplicationVersion(productVersion());
    QStringList arguments;
    for (int at = 0; at < argc; ++at)
        arguments << QString::fromLocal8Bit(argv[at]);
    arguments = withoutQtOptions(arguments);
    parser.addHelpOption();
    parser.addVersionOption();

    // The parser needs an application object. It is given the program's name alone, so that main's argv stays whole.
    // Qt's options, which --help-all lists, are known to an application of Qt's GUI module only; on the minimal
    // platform it opens no display.
    const bool listsQtOptions = parser.parse(arguments) && parser.isSet("help-all");
    char platformOption[] = "-platform";
    char platform[] = "minimal";
    char* programOnly[] = {argc > 0 ? argv[0] : nullptr, platformOption, platform, nullptr};
    int count = listsQtOptions ? 3 : 1;
    const std::unique_ptr<QCoreApplication> application = listsQtOptions
                                                              ? std::make_unique<QGuiApplication>(count, programOnly)
                                                              : std::make_unique<QCoreApplication>(count, programOnly);
    parser.process(arguments);
}

void answerHelpAndVersion(int argc, char** argv, const QString& description)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parseBeforeDisplay(parser, argc, argv);
}

} // namespace fenlock
