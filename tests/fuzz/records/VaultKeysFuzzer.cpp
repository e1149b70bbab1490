#include "Scratch.h"

#include "model/records/DataVault.h"

#include <cstdlib>

using namespace fenlock;

// The keys of the data vault: keys that are read must scramble a text so that they unscramble it again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::scratchFile(QString(vaultKeysPath).mid(1), fuzz::bytesOf(data, size));
    const Result<VaultKeys> keys = readVaultKeys();
    if (!keys)
        return 0;
    FLDataVaultListItem item;
    item.data = FixedText<64>("4111 1111 1111 1111");
    const FLDataVaultListItem clear = item;
    FLDataVaultListItemEncrypt(item, *keys);
    FLDataVaultListItemDecrypt(item, *keys);
    if (item.data != clear.data)
        std::abort();
    return 0;
}
