#include "firewall/rules/RulesPaneTest.h"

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

TEST_F(Screenshots, RulesPrinted)
{
    open();
    const QString pdf = homePath("rules.pdf");
    prompts.printTo(pdf);
    pane->perform(StandardAction::Print);
    prompts.wait();
    screenshotPages(pdf, "rules-printed");
}

} // namespace
} // namespace fenlock
