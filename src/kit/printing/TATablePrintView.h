#pragma once

#include "kit/printing/PageLayout.h"

#include <QFont>
#include <QHash>

class QPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace fenlock {

class TableModel;

/// Prints a list: one record to a line, and the column titles at the top of every page. A subclass holds a copy of
/// the records and says what each cell shows; it overrides `drawCell` for what no Cell can express.
class TATablePrintView {
public:
    virtual ~TATablePrintView() = default;

    /// Asks with the print dialog, and prints.
    void runOperation(QWidget* parent, const QString& documentName) const;

    /// Prints the pages that the printer is set to. False when it could not.
    bool print(QPrinter& printer) const;

protected:
    /// `columns` are those on the screen: `table->header()->tableColumns()`.
    TATablePrintView(std::vector<TableColumn> columns, const TableInfo& info, WidthPolicy policy);

    virtual Cell cell(int record, const TableColumn& column) const = 0;

    /// Draws `cell(record, column)` as the column's kind says. The painter is black, and its unit is the point.
    virtual void drawCell(QPainter& painter, int record, const TableColumn& column, const QRectF& rect) const;

    /// The font of a cell's text. By default the list's own, and its semibold form for a strong cell.
    virtual QFont cellFont(const TableColumn& column, const Cell& shown) const;

    /// The width that the cell takes whole on `device`, from the start of its text.
    virtual qreal neededWidth(int record, const TableColumn& column, const QPaintDevice& device) const;

    /// How much further left the cell of the column at `position` begins than its title. None by default.
    virtual qreal cellShift(size_t position) const;

    /// How far a title is moved to the right. By default, to where the text after a picture begins.
    virtual qreal titleOffset(const TableColumn& column) const;

    static QFont printFont(int points = 10);

    /// How far a cell's text keeps from the end of its column, so that it stands clear of the next one.
    qreal textClearance(const TableColumn& column) const;

    /// One line in the painter's font and colour, shortened to fit.
    static void drawText(QPainter& painter, const QRectF& rect, const QString& content,
                         Qt::Alignment alignment = Qt::AlignLeft);

    /// In the middle of `rect`, in the colours for paper.
    static void drawPicture(QPainter& painter, const QRectF& rect, const QString& name, qreal side = 16);
    static void drawCheckBox(QPainter& painter, const QRectF& rect, bool checked);

private:
    /// None when the columns fit as they are on the screen.
    std::vector<qreal> neededWidths(qreal available, const QPaintDevice& device) const;
    void drawPage(QPainter& painter, const PageLayout& layout, const std::vector<qreal>& widths, int page) const;
    void drawHeader(QPainter& painter, const QRectF& band, const std::vector<qreal>& widths) const;

    std::vector<TableColumn> columnsArray_;
    TableInfo info_;
    WidthPolicy policy_;
};

/// Prints what a table shows, from a copy of its cells. The record number of `info` is taken from the model.
class TableModelPrintView : public TATablePrintView {
public:
    TableModelPrintView(const TableModel& model, const std::vector<TableColumn>& columns, TableInfo info,
                        WidthPolicy policy);

protected:
    Cell cell(int record, const TableColumn& column) const override;

private:
    QHash<QString, std::vector<Cell>> cellsByColumn_;
};

} // namespace fenlock
