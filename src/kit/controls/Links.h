#pragma once

#include <QUrl>

namespace fenlock {

/// Opens a link that the user clicked. One that cannot be opened is only logged.
void openLink(const QUrl& link);

} // namespace fenlock
