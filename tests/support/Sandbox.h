#pragma once

#include <QTemporaryDir>

#include <sys/types.h>

namespace fenlock::test {

/// A scratch HOME, system root, runtime and temporary folder, put into the environment. Every test gets a new one from
/// the test program's main function: some of our code deletes folders, so no test may see the real ones.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

private:
    QTemporaryDir folder_;
};

/// A private session bus for this process and its children. Qt connects only once, so the tests of a process share it.
class SessionBus {
public:
    SessionBus();
    ~SessionBus();

private:
    QTemporaryDir folder_;
    pid_t daemon_ = 0;
};

/// Sets what must be in the environment before the application object is made.
void prepareEnvironment();

/// Runs the tests, each in a sandbox of its own. Needs the application object.
int runTests();

} // namespace fenlock::test
