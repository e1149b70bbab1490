/*
 * Pins down the bytes that the backup reminder's scripts exchange with three daemons. Scripted
 * ports stand for the daemons and record each request, so the tests compare whole messages: tags,
 * message id, payload length and payload, with numbers in big-endian order. The last test goes
 * through the script model, whose setters for a script's rights send such requests themselves.
 */
#include "backup-reminder/scripts/BackupDaemon.h"
#include "backup-reminder/scripts/SLScriptDetails.h"
#include "platform/Paths.h"

#include "support/Testing.h"
#include "support/ports/ScriptedPort.h"

#include <QtEndian>

#include <unistd.h>

namespace fenlock {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(BackupDaemon, EachRequestHasItsSenderIdAndPayload)
{
    ScriptedPort port("Stowlinne Daemon");
    // The request is sent while the first argument is evaluated, so its bytes already wait at the
    // port when the body takes them. Taking them also empties the port for the next line.
    const auto expectSent = [&](bool sent, const QByteArray& sender, const char* idLengthAndPayload) {
        EXPECT_TRUE(sent);
        EXPECT_THAT(port.takeRequests(), ElementsAre(sender + "SLQ0" + hex(idLengthAndPayload)));
    };
    // A path travels in UTF-8 with its terminating zero: 2F, C3 A9 and 00 make the length 4.
    expectSent(SLIChgPermissionsOnVolume("/é"), "SLQ2", "00000000 00000004 2FC3A900");
    expectSent(SLILaunchScript(1, 2), "SLQ1", "00000001 00000008 00000001 00000002");
    expectSent(SLISetNEDate(1, 2, 3), "SLQ1", "00000002 0000000C 00000001 00000002 00000003");
    // Numbers take four bytes, negative ones in two's complement, so -2 is FFFFFFFE; the flag is
    // widened to four bytes too.
    expectSent(SLILaunchAsRoot(501, -2, true), "SLQ1", "00000003 0000000C 000001F5 FFFFFFFE 00000001");
    expectSent(SLIRemoveScript(1, 2), "SLQ1", "00000005 00000008 00000001 00000002");
    // Zero is sent as an empty payload, any other state tested here as a single byte.
    expectSent(SLISetDaemonActivation(0), "SLQ1", "00000006 00000000");
    expectSent(SLISetDaemonActivation(2), "SLQ1", "00000006 00000001 02");
    expectSent(SLIEngineReady(), "SLQ2", "00000007 00000000");
    expectSent(SLIScriptExecutionEnded(), "SLQ2", "00000008 00000000");
    expectSent(SLIBlessSystem("/"), "SLQ2", "0000000E 00000002 2F00");
    expectSent(SLIBlessClassic("/"), "SLQ2", "0000000F 00000002 2F00");
    expectSent(SLISetReminderDate(501, 0x12345678), "SLQ1", "00000010 00000008 000001F5 12345678");
    expectSent(SLIDoNotAskForPassword(501, 4, false), "SLQ1", "00000011 0000000C 000001F5 00000004 00000000");
    expectSent(SLILaunchScriptWithPermissions(), "SLQ2", "00000012 00000000");
}

TEST(BackupDaemon, TheOtherDaemonsAreAskedOnTheirOwnPorts)
{
    const LogCapture log;
    // Without a port the calls fail quietly: they return false or 0 and log nothing.
    EXPECT_FALSE(SLILaunchRWApp());
    EXPECT_EQ(SLGetHMXVersion(), 0u);
    EXPECT_THAT(log.lines(), testing::IsEmpty());

    ScriptedPort update("Renewick Daemon");
    EXPECT_TRUE(SLILaunchRWApp());
    EXPECT_THAT(update.takeRequests(), ElementsAre("SLQ1rwq0" + hex("00000002 00000000")));

    ScriptedPort shared("Tolvane Daemon");
    // The version is the first four bytes of the reply. Bytes after them are ignored, and a short
    // reply is filled with zeros at its end, so 0102 becomes 01020000.
    for (const auto& [reply, version] : {std::pair("00000005 FF", 5u), {"0102", 0x01020000u}, {"", 0u}}) {
        shared.answer(9, hex(reply));
        EXPECT_EQ(SLGetHMXVersion(), version);
        EXPECT_THAT(shared.takeRequests(), ElementsAre("SLQ1TLVX" + hex("00000009 00000004") + "hmq6"));
    }
}

TEST(BackupDaemon, TheRightsOfAScriptAreReadFromItsFileAndChangedThroughIt)
{
    putFile(systemPath("/Library/Preferences/Tolvane/Stowline/preferences.plist"),
            "{" + QByteArray::number(getuid()) + " = {Scripts = ({RunAsRoot = 1;}, {DoNotAskForPassword = 1;});};}");
    SLScriptDetails model;
    model.loadPrefs();
    // The file lists two scripts, so the third new script finds no entry and gets neither right.
    for (const auto& rights : {std::pair(true, false), {false, true}, {false, false}}) {
        model.loadNewScript();
        EXPECT_EQ(std::pair(model.runAsRoot(), model.doNotAskForPassword()), rights);
    }

    ScriptedPort port("Stowlinne Daemon");
    model.loadDetailsForScript(SLScriptDetails::Backup);
    EXPECT_FALSE(model.runAsRoot());
    model.setRunAsRoot(true);
    model.setDoNotAskForPassword(false);

    // The user id depends on who runs the test, so its bytes are made here.
    QByteArray uid(4, '\0');
    qToBigEndian<quint32>(getuid(), uid.data());
    // Each setter sends its own request, and the backup template goes out as script FFFFFFFF,
    // which is -1.
    EXPECT_THAT(port.takeRequests(),
                ElementsAre("SLQ1SLQ0" + hex("00000003 0000000C") + uid + hex("FFFFFFFF 00000001"),
                            "SLQ1SLQ0" + hex("00000011 0000000C") + uid + hex("FFFFFFFF 00000000")));
}

} // namespace
} // namespace fenlock
