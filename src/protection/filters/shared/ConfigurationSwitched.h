#pragma once

class QWidget;

namespace fenlock {

/// Tells the user that a fetch replaced the record under an edit or a removal, which was therefore dropped.
void informConfigurationSwitched(QWidget* window);

} // namespace fenlock
