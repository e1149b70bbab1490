#pragma once

#include "model/daemon/RecordCache.h"

#include <functional>

class QWidget;

namespace fenlock {

/// Runs the rule assistant modally over `over`. True when the user finished it: a rule, or two, then head the custom
/// firewall, and both it and the warehouse have been sent. Nothing is made once `bound` answers false: the firewall
/// is then another configuration's.
bool showRuleAssistant(RecordCache& records, QWidget* over, std::function<bool()> bound);

} // namespace fenlock
