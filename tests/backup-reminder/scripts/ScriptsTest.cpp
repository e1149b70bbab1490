/*
 * Tests the model behind the backup scripts: loading and saving the preferences file, naming,
 * editing, and passwords. The model works on a copy of the file, so most tests load a text, change
 * something and compare what saving writes. Listed scripts, built-in templates, sets of exceptions
 * and sources each have their own rule for when an edit reaches that copy. The last test covers
 * the password cipher alone.
 */
#include "backup-reminder/scripts/SLScriptDetails.h"
#include "platform/Clock.h"
#include "platform/PropertyList.h"

#include "support/Testing.h"

#include <QFile>

#include <sys/stat.h>

namespace fenlock {
namespace {

using namespace test;

class Scripts : public testing::Test {
protected:
    // Replaces the file first and then has the model read it, so edits that were not saved are
    // gone.
    void load(const QByteArray& preferences)
    {
        putFile(path_, preferences);
        model_.loadPrefs();
    }

    // This is no plain getter: each call writes the model to the file and reads it back, so
    // numbers return as text.
    QVariantMap saved()
    {
        EXPECT_TRUE(model_.savePrefs());
        return readPropertyList(path_)->toMap();
    }

    QStringList savedNames()
    {
        QStringList names;
        for (const QVariant& script : saved().value("Scripts").toList())
            names << script.toMap()["Name"].toString();
        return names;
    }

