#include "cleaning-plugins/common/FileCleaning.h"
#include "platform/Alias.h"
#include "platform/Files.h"
#include "platform/InternetConfig.h"

#include <QFileInfo>

namespace fenlock {
namespace {

/// The preference "WebCachePrefs" holds four bytes of other settings, then an alias of the cache folder.
std::optional<QString> configuredExplorerCache()
{
    constexpr qsizetype aliasOffset = 4;
    return resolveAlias(readFile(internetConfigPath("WebCachePrefs")).valueOr({}).mid(aliasOffset));
}

class FLCacheCleaning final : public FileCleaning {
public:
    explicit FLCacheCleaning(const Bundle& bundle) : FileCleaning(bundle, "Cache")
    {
        addBrowser("iCab", tableLocation("iCab Cache"), iCabItems);
        addBrowser("Explorer", explorerLocation(), explorerItems);
        addBrowser("Opera", tableLocation("Opera Cache"), wholeFolder);
        addBrowser("Safari", tableLocation("Safari Cache"), wholeFolder);
        addBrowser("InternetKiosk", tableLocation("Internet Kiosk Cache"), wholeFolder);
        addBrowser("Sherlock", tableLocation("Sherlock Cache"), wholeFolder);
        addBrowser("Watson", tableLocation("Watson Cache"), wholeFolder);
        addBrowser("Camino", pathForMozillaBroswer("Camino Base", "Cache"), wholeFolder);
        addBrowser("wDesk", pathForMozillaBroswer("wDesk Base", "Cache"), wholeFolder);
        addBrowser("wKids", pathForMozillaBroswer("wKids Base", "Cache"), wholeFolder);
        addBrowser("wKiosk", pathForMozillaBroswer("wKiosk Base", "Cache"), wholeFolder);
    }

    QString selectorBase() const override { return "cleanCache"; }

private:
    Location explorerLocation() const
    {
        return [fallback = tableLocation("Explorer Cache")] {
            const std::optional<QString> configured = configuredExplorerCache();
            return configured ? configured : fallback();
        };
    }

    static std::optional<Items> wholeFolder(const QString& location) { return Items{.folders = {location}}; }

    static std::optional<Items> iCabItems(const QString& location)
    {
        if (QFileInfo(location).isSymLink())
            return {};
        Items items{.files = {location + "/cache.cab"}};
        for (char letter = 'a'; letter <= 'z'; ++letter)
            items.folders += location + '/' + letter;
        return items;
    }

    static std::optional<Items> explorerItems(const QString& location)
    {
        if (QFileInfo(location).isSymLink())
            return {};
        return Items{.files = {location + "/IE Cache.waf", location + "/cache.waf"}};
    }
};

} // namespace

FENLOCK_CLEANING_PLUG_IN(FLCacheCleaning)

} // namespace fenlock
