/*
 * Drives the list printing code with sample host names and keeps pictures of the results. One test
 * prints to a PDF and pictures its pages; the others answer the dialogs that printing opens.
 * Handlers are registered by dialog title before `runOperation` starts, and `prompts.wait()` then
 * lets them run. `pictureAnswers` does this once for a whole series of file names.
 */
#include "kit/printing/TATablePrintView.h"
#include "kit/tables/Samples.h"
#include "support/OtherUser.h"
#include "support/Testing.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Prompts.h"
#include "support/widgets/Screenshot.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace fenlock::test {

TEST(Screenshots, PrintedList)
{
    NameModel model({});
    // Multiples of three get the longer domain, so host3 is wide and host4 is not, which mixes
    // long and short names in one column.
    for (int number = 1; number <= 100; ++number)
        model.names << QString("host%1.%2.example.org").arg(number).arg(number % 3 ? "office" : "a-much-longer-domain");
    // Indexes count from 0 while hosts count from 1: these are host3, with the long domain, and
    // host58, with the short one.
    model.off << model.names[2] << model.names[57];

    Prompts prompts;
    prompts.printTo(homePath("list.pdf"));
    TableModelPrintView(model, model.columns(), {19, 16, 3}, {.sharingColumns = {"name"}})
        .runOperation(nullptr, "Hosts");
    prompts.wait();
    screenshotPages(homePath("list.pdf"), "kit-printed-list");
}

TEST(Screenshots, PrintToFile)
{
    putFile(homePath("Documents/notes.txt"));
    NameModel model({});
    Prompts prompts;
    // Registered before the "Print" handler runs, because the click on `fileBrowser` there opens
    // this second dialog while the first is still up.
    prompts.handle("Print to File", [](QDialog& chooser) {
        screenshot(chooser, "kit-print-to-file");
        chooser.reject();
    });
    prompts.handle("Print", [&](QDialog& dialog) {
        screenshot(dialog, "kit-print-dialog");
        click(dialog, "fileBrowser");
        prompts.wait();
        dialog.reject();
    });
    TableModelPrintView(model, model.columns(), {19, 16, 3}, {}).runOperation(nullptr, "Hosts");
    prompts.wait();
}

} // namespace fenlock::test

namespace fenlock::test {
namespace {

struct PrintAnswer {
    QString typed, title, picture, button;
};

/// Names each file in the print dialog's own field in turn, clicks Print, and takes a picture of the answer.
void pictureAnswers(const std::vector<PrintAnswer>& answers)
{
    NameModel model({});
    Prompts prompts;
    prompts.handle("Print", [&](QDialog& dialog) {
        auto& printers = find<QComboBox>(dialog, "printers");
        // Qt's dialog lists printing to a file after the real printers, so the last entry fits
        // however many the machine has.
        printers.setCurrentIndex(printers.count() - 1);
        for (const auto& [typed, title, picture, button] : answers) {
            find<QLineEdit>(dialog, "filename").setText(typed);
            prompts.handle(title, [&](QDialog& answer) {
                screenshot(answer, picture);
                click(findButton(answer, button));
            });
            clickButton(dialog, "Print");
            // The handler above refers to this round's `picture` and `button`, so it must have run
            // before the loop moves on.
            prompts.wait();
        }
        dialog.reject();
    });
    TableModelPrintView(model, model.columns(), {19, 16, 3}, {}).runOperation(nullptr, "Hosts");
    prompts.wait();
}

} // namespace

TEST(Screenshots, PrintToFileRefused)
{
    QDir().mkpath(homePath("reports"));
    // This file makes "~/Hosts" collide: the expected question names "Hosts.pdf", so the home
    // folder and the ending are filled in before the check.
    putFile(homePath("Hosts.pdf"));
    pictureAnswers(
        {{homePath("reports/"), "The document cannot be printed to this file.", "kit-print-folder-refused", "OK"},
         {"~/Hosts", "“Hosts.pdf” already exists. Do you want to replace it?", "kit-print-replace", "Cancel"}});
    // The skip leaves the test here, after the two pictures above, which need no other user.
    if (!canActAsOtherUser())
        GTEST_SKIP() << "only root can act as another user";
    const QString link = otherUsersSharedLink(putFile(homePath("victim.pdf")), "Hosts.pdf");
    pictureAnswers({{link, "The document cannot be printed to this file.", "kit-print-refused", "OK"}});
}

} // namespace fenlock::test
