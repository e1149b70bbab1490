/*
 * Changes the daemon's state through its client, in steps that window tests share. Warehouse and
 * settings are read, changed and sent back whole, so what a step does not touch is kept.
 */
#include "support/panes/DaemonTest.h"

#include "model/records/Predefined.h"

namespace fenlock::test {

void DaemonTest::activateCopy(const QString& name) const
{
    daemon.FLMPDuplicateConfiguration(standin.get(&DaemonClient::FLMPGetActiveConfiguratioName), name);
    daemon.FLMPSetActiveConfigurationName(name);
    EXPECT_EQ(standin.get(&DaemonClient::FLMPGetActiveConfiguratioName).toString(), name);
}

void DaemonTest::blockOutgoingPort(quint16 port)
{
    FLNAndSWarehouse warehouse = standin.get(&DaemonClient::FLMPGetWarehouse);
    // The count before the addition serves as the new service's index: with 12 services there, the
    // rule refers to 12.
    const auto service = quint16(warehouse.services.count());
    warehouse.services.add({.parts = {{.protocol = Protocol::TCP, .mode = FLServicePart::Mode::Single, .first = port}},
                            .useCount = 1,
                            .name = "Blocked"});
    // The warehouse goes first, because the rule names a service that it must already hold.
    daemon.FLMPSetWarehouse(warehouse);
    daemon.FLMPSetFirewall({{{.flags = {RuleFlag::Active, RuleFlag::NetworkIsDestination},
                              .network = PredefinedNetwork::Any,
                              .service = service,
                              .name = "Blocked"}},
                            "Custom"});
    setFirewallMode(FirewallMode::Customized);
}

void DaemonTest::setFirewallMode(FirewallMode mode)
{
    FLSettings settings = standin.get(&DaemonClient::FLMPGetSettings);
    settings.firewallMode = mode;
    daemon.FLMPSetSettings(settings);
    // Also waits for what blockOutgoingPort sent just before.
    standin.sync();
}

} // namespace fenlock::test
