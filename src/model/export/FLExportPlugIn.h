#pragma once

#include "model/export/FLExport.h"
#include "model/log/FLLogConverter.h"
#include "platform/Bundle.h"

namespace fenlock {

/// One export format: what its bundle says of itself, and its entry points.
struct FLExportPlugIn {
    /// Loads the bundle's code and reads its Info.plist. What is missing keeps its default.
    static FLExportPlugIn fromBundle(const Bundle& bundle);

    /// What its Info.plist says, without its code.
    static FLExportPlugIn describedBy(const Bundle& bundle);

    QString bundlePath;
    /// Empty for a plug-in that no pop-up offers.
    QString displayName;
    QString extension;
    quint32 creator = 0;
    quint32 type = 0;
    /// The tag of its pop-up item, and what the export settings store.
    quint32 identifier = 0;
    LogTextFormat textFormat = LogTextFormat::Plain;
    LogWording wording = LogWording::Full;
    bool configurable = false;
    bool loaded = false;

    decltype(FLExportStart)* start = nullptr;
    decltype(FLExportAdd)* add = nullptr;
    decltype(FLExportStop)* stop = nullptr;
    decltype(FLExportExceptionRaised)* exceptionRaised = nullptr;

    /// A plug-in that is not must be treated as not found.
    bool isUsable() const { return start && add && stop && exceptionRaised; }
};

} // namespace fenlock
