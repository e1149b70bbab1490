#pragma once

#include "model/records/Wire.h"
#include "platform/Result.h"

namespace fenlock {

/// A text that must not leave the computer. It stays scrambled everywhere but in its editor.
struct FLDataVaultListItem {
    enum class Flag : quint16 { Enabled = 0x1 };

    quint32 seed = 0;
    Bits<Flag> flags;
    /// Where sending the text is allowed.
    RecordList<quint16> ports;
    FixedText<64> data;
    /// Of the last edit.
    quint32 date = 0;
    FixedText<128> label;

    bool operator==(const FLDataVaultListItem&) const = default;
};

void layout(auto& wire, RecordOf<FLDataVaultListItem> auto& item)
{
    if (wire.isFull())
        wire(item.date);
    wire(item.seed, item.flags);
    if (wire.isFull())
        wire(item.label);
    wire(item.data, item.ports);
}

struct FLDataVault {
    using Item = FLDataVaultListItem;

    RecordList<Item> items;

    bool operator==(const FLDataVault&) const = default;
};

void layout(auto& wire, RecordOf<FLDataVault> auto& vault)
{
    wire(vault.items);
}

/// The scrambler's constants: a setting that the daemon makes and the front end reads.
struct VaultKeys {
    quint32 mixing = 0;
    quint32 multiplier = 0;
    quint8 substitute = 0;
};

inline constexpr char vaultKeysPath[] = "/Library/Preferences/Tolvane/Fenlock/VaultKeys.plist";

Result<VaultKeys> readVaultKeys();
/// Makes random keys, readable by their owner only, unless the setting exists.
Result<> createVaultKeys();

/// Scrambles the data under a fresh seed, and wipes what follows it in its field.
void FLDataVaultListItemEncrypt(FLDataVaultListItem& item, const VaultKeys& keys);
void FLDataVaultListItemDecrypt(FLDataVaultListItem& item, const VaultKeys& keys);

} // namespace fenlock
