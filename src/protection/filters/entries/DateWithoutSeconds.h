#pragma once

#include <QString>

namespace fenlock {

/// A strftime pattern without its seconds: what lies from the end of "%M" to the end of "%S" is dropped.
QString dateWithoutSeconds(QString pattern);

} // namespace fenlock
