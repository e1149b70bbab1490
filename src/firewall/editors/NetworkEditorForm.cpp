/*
 * Builds the form for a network part. A menu picks the kind, and below it are four panels: two
 * rows with an address field and a button to look it up, and two tables. Everything is laid out
 * here once; which panels are visible, and what the labels of the two rows say, is left to
 * FLNetworkEditorController.
 */
#include "firewall/editors/NetworkEditorForm.h"

#include "kit/forms/FormattedField.h"
#include "model/records/Warehouse.h"

#include <QFontMetrics>

namespace fenlock {
namespace {

constexpr int tableHeight = 120;

} // namespace

NetworkEditorForm::NetworkEditorForm() : ObjectEditorForm(text("Network", "RulesEditor"))
{
    // The tags are the values of Type, and the controller casts the chosen tag straight back to
    // it.
    IBnetworkType_->setItems({
        {text("Any address", "RulesEditor"), int(FLNetworkPart::Type::Any)},
        {text("This computer's address", "RulesEditor"), int(FLNetworkPart::Type::OwnAddress)},
        {text("This computer's network", "RulesEditor"), int(FLNetworkPart::Type::OwnNetwork)},
        {text("One address", "RulesEditor"), int(FLNetworkPart::Type::Address)},
        {text("Address and mask", "RulesEditor"), int(FLNetworkPart::Type::AddressWithMask)},
        {text("Range of addresses", "RulesEditor"), int(FLNetworkPart::Type::Range)},
    });
    const auto formatter = std::make_shared<const TFIPFormatter>();
    setFormatter(IBaddress1_, formatter);
    setFormatter(IBaddress2_, formatter);
    IBdnrButton1_->setAccessibleName(text("Resolve the first address", "RulesEditor"));
    IBdnrButton2_->setAccessibleName(text("Resolve the second address", "RulesEditor"));
    IBarray_->setMinimumHeight(tableHeight);
    IBarray2_->setMinimumHeight(tableHeight);
    accessible(IBarray_, text("Addresses of this computer", "RulesEditor"));
    accessible(IBarray2_, text("Networks of this computer", "RulesEditor"));

    // The labels change with the kind; a common width keeps the fields aligned.
    int labelWidth = 0;
    // The width is that of the widest translated text in the form's font, so the list has to
    // contain every caption that switchPanelInterface() can set.
    for (const char* label : {"IP address:", "Subnet mask:", "From address:", "To address:", "My Address:"})
        labelWidth = std::max(labelWidth, QFontMetrics(font()).horizontalAdvance(text(label, "RulesEditor")));
    for (QLabel* label : {IBlabelAddress1_, IBlabelAddress2_}) {
        label->setMinimumWidth(labelWidth);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    IBlabelAddress1_->setBuddy(IBaddress1_);
    IBlabelAddress2_->setBuddy(IBaddress2_);

    layOut(Column{
        Form{Field{text("Kind:", "RulesEditor"), IBnetworkType_}},
        Panel{IBgroup1_, Row{IBlabelAddress1_, Grow{IBaddress1_}, IBdnrButton1_}},
        Panel{IBgroup2_, Row{IBlabelAddress2_, Grow{IBaddress2_}, IBdnrButton2_}},
        Panel{IBgroup3_, Column{IBlabelAddress3_, IBarray_}},
        Panel{IBgroup4_, Column{IBarray2_}},
    });
}

} // namespace fenlock