    QString path_ = homePath("Library/Preferences/com.tolvane.Stowline.plist");
    // The key for passwords is passed in here; a model without a key cannot set or read them.
    SLScriptDetails model_{"8 chars!"};
};

TEST_F(Scripts, AMissingFileGivesTheDefaultsWhateverWasLoadedBefore)
{
    // The date is read out of the text around it. The activation is cut to a signed byte: 511 is
    // 0x1FF, its low byte is FF, and that is saved as -1.
    load(
        R"({"SL Last Execution Date" = " 1700000000 s"; "SL Reminder Day Period" = 7; "SL Reminder Activation" = 511;})");
    EXPECT_EQ(model_.globalLastExecutionDate(), 1'700'000'000);
    EXPECT_EQ(model_.indexOfLastSelectedItem(), 1);
    EXPECT_EQ(saved()["SL Reminder Activation"].toString(), "-1");

    // With the file gone, loading must also reset what the first file had set.
    QFile::remove(path_);
    model_.loadPrefs();
    EXPECT_EQ(model_.globalLastExecutionDate(), 0);
    EXPECT_EQ(model_.reminderDayPeriod(), 30);
    EXPECT_EQ(model_.warnLogSizeLimit(), 1);
    EXPECT_EQ(model_.indexOfLastSelectedItem(), 0);
    EXPECT_EQ(model_.scriptTotal(), 0);
    EXPECT_FALSE(model_.scriptType());
    EXPECT_TRUE(model_.preview() && model_.enableHMX() && !model_.activation());
    EXPECT_EQ(saved()["Clone Script"].toMap()["Name"].toString(), "Script 1");
}

mode_t modeOf(const QString& path)
{
    // The zeros make a failed stat give mode 0, which no test here expects.
    struct stat status {};
    stat(qPrintable(path), &status);
    return status.st_mode & 07777;
}

TEST_F(Scripts, SavingKeepsWhatItDoesNotKnowAndWritesNumbersAsText)
{
    load("<plist><dict><key>Other</key><true/><key>SL Reminder Day Period</key><real>12.9</real>"
         "<key>Scripts</key><array><dict><key>Extra</key><integer>5</integer></dict></array></dict></plist>");
    // Taking the script out and putting it back shows that its unknown key survives the working
    // copy too.
    model_.loadDetailsForScript(0);
    model_.saveCurrentScript();

    const QVariantMap file = saved();
    EXPECT_TRUE(file["Other"].toBool());
    EXPECT_EQ(file["Scripts"].toList().value(0).toMap()["Extra"].toInt(), 5);
    EXPECT_TRUE(contentOf(path_).contains("<string>12</string>"));
}

// It holds the volumes' passwords, and only the backup daemon, which runs as root, reads it besides.
TEST_F(Scripts, TheFileIsTheOwnersAloneHoweverItWasFound)
{
    model_.loadPrefs();
    ASSERT_TRUE(model_.savePrefs());
    EXPECT_EQ(modeOf(path_), 0600u) << "a new file";

    // Loading alone must tighten the file, before anything is saved.
    chmod(qPrintable(path_), 0644);
    model_.loadPrefs();
    EXPECT_EQ(modeOf(path_), 0600u) << "found looser";

    // Loosened after the load this time, so it is the saving that has to restore the mode.
    chmod(qPrintable(path_), 0644);
    ASSERT_TRUE(model_.savePrefs());
    EXPECT_EQ(modeOf(path_), 0600u) << "replaced";
}

TEST_F(Scripts, WhatCannotBeReadIsSavedAsItWasStoredUntilSomethingTakesItsPlace)
{
    load(R"({Scripts = ("not a script", {Name = A;}); "Backup Script" = damaged; "Synchro Script" = (1, 2);
             ExceptionsConfigurations = damaged;})");
    EXPECT_EQ(model_.scriptTotal(), 2);
    // The entry that is no script keeps its place and counts, so the new script becomes the third.
    model_.loadNewScript();
    QVariantMap file = saved();
    EXPECT_EQ(file["Scripts"].toList().value(0), "not a script");
    EXPECT_EQ(file["Scripts"].toList().value(1).toMap()["Name"], "A");
    EXPECT_EQ(file["Scripts"].toList().size(), 3);
    EXPECT_EQ(file["Backup Script"], "damaged");
    EXPECT_EQ(file["Synchro Script"].toList(), (QVariantList{"1", "2"}));
    EXPECT_EQ(file["ExceptionsConfigurations"], "damaged");

    load(R"({Scripts = damaged; "Backup Script" = damaged; ExceptionsConfigurations = (damaged);})");
    EXPECT_EQ(model_.scriptTotal(), 0) << "a text is no list of scripts";
    EXPECT_EQ(saved()["Scripts"], "damaged");
    // Each of the next three calls puts something valid in the place of one damaged value, and
    // only then may that value go.
    model_.loadDetailsForScript(SLScriptDetails::Backup);
    model_.loadNewScript();
    model_.saveCurrentConfigAs("new");
    file = saved();
    EXPECT_EQ(file["Backup Script"].toMap()["Name"], "SLBackup") << "the template, edited in place";
    EXPECT_EQ(file["Scripts"].toList().size(), 1);
    EXPECT_EQ(file["ExceptionsConfigurations"].toMap().keys(), QStringList{"new"});
}

TEST_F(Scripts, NothingIsSavedWithoutALoadOrOverAnUnreadableFile)
{
    EXPECT_FALSE(model_.savePrefs());
    model_.loadPrefs();
    // A failed load for another user takes back the permission to save that the load before it
    // gave.
    model_.loadPrefsForUser("no such user");
    EXPECT_FALSE(model_.savePrefs());
    EXPECT_FALSE(QFile::exists(path_));

    // The first text breaks off and the second is a whole list but no dictionary; neither may be
    // overwritten.
    for (const QByteArray content : {"{ Scripts = (", "(a, list)"}) {
        load(content);
        EXPECT_FALSE(model_.savePrefs());
        EXPECT_EQ(contentOf(path_), content);
    }
}

TEST_F(Scripts, NewAndDuplicatedScriptsGetFreeNames)
{
    load(R"({Scripts = ({Name = "Script 1"; LastExecution = {Date = 5; Status = 0;};}, {Name = "Script 3";},
                        {Name = "A name that is far too long for a copy";});})");
    setFixedTime(1000);
    model_.loadNewScript();
    // Copies are appended, so 0 and 2 keep pointing at the same scripts. A long name is cut until
    // it fits 29 characters with its suffix: 24 + 5 for the first copy, 22 + 7 for the second. The
    // indexes -1 and 99 do nothing.
    for (const int index : {0, 0, 2, 2, -1, 99})
        model_.duplicateScriptAtIndex(index);
    for (const int index : {2, -1, 99})
        model_.removeScriptAtIndex(index);

