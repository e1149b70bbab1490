/*
 * Unwraps an envelope from the input and lets its message id and sender choose which record type
 * is decoded and in which wire form.
 */
#include "model/daemon/Protocol.h"
#include "model/records/Records.h"

using namespace fenlock;

namespace {

/// Whatever decodes must encode to bytes that decode to the same.
template <class Record>
void roundTrip(QByteArrayView bytes, WireForm form)
{
    Record record{};
    if (!DeSerialize(record, bytes, form))
        return;
    // Written in the default form, whatever form was read, so the second pass is compared with
    // these bytes and not with the input.
    const QByteArray written = Serialize(record);
    if (!DeSerialize(record, written) || Serialize(record) != written)
        std::abort();
}

template <class... Records>
constexpr std::array decodersOf{&roundTrip<Records>...};

constexpr auto decoders = decodersOf<FLFirewall, FLNAndSWarehouse, FLSettings, FLStopList, FLFriendList, FLDataVault,
                                     FLForbiddenAds, FLCookiesServerList, FLConfigurationManager, FLLogExportStruct,
                                     FLTrafficExportStruct, FLTrafficThresholdStruct, FLLogRecord, FLAttackRecord,
                                     FLMonitoredData, FLMonitoredServicesBase, FLTrojanDerby, FLTrojanList,
                                     FLFilteredApplicationList, ConfigurationName, Communication, SettingsFilePath>;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TMessagePortData envelope = TMessagePortDataDecapsulate({data, qsizetype(size)});
    // With 22 decoders an id of 23 leaves 1 and picks FLNAndSWarehouse, so reordering the list
    // changes which record a given input reaches.
    decoders[quint32(envelope.messageId) % decoders.size()](envelope.data, WireForm(envelope.sender % 3));
    return 0;
}
