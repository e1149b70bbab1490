#include "kit/printing/TATablePrintView.h"
#include "kit/tables/Samples.h"
#include "support/Testing.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Prompts.h"
#include "support/widgets/Screenshot.h"

namespace fenlock::test {

TEST(Screenshots, PrintedList)
{
    NameModel model({});
    for (int number = 1; number <= 100; ++number)
        model.names << QString("host%1.%2.example.org").arg(number).arg(number % 3 ? "office" : "a-much-longer-domain");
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
