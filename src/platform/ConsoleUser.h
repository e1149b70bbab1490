#pragma once

#include <QDBusConnection>

#include <sys/types.h>

namespace fenlock {

/// The user whose session is in front on the computer's own screen, as logind knows it.
/// When nobody is logged in there, the real user of this process.
uid_t consoleUser(const QDBusConnection& bus = QDBusConnection::systemBus());

} // namespace fenlock
