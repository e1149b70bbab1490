/*
 * Builds the form for the detection options and lays it out: switches, sensitivities and the
 * attack counter. The switches are created here in a loop, while the other widgets come ready from
 * their declarations and are only set up and placed. No signal is connected and no setting is read
 * here; the form offers its widgets for others to fill.
 */
#include "protection/antivandal/OptionsForm.h"

namespace fenlock {
namespace {

QString antivandal(const char* key)
{
    return text(key, "Antivandal");
}

/// By tag; the daemon logs what each detects with the same words.
constexpr std::array<const char*, 9> switchTitles{
    "Detect port scans",
    "Detect SYN floods",
    "Detect oversized pings",
    "Detect pings to a broadcast address",
    "Detect forged source addresses",
    "Detect malformed packets",
    "Detect ping floods",
    "Detect overlapping fragments",
    "Detect trojan horse activity",
};

/// A sensitivity with its name above and its range below.
LayoutItem sensitivity(const QString& name, FLSensitivityView* view)
{
    // The label above is not tied to the view, so the view gets the name itself for screen
    // readers.
    view->setAccessibleName(name);
    auto* low = new QLabel(antivandal("Low"));
    auto* high = new QLabel(antivandal("High"));
    for (QLabel* label : {low, high})
        label->setForegroundRole(QPalette::PlaceholderText);
    return Column{new QLabel(name), view, Row{low, Stretch{}, high}}.spacing(metrics::tightSpacing);
}

} // namespace

OptionsForm::OptionsForm()
{
    std::vector<LayoutItem> switches;
    // The tag joins a switch to its title and its object name: tag 2 gives IBmatrix_[2], "Detect
    // oversized pings" and "IBmatrix_2". The order of the titles must therefore change together
    // with the meaning of the tags.
    for (size_t tag = 0; tag < IBmatrix_.size(); ++tag) {
        IBmatrix_[tag] =
            adopt(this, qPrintable(QString("IBmatrix_%1").arg(tag)), new QCheckBox(antivandal(switchTitles[tag])));
        switches.push_back(IBmatrix_[tag]);
    }
    for (QLabel* field : {IBattackCountStart_, IBattackLastType_, IBattackLastDate_}) {
        // Plain text keeps a value that looks like markup from being rendered as such.
        field->setTextFormat(Qt::PlainText);
        field->setWordWrap(true);
    }
    IBattackCounter_->setAccessibleName(antivandal("Attacks counted"));

    // The notice about unread settings stands above both columns. The stretches take up the spare
    // height, so the groups stay at the top when the window grows.
    Column{
        IBnotRead_,
        Row{
            Group{antivandal("Detection"), Column(switches)},
            Column{
                Group{antivandal("Sensitivity"), Row{sensitivity(antivandal("Ping floods"), IBpingSensitivity_),
                                                     sensitivity(antivandal("Port scans"), IBscanSensitivity_),
                                                     sensitivity(antivandal("SYN floods"), IBsynSensitivity_)}},
                Group{antivandal("Attacks"),
                      Column{
                          Row{IBattackCounter_, Stretch{}, IBresetCounter_},
                          Form{
                              Field{antivandal("Counted since:"), IBattackCountStart_},
                              Field{antivandal("Last attack:"), IBattackLastType_},
                              Field{antivandal("On:"), IBattackLastDate_},
                          },
                      }},
                Stretch{},
            },
        },
        Stretch{},
    }
        .attachTo(this);
}

} // namespace fenlock
