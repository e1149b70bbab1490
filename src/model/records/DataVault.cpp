/*
 * Scrambles vault texts by XOR with one byte derived from the item's seed and the stored keys, and
 * creates and reads those keys. Encrypting picks the seed and leaves it in the item. Decrypting
 * repeats the XOR, so it needs the same seed and the same keys.
 */
#include "model/records/DataVault.h"

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

#include <QFile>
#include <QRandomGenerator>

#include <span>

namespace fenlock {
namespace {

constexpr char mixingKey[] = "Mixing";
constexpr char multiplierKey[] = "Multiplier";
constexpr char substituteKey[] = "Substitute";

char keyByte(quint32 seed, const VaultKeys& keys)
{
    const quint32 word = seed ^ keys.mixing;
    // Only the low byte survives: 0x1234 gives 0x34. The substitute replaces a word that is 0 as a
    // whole, so 0x100 still gives 0.
    return char(word == 0 ? keys.substitute : word);
}

void scramble(FLDataVaultListItem& item, const VaultKeys& keys)
{
    for (char& byte : std::span(item.data.bytes).first(size_t(item.data.view().size())))
        byte ^= keyByte(item.seed, keys);
}

} // namespace

Result<VaultKeys> readVaultKeys()
{
    const auto stored = readPropertyList(systemPath(vaultKeysPath));
    if (!stored)
        return stored.error();
    const QVariantMap keys = stored->toMap();
    for (const char* key : {mixingKey, multiplierKey, substituteKey}) {
        // A missing key fails this test too, as does a file whose root is not a dictionary, since
        // its map is empty.
        if (keys.value(key).typeId() != QMetaType::LongLong)
            return Error{systemPath(vaultKeysPath) + " lacks the number " + key};
    }
    return VaultKeys{keys[mixingKey].toUInt(), keys[multiplierKey].toUInt(), quint8(keys[substituteKey].toUInt())};
}

Result<> createVaultKeys()
{
    const QString path = systemPath(vaultKeysPath);
    // Existing keys must stay: texts scrambled with them could not be read with others.
    if (QFile::exists(path))
        return keepPrivate(path);
    // The substitute lies between 1 and 255, so it is never a zero key byte. The odd multiplier
    // keeps different words different modulo 2^32.
    QRandomGenerator& random = *QRandomGenerator::system();
    const QVariantMap keys{
        {mixingKey, qint64(random.generate())},
        {multiplierKey, qint64(random.generate() | 1)},
        {substituteKey, qint64(random.bounded(1, 256))},
    };
    return writePropertyList(path, keys, {.secret = true, .createFolders = true});
}

void FLDataVaultListItemEncrypt(FLDataVaultListItem& item, const VaultKeys& keys)
{
    const QByteArrayView clear = item.data.view();
    std::fill(item.data.bytes.begin() + clear.size(), item.data.bytes.end(), '\0');

    // A key byte of 0 would leave the text clear, and one that occurs in the text would end it there.
    item.seed = (quint32(currentTime()) ^ keys.mixing) * keys.multiplier;
    // The loop ends because 256 consecutive seeds run through the low bytes, while a text of at
    // most 64 bytes excludes only some. No scrambled byte becomes 0, so the length survives for
    // decrypting.
    while (keyByte(item.seed, keys) == '\0' || clear.contains(keyByte(item.seed, keys)))
        ++item.seed;
    scramble(item, keys);
}

void FLDataVaultListItemDecrypt(FLDataVaultListItem& item, const VaultKeys& keys)
{
    scramble(item, keys);
}

} // namespace fenlock
