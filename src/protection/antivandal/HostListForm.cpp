/*
 * Builds the pane that both host lists share: the table with its buttons on the left, and on the
 * right a stack of three pages for no host, one host or several. The kind of list sets the table's
 * name and its empty hint, and decides whether there is a reason row. The form only lays out and
 * configures the widgets; their contents and the two label menus are filled from outside.
 */
#include "protection/antivandal/HostListForm.h"

namespace fenlock {
namespace {

constexpr int informationWidth = 320;

QString antivandal(const char* key)
{
    return text(key, "Antivandal");
}

} // namespace

HostListForm::HostListForm(HostListKind kind)
{
    IBarray_->setDrawingRowsAlternated(true);
    IBarray_->setNumberOfSelectedRowForContextualMenu(1);
    IBarray_->setAccessibleName(kind == HostListKind::StopList ? antivandal("Stop List") : antivandal("Trusted Group"));
    IBarray_->setEmptyHint(kind == HostListKind::StopList ? antivandal("No host is blocked.")
                                                          : antivandal("No host is trusted."));

    for (QLabel* hint : {IBnoSelectionView_, IBmultipleSelectionView_}) {
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        hint->setForegroundRole(QPalette::PlaceholderText);
    }
    for (QLabel* field : {IBreason_, IBarrival_, IBdeparture_, IBduration_}) {
        // Plain text shows characters such as < as they are, where a label would otherwise guess
        // whether its text is markup.
        field->setTextFormat(Qt::PlainText);
        field->setWordWrap(true);
        field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    IBaddress_->setReadOnly(true);
    IBaddress_->setAccessibleName(antivandal("Address"));
    IBdnrButton_->setToolTip(antivandal("Shows the host's name in place of its address, or its address again"));
    IBaddressLabel_->setRoundsAllBorders(true);
    // The label gets a pointer to a menu that is a member of the form, so both live as long as the
    // form.
    IBaddressLabel_->setMenu(&addressMenu_);
    IBdurationLabel_->setRoundsAllBorders(true);
    IBdurationLabel_->setMenu(&durationMenu_);
    IBduration_->setAccessibleName(antivandal("Duration"));
    IBprogress_->setTextVisible(false);
    IBprogress_->setAccessibleName(antivandal("Time left"));
    IBcomment_->setReadOnly(true);
    // The stop lies 8 units past the width of "Note:", so that text after a tab starts clear of
    // that word.
    IBcomment_->setTabStopDistance(IBcomment_->fontMetrics().horizontalAdvance(text("Note:", "Antivandal")) + 8);
    IBcomment_->setAccessibleName(antivandal("Comment"));

    std::vector<Field> fields{Field{IBaddressLabel_, Row{Grow{IBaddress_}, IBdnrButton_}}};
    if (kind == HostListKind::StopList)
        fields.push_back({antivandal("Reason:"), IBreason_});
    else
        IBreason_->hide();
    // The reason label exists for both kinds. For the trusted group it was hidden above because it
    // gets no row in the layout.
    fields.push_back({antivandal("Arrival:"), IBarrival_});
    fields.push_back({antivandal("Departure:"), IBdeparture_});
    fields.push_back({IBdurationLabel_, IBduration_});
    fields.push_back({antivandal("Time left:"), IBprogress_});
    Column{Form{fields}, Grow{IBcomment_}}.attachTo(IBobjectView_, NoMargins);

    // The pages must be added in the order of the Page enum: NoSelection is 0, OneHost 1 and
    // SeveralHosts 2.
    IBrightView_->addWidget(IBnoSelectionView_);
    IBrightView_->addWidget(IBobjectView_);
    IBrightView_->addWidget(IBmultipleSelectionView_);
    IBrightView_->setFixedWidth(informationWidth);

    Row{
        Column{Grow{IBarray_}, Row{IBadd_, IBedit_, IBremove_, Stretch{}}},
        IBrightView_,
    }
        .attachTo(this);
}

} // namespace fenlock
