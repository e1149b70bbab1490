#include "support/panes/DaemonTest.h"

namespace fenlock::test {

void DaemonTest::activateCopy(const QString& name) const
{
    daemon.FLMPDuplicateConfiguration(standin.get(&DaemonClient::FLMPGetActiveConfiguratioName), name);
    daemon.FLMPSetActiveConfigurationName(name);
    EXPECT_EQ(standin.get(&DaemonClient::FLMPGetActiveConfiguratioName).toString(), name);
}

} // namespace fenlock::test
