#include "app/preferences/serial/SerialPorts.h"
#include "PseudoModem.h"

#include "support/Testing.h"

#include <QDir>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace fenlock {
namespace {

using namespace test;

TEST(SerialPorts, AreTheTtysOfHardware)
{
    const QString folder = homePath("class/tty");
    putFile(folder + "/ttyS0/device/driver/bind");
    putFile(folder + "/ttyS0/type", "0\n"); // A port that the driver could serve, without a chip.
    putFile(folder + "/ttyS1/device/driver/bind");
    putFile(folder + "/ttyS1/type", "4\n");
    putFile(folder + "/ttyACM0/device/driver/bind");
    putFile(folder + "/tty1/dev", "4:1\n");
    EXPECT_EQ(FindSerialPorts(folder), (std::vector<SerialPort>{{"ttyACM0", "/dev/ttyACM0"}, {"ttyS1", "/dev/ttyS1"}}));
    EXPECT_TRUE(FindSerialPorts(homePath("missing")).empty());
}

TEST(SerialPorts, AModemThatEchoesAndBeginsWithABlankLineAnswersOK)
{
    // The last three end without a line end: with a second of silence, and with a full buffer.
    for (const QByteArray& answer :
         {QByteArray("OK\r\n"), QByteArray("ATS0=0\r\r\nOK\r\n"), QByteArray("\r\n\r\nOK\r\n"), QByteArray("OK"),
          QByteArray("ATS0=0\r\r\nOK"), "OK" + QByteArray(300, '.')}) {
        PseudoModem modem(answer);
        EXPECT_EQ(SendMessageToModem({"pty", modem.path()}, secureCommand), 0) << answer.toStdString();
        EXPECT_EQ(modem.received(), "ATS0=0\r");
    }
}

TEST(SerialPorts, AnErrorOrSilenceIsTriedThreeTimes)
{
    for (const char* answer : {"ATS0=0\r\r\nERROR\r\n", "ERROR"}) {
        PseudoModem refusing(answer);
        EXPECT_EQ(SendMessageToModem({"pty", refusing.path()}, resetCommand), -1);
        EXPECT_EQ(refusing.received(), "ATS0=3\rATS0=3\rATS0=3\r");
    }

    PseudoModem silent("");
    EXPECT_EQ(SendMessageToModem({"pty", silent.path()}, secureCommand), -1);
    EXPECT_EQ(silent.received().count('\r'), 3);

    EXPECT_EQ(SendMessageToModem({"none", ""}, secureCommand), -2);
    EXPECT_EQ(SendMessageToModem({"gone", homePath("no-such-device")}, secureCommand), -3);
}

TEST(SerialPorts, APortThatTakesNothingIsGivenUpOn)
{
    // Nobody reads the other end, and what was written before fills the terminal: a write would wait for ever, as
    // on a serial port whose flow control holds it back.
    int master = -1, slave = -1;
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    ASSERT_EQ(openpty(&master, &slave, name, &raw, nullptr), 0);
    ASSERT_NE(fcntl(slave, F_SETFL, O_NONBLOCK), -1);
    while (::write(slave, "x", 1) == 1) { // To the last byte of room.
    }
    EXPECT_EQ(SendMessageToModem({"pty", QString::fromLocal8Bit(name)}, secureCommand), -1);
    ::close(slave);
    ::close(master);
}

} // namespace
} // namespace fenlock
