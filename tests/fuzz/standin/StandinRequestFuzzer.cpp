// The input is a run of envelopes. Whatever they ask for, the store must still open afterwards.

#include "model/daemon/Protocol.h"
#include "standin/FirewallDaemon.h"
#include "standin/OtherDaemons.h"
#include "standin/content/FirstState.h"

#include <QFile>
#include <QTemporaryDir>

#include <syslog.h>

using namespace fenlock;
using namespace fenlock::standin;

namespace {

QByteArrayView takeMessage(QByteArrayView& input)
{
    std::array<quint32, 4> header{};
    const qsizetype announced =
        DeSerialize(header, input) ? TMessagePortData::headerSize + header.back() : input.size();
    const QByteArrayView message = input.first(qMin(announced, input.size()));
    input = input.sliced(message.size());
    return message;
}

/// These two would touch any file that the input names.
bool namesAFile(const Request& request)
{
    return MessageId(request.id) == MessageId::ImportSettings || MessageId(request.id) == MessageId::ExportSettings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const State first = firstState();
    const QTemporaryDir root("/dev/shm/fenlock-fuzz-XXXXXX"); // In memory: the store waits for its disk.
    if (!root.isValid())
        std::abort();
    qputenv("FENLOCK_ROOT", QFile::encodeName(root.path()));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    setlogmask(LOG_MASK(LOG_EMERG));

    TrafficMeter meter;
    FirewallDaemon daemon(*Store::create(first), meter, [](const QString&, const QString&) {});
    for (QByteArrayView input(data, qsizetype(size)); !input.empty();) {
        const QByteArrayView message = takeMessage(input);
        serve(ports::backup, codes::backupDaemon, message, answerAsBackupDaemon);
        serve(ports::firewall, codes::firewallDaemon, message,
              [&](const Request& request) { return namesAFile(request) ? unknownRequest() : daemon.answer(request); });
    }
    if (!daemon.expire() || !Store::open())
        std::abort();
    return 0;
}
