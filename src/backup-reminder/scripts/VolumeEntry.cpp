#include "backup-reminder/scripts/VolumeEntry.h"

#include "backup-reminder/scripts/SLAliasMgr.h"

namespace fenlock {

QString VolumeEntry::password(const PasswordCipher& cipher) const
{
    return cipher.decryptedDataWithFooter(values_["password"].toByteArray());
}

StoredText VolumeEntry::resolveAlias() const
{
    return SLAliasMgr::filePathForData(values_["alias"].toByteArray());
}

StoredText VolumeEntry::fullPath() const
{
    if (isLocal())
        return resolveAlias();
    return volumeUrl(protocol().value_or(""), connectionPath().value_or(""), user().value_or(""));
}

std::optional<MountRequest> VolumeEntry::mountRequest(const PasswordCipher& cipher) const
{
    if (isLocal())
        return {};
    return mountRequestFor(protocol().value_or(""), connectionPath().value_or(""), user().value_or(""),
                           password(cipher));
}

} // namespace fenlock
