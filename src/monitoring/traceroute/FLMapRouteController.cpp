/*
 * Shows a route on the world map in a sheet. showMapRouteSheetForWindow() checks the quota and the
 * interfaces, opens the sheet, and after a short delay lookForInformation() sends the queries that
 * queryList() has made. locationsArrived() then gives the places to the map or shows an alert over
 * the sheet. Both opening and closing raise display_, and the delayed steps carry the number they
 * began with, so a step that belongs to an earlier display drops out. The form is built once and
 * used again, which is why close() has to empty the map.
 */
#include "monitoring/traceroute/FLMapRouteController.h"

#include "kit/prompts/Alert.h"
#include "model/address/TFIPAddress.h"

namespace fenlock {
namespace {

/// Below this the service's own limit may refuse the next request.
constexpr int smallestQuota = 2;

QString monitoring(const char* key)
{
    return text(key, "Monitoring");
}

/// 10.0.0.0/8 and 192.168.0.0/16, which the service cannot place.
bool isHomeOrOfficeAddress(quint32 address)
{
    return (address >> 24) == 10 || (address >> 16) == 0xC0A8;
}

Alert lookupFailure(FLMapDetective::ErrorCode code, const QString& settingsFile)
{
    switch (code) {
    case FLMapDetective::ErrorCode::RequestFailed:
        return {.title = monitoring("Request failed"),
                .message = monitoring("The request could not be done due to an internal error."),
                .style = Alert::Critical};
    case FLMapDetective::ErrorCode::LimitExceeded:
        return {.title = monitoring("The number of requests for the time period has been exceeded."),
                .message = monitoring("Wait 30 seconds and try again."),
                .style = Alert::Critical};
    case FLMapDetective::ErrorCode::NoService:
        return {.title = monitoring("No location service is set up"),
                .message = formatText(monitoring("Location Server No Service"), settingsFile)};
    // Success comes here only to make the switch complete. With no default label, a compiler that
    // checks enum switches can point out a code added later.
    case FLMapDetective::ErrorCode::Unreachable:
    case FLMapDetective::ErrorCode::Success:
        break;
    }
    return {.title = monitoring("Location Server is not reachable"),
            .message = monitoring("It is not possible to make a connection to the Location Server."),
            .style = Alert::Critical};
}

} // namespace

FLMapRouteController::FLMapRouteController(const UserDefaults& defaults, const FLNetworkInterfaceManager& interfaces,
                                           QString curlPath)
    : defaults_(defaults), interfaces_(interfaces), detective_(std::move(curlPath))
{
}

void FLMapRouteController::loadForm()
{
    form_ = std::make_unique<MapRouteForm>();
    detective_.locations().init();
    coordinateFormat_ = monitoring("Coordinate format");
    form_->IBmapView_->setDelegate([this](std::optional<QPointF> coordinates) { updateLongitude(coordinates); });
    connect(form_->IBclose_, &QPushButton::clicked, form_.get(), &QDialog::reject);
    // However the dialog ends, by the button or by Escape, it emits finished, so the clean-up in
    // close() runs for both.
    connect(form_.get(), &QDialog::finished, this, &FLMapRouteController::close);
}

std::vector<QueryEntry> FLMapRouteController::queryList(const std::vector<TracerouteHop>& hops)
{
    std::vector<QueryEntry> queries;
    for (size_t index = 0; index < hops.size(); ++index) {
        const std::optional<QString>& address = hops[index].ipAddress;
        // What the tool printed is asked for only when it is an address.
        if (!address || !TFIPAddress::checkIPString(*address))
            continue;
        if (isHomeOrOfficeAddress(TFIPAddress(*address).unsignedLongValue()))
            continue;
        // The number is the place in the whole route, counted from 1, and not the place among the
        // queries. With a private first hop, a silent second and a public third, the one query has
        // hop 3.
        queries.push_back({.address = *address, .hop = int(index) + 1});
    }
    return queries;
}

void FLMapRouteController::showMapRouteSheetForWindow(QWidget* over, const std::vector<TracerouteHop>& hops)
{
    if (!form_)
        loadForm();
    // The form may still show the coordinates of an earlier display.
    updateLongitude(std::nullopt);
    // Checked before the sheet opens, so that the alert lies over the caller's window. With 2
    // queries left the map is refused, with 3 it goes on.
    if (detective_.queryLeft() <= smallestQuota) {
        showSheet(over, {.title = monitoring("The number of requests for the time period has been exceeded."),
                         .message = monitoring("Wait 30 seconds and try again.")});
        return;
    }
    if (interfaces_.items().empty()) {
        beep();
        showSheet(over,
                  {.title = monitoring("No interface visual route"), .message = monitoring("No interface available")});
        return;
    }
    const int display = ++display_;
    showBox(true);
    form_->beginSheet(over);
    // The queries are made now, while `hops` is surely alive; the timer keeps only its own copy. A
    // sheet closed within the delay has raised display_, and nothing is sent.
    QTimer::singleShot(lookupDelay, this, [this, display, queries = queryList(hops)] {
        if (display == display_)
            lookForInformation(queries);
    });
}

void FLMapRouteController::lookForInformation(const std::vector<QueryEntry>& queries)
{
    if (queries.empty()) {
        // With no hop to ask about, the sheet stays open and only the progress box goes.
        showBox(false);
        return;
    }
    const QString service = defaults_.value("Geolocation host").toString().trimmed();
    // display_ is copied at the time of the request, so an answer that comes after close() is
    // dropped.
    detective_.findLocationsFromIPs(queries, service, [this, display = display_](auto locations) {
        if (display == display_)
            locationsArrived(std::move(locations));
    });
}

void FLMapRouteController::locationsArrived(std::optional<std::vector<LocationEntry>> locations)
{
    showBox(false);
    // None means that the look-up failed, and the detective keeps the reason. An empty list is no
    // failure and goes on to the map.
    if (!locations) {
        showSheet(form_.get(), lookupFailure(detective_.errorCode(), defaults_.path()));
        return;
    }
    form_->IBmapView_->setLocation(std::move(*locations));
    // setLocation() does not repaint, so the rings and lines would otherwise wait for the first
    // step of the marker.
    form_->IBmapView_->update();
    form_->IBmapView_->startAnimation();
}

// Needs the form, so it may be called only once a sheet has been shown.
void FLMapRouteController::close()
{
    ++display_;
    detective_.cancel();
    showBox(false);
    form_->IBmapView_->stopAnimation();
    form_->IBmapView_->setLocation({});
    form_->IBmapView_->update();
    // When called directly, this ends the dialog, whose finished signal runs close() a second
    // time. The sheet is hidden by then, so the second pass stops here.
    if (form_->isVisible())
        form_->reject();
}

void FLMapRouteController::showBox(bool shown)
{
    form_->IBbox_->setVisible(shown);
    form_->IBprogressBar_->setAnimating(shown);
    if (shown) {
        // The size comes first, since the centred position depends on it.
        form_->IBbox_->adjustSize();
        form_->IBbox_->centerInSuperview();
    }
}

void FLMapRouteController::updateLongitude(std::optional<QPointF> coordinates)
{
    if (!coordinates) {
        const QString none = text("N/A", "Filters");
        form_->IBlongitude_->setText(none);
        form_->IBlatitude_->setText(none);
        return;
    }
    form_->IBlongitude_->setText(formatText(coordinateFormat_, coordinates->x()));
    form_->IBlatitude_->setText(formatText(coordinateFormat_, coordinates->y()));
}

} // namespace fenlock
