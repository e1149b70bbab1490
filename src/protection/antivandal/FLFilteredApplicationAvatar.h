#pragma once

#include "model/records/Applications.h"

#include <QIcon>

namespace fenlock {

/// How one entry of the application filter shows. It holds a copy of the entry's alias, never a pointer into the
/// cached list, which any fetch replaces.
struct FLFilteredApplicationAvatar {
    explicit FLFilteredApplicationAvatar(const FLFilteredApplicationItem& item);

    QString name;
    QString path;
    QIcon icon;
    /// The alias no longer leads to a file.
    bool isDown = true;
    QByteArray alias;

    /// The entry with the same alias; null when the list no longer has it.
    FLFilteredApplicationItem* itemIn(FLFilteredApplicationList& list) const;
};

} // namespace fenlock
