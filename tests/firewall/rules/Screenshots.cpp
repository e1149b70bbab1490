#include "firewall/rules/RulesPaneTest.h"

#include "firewall/editors/ServiceEditorForm.h"

#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

class Screenshots : public RulesPaneTest {
protected:
    Screenshots() : RulesPaneTest(Standin::Content::Demo) {}
};

TEST_F(Screenshots, Rules)
{
    open();
    selectRows(table(), {1});
    screenshot(view(), "rules");
    click(*find<RadioGroup>(view(), "IBmatrix_").cellWithTag(2));
    screenshot(view(), "rules-client-local-server");
    click(*find<RadioGroup>(view(), "IBmatrix_").cellWithTag(1));
    screenshot(view(), "rules-no-network");
}

TEST_F(Screenshots, RulesNeverRead)
{
    standin.kill();
    open();
    screenshot(view(), "rules-never-read");
}

TEST_F(Screenshots, RulesSettingsNeverRead)
{
    standin.kill();
    open();
    // The daemon comes back after the pane has opened without it. The warehouse and both kinds of
    // firewall are then fetched by hand, but not the settings, and initTabViewValues() makes the
    // pane show that state.
    standin.start();
    context.records.MPGetWarehouse();
    context.records.MPGetFirewall();
    context.records.MPGetPredefinedFirewall();
    pane->initTabViewValues();
    screenshot(view(), "rules-settings-never-read");
}

TEST_F(Screenshots, RuleEditor)
{
    open();
    clickCell(table(), 0);
    edit([](QDialog& editor) {
        screenshot(editor, "rule-editor");
        click(editor, "IBcancel_");
    });
    click(view(), "IBedit_");
}

TEST_F(Screenshots, ObjectEditors)
{
    open();
    clickCell(table(), 0);
    edit([this](QDialog& editor) {
        choose(editor, "IBexpirationMode_", "Disabled when it expires");
        screenshot(editor, "rule-editor-expiring");
        // Each inner handler is registered just before the choice or click that opens its dialog,
        // while the rule editor is still open. The rule editor itself appears with the click on
        // IBedit_ at the end.
        prompts.handle("Network", [](QDialog& network) {
            choose(network, "IBnetworkType_", "Range of addresses");
            type(network, "IBaddress1_", "192.168.1.10");
            type(network, "IBaddress2_", "192.168.1.40");
            screenshot(network, "network-editor");
            click(network, "IBcancel_");
        });
        choose(editor, "IBmenuSource_", "Add Network");
        prompts.handle("Service", [](QDialog& service) {
            choose(service, "IBprotocol_", "ICMP");
            click(*find<RadioGroup>(service, "IBmatrix_").cellWithTag(ServiceEditorForm::Single));
            screenshot(service, "service-editor");
            click(service, "IBcancel_");
        });
        choose(editor, "IBmenuService_", "Add Service");
        prompts.handle("Interface", [](QDialog& interface) {
            choose(interface, "IBinterfaceType_", "Named interface");
            screenshot(interface, "interface-editor");
            click(interface, "IBcancel_");
        });
        choose(editor, "IBmenuInterface_", "Add Interface");
        // Serves a second Service dialog, opened by the edit button instead of Add Service; the
        // first one ended with Cancel.
        prompts.handle("Service", [](QDialog& service) {
            screenshot(service, "service-editor-predefined");
            click(service, "IBok_");
        });
        click(editor, "IBeditService_");
        prompts.handle("Available Interfaces", [](QDialog& list) {
            screenshot(list, "interface-list");
            click(list, "IBok_");
        });
        chooseCommand(*find<FLRoundedTextField>(editor, "IBinterfaceLabel_").menu(), "Show Available Interfaces...");
        click(editor, "IBcancel_");
    });
    click(view(), "IBedit_");
}

TEST_F(Screenshots, RulesPrinted)
{
    open();
    const QString pdf = homePath("rules.pdf");
    // The target is set before the command, and the pages are read after wait() returns.
    prompts.printTo(pdf);
    pane->perform(StandardAction::Print);
    prompts.wait();
    screenshotPages(pdf, "rules-printed");
}

} // namespace
} // namespace fenlock
