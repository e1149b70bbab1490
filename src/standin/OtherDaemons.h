#pragma once

// The daemons that Fenlock shares with the maker's other products.

#include "standin/Request.h"

namespace fenlock::standin {

/// Confirms that the firewall daemon runs.
Answer answerAsSharedDaemon(const Request& request);

/// Asks no server: the installed version is always the newest.
Answer answerAsUpdateDaemon(const Request& request);

/// Keeps reminder dates and the scripts' flags in the backup product's global preferences. It runs no backup.
Answer answerAsBackupDaemon(const Request& request);

} // namespace fenlock::standin
