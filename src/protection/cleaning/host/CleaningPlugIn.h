#pragma once

#include "protection/cleaning/kit/FLObjectCleaning.h"

#include <memory>

namespace fenlock {

/// A loaded plug-in, with what its "Cleaning" list says; without that list the texts are empty.
struct CleaningPlugIn {
    Bundle bundle;
    std::unique_ptr<FLObjectCleaning> object;
    QString kind;
    QString action;
    QStringList browsers; ///< Installed or not.
};

using CleaningPlugIns = std::vector<std::shared_ptr<const CleaningPlugIn>>;

/// The plug-ins of the daemon bundle, ordered by kind without regard to case. One whose principal class cannot be
/// made is left out. None when there is no daemon bundle.
std::optional<CleaningPlugIns> loadCleaningPlugIns();

} // namespace fenlock
