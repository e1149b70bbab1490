#pragma once

#include "kit/menus/FLMenuServer.h"
#include "model/daemon/RecordCache.h"
#include "model/log/FLLogConverter.h"
#include "model/system/FLNetworkInterfaceManager.h"
#include "model/traffic/FLMonitoredDataSource.h"
#include "panes/Navigator.h"
#include "platform/UserDefaults.h"

namespace fenlock {

/// What the panes and windows of one application share. It outlives them all.
class PaneContext : public QObject {
    Q_OBJECT

public:
    explicit PaneContext(Navigator& navigator);

    /// Fetches the records and reads all else that a pane expects to find. The daemon should be running.
    void load();

    /// Calls `observer` whenever the daemon announces `event` (see `frontEnd`), for as long as `receiver` lives.
    void observeDaemon(const char* event, QObject* receiver, std::function<void()> observer);

    Navigator& navigator;
    UserDefaults defaults;
    RecordCache records;
    FLNetworkInterfaceManager interfaces;
    FLMenuServer menus;
    /// Words the kinds of log records.
    FLLogConverter logConverter;
    FLSpooler spooler;
    FLMonitoredDataSource sampler{spooler};

signals:
    /// `interfaces` was read again, after the computer's addresses changed.
    void networkInterfaceChanged();
    /// Every record was fetched anew.
    void settingsImported();
    /// The gauge services were edited.
    void gaugesChanged();
};

} // namespace fenlock
