/*
 * Fills a screen with rows of traffic charts, incoming beside outgoing for one service, between
 * two moving bands. The constructor builds the rows and connects the timers, and startAnimation
 * sets them going: one samples the data, one repaints the charts, and one lights up the rows in
 * turn. Views share the session, whose startOffset tells each new view which service to begin
 * with.
 */
#include "screen-saver/FenlockSaverView.h"

#include "kit/look/Theme.h"
#include "screen-saver/ConfigureSheet.h"
#include "screen-saver/ServiceOrder.h"

#include <QLabel>
#include <QPainter>

#include <ranges>

namespace fenlock {
namespace {

using namespace std::chrono_literals;

constexpr int bandHeight = 15;
constexpr int spareHeight = 30;
constexpr int chartHeight = 120;
constexpr int previewChartHeight = 100;
constexpr int rowGap = 20;
constexpr int columnGap = 10;
/// From a chart's left edge, and from its right edge.
constexpr int ageLabelInset = 26;
constexpr int zeroLabelInset = 7;
constexpr float titleAlpha = 0.25f;

} // namespace

// Takes its own offset from the session first, because buildRows then moves the session's offset
// on for the next view.
FenlockSaverView::FenlockSaverView(SaverSession& session, QSize size, bool isPreview)
    : session_(session), dataSource_(session.spooler()), indexOffset_(session.startOffset)
{
    QPalette night = darkPalette();
    night.setColor(QPalette::Window, Qt::black);
    night.setColor(QPalette::WindowText, Qt::white);
    setPalette(night);
    setAutoFillBackground(true);
    setFixedSize(size);
    topProgress_.setGeometry(0, 0, width(), bandHeight);
    bottomProgress_.setGeometry(0, height() - bandHeight, width(), bandHeight);
    if (session.isFenlockRunning())
        buildRows(isPreview);

    // Connected once here, since startAnimation can run repeatedly and each further connection
    // would add a call per tick.
    timer_.callOnTimeout(&dataSource_, &FLMonitoredDataSource::sample);
    timerIndex_.callOnTimeout(this, &FenlockSaverView::switchIndex);
    timerChart_.callOnTimeout(this, &FenlockSaverView::updateDisplay);
}

void FenlockSaverView::buildRows(bool isPreview)
{
    const int rowHeight = isPreview ? previewChartHeight : chartHeight;
    // A height of 1080 gives (1080 - 30 - 30) / 140 = 7 places; a screen too low for one chart
    // gives 0.
    const int places = isPreview ? 1 : qMax(0, (height() - 2 * bandHeight - spareHeight) / (chartHeight + rowGap));
    if (!isPreview)
        session_.startOffset += places;

    // With 10 services and 7 places, the first view shows 7 rows and the second 3. A view whose
    // offset is past the end shows none.
    const int count = std::clamp(int(session_.indexArray().size()) - indexOffset_, 0, places);
    const int columnWidth = (width() - 3 * columnGap) / 2;
    // Centres the rows, leaving out the gap after the last one: 7 rows take 960 of 1080, so the
    // first starts at 60.
    QRect frame(columnGap, (height() - count * (rowHeight + rowGap) + rowGap) / 2, columnWidth, rowHeight);
    for (int row = 0; row < count; ++row, frame.translate(0, rowHeight + rowGap)) {
        rows_.push_back({addChart(TrafficDirection::In, frame, isPreview),
                         addChart(TrafficDirection::Out, frame.translated(columnWidth + columnGap, 0), isPreview)});
    }
    showServices();
}

FLTrafficChartTitledView* FenlockSaverView::addChart(TrafficDirection direction, const QRect& frame, bool isPreview)
{
    auto* chart = new FLTrafficChartTitledView(dataSource_, direction);
    chart->setParent(this);
    chart->setGeometry(frame);
    chart->setDrawsBackground(false);
    chart->setLabelColor(Qt::white);
    // The saver's own: the bars' colours at a quarter of their strength, on its black.
    chart->setColor(direction == TrafficDirection::In ? QColor::fromRgbF(1, 0.6941f, 0.149f, titleAlpha)
                                                      : QColor::fromRgbF(0.6941f, 0.9254f, 0.0745f, titleAlpha));

    // QRect::bottom() would be one pixel less, for historical reasons in Qt.
    const int below = frame.y() + frame.height();
    if (!isPreview)
        addLabel(formatText(text("%d seconds ago"), chart->samplesPotentialNumber()),
                 {frame.x() + ageLabelInset, below});
    addLabel("0", {frame.x() + frame.width() - zeroLabelInset, below});
    return chart;
}

void FenlockSaverView::addLabel(const QString& words, QPoint topLeft)
{
    auto* label = new QLabel(words, this);
    QFont small = font();
    small.setPixelSize(10);
    label->setFont(small);
    label->move(topLeft);
    // No layout manages these labels, so each must take the size of its text itself.
    label->adjustSize();
}

// Also called after a reordering, to give the existing charts their new services. The index array
// must still reach indexOffset_ plus the number of rows; buildRows limits the rows to that, and
// the sheet only moves entries.
void FenlockSaverView::showServices()
{
    for (int position = indexOffset_; const ChartRow& row : rows_) {
        const int slot = session_.indexArray()[position++];
        for (FLTrafficChartTitledView* chart : row) {
            chart->setServiceIndex(slot);
            chart->setTitle(serviceTitle(slot, session_.monitoredServicesBase()));
        }
    }
}

void FenlockSaverView::startAnimation()
{
    updateIndex_ = 0;
    topProgress_.startAnimation();
    bottomProgress_.startAnimation();
    timer_.start(1s);
    timerIndex_.start(5s);
    timerChart_.start(500ms);
}

void FenlockSaverView::stopAnimation()
{
    timer_.stop();
    timerIndex_.stop();
    topProgress_.stopAnimation();
    bottomProgress_.stopAnimation();
    // Views built for the next run start from the first service again.
    session_.startOffset = 0;
}

void FenlockSaverView::switchIndex()
{
    if (updateIndex_ == rows_.size())
        return timerIndex_.stop();
    // Works from the bottom row up: with three rows the ticks light rows 2, 1 and 0, and the
    // fourth stops the timer. Without rows the first tick stops it.
    for (FLTrafficChartTitledView* chart : rows_[rows_.size() - ++updateIndex_])
        chart->setAnimateBackground(true);
}

void FenlockSaverView::updateDisplay()
{
    if (isConfiguring_)
        return;
    for (FLTrafficChartTitledView* chart : std::views::join(rows_))
        chart->setNeedsDisplay();
}

void FenlockSaverView::configureSheet()
{
    ConfigureSheet sheet(session_.indexArray(), session_.monitoredServicesBase());
    // Set before the sheet runs, because timers keep firing while it blocks and updateDisplay must
    // skip its repaints.
    isConfiguring_ = true;
    if (sheet.runModal(this)) {
        session_.setIndexArray(sheet.order());
        showServices();
    }
    isConfiguring_ = false;
    // Restarts a running animation, so that the rows are counted from the bottom again; one that
    // was not running stays stopped.
    if (timer_.isActive()) {
        stopAnimation();
        startAnimation();
    }
}

void FenlockSaverView::paintEvent(QPaintEvent*)
{
    // Checked at each repaint, whereas the constructor decides just once whether there are rows.
    if (session_.daemonStatus() == 0)
        QPainter(this).drawText(rect(), Qt::AlignCenter, notRunningMessage());
}

} // namespace fenlock
