#pragma once

class QLabel;

namespace fenlock {

class ListView;

/// Until the record that `list` shows has been read, the list says so in place of its rows.
void showReadState(ListView& list, bool read);
/// For a list that the settings choose, such as the rules of the firewall mode: says that the settings, not the list,
/// were never read.
void showSettingsNotRead(ListView& list);
/// The same for a form of controls: `line`, its place for messages, says so until the record has been read, and is
/// hidden once it has.
void showReadState(QLabel& line, bool read);

} // namespace fenlock
