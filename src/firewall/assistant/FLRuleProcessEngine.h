#pragma once

#include "model/daemon/RecordCache.h"
#include "panes/assistant/AKProcessEngine.h"

#include <QDateTime>

namespace fenlock {

/// What the rule assistant's panes collect, and the rule it makes of it at the end: at the top of the custom
/// firewall, with, if asked, a twin for the opposite direction.
class FLRuleProcessEngine : public AKProcessEngine {
public:
    /// The fixed choices of the panes, beside the entry picked from a list.
    enum NetworkChoice { Anywhere, LocalNetwork, Internet, NetworkFromList };
    enum ServiceChoice { AllServices, Web, ServiceFromList };
    /// Who opens the connection.
    enum Initiator { ThisComputer, TheNetwork };

    struct PickItem {
        QString name;
        quint16 index = 0;
    };

    /// Makes no rule once `bound` answers false.
    explicit FLRuleProcessEngine(
        RecordCache& records, std::function<bool()> bound = [] { return true; });

    /// Every answer back to its default, and the pick lists from the warehouse of now.
    void clear();

    /// Inserts the rule, and its twin, and sends the firewall and the warehouse.
    void endProcess() override;

    RecordCache& records() const { return records_; }
    const std::vector<PickItem>& networkArray() const { return networkArray_; }
    const std::vector<PickItem>& serviceArray() const { return serviceArray_; }

    QString ruleName;
    bool allow = true;
    int network = Anywhere;
    int networkIndex = 0;
    int service = AllServices;
    int serviceIndex = 0;
    int initier = ThisComputer;
    ExpirationMode expiration = ExpirationMode::Never;
    bool log = false;
    bool disable = false;
    bool reverse = false;
    QDateTime date;

private:
    std::optional<quint16> networkOfRule() const;
    std::optional<quint16> serviceOfRule() const;

    RecordCache& records_;
    std::function<bool()> bound_;
    std::vector<PickItem> networkArray_;
    std::vector<PickItem> serviceArray_;
};

/// Which name the rule for the opposite direction gets: the name with the suffix, cut to fit the name field, and
/// numbered when another rule has it already.
FixedText<128> reversedRuleName(const FixedText<128>& name, const QString& suffix, const FLFirewall& firewall);

} // namespace fenlock
