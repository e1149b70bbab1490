#pragma once

#include <QStringList>

// When all cookies of a browser were last deleted. The overview reads these defaults too.

namespace fenlock {

class UserDefaults;

void recordDeletion(UserDefaults& defaults, const QString& browser);

/// The earliest of the browsers' times; 0 for never.
qint64 lastDeletion(const UserDefaults& defaults, const QStringList& browsers);

} // namespace fenlock
