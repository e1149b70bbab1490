/*
 * Checks who is granted the right to change settings, with and without polkit. Most cases run a
 * small probe program as the user nobody against a private polkit and compare the line it prints,
 * such as "user, granted". The root case asks in this process instead, which is why the whole
 * fixture is skipped where a private polkit is not possible.
 */
#include "model/system/Privileges.h"
#include "platform/Accounts.h"

#include "support/PrivatePolkit.h"
#include "support/Testing.h"

namespace fenlock {
namespace {

using namespace test;

constexpr char ourPolicy[] = "com.tolvane.Fenlock.policy";
constexpr char polkitsPolicy[] = "/usr/share/polkit-1/actions/org.freedesktop.policykit.policy";
constexpr char execAction[] = "org.freedesktop.policykit.exec";

class Privileges : public testing::Test {
protected:
    void SetUp() override
    {
        if (!PrivatePolkit::isPossible())
            GTEST_SKIP() << "Needs root";
    }

    // Policies go in before the start, and allowedAction is the one action that this polkit is
    // told to allow. The answer thus shows which action the probe really asked about.
    static QString answerWith(const QStringList& policies, const QString& allowedAction)
    {
        PrivatePolkit polkit;
        for (const QString& policy : policies)
            polkit.installPolicy(policy);
        polkit.start(allowedAction);
        return polkit.runAsNobody(PRIVILEGE_PROBE).output;
    }
};

TEST_F(Privileges, OurOwnActionDecidesWhereItIsInstalled)
{
    EXPECT_EQ(answerWith({ourPolicy, polkitsPolicy}, changeSettingsRight), "user, granted\n");
    // Allowing polkit's own exec action does not help while our action is installed; there is no
    // falling back to it.
    EXPECT_EQ(answerWith({ourPolicy, polkitsPolicy}, execAction), "user, refused\n");
}

TEST_F(Privileges, WithoutOurActionPolkitsOwnDecides)
{
    EXPECT_EQ(answerWith({polkitsPolicy}, execAction), "user, granted\n");
    EXPECT_EQ(answerWith({polkitsPolicy}, changeSettingsRight), "user, refused\n");
}

TEST_F(Privileges, WithoutPolkitTheAnswerIsNoWithAReason)
{
    // This polkit is not started, so the output holds the reason first and the verdict as its last
    // word.
    const QString output = PrivatePolkit().runAsNobody(PRIVILEGE_PROBE).output;
    EXPECT_TRUE(output.contains("Cannot reach polkit") && output.endsWith("refused\n")) << output.toStdString();
}

TEST_F(Privileges, RootNeedsNoPolkit)
{
    EXPECT_TRUE(adminPrivileges());
    EXPECT_TRUE(Authorization().CheckForPrivilege(changeSettingsRight, polkit::Interaction::Forbidden));
}

TEST_F(Privileges, AnAdministratorsGroupCountsHoweverLongTheListIs)
{
    // The list gets 21 entries. With an id of sudo above 20 it comes last, so a check that looked
    // at just the first 16, say, would miss it.
    QString groups = QString::number(groupNamed("sudo").value());
    for (int group = 1; group <= 20; ++group) // The kernel sorts the list, and these come first.
        groups += ',' + QString::number(group);
    EXPECT_TRUE(PrivatePolkit().runAsNobody(PRIVILEGE_PROBE, {}, groups).output.contains("administrator"));
}

} // namespace
} // namespace fenlock
