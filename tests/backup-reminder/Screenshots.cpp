/*
 * Stores a date for the last backup, then builds the reminder and takes one picture of its window.
 */
#include "backup-reminder/SLAlertMainController.h"

#include "support/Testing.h"
#include "support/widgets/Screenshot.h"

namespace fenlock::test {
namespace {

TEST(Screenshots, BackupReminder)
{
    putFile(homePath("Library/Preferences/com.tolvane.Stowline.plist"), R"({"SL Last Execution Date" = 1700000000;})");
    SLAlertMainController reminder;
    screenshot(reminder.window(), "backup-reminder");
}

} // namespace
} // namespace fenlock::test
