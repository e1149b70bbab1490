/*
 * Fits a list to the paper and draws it page by page. Printing first measures what titles and
 * cells need, then settles the column widths and one scale for the whole list, and only then lays
 * out the pages, since the lines on a page depend on the scale. Measuring and drawing both go
 * through the virtual `cell` and `cellFont`, so that an override of either changes the reserved
 * width along with the drawn text. The table model variant answers `cell` from a copy taken in its
 * constructor, so printing does not go back to the model.
 */
#include "kit/printing/TATablePrintView.h"

#include "kit/look/Colors.h"
#include "kit/look/Fonts.h"
#include "kit/look/Pictures.h"
#include "kit/look/Theme.h"
#include "kit/printing/PrintOperation.h"
#include "kit/tables/TableModel.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <numeric>

namespace fenlock {
namespace {

constexpr qreal pointsPerInch = 72;
constexpr qreal pictureSide = 16;
constexpr qreal pictureInset = 2;
// The picture ends at 2 + 16 = 18, which leaves 3 points before the text.
constexpr qreal textAfterPicture = 21;
/// What stays free between the texts of two neighbouring columns, and between their titles: about three spaces of
/// the list's text, so that a date and an address, or two titles, never read as one.
constexpr qreal columnGap = 8;
/// Of the list's own size: 7.5 points for its 10-point text.
constexpr qreal leastScale = 0.75;

// Pages count from 0 here and from 1 in the printer's ranges. The result is empty when the chosen
// range lies wholly past the last page.
std::vector<int> wantedPages(const QPrinter& printer, int numberOfPages)
{
    std::vector<int> pages;
    for (int page = 0; page < numberOfPages; ++page)
        if (printer.printRange() != QPrinter::PageRange || printer.pageRanges().contains(page + 1))
            pages.push_back(page);
    return pages;
}

// Works on its own copy of `info`, so that a constructor can fill in the count while it
// initializes its base class.
TableInfo withRecordNumber(TableInfo info, int records)
{
    info.recordNumber = records;
    return info;
}

} // namespace

TATablePrintView::TATablePrintView(std::vector<TableColumn> columns, const TableInfo& info, WidthPolicy policy)
    : columnsArray_(std::move(columns)), info_(info), policy_(std::move(policy))
{
}

void TATablePrintView::runOperation(QWidget* parent, const QString& documentName) const
{
    // The lambda may hold `this` because it is called before `runPrintOperation` returns; this
    // object must live until the dialog is closed and the printing done.
    runPrintOperation(parent, documentName, [this](QPrinter& printer) { return print(printer); });
}

bool TATablePrintView::print(QPrinter& printer) const
{
    const QPageLayout paper = printer.pageLayout();
    const QSizeF size = paper.fullRect(QPageLayout::Point).size();
    const QMarginsF margins = paper.margins(QPageLayout::Point);
    const qreal printable = size.width() - margins.left() - margins.right();
    const std::vector<qreal> needs = neededWidths(printable, printer);
    // A list whose titles and contents do not fit whole prints smaller, down to a size that still reads well.
    const qreal needed = std::reduce(needs.begin(), needs.end());
    // With 500 points to print on, a need of 600 gives a scale of 0.83, and a need of 800 stops at
    // 0.75, where the columns must share 667. Without measured needs the sum is 0 and the scale
    // stays 1.
    qreal scale = needed > printable ? std::max(leastScale, printable / needed) : 1;
    const std::vector<qreal> widths = printedWidths(columnsArray_, printable / scale, policy_, needs);
    // A list that is still too wide, or keeps its columns, prints smaller as a whole rather than lose its last
    // columns: in one scale across and down, so that its text keeps its shape.
    if (const qreal total = std::reduce(widths.begin(), widths.end()); total > printable / scale)
        scale = printable / total;
    // The layout works in the list's own unit, so paper and margins grow as the scale shrinks: at
    // 0.8, a page 600 points wide counts as 750, and more lines fit on it.
    const PageLayout layout(size / scale, margins / scale, info_);

    const std::vector<int> pages = wantedPages(printer, layout.numberOfPages());
    // The layout adds the margins itself, so the painter's origin must be the corner of the paper;
    // otherwise they would count twice.
    printer.setFullPage(true);
    QPainter painter;
    if (pages.empty() || !painter.begin(&printer))
        return false;

    // From here on a unit is a scaled point: at 1200 dots per inch and a scale of 0.75, one unit
    // is 12.5 dots.
    painter.scale(scale * printer.resolution() / pointsPerInch, scale * printer.resolution() / pointsPerInch);
    for (const int page : pages) {
        // The painter begins on a first page already, so a new one is asked for only before the
        // others.
        if (page != pages.front() && !printer.newPage())
            return false;
        drawPage(painter, layout, widths, page);
    }
    // The painter must end before the state is read, so that an error in finishing the job counts
    // too.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

std::vector<qreal> TATablePrintView::neededWidths(qreal available, const QPaintDevice& device) const
{
    const qreal onScreen = std::transform_reduce(columnsArray_.begin(), columnsArray_.end(), 0.0, std::plus{},
                                                 [](const TableColumn& column) { return qreal(column.width); });
    // An empty result means that nothing needs to give way; the callers then leave the scale at 1
    // and protect no column's need.
    if (onScreen <= available)
        return {};

    // A column needs its title and its widest cell whole, and the gap before the next column.
    std::vector<qreal> needs;
    const QFontMetricsF titles(printFont(), &device);
    for (const TableColumn& column : columnsArray_) {
        qreal need = titles.horizontalAdvance(column.title) + titleOffset(column) + columnGap;
        // This mirrors the drawing: with an intercell width of 3, a text of 100 needs 1.5 + 100 +
        // 6.5 = 108, and `drawPage` and `drawCell` take the same 8 off again. Rounding up keeps a
        // fraction from shortening the text.
        for (int record = 0; record < info_.recordNumber; ++record)
            need =
                std::max(need, info_.intercellWidth / 2 + neededWidth(record, column, device) + textClearance(column));
        needs.push_back(std::ceil(need));
    }
    return needs;
}

void TATablePrintView::drawPage(QPainter& painter, const PageLayout& layout, const std::vector<qreal>& widths,
                                int page) const
{
    const QRectF band = layout.rectForHeader();

    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(printFont());
    drawHeader(painter, band, widths);

    const int first = page * layout.numberOfLinesPerPage();
    // Records keep their number in the whole list: with 40 lines to a page, page 2 draws 80 to
    // 119, or fewer at the end. An empty list still gets its titles.
    for (int record = first; record < std::min(first + layout.numberOfLinesPerPage(), info_.recordNumber); ++record) {
        const QRectF line = layout.rectForRecordAtIndex(record);
        qreal start = line.x() + info_.intercellWidth / 2;
        for (size_t index = 0; index < widths.size(); start += widths[index++]) {
            // The cell starts half the intercell width into its column and ends at the column's
            // edge. A shift moves it without changing its width.
            const QRectF rect(start - cellShift(index), line.y(), widths[index] - info_.intercellWidth / 2,
                              line.height());
            // A cell may change pen and font freely, as `drawCell` does for emphasis; without this
            // the next cell would inherit them.
            painter.save();
            drawCell(painter, record, columnsArray_[index], rect);
            painter.restore();
        }
    }
    painter.restore();
    painter.fillRect(QRectF(band.x(), band.bottom() - 1.5, band.width(), 1), Qt::black);
}

void TATablePrintView::drawHeader(QPainter& painter, const QRectF& band, const std::vector<qreal>& widths) const
{
    // A title begins half a point before the cells of its column.
    qreal cursor = band.x() + info_.intercellWidth / 2 - 0.5;
    for (size_t index = 0; index < widths.size(); cursor += widths[index++]) {
        const TableColumn& column = columnsArray_[index];
        const bool onRight = column.alignment.testFlag(Qt::AlignRight);
        // One line at the foot of the band, just above the rule that `drawPage` draws last.
        const QRectF box(cursor, band.bottom() - info_.lineHeight - 1, widths[index], info_.lineHeight);
        drawText(painter, box.adjusted(titleOffset(column), 0, -columnGap, 0), column.title,
                 onRight ? Qt::AlignRight : Qt::AlignLeft);
    }
}

void TATablePrintView::drawCell(QPainter& painter, int record, const TableColumn& column, const QRectF& rect) const
{
    const Cell shown = cell(record, column);
    painter.setFont(cellFont(column, shown));
    if (shown.emphasis == Cell::Dimmed)
        painter.setPen(Qt::darkGray);
    else if (shown.emphasis == Cell::Bad)
        painter.setPen(Colors(lightPalette()).bad);

    switch (column.kind) {
    case TableColumn::Text:
        return drawText(painter, rect.adjusted(0, 0, -textClearance(column), 0), shown.text, column.alignment);
    case TableColumn::CheckBox:
        // A cell without a value stays blank, whereas an unchecked one gets an empty box.
        if (shown.checked)
            drawCheckBox(painter, rect, *shown.checked);
        return;
    case TableColumn::Picture:
        return drawPicture(painter, rect, shown.picture);
    case TableColumn::PictureAndText:
        drawPicture(painter, {rect.x() + pictureInset, rect.y(), pictureSide, rect.height()}, shown.picture);
        return drawText(painter, rect.adjusted(textAfterPicture, 0, -textClearance(column), 0), shown.text);
    }
}

QFont TATablePrintView::cellFont(const TableColumn&, const Cell& shown) const
{
    return dataFont(shown.emphasis == Cell::Strong ? emphasized(printFont()) : printFont());
}

// Must agree with `drawCell`: a subclass that draws a cell wider than this has to override both,
// or its columns may be made too narrow.
qreal TATablePrintView::neededWidth(int record, const TableColumn& column, const QPaintDevice& device) const
{
    const Cell shown = cell(record, column);
    const qreal text = QFontMetricsF(cellFont(column, shown), &device).horizontalAdvance(shown.text);
    switch (column.kind) {
    case TableColumn::Text:
        return text;
    case TableColumn::CheckBox:
    case TableColumn::Picture:
        return pictureSide;
    case TableColumn::PictureAndText:
        return textAfterPicture + text;
    }
    return text;
}

qreal TATablePrintView::cellShift(size_t) const
{
    return 0;
}

qreal TATablePrintView::titleOffset(const TableColumn& column) const
{
    return column.kind == TableColumn::PictureAndText ? textAfterPicture : 0;
}

QFont TATablePrintView::printFont(int points)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(points); // The painter's unit is the point.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// For text, an intercell width of 3 gives 8 - 1.5 = 6.5, and one of 16 or more gives 0, as the
// next cell's inset is then gap enough.
qreal TATablePrintView::textClearance(const TableColumn& column) const
{
    switch (column.kind) {
    case TableColumn::CheckBox:
    case TableColumn::Picture:
        return info_.intercellWidth / 2;
    case TableColumn::Text:
    case TableColumn::PictureAndText:
        break;
    }
    // A cell begins half the intercell width after its column; the rest of the gap ends the column before it.
    return std::max(0.0, columnGap - info_.intercellWidth / 2);
}

void TATablePrintView::drawText(QPainter& painter, const QRectF& rect, const QString& content, Qt::Alignment alignment)
{
    const QString line =
        QFontMetricsF(painter.font(), painter.device()).elidedText(content, Qt::ElideRight, rect.width());
    // The line has already been shortened to the width, so clipping is off and a low line does not
    // cut its letters.
    painter.drawText(rect, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip, line);
}

void TATablePrintView::drawPicture(QPainter& painter, const QRectF& rect, const QString& name, qreal side)
{
    static const QPalette paper = lightPalette();
    QRectF square(0, 0, side, side);
    square.moveCenter(rect.center());
    // Qualified, because the plain name would find this class's own function.
    fenlock::drawPicture(painter, name, square, paper);
}

void TATablePrintView::drawCheckBox(QPainter& painter, const QRectF& rect, bool checked)
{
    constexpr qreal side = 10;
    // The box is 10 wide but is placed in a centred space of 16, as the tick runs 2 points past
    // its right side and top. In a cell 28 wide it covers 6 to 16, and the tick reaches 18.
    const QPointF corner(rect.x() + (rect.width() - pictureSide) / 2, rect.bottom() - 3); // The lower left one.
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRectF(corner.x(), corner.y() - side, side, side));
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (checked)
        painter.drawPolyline(QPolygonF({{12, -12}, {5, -3}, {2.3, -6}}).translated(corner));
    painter.restore();
}

TableModelPrintView::TableModelPrintView(const TableModel& model, const std::vector<TableColumn>& columns,
                                         TableInfo info, WidthPolicy policy)
    : TATablePrintView(columns, withRecordNumber(info, model.numberOfRows()), std::move(policy))
{
    for (const TableColumn& column : columns) {
        // Made even for a model without rows, so `cell` finds an entry for each column given here.
        // The identifier is the key, so columns must not share one.
        std::vector<Cell>& cells = cellsByColumn_[column.identifier];
        for (int row = 0; row < model.numberOfRows(); ++row)
            cells.push_back(model.cell(row, column));
    }
}

Cell TableModelPrintView::cell(int record, const TableColumn& column) const
{
    // Only for a column passed to the constructor: the lookup is not checked for a miss.
    return cellsByColumn_.constFind(column.identifier)->at(size_t(record));
}

} // namespace fenlock
