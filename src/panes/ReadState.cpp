/*
 * Words the messages that stand in for data not yet read from the daemon, as a list's hint or as a
 * label's text.
 */
#include "panes/ReadState.h"

#include "kit/tables/ListView.h"
#include "platform/Text.h"

#include <QLabel>

namespace fenlock {

void showReadState(ListView& list, bool read)
{
    // A null string takes back the hint of an earlier failed read, so one call serves both
    // outcomes.
    list.setUnavailableHint(read ? QString()
                                 : text("This list could not be read from the firewall daemon.", "Fenlock"));
}

void showSettingsNotRead(ListView& list)
{
    list.setUnavailableHint(text("The settings could not be read from the firewall daemon. The rules of the firewall "
                                 "mode are shown once they have been read.",
                                 "Fenlock"));
}

void showReadState(QLabel& line, bool read)
{
    line.setTextFormat(Qt::PlainText);
    line.setWordWrap(true);
    line.setText(
        text("These settings could not be read from the firewall daemon. They can be changed once they have been read.",
             "Fenlock"));
    line.setVisible(!read);
}

} // namespace fenlock
