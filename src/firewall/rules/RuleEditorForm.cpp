/*
 * Builds the window in which one firewall rule is filled in. The widgets come ready from their
 * member initialisers; the constructor gives them limits, menus, choices and spoken names, then
 * lays them out in one column. It connects no signals and reads no rule, so values and reactions
 * have to come from the code that holds the form.
 */
#include "firewall/rules/RuleEditorForm.h"

#include "kit/forms/FormattedField.h"
#include "model/records/Firewall.h"

#include <QLayout>

namespace fenlock {
namespace {

constexpr int nameLength = 63;
constexpr int editorWidth = 520;

} // namespace

// The dialog is the menu's parent and deletes it. The pointer is const, so it has to be set in the
// initialiser list.
RuleEditorForm::RuleEditorForm() : EditorDialog(text("Rule", "RulesEditor")), interfaceMenu_(new QMenu(this))
{
    setFormatter(IBname_, TFLimitedStringFormatter(nameLength));
    IBstatusImage_->setAccessibleName(text("Action", "RulesEditor"));
    IBinterfaceLabel_->setMenu(interfaceMenu_);
    IBinterfaceLabel_->setAccessibleName(text("Interface", "RulesEditor"));
    IBmenuInterface_->setAccessibleName(text("Interface", "RulesEditor"));
    // Each choice carries its ExpirationMode as an int, so code can go by the mode and not by
    // position or translated title.
    IBexpirationMode_->setItems({
        {text("Never expires", "RulesEditor"), int(ExpirationMode::Never)},
        {text("Removed when it expires", "RulesEditor"), int(ExpirationMode::Remove)},
        {text("Disabled when it expires", "RulesEditor"), int(ExpirationMode::Disable)},
    });
    // Code can set the date but the user cannot type one; the placeholder shows while the field is
    // empty.
    IBexpirationDate_->setReadOnly(true);
    IBexpirationDate_->setPlaceholderText(text("Date to be set", "RulesEditor"));
    IBexpirationLabel_->setBuddy(IBexpirationDate_);
    // Four buttons read "Edit..." and four read "Remove", which a screen reader could not tell
    // apart: IBremoveService_ shows "Remove" but is announced as "Remove the service". The table
    // holds untranslated keys, which the loop passes through text().
    const std::pair<QPushButton*, const char*> named[] = {
        {IBeditSource_, "Edit the source"},           {IBremoveSource_, "Remove the source"},
        {IBeditDestination_, "Edit the destination"}, {IBremoveDestination_, "Remove the destination"},
        {IBeditService_, "Edit the service"},         {IBremoveService_, "Remove the service"},
        {IBeditInterface_, "Edit the interface"},     {IBremoveInterface_, "Remove the interface"},
    };
    for (const auto& [button, name] : named)
        button->setAccessibleName(text(name, "RulesEditor"));
    setMinimumWidth(editorWidth);
    Column{
        Form{
            Field{text("Rule number:", "RulesEditor"), IBruleNumber_},
            Field{text("Name:", "RulesEditor"), IBname_},
            Field{text("Action:", "RulesEditor"), Row{IBstatus_, Stretch{}, IBstatusImage_}},
            Field{text("Source:", "RulesEditor"), Row{Grow{IBmenuSource_}, IBeditSource_, IBremoveSource_}},
            Field{text("Destination:", "RulesEditor"),
                  Row{Grow{IBmenuDestination_}, IBeditDestination_, IBremoveDestination_}},
            Field{text("Service:", "RulesEditor"), Row{Grow{IBmenuService_}, IBeditService_, IBremoveService_}},
            Field{IBinterfaceLabel_, Row{Grow{IBmenuInterface_}, IBeditInterface_, IBremoveInterface_}},
            Field{text("Options:", "RulesEditor"), Column{IBactive_, IBlog_, IBstopProcessing_}},
            Field{text("Expiration:", "RulesEditor"), Row{Grow{IBexpirationMode_}, IBexpirationButton_}},
            Field{IBexpirationLabel_, IBexpirationDate_},
        },
        Stretch{},
        buttonRow(),
    }
        .attachTo(this);
    // The window grows and shrinks with the date field.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace fenlock
