#pragma once

#include "monitoring/whois/WhoisForm.h"
#include "monitoring/whois/query/FLWhoisServerList.h"
#include "monitoring/whois/query/WhoisAnswer.h"
#include "panes/FLTabViewController.h"

#include <QProcess>

namespace fenlock {

/// The whois pane: asks the servers of the whois server list, one after the other, until one knows the domain.
class FLWhoisMonitoringController : public FLTabViewController {
    Q_OBJECT

public:
    explicit FLWhoisMonitoringController(PaneContext& context);
    ~FLWhoisMonitoringController() override;

    QWidget& view() override { return form_; }

    /// True while a query runs, and for good when there is no whois tool.
    bool whoisStatus() const { return whoisStatus_; }

    /// Queries `host`, unless a query runs or there is no tool.
    void whois(const QString& host);

    bool tabViewCanBeSelected() const override { return canBeShown_; }
    bool validateMenuAction(StandardAction) const override { return true; }

private:
    void print() override;

    void startWhois();
    bool normalizeQuery();
    bool firewallLetsThrough(const QString& server);
    void whoTask();
    void finishedWhois(int exitCode, QProcess::ExitStatus exitStatus);
    void answerArrived();
    void showAnswer(const QString& answer);
    void showPlainText(const QString& message);
    void showSheet(const QString& title, const QString& message);
    void endQuery();
    void releaseTask();

    const FLWhoisServerListItem& currentServer() const { return serverList_.items[size_t(whoisServerIndex_)]; }
    /// The first enabled server from `index` on, or -1.
    int enabledServerFrom(int index) const;

    WhoisForm form_;
    QString whoisPath_;
    QString domainName_;
    std::unique_ptr<QProcess> task_;
    QByteArray output_;
    int whoisServerIndex_ = 0;
    FLWhoisServerList serverList_; ///< A copy, taken as the query starts.
    WhoisFormat formatDictionary_ = loadWhoisFormat();
    bool canBeShown_ = true;
    bool whoisStatus_ = false;
};

} // namespace fenlock
