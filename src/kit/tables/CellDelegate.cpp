/*
 * Draws the cells of a ListModel, measures them, shows cut text as a tool tip, and handles their
 * editing and toggling. Painting, size hints, tool tips and clicks each build a CellLayout from
 * the option and the index, so what is drawn and what answers the mouse share one geometry. A
 * toggle takes two events: a left press on the mark is remembered in the delegate, and a release
 * on the mark of the same cell writes the new state to the model.
 */
#include "kit/tables/CellDelegate.h"

#include "kit/forms/ElidedLabel.h"
#include "kit/forms/FormattedField.h"
#include "kit/look/Colors.h"
#include "kit/look/Fonts.h"
#include "kit/look/Pictures.h"
#include "kit/look/Shapes.h"
#include "kit/tables/ListModel.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace fenlock {
namespace {

constexpr int padding = 6;

/// A cell, and where its parts go.
struct CellLayout {
    // The index must be valid and come straight from a ListModel: the cast is unchecked, so a
    // proxy model in between would break it.
    CellLayout(const QStyleOptionViewItem& option, const QModelIndex& index)
        : model(static_cast<const ListModel&>(*index.model())),
          column(model.columns()[size_t(index.column())]),
          cell(model.cellAt(index)),
          font(cell.emphasis == Cell::Strong ? emphasized(option.font) : option.font),
          markRect(centeredSquare(option.rect, metrics::smallPicture).toRect())
    {
        if (column.kind == TableColumn::Text || column.kind == TableColumn::PictureAndText)
            textRect = option.rect.adjusted(padding, 0, -padding, 0);
        // Without a picture the text keeps the left edge, rather than leaving a gap. QRect's
        // right() is the last pixel inside, hence the 1 before the padding.
        if (column.kind == TableColumn::PictureAndText && (!cell.picture.isEmpty() || !cell.icon.isNull())) {
            markRect.moveLeft(textRect.left());
            textRect.setLeft(markRect.right() + 1 + padding);
        }
    }

    QString shownText() const
    {
        // The rectangle is invalid in columns of check boxes or pictures alone, where it was never
        // set, and in columns too narrow for the padding on both sides.
        if (!textRect.isValid())
            return {};
        return column.clipsText ? cell.text
                                : QFontMetrics(font).elidedText(cell.text, Qt::ElideRight, textRect.width());
    }

    /// Whether the cell shows all of its text.
    bool isTextWhole() const
    {
        // Eliding changes a text that does not fit, so a difference means that some of it is
        // hidden. Clipped text comes back unchanged even when it is cut, and has to be measured
        // instead.
        if (!column.clipsText)
            return shownText() == cell.text;
        return !textRect.isValid() || QFontMetrics(font).horizontalAdvance(cell.text) <= textRect.width();
    }

    // Members are initialized in this order, which matters: the column and the cell are read
    // through the model, and the font depends on the cell's emphasis.
    const ListModel& model;
    const TableColumn& column;
    Cell cell;
    QFont font;
    QRect markRect;
    QRect textRect;
};

// The cell's checked state must have a value, as it is read without a test here; paint() makes
// sure of it.
void drawCheckBox(QPainter& painter, const QStyleOptionViewItem& option, const CellLayout& layout, bool enabled)
{
    QStyleOption box;
    box.rect = layout.markRect;
    box.palette = option.palette;
    box.state = *layout.cell.checked ? QStyle::State_On : QStyle::State_Off;
    box.palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    option.widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, option.widget);
}

} // namespace

int cellWidthForText(const QFont& font, const QString& text)
{
    // A text 40 pixels wide asks for 53: itself, one spare pixel, and 6 on either side. sizeHint()
    // adds up a text column in the same way.
    return QFontMetrics(font).horizontalAdvance(text) + 1 + 2 * padding;
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CellLayout layout(option, index);
    const Cell& cell = layout.cell;
    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;

    if (layout.column.kind == TableColumn::CheckBox) {
        // A cell without a checked state stays empty, and one that the user may not change looks
        // disabled even in an enabled view.
        if (cell.checked)
            drawCheckBox(*painter, option, layout, enabled && index.flags().testFlag(Qt::ItemIsUserCheckable));
    } else if (layout.column.kind != TableColumn::Text) {
        (cell.icon.isNull() ? picture(cell.picture) : cell.icon).paint(painter, layout.markRect, Qt::AlignCenter, mode);
    }

    painter->setFont(layout.font);
    if (cell.emphasis == Cell::Bad)
        painter->setPen(Colors(option.palette).bad);
    else
        painter->setPen(
            option.palette.color(cell.emphasis == Cell::Dimmed ? QPalette::PlaceholderText : QPalette::Text));
    // A text that does not fit is cut where its room ends, before the cell's margin.
    painter->drawText(layout.textRect, int(layout.column.alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                      layout.shownText());
}

QSize CellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CellLayout layout(option, index);
    // The distance from the cell's left edge to the text, less the padding, is what the picture
    // and its gap take: 22 for a picture 16 wide, and 0 where there is none.
    const int content = layout.column.kind == TableColumn::CheckBox || layout.column.kind == TableColumn::Picture
                            ? metrics::smallPicture
                            : layout.textRect.left() - option.rect.left() - padding +
                                  QFontMetrics(layout.font).horizontalAdvance(layout.cell.text) + 1;
    return {content + 2 * padding, std::max(metrics::rowHeight, option.fontMetrics.height() + padding)};
}

bool CellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return false;
    const CellLayout layout(option, index);
    const QString hidden = layout.isTextWhole() ? QString() : layout.cell.text;
    // The tip is tied to the cell's rectangle, so it goes when the pointer leaves the cell.
    QToolTip::showText(event->globalPos(), plainToolTip(hidden), view->viewport(), option.rect);
    return true;
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TableColumn& column = CellLayout(option, index).column;
    auto* field = new QLineEdit(parent);
    field->setAccessibleName(column.title);
    field->setAlignment(column.alignment);
    setFormatter(field, column.formatter);
    return field;
}

void CellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool CellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    // Moves report no button, so they end here and leave a remembered press as it is.
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || mouse->button() != Qt::LeftButton)
        return false;
    const CellLayout layout(option, index);
    // The mark answers 4 pixels beyond each edge, which makes it easier to hit. A toggle must have
    // a checked state, since it is read below without a test.
    const bool onToggle =
        layout.model.isToggle(index) && (layout.markRect + QMargins(4, 4, 4, 4)).contains(mouse->pos());
    // Taken out before anything else is decided, so a release off the mark also forgets the press.
    // The persistent index follows its cell if rows are inserted or removed in between.
    const QPersistentModelIndex pressed = std::exchange(pressed_, {});
    if (!onToggle)
        return false;
    // A double click counts as a press too, so the second of two quick clicks toggles the cell
    // again.
    if (event->type() != QEvent::MouseButtonRelease)
        pressed_ = index;
    else if (pressed == index)
        model->setData(index, *layout.cell.checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    return true;
}

// An edit goes on while another window is in front, such as the alert that refuses its text.
bool CellDelegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The base class would commit the text and close the editor on losing focus; returning
        // false passes the event on to the editor without that.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

} // namespace fenlock
