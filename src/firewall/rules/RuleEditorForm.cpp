#include "firewall/rules/RuleEditorForm.h"

#include "kit/forms/FormattedField.h"

namespace fenlock {
namespace {

constexpr int nameLength = 63;
constexpr int editorWidth = 440;

} // namespace

RuleEditorForm::RuleEditorForm() : EditorDialog(text("Rule", "RulesEditor"))
{
    setFormatter(IBname_, TFLimitedStringFormatter(nameLength));
    IBstatusImage_->setAccessibleName(text("Action", "RulesEditor"));
    setMinimumWidth(editorWidth);
    Column{
        Form{
            Field{text("Rule number:", "RulesEditor"), IBruleNumber_},
            Field{text("Name:", "RulesEditor"), IBname_},
            Field{text("Action:", "RulesEditor"), Row{IBstatus_, Stretch{}, IBstatusImage_}},
            Field{text("Source:", "RulesEditor"), IBmenuSource_},
            Field{text("Destination:", "RulesEditor"), IBmenuDestination_},
            Field{text("Service:", "RulesEditor"), IBmenuService_},
            Field{text("Interface:", "RulesEditor"), IBmenuInterface_},
            Field{text("Options:", "RulesEditor"), Column{IBactive_, IBlog_, IBstopProcessing_}},
        },
        Stretch{},
        buttonRow(),
    }
        .attachTo(this);
}

} // namespace fenlock
