/*
 * Assembles the form's widgets: the mode choices and the pictures form the upper box, the rule
 * table and its buttons the lower one. The constructor only styles, names and arranges them.
 */
#include "firewall/rules/RulesForm.h"

#include <QGraphicsOpacityEffect>

namespace fenlock {

std::vector<RadioGroup::Choice> RulesForm::modeChoices()
{
    std::vector<RadioGroup::Choice> choices;
    int mode = 0;
    // The position in this list is the tag: "No restrictions" gets 0 and "Customized" 5. Inserting
    // or reordering a title shifts the tags after it, which must stay equal to the modes' numbers.
    for (const char* title :
         {"No restrictions", "No network", "Client, local Server", "Server only", "Client only", "Customized"})
        choices.push_back({text(title, "Firewall"), mode++});
    return choices;
}

RulesForm::RulesForm()
{
    // The network stands back: what matters is what the computer lets through.
    IBarrow_->setFixedSize(IBarrow_->size() * 3 / 2);
    auto* faded = new QGraphicsOpacityEffect(IBearth_);
    faded->setOpacity(0.5);
    // The widget takes ownership of the effect, so nothing here deletes it.
    IBearth_->setGraphicsEffect(faded);
    IBmatrix_->setAccessibleName(text("Firewall mode", "Firewall"));
    IBmac_->setAccessibleName(text("This computer", "Firewall"));
    IBarrow_->setAccessibleName(text("Traffic that the mode lets through", "Firewall"));
    IBearth_->setAccessibleName(text("The network", "Firewall"));
    IBarray_->setAccessibleName(text("Rules", "Firewall"));
    IBarray_->setDrawingRowsAlternated(true);

    Row{
        Group{text("Firewall mode", "Firewall"), IBmatrix_},
        Grow{Group{QString(), Row{Stretch{}, IBmac_, IBarrow_, IBearth_, Stretch{}}}},
    }
        .attachTo(IBmodeBox_, NoMargins);
    // The table takes all spare height, and the stretch keeps the three editing buttons apart from
    // the two that add several rules.
    Column{Grow{IBarray_}, Row{IBadd_, IBedit_, IBremove_, Stretch{}, IBaddSet_, IBassistant_}}.attachTo(
        IBzoomableView_, NoMargins);
    Column{IBmodeBox_, Grow{IBzoomableView_}}.attachTo(this);
}

} // namespace fenlock
