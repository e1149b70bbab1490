/*
 * Saves a picture of the Add Rule Sets panel with two rows selected, over demo content; the
 * handler, registered before the opening click, cancels the panel afterwards.
 */
#include "firewall/rules/RulesPaneTest.h"

#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

class Screenshots : public RulesPaneTest {
protected:
    Screenshots() : RulesPaneTest(Standin::Content::Demo) {}
};

TEST_F(Screenshots, RuleSets)
{
    open();
    prompts.handle("Add Rule Sets", [](QDialog& panel) {
        selectRows(find<FLTableView>(panel, "IBarray_"), {1, 3});
        screenshot(panel, "rule-sets");
        clickButton(panel, "Cancel");
    });
    click(view(), "IBaddSet_");
    prompts.wait();
}

} // namespace
} // namespace fenlock
