/*
 * Converts a state to and from the bytes of the store and of the exported settings file. Both
 * share encode() and decode() and differ in their code, so neither is accepted in place of the
 * other. The settings file also carries the vault keys after the state, in the same order on
 * writing and reading.
 */
#include "standin/state/StateFiles.h"

#include "model/daemon/Envelope.h"

#include <QCryptographicHash>

namespace fenlock::standin {
namespace {

constexpr quint32 storeCode = fourCharacterCode("flst");
constexpr quint32 settingsFileCode = fourCharacterCode("fenl");
constexpr quint16 formatVersion = 1;
constexpr qsizetype digestSize = 32;

QByteArray digestOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray encode(quint32 code, const State& state, const auto&... extras)
{
    const QByteArray content = pack(code, formatVersion, state, extras...);
    return content + digestOf(content);
}

Result<State> decode(quint32 expectedCode, QByteArrayView bytes, auto&... extras)
{
    // Input shorter than a digest gives empty content instead of a negative length.
    const QByteArrayView content = bytes.first(qMax(0, bytes.size() - digestSize));
    WireReader wire(content);
    quint32 code = 0;
    quint16 version = 0;
    wire(code, version);
    // Kind and version are checked before the digest, so a foreign or differently versioned file
    // gets its own message instead of being called damaged.
    if (code != expectedCode)
        return Error{"it is a file of another kind"};
    if (version != formatVersion)
        return Error{"it was written by another version"};

    const Error damaged{"it is damaged"};
    if (!bytes.endsWith(digestOf(content)))
        return damaged;
    State state;
    wire(state, extras...);
    // A matching digest does not prove that the content fits. Leftover bytes, an active index
    // without a configuration or a wrong number of gauge slots are refused too, since
    // State::active() indexes without a check.
    if (wire.failed() || !wire.rest().empty() || !state.configurations.at(state.activeIndex) ||
        state.gaugeServices.services.count() != gaugeSlotCount)
        return damaged;
    return state;
}

} // namespace

QByteArray encodeStore(const State& state)
{
    return encode(storeCode, state);
}

Result<State> decodeStore(QByteArrayView bytes)
{
    return decode(storeCode, bytes);
}

QByteArray encodeSettingsFile(const State& state, const VaultKeys& keys)
{
    return encode(settingsFileCode, state, keys.mixing, keys.substitute);
}

Result<State> decodeSettingsFile(QByteArrayView bytes, const VaultKeys& keys)
{
    VaultKeys fileKeys; // Unscrambling needs no multiplier.
    Result<State> state = decode(settingsFileCode, bytes, fileKeys.mixing, fileKeys.substitute);
    // With equal keys the items are already scrambled as the caller needs; otherwise each is
    // unscrambled with the file's keys and scrambled again with the caller's.
    if (state && (fileKeys.mixing != keys.mixing || fileKeys.substitute != keys.substitute)) {
        for (FLDataVaultListItem& item : state->dataVault.items) {
            FLDataVaultListItemDecrypt(item, fileKeys);
            FLDataVaultListItemEncrypt(item, keys);
        }
    }
    return state;
}

} // namespace fenlock::standin
