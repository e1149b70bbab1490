#include "cleaning-plugins/common/FileCleaning.h"

namespace fenlock {
namespace {

class FLHistoryCleaning final : public FileCleaning {
public:
    explicit FLHistoryCleaning(const Bundle& bundle) : FileCleaning(bundle, "History")
    {
        addBrowser("OmniWeb", tableLocation("OmniWeb History"), oneFile);
        addBrowser("iCab", tableLocation("iCab History"), oneFile);
        addBrowser("Opera", tableLocation("Opera History"), oneFile);
        addBrowser("Explorer", tableLocation("Explorer History"), oneFile);
        addBrowser("Safari", tableLocation("Safari History"), oneFile);
        addBrowser("Camino", pathForMozillaBroswer("Camino Base", "history.dat"), oneFile);
        addBrowser("wDesk", pathForMozillaBroswer("wDesk Base", "history.dat"), oneFile);
        addBrowser("wKids", pathForMozillaBroswer("WKids Base", "history.dat"), oneFile);
        addBrowser("wKiosk", pathForMozillaBroswer("wKiosk Base", "history.dat"), oneFile);
    }

    QString selectorBase() const override { return "cleanHistory"; }

private:
    static std::optional<Items> oneFile(const QString& location) { return Items{.files = {location}}; }
};

} // namespace

FENLOCK_CLEANING_PLUG_IN(FLHistoryCleaning)

} // namespace fenlock
