/*
 * Checks how Qt's own command line options are told apart from a program's, first in the function
 * and then in the built programs. The first test passes argument lists to `withoutQtOptions` and
 * compares what is left. The second starts each program through `run`, without a display, and
 * judges its exit code and what it prints.
 */
#include "kit/program/ProgramOptions.h"
#include "platform/Paths.h"

#include "support/Testing.h"

#include <QProcess>

namespace fenlock::test {
namespace {

TEST(ProgramOptions, QtsOwnOptionsAndTheirValuesAreLeftToQt)
{
    // Each pair holds the arguments as given, program name first, and what must remain of them in
    // the same order.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"fenlock", "-platform", "offscreen", "--version"}, {"fenlock", "--version"}},
        {{"fenlock", "--style", "fusion", "Saved.fenl", "-reverse"}, {"fenlock", "Saved.fenl"}},
        {{"fenlock", "-style=fusion", "-stylesheet=plain.qss", "--qmljsdebugger=port:1234", "-stylesheet", "a.qss"},
         {"fenlock"}},
        {{"fenlock", "-platformtheme", "gtk3", "-platformpluginpath", "/p", "-plugin", "evdevmouse", "-session", "s1"},
         {"fenlock"}},
        {{"fenlock", "-qwindowgeometry", "640x480+0+0", "-qwindowtitle", "T", "-qwindowicon", "i.png", "a"},
         {"fenlock", "a"}},
        {{"fenlock", "-widgetcount", "-testability", "-qdevel", "-qdebug", "b"}, {"fenlock", "b"}},
        // The X11 plug-in's.
        {{"fenlock", "-display", ":1", "-name", "n", "-visual", "33", "-geometry", "9x9", "-title", "t", "-icon", "i"},
         {"fenlock"}},
        {{"fenlock", "-nograb", "-dograb", "c"}, {"fenlock", "c"}},
        // What follows an option that takes a value is its value, whatever it looks like, as Qt reads it.
        {{"fenlock", "-platform", "--help", "-reverse"}, {"fenlock"}},
        {{"fenlock", "-platform"}, {"fenlock"}},
        // Not Qt's: another option, a joined value where Qt takes none, a name that begins like one of Qt's.
        {{"fenlock", "--platform=xcb", "-reverse=1", "-styles", "-bg", "red", "--window-id", "7", "-root", "-"},
         {"fenlock", "--platform=xcb", "-reverse=1", "-styles", "-bg", "red", "--window-id", "7", "-root", "-"}},
        // The program's name is none of its options.
        {{"-style", "-style", "x"}, {"-style"}},
    };
    // For example, `--style` takes "fusion" away with it, "Saved.fenl" stays, and `-reverse` goes
    // alone since it has no value. A value joined with "=" goes with its option, and a `-platform`
    // that ends the list goes although no value follows.
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(withoutQtOptions(arguments), expected) << arguments.join(' ').toStdString();
}

// What a program left behind when it ended. The -1 stands for a run that gave no result, and since
// the tests expect only 0 or 1, such a run fails the exit code check.
struct Finished {
    int exitCode = -1;
    QString output;
    QString errors;
};

/// Where no display can be opened.
Finished run(const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = environmentWithoutDisplay();
    environment.insert("XDG_SESSION_TYPE", "x11"); // Qt lists the X11 plug-in's options then.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(programPath(program), arguments);
    // A program that does not start, crashes or outlasts the default wait of `waitForFinished`
    // gives the empty result, so its partial output is not judged.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(ProgramOptions, EachProgramLeavesQtsOptionsToQtAndAnswersWithoutADisplay)
{
    // `outputHas` must appear in the standard output and `outputLacks` must not. Both are needed:
    // "Unknown" or "Usage" showing up would mean that the arguments were taken in another way than
    // intended.
    struct Case {
        QStringList arguments;
        int exitCode;
        QString outputHas;
        QString outputLacks;
    };
    // Plain `--help` must leave out Qt's options, while `--help-all` must list them, including
    // `--display`, which belongs to the X11 plug-in and depends on the session type that `run`
    // sets.
    const Case cases[] = {
        {{"-platform", "offscreen", "--version"}, 0, " 3.", "Usage"},
        {{"-style", "fusion", "-reverse", "-display", ":99", "--version"}, 0, " 3.", "Usage"},
        {{"--qwindowtitle", "Title", "-geometry", "640x480", "-nograb", "--help"}, 0, "Usage: ", "--platform"},
        {{"--help-all"}, 0, "--platform <platformName[:options]>", "Unknown"},
        {{"-platform", "offscreen", "--help-all"}, 0, "--display <display>", "Unknown"},
    };
    for (const QString program : {"fenlock", "FenlockMenu", "FenlockSaver", "BackupReminder"}) {
        // The checks below are EXPECTs, so one failing program or argument list does not hide the
        // results of the rest.
        for (const auto& [arguments, exitCode, outputHas, outputLacks] : cases) {
            const QString what = program + ' ' + arguments.join(' ');
            const Finished ran = run(program, arguments);
            EXPECT_EQ(ran.exitCode, exitCode) << what.toStdString() << ": " << ran.errors.toStdString();
            EXPECT_TRUE(ran.output.contains(outputHas)) << what.toStdString() << ": " << ran.output.toStdString();
            EXPECT_FALSE(ran.output.contains(outputLacks)) << what.toStdString() << ": " << ran.output.toStdString();
        }
        // An option that is neither Qt's nor the program's is still refused.
        const Finished refused = run(program, {"-nonsense", "--version"});
        // `--version` comes after the bad option and would succeed alone with 0. Exit code 1 and
        // an empty standard output show that the refusal wins and that no version is printed.
        EXPECT_EQ(refused.exitCode, 1) << program.toStdString();
        EXPECT_TRUE(refused.errors.contains("Unknown option")) << program.toStdString();
        EXPECT_TRUE(refused.output.isEmpty()) << program.toStdString();
    }
}

} // namespace
} // namespace fenlock::test
