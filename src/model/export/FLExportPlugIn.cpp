/*
 * Builds the description of an export plug-in from its bundle in two steps. The first copies the
 * keys of Info.plist into plain fields, the second loads the bundle's code and takes the four
 * entry points. fromBundle does both, describedBy stops after the first.
 */
#include "model/export/FLExportPlugIn.h"

#include "model/system/Conversions.h"
#include "platform/SystemLog.h"

namespace fenlock {
namespace {

constexpr char displayNameKey[] = "FLEDisplayName";

void readInfo(FLExportPlugIn& plugIn, const Bundle& bundle)
{
    const QVariantMap& info = bundle.info();
    const QString localized = bundle.localizedString(displayNameKey, "InfoPlist");
    // A look-up that gives back the key itself counts as untranslated, and the name then comes
    // from Info.plist.
    plugIn.displayName = localized != displayNameKey ? localized : info[displayNameKey].toString();
    plugIn.extension = info["FLEExtension"].toString();
    plugIn.creator = TCFOSTypeFromString(info["FLECreator"].toString());
    plugIn.type = TCFOSTypeFromString(info.value("FLEType", "TEXT").toString());
    plugIn.identifier = TCFOSTypeFromString(info["FLEIdentifier"].toString());
    plugIn.textFormat = info["FLETextEncoding"].toInt() != 0 ? LogTextFormat::Html : LogTextFormat::Plain;
    plugIn.wording = info["FLETextDiet"].toInt() == 1 ? LogWording::Diet : LogWording::Full;
    plugIn.configurable = info["FLEConfigurable"].toInt() != 0;
}

void loadCode(FLExportPlugIn& plugIn, const Bundle& bundle)
{
    // A failed load is logged and nothing more: the entry points stay null, which makes isUsable
    // false.
    if (const Result<> loaded = bundle.load(); !loaded)
        return systemLog(loaded.error().message);
    plugIn.loaded = true;
    plugIn.start = bundle.function<decltype(FLExportStart)>("FLExportStart");
    plugIn.add = bundle.function<decltype(FLExportAdd)>("FLExportAdd");
    plugIn.stop = bundle.function<decltype(FLExportStop)>("FLExportStop");
    plugIn.exceptionRaised = bundle.function<decltype(FLExportExceptionRaised)>("FLExportExceptionRaised");
}

} // namespace

FLExportPlugIn FLExportPlugIn::fromBundle(const Bundle& bundle)
{
    FLExportPlugIn plugIn = describedBy(bundle);
    loadCode(plugIn, bundle);
    return plugIn;
}

FLExportPlugIn FLExportPlugIn::describedBy(const Bundle& bundle)
{
    FLExportPlugIn plugIn{.bundlePath = bundle.path()};
    // With an empty Info.plist the type stays 0; only a filled one that lacks FLEType gets TEXT.
    if (!bundle.info().isEmpty())
        readInfo(plugIn, bundle);
    return plugIn;
}

} // namespace fenlock
