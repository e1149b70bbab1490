#include "backup-reminder/scripts/SLScriptDetails.h"

namespace fenlock {
namespace {

QVariantMap entryPastTheEnd()
{
    QVariantMap entry{{"localDevice", "1"}, {"PathOnVolume", "/"}};
    for (const char* key : {"MountID", "ConnectionPath", "protocol", "user", "DMGName", "VolumeName", "CompletePath"})
        entry.insert(key, "");
    return entry;
}

bool isWholeVolume(const VolumeEntry& entry)
{
    const StoredText path = entry.pathOnVolume();
    return path && (path->isEmpty() || path == entry.volumeName());
}

} // namespace

void SLScriptDetails::loadSources()
{
    if (!value("Sources").isValid() && value("Source").isValid())
        set("Sources", QVariantList{value("Source")});
    scriptSrcs = value("Sources").toList();
}

void SLScriptDetails::removeTmpSrcAtIndex(int index)
{
    if (hasSource(index))
        scriptSrcs.removeAt(index);
}

VolumeEntry SLScriptDetails::srcAtIndex(int index) const
{
    return VolumeEntry(hasSource(index) ? scriptSrcs[index] : entryPastTheEnd());
}

StoredText SLScriptDetails::srcPathAtIndex(int index) const
{
    const VolumeEntry source = srcAtIndex(index);
    return isWholeVolume(source) ? "/" : source.pathOnVolume();
}

StoredText SLScriptDetails::srcCompletePathAtIndex(int index) const
{
    const StoredText complete = srcAtIndex(index).completePath();
    return complete ? complete : srcPathAtIndex(index);
}

StoredText SLScriptDetails::srcFullPathAtIndex(int index) const
{
    return hasSource(index) ? srcAtIndex(index).fullPath() : "";
}

QStringList SLScriptDetails::resolveSrcsAlias() const
{
    QStringList paths;
    for (const QVariant& source : scriptSrcs)
        paths << VolumeEntry(source).resolveAlias().value_or("");
    return paths;
}

void SLScriptDetails::setSrc(const QVariantMap& entry, int index)
{
    storeSource(scriptIndex_ < 0 ? QVariantList() : value("Sources").toList(), index, entry);
}

Result<> SLScriptDetails::setSrcPwd(const QString& password, int index)
{
    const auto stored = cipher_.encryptedDataWithFooter(password);
    if (!stored)
        return stored.error();
    setInSource(index, "password", *stored);
    return {};
}

void SLScriptDetails::removeSrcAtIndex(int index)
{
    QVariantList sources = value("Sources").toList();
    if (index < 0 || index >= sources.size())
        return;
    sources.removeAt(index);
    set("Sources", sources);
    loadSources();
}

void SLScriptDetails::setInSource(int index, const QString& key, const QVariant& content)
{
    const QVariantList sources = value("Sources").toList();
    storeSource(sources, index, with(sources.value(index), key, content));
}

void SLScriptDetails::storeSource(QVariantList sources, int index, const QVariantMap& entry)
{
    if (index >= 0 && index < sources.size())
        sources[index] = entry;
    else
        sources.append(entry);
    set("Sources", sources);
    loadSources();
}

// Unlike a source, a destination that is a whole volume keeps that volume's name as its path.
StoredText SLScriptDetails::destPath() const
{
    const VolumeEntry destination = dest();
    return isWholeVolume(destination) && destination.volumeName() == "" ? "/" : destination.pathOnVolume();
}

StoredText SLScriptDetails::destCompletePath() const
{
    const StoredText complete = dest().completePath();
    return complete ? complete : destPath();
}

Result<> SLScriptDetails::setDestPwd(const QString& password)
{
    const auto stored = cipher_.encryptedDataWithFooter(password);
    if (!stored)
        return stored.error();
    setInside("Destination", "password", *stored);
    return {};
}

} // namespace fenlock
