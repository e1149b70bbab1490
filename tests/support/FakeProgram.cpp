/*
 * Writes a shell script that appends its arguments to a ".calls" file beside itself, which the
 * readers parse anew at each query.
 */
#include "support/FakeProgram.h"

#include "platform/Files.h"
#include "support/Testing.h"

#include <QFile>

namespace fenlock::test {
namespace {

// One line to a start, appended in one write, with a unit separator after each argument.
constexpr char noteTheCall[] = R"(#!/bin/sh
line=
for argument; do line=$line$argument$(printf '\037'); done
printf '%s\n' "$line" >>"$0.calls"
)";

} // namespace

FakeProgram::FakeProgram(const QString& name, const QByteArray& script)
    : path_(putFile(homePath(".local/bin/" + name), noteTheCall + script))
{
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QList<QStringList> FakeProgram::calls() const
{
    QList<QStringList> calls;
    QStringList lines = QString::fromUtf8(readFile(path_ + ".calls").valueOr({})).split('\n');
    // The newline after the last start leaves one empty entry. Without a file, splitting nothing
    // also gives one empty entry, so no calls remain.
    lines.removeLast();
    for (const QString& line : lines) {
        calls << line.split('\037');
        // The arguments a and b split into a, b and an empty string, which goes; a start without
        // arguments becomes an empty list.
        calls.last().removeLast();
    }
    return calls;
}

QStringList FakeProgram::firstCall() const
{
    EXPECT_TRUE(waitUntil([this] { return !calls().isEmpty(); })) << path_.toStdString() << " was not started";
    return calls().value(0);
}

} // namespace fenlock::test
