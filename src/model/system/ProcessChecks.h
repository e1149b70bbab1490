#pragma once

#include <sys/types.h>

namespace fenlock {

struct ServerStatus {
    bool webSharing = false;
    bool fileSharing = false;
};

/// Which of the sharing services have a server running.
ServerStatus serverStatus();

bool IsProcessAlreadyRunning(pid_t pid);

} // namespace fenlock
