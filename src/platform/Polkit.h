#pragma once

#include "platform/Result.h"

namespace fenlock::polkit {

enum class Interaction { Forbidden = 0, Allowed = 1 };

enum class Verdict { Granted, Refused, UnknownAction };

struct Answer {
    Verdict verdict = Verdict::Refused;
    QString keptAuthorization; ///< Set when polkit remembers the grant for a while; `revoke` ends that.
};

/// Asks whether this process may carry out an action. While the user is asked for a password, timers run and windows
/// repaint, but take no input. Fails when polkit cannot be reached.
Result<Answer> checkAuthorization(const QString& action, Interaction interaction);

void revoke(const QString& keptAuthorization);

} // namespace fenlock::polkit
