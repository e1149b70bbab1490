#pragma once

#include "protection/cleaning/host/CleaningPlugIn.h"

namespace fenlock {

class UserDefaults;

/// The default "Cleaning History": for each kind, when each browser was last cleaned (-1 for never), and under "All"
/// the smallest of those (-2 without browsers). A plug-in without a kind has no place in it.
class CleaningHistory {
public:
    explicit CleaningHistory(UserDefaults& defaults) : defaults_(defaults) {}

    /// Gives every browser that a plug-in lists an entry. Writes the default only if one was missing.
    void bringUpToDate(const CleaningPlugIns& plugIns);

    /// The earliest of the browsers' times; 0 when one was never cleaned.
    qint64 lastCleaningDate(const QString& kind, const QStringList& browsers) const;

    void recordCleaning(const QString& kind, const QStringList& browsers);

private:
    void save();

    UserDefaults& defaults_;
    QVariantMap kinds_;
};

} // namespace fenlock
