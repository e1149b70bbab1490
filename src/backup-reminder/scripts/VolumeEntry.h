#pragma once

#include "backup-reminder/scripts/MountRequest.h"
#include "backup-reminder/scripts/PasswordCipher.h"
#include "backup-reminder/scripts/StoredValues.h"

#include <QImage>

namespace fenlock {

/// Reads a source or the destination of a script: a local item, found through its alias, or a network volume.
class VolumeEntry {
public:
    explicit VolumeEntry(const QVariant& entry) : values_(entry.toMap()) {}

    bool isLocal() const { return flagValue(values_["localDevice"]); }
    bool mountAsGuest() const { return flagValue(values_["AsGuest"]); }
    StoredText mountID() const { return textValue(values_["MountID"]); }
    StoredText connectionPath() const { return textValue(values_["ConnectionPath"]); }
    StoredText protocol() const { return textValue(values_["protocol"]); }
    StoredText user() const { return textValue(values_["user"]); }
    StoredText dmgName() const { return textValue(values_["DMGName"]); }
    StoredText volumeName() const { return textValue(values_["VolumeName"]); }
    StoredText pathOnVolume() const { return textValue(values_["PathOnVolume"]); }
    StoredText completePath() const { return textValue(values_["CompletePath"]); }
    QImage icon() const { return QImage::fromData(values_["icon"].toByteArray()); }
    QString password(const PasswordCipher& cipher) const;

    /// Where the alias leads now.
    StoredText resolveAlias() const;

    /// A local item's path, or a network volume's URL, which never has the password in it.
    StoredText fullPath() const;

    /// None for a local item.
    std::optional<MountRequest> mountRequest(const PasswordCipher& cipher) const;

private:
    QVariantMap values_;
};

} // namespace fenlock
