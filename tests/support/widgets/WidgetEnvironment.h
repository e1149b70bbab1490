#pragma once

#include "support/Sandbox.h"

#include <QApplication>

namespace fenlock::test {

/// What a program that drives windows runs in: a sandbox, a private bus, a roomy screen and our theme.
class WidgetEnvironment {
public:
    WidgetEnvironment(int& argc, char** argv);

private:
    Sandbox sandbox_;
    std::optional<SessionBus> bus_;
    std::optional<QApplication> application_;
};

} // namespace fenlock::test
