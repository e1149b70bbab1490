/*
 * Checks the property list reader and writer against Python's plistlib, so that an independent
 * implementation judges both directions. One set of values exists twice, as Python source and as a
 * QVariantMap, and python() runs a script that either dumps its copy for the reader or loads what
 * the writer made. Further tests feed hand-written text lists, damaged input and input built to
 * grow without bound. The last one checks that a refused write leaves the existing file alone.
 */
#include "platform/PropertyList.h"

#include "support/Testing.h"

#include <QDateTime>
#include <QProcess>

namespace fenlock {
namespace {

using namespace test;

// Must stay equal to sample() below, value for value; a change to one side alone fails both
// round-trip tests.
constexpr char pythonSample[] = R"(
import datetime, plistlib, sys
sample = {
    'text': ' <a & "b">\n\té 🔒 ', 'empty': '', 'blank': ' ', 'yes': True, 'no': False, 'real': 0.1,
    'numbers': [0, -1, 2**63 - 1, -2**63], 'data': bytes(range(256)), 'nested': {'list': [[], {}]},
    'dates': [datetime.datetime(1904, 1, 1), datetime.datetime(2200, 2, 3, 4, 5, 6)],
}
)";

QVariantMap sample()
{
    // Holds the bytes 0 to 255, like bytes(range(256)). The counter is an int because a char could
    // not reach 256 and end the loop.
    QByteArray data;
    for (int byte = 0; byte < 256; ++byte)
        data += char(byte);
    return {
        {"text", " <a & \"b\">\n\té 🔒 "},
        {"empty", ""},
        {"blank", " "},
        {"yes", true},
        {"no", false},
        {"real", 0.1},
        {"numbers", QVariantList{0, -1, LLONG_MAX, LLONG_MIN}},
        {"data", data},
        {"nested", QVariantMap{{"list", QVariantList{QVariantList(), QVariantMap()}}}},
        {"dates", QVariantList{QDateTime({1904, 1, 1}, {0, 0}, Qt::UTC), QDateTime({2200, 2, 3}, {4, 5, 6}, Qt::UTC)}},
    };
}

// Runs the sample followed by the statements and returns standard output. Closing the write
// channel gives the script its end of input, without which a read() of stdin would wait on. A
// script that fails is reported here but does not stop the calling test.
QByteArray python(const QString& statements, const QByteArray& input = {})
{
    QProcess process;
    process.start("python3", {"-c", pythonSample + statements});
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << process.readAllStandardError().toStdString();
    return process.readAll();
}

QByteArray xml(const QByteArray& body)
{
    return "<plist>" + body + "</plist>";
}

TEST(PropertyList, ReadsWhatPythonWrites)
{
    for (const QString form : {"FMT_XML", "FMT_BINARY"}) {
        const auto list =
            parsePropertyList(python("sys.stdout.buffer.write(plistlib.dumps(sample, fmt=plistlib." + form + "))"));
        ASSERT_TRUE(list) << list.error().message.toStdString();
        const QVariantMap expected = sample();
        // Compared key by key, so that a failure names the form and the key instead of printing
        // two whole maps.
        for (const auto& [key, value] : expected.asKeyValueRange())
            EXPECT_TRUE(list->toMap()[key] == value) << form.toStdString() << ' ' << key.toStdString();
    }
}

TEST(PropertyList, PythonReadsWhatItWrites)
{
    QVariantMap list = sample();
    // Types that the sample lacks: 4000000000 is above the signed 32-bit limit of 2147483647, and
    // the inner lists are not QVariantLists. An XML parser turns a raw CR LF into LF, so the
    // carriage return has to be escaped to survive.
    list["others"] = QVariantList{4'000'000'000u, QStringList{"a\r\nb"}, QVariant::fromValue(QList<int>{1, 2})};
    // A failed assert ends Python with a nonzero exit code, which the check in python() turns into
    // a test failure.
    python("sample['others'] = [4000000000, ['a\\r\\nb'], [1, 2]]\n"
           "read = plistlib.loads(sys.stdin.buffer.read())\n"
           "assert read == sample, read",
           *serializePropertyList(list));
}

TEST(PropertyList, ReadsTheTextFormAndTablesOfStrings)
{
    // The bare 1 in the list is expected as the string "1", since the text form has no number
    // type.
    const QVariantMap expected{{"Name", "a \"b\"\n\u00E9A"}, {"List", QVariantList{"1", "x/y", hex("0AFF")}}};
    // Covers both comment styles, quoted and bare keys, spaces inside data and a trailing comma.
    // The escape \U00e9 is hexadecimal and \101 is octal, 65, which is "A".
    const QString entries = R"(/* note */ Name = "a \"b\"\n\U00e9\101"; // more
                               "List" = (1, x/y, <0a FF>,);)";
    EXPECT_TRUE(*parsePropertyList(('{' + entries + '}').toUtf8()) == expected);

    // The same entries without the outer braces, as in a table of strings, and in UTF-16 with a
    // byte order mark to tell the encoding.
    const QString marked = QChar::ByteOrderMark + entries;
    const QByteArray utf16(reinterpret_cast<const char*>(marked.utf16()), marked.size() * 2);
    EXPECT_TRUE(*parsePropertyList(utf16) == expected);
}

TEST(PropertyList, DamagedListsAreRefused)
{
    // Each case breaks one rule: a missing semicolon, an open bracket or quote, an odd count of
    // hex digits, a binary header with nothing after it, a key without a value, a value without a
    // key.
    const QByteArray cases[] = {
        "",
        "two words",
        "{a = b}",
        "(a, b",
        "\"open",
        "<0a1>",
        "bplist00",
        xml(""),
        xml("<true/><true/>"),
        xml("<integer>1x</integer>"),
        xml("<date>soon</date>"),
        xml("<data>*</data>"),
        xml("<other/>"),
        xml("<dict><key>a</key></dict>"),
        xml("<dict><true/></dict>"),
        "<plist><array><true/>",
    };
    for (const QByteArray& bytes : cases)
        EXPECT_FALSE(parsePropertyList(bytes)) << bytes.toStdString();
}

TEST(PropertyList, NoFileCanExhaustTheStackOrTheMemory)
{
    // Both inputs are malformed anyway; what counts is that the parser returns an error instead of
    // recursing 100,000 levels deep.
    EXPECT_FALSE(parsePropertyList(QByteArray(100'000, '(')));
    EXPECT_FALSE(parsePropertyList(xml(QByteArray("<array>").repeated(100'000))));
    // An array that holds itself, and 60 arrays that each hold the next one twice.
    EXPECT_FALSE(parsePropertyList("bplist00" + hex("A100 08 0000000000000101 0000000000000001 0000000000000000"
                                                    "000000000000000A")));
    // Each round adds one array to the file but doubles the expanded tree, so a reader that copies
    // shared objects would face 2^60 copies.
    EXPECT_FALSE(parsePropertyList(python("for _ in range(60): sample = [sample, sample]\n"
                                          "sys.stdout.buffer.write(plistlib.dumps(sample, fmt=plistlib.FMT_BINARY))")));
}

TEST(PropertyList, WhatCouldNotBeReadBackIsNotWritten)
{
    // The old content must survive, so a value has to be refused before the file is replaced. XML
    // cannot carry the bell character, and a time without a date has no property list type.
    const QString path = putFile(homePath("list.plist"), "old");
    for (const QVariant& value : {QVariant(), QVariant("bell\a"), QVariant(QDateTime()), QVariant(QTime(1, 2))})
        EXPECT_FALSE(writePropertyList(path, QVariantMap{{"key", value}}));
    EXPECT_EQ(contentOf(path), "old");
}

} // namespace
} // namespace fenlock
