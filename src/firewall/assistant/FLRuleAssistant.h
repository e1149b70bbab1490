#pragma once

#include "model/daemon/RecordCache.h"

class QWidget;

namespace fenlock {

/// Runs the rule assistant modally over `over`. True when the user finished it: a rule, or two, then head the custom
/// firewall, and both it and the warehouse have been sent.
bool showRuleAssistant(RecordCache& records, QWidget* over);

} // namespace fenlock