    EXPECT_EQ(savedNames(), (QStringList{"Script 1", "Script 3", "Script 2", "Script 1 Copy", "Script 1 Copy 1",
                                         "A name that is far too l Copy", "A name that is far too Copy 1"}));
    model_.loadDetailsForScript(3);
    // A copy does not inherit the last run of its original: its date is the time of copying and
    // its status -1.
    EXPECT_EQ(model_.lastExecutionDate().toSecsSinceEpoch(), 1000);
    EXPECT_EQ(model_.lastExecutionStatus(), -1);
    // The script's own name stays allowed, and so does a reserved name in other letter case.
    for (const char* name : {"archive", "Script 1 Copy"})
        EXPECT_TRUE(model_.isValidNameForCurrentScript(name)) << name;
    for (const char* name : {"", "Archive", "Clonage", "Script 1"})
        EXPECT_FALSE(model_.isValidNameForCurrentScript(name)) << name;
}

TEST_F(Scripts, AListedScriptIsEditedAsACopyUntilItIsPutBack)
{
    load("{Scripts = ({Name = a;}, {Name = b;});}");
    // Index 7 is past the end, and the edit that follows lands in the first script. The call with
    // -6 does not drop that edit.
    model_.loadDetailsForScript(7);
    model_.setScriptName("c");
    model_.loadDetailsForScript(-6);
    EXPECT_EQ(savedNames(), (QStringList{"a", "b"}));

    model_.saveCurrentScript();
    // Once the script has been put back, later edits reach the list without another save of the
    // script, hence cd.
    model_.setScriptName(model_.scriptName() + "d");
    model_.loadNewScript();
    model_.setScriptName("e");
    EXPECT_EQ(savedNames(), (QStringList{"cd", "b", "e"}));
}

TEST_F(Scripts, TemplatesAreEditedInPlace)
{
    // Nothing was loaded before, yet saving works later in this test: asking for a script loads
    // the preferences when needed.
    model_.loadDetailsForScript(SLScriptDetails::Archive);
    EXPECT_EQ(model_.dest().dmgName(), "Archive.dmg");
    model_.setDestDMGName("Mine.dmg");
    model_.loadDetailsForScript(0);
    model_.loadDetailsForScript(SLScriptDetails::Archive);
    EXPECT_EQ(model_.dest().dmgName(), "Mine.dmg");

    model_.loadDetailsForScript(SLScriptDetails::Backup);
    model_.setQuietMode(true);
    // Backup and restore share one template, so the quiet mode carries over and the type saved is
    // that of the last one asked for.
    model_.loadDetailsForScript(SLScriptDetails::Restore);
    EXPECT_TRUE(model_.quietMode());
    EXPECT_EQ(saved()["Backup Script"].toMap()["ScriptType"].toString(), "restore");

    load(R"({"Clone Script" = {};})");
    model_.loadDetailsForScript(SLScriptDetails::Clone);
    EXPECT_EQ(model_.debugInfos(),
              "\nExceptions = {SLOptions = {Aliases = \"0\"; Applications = \"0\"; DS_Store = \"0\"; "
              "Invisibles = \"0\"; Trashes = \"1\";};}\nBackup Options = {RemovedFile = \"2\"; ResolveAliases = \"0\";}"
              "\nSync Options = (null)\nActivation/CopiesNb/HMX/ExitAtEnd/QuietMode/ShutdownAtEnd = 0/1/0/0/0/0");
}

TEST_F(Scripts, SetsOfExceptionsAreSavedAsCopies)
{
    model_.loadPrefs();
    model_.setExceptionList({{"Is", "first"}});
    model_.saveCurrentConfigAs("Mine");
    model_.setExceptionList({{"Is", "second"}});
    // An unknown name leaves the current list as it is.
    model_.loadExceptionsConfigWithName("Unknown");
    EXPECT_EQ(model_.exceptionList()["Is"].toString(), "second");

    ASSERT_TRUE(model_.savePrefs());
    // Removed only in memory: loading again brings the set back from the file, with the value it
    // had when it was stored.
    model_.removeConfig("Mine");
    model_.loadPrefs();
    model_.loadExceptionsConfigWithName("Mine");
    EXPECT_EQ(model_.exceptionList()["Is"].toString(), "first");
}

