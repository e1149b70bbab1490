/*
 * Walks through the rule assistant over the demo content, saves a picture of each pane and cancels
 * at the end, so that Finish is never pressed.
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

TEST_F(Screenshots, RuleAssistant)
{
    open();
    prompts.handle("Rule Assistant", [](QDialog& assistant) {
        // The names must follow the order of the panes, since each pass pictures whichever pane is
        // showing.
        for (const char* name : {"introduction", "name", "network", "service", "options", "life-time", "finish"}) {
            if (QString(name) == "life-time")
                click(*find<RadioGroup>(assistant, "IBmatrix_").cellWithTag(1));
            screenshot(assistant, QString("rule-assistant-") + name);
            if (QString(name) != "finish")
                clickButton(assistant, "Next");
        }
        clickButton(assistant, "Cancel");
    });
    click(view(), "IBassistant_");
    prompts.wait();
}

} // namespace
} // namespace fenlock
