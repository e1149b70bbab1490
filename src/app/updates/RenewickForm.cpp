/*
 * Sets up the labels and lays them out in two groups, one for the application and one for the
 * filter services, with the last check and the button below.
 */
#include "app/updates/RenewickForm.h"

namespace fenlock {

RenewickForm::RenewickForm()
{
    // By default QLabel guesses whether a text is rich text. The latest version's text comes from
    // the update daemon, so it is shown letter for letter.
    for (QLabel* label :
         {IBapplicationVersion_, IBapplicationLastCheck_, IBservicesVersion_, IBservicesLastCheck_, IBlastCheck_})
        label->setTextFormat(Qt::PlainText);
    Column{
        Paragraph{text("The update service looks for new versions of Fenlock Q3 and of the filter services that come "
                       "with the firewall. Check Now asks it to look at once.")},
        Group{text("Fenlock Q3"), Form{Field{text("Installed version:"), IBapplicationVersion_},
                                       Field{text("Latest version:"), IBapplicationLastCheck_}}},
        Group{text("Filter services"), Form{Field{text("Installed version:"), IBservicesVersion_},
                                            Field{text("Latest version:"), IBservicesLastCheck_}}},
        Row{Form{Field{text("Last check:"), IBlastCheck_}}, Stretch{}, IBcheckNowButton_},
        Stretch{},
    }
        .attachTo(this);
}

} // namespace fenlock