TEST_F(Scripts, SourcesAreChangedInTheScriptAndReadFromTheWorkingList)
{
    load("{Scripts = ({Source = {user = old;};});}");
    model_.loadDetailsForScript(0);
    // An index past the end appends a source, while -1 below removes nothing.
    model_.setSrcUser("new", 5);
    model_.setSrcAsGuest(true, 0);
    model_.removeSrcAtIndex(-1);
    EXPECT_EQ(describe(model_.srcsInfos()), R"(({AsGuest = "1"; user = "old";}, {user = "new";}))");
    EXPECT_FALSE(model_.srcAtIndex(1).isLocal() || model_.srcAtIndex(1).protocol());
    // Outside the list, the answer is a local source with an empty protocol; a listed source
    // without a protocol gives a value that tests false.
    EXPECT_TRUE(model_.srcAtIndex(-1).isLocal() && model_.srcAtIndex(2).protocol() == "");

    // This shortens only the working list, which srcAtIndex reads. Removing from the script itself
    // refreshes that list, so old is back at index 0.
    model_.removeTmpSrcAtIndex(0);
    EXPECT_EQ(model_.srcAtIndex(0).user(), "new");
    model_.removeSrcAtIndex(1);
    EXPECT_EQ(model_.srcAtIndex(0).user(), "old");

    model_.loadDetailsForScript(SLScriptDetails::Synchro);
    model_.setSrc({{"user", "first"}}, 0);
    // In this template the second source replaces the first instead of joining it.
    model_.setSrc({{"user", "second"}}, 1);
    EXPECT_EQ(describe(model_.srcsInfos()), R"(({user = "second";}))");
}

TEST_F(Scripts, APasswordSurvivesSavingAndIsNotInTheFile)
{
    model_.loadPrefs();
    model_.loadNewScript();
    ASSERT_TRUE(model_.setDestPwd("sésame, ouvre-toi") && model_.setSrcPwd("ouvre-toi aussi", 0));
    // Refused, and the password set before stays, as the end of the test shows.
    EXPECT_FALSE(model_.setDestPwd("密码"));
    const QVariantMap script = saved()["Scripts"].toList().value(0).toMap();
    EXPECT_FALSE(contentOf(path_).contains("ouvre"));
    // The list may write data in another notation than plain text, so the decoded bytes are
    // searched as well.
    EXPECT_FALSE(script["Destination"].toMap()["password"].toByteArray().contains("ouvre"));

    SLScriptDetails withoutKey;
    withoutKey.loadDetailsForScript(0);
    EXPECT_EQ(withoutKey.destPwd(), "");
    EXPECT_FALSE(withoutKey.setDestPwd("other"));
    // A model without the key must write the encrypted password back untouched, or the next model
    // could not read it.
    withoutKey.saveCurrentScript();
    ASSERT_TRUE(withoutKey.savePrefs());

    // The key can also come from this file, which has to exist before the model is built.
    putFile(homePath(".config/fenlock/com.tolvane.Stowline.plist"), R"({"Password Key" = "8 chars!";})");
    SLScriptDetails withKey;
    withKey.loadDetailsForScript(0);
    EXPECT_EQ(withKey.destPwd(), "sésame, ouvre-toi");
    EXPECT_EQ(withKey.srcPwdAtIndex(0), "ouvre-toi aussi");
}

TEST(PasswordCipher, AChangedPasswordOrAnotherKeyGivesNothing)
{
    const PasswordCipher cipher("8 chars!");
    QByteArray stored = *cipher.encryptedDataWithFooter("secret");
    // The same password never has to look the same twice: two encryptions of it differ.
    EXPECT_NE(*cipher.encryptedDataWithFooter("secret"), stored);
    EXPECT_EQ(PasswordCipher("8 others").decryptedDataWithFooter(stored), "");
    EXPECT_EQ(cipher.decryptedDataWithFooter(stored.left(20)), "");
    // One changed bit is enough to get an empty answer instead of a garbled password.
    stored[0] = char(stored[0] ^ 1);
    EXPECT_EQ(cipher.decryptedDataWithFooter(stored), "");
}

} // namespace
} // namespace fenlock
