#pragma once

#include <QStringList>

namespace fenlock::test {

/// A program on the test's search path that notes how it is started: FakeProgram("xdg-open") sees what is opened.
class FakeProgram {
public:
    /// `script` is shell code that runs after the note is made.
    explicit FakeProgram(const QString& name, const QByteArray& script = {});

    const QString& path() const { return path_; }

    /// The arguments of each start so far.
    QList<QStringList> calls() const;

    /// Waits for the first start, and gives its arguments. Fails the test when there is none.
    QStringList firstCall() const;

private:
    QString path_;
};

} // namespace fenlock::test
