/*
 * Prepares widgets and paints them over Fusion. polish() adjusts each widget's behaviour and font,
 * after which Qt calls the draw functions as it paints. Each of these wraps its arguments in a
 * Canvas and picks a painting function, a shape or Fusion by element. Fusion draws the parts of
 * its own controls through the proxy, so even a control left to it comes back here for panels,
 * arrows and frames. A case that merely returns keeps Fusion from drawing that element.
 */
#include "kit/look/Style.h"

#include "kit/look/Fonts.h"
#include "kit/look/Pictures.h"
#include "kit/look/StylePainting.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

namespace fenlock {
namespace {

// Works on a copy, so the caller's option keeps its palette. Both roles are set so that the label
// gets the colour whichever of the two it is drawn with.
template <class Option>
Option withTextColor(Option option, const QColor& color)
{
    option.palette.setColor(QPalette::ButtonText, color);
    option.palette.setColor(QPalette::WindowText, color);
    return option;
}

/// Draws the separators of a pop-up's list, which would otherwise be a single faint pixel pressed against the
/// items, and leaves the items to the delegate that Qt gave the list.
class PopUpItemDelegate : public QAbstractItemDelegate {
public:
    // The wrapped delegate becomes a child of this one, so it lives exactly as long as the wrapper
    // that calls it.
    PopUpItemDelegate(QAbstractItemDelegate* items, QObject* parent) : QAbstractItemDelegate(parent), items_(items)
    {
        items_->setParent(this);
    }

    static bool isSeparator(const QModelIndex& index)
    {
        // QComboBox::insertSeparator() marks its items with this role and text.
        return index.data(Qt::AccessibleDescriptionRole).toString() == "separator";
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width of 1 keeps a separator from widening the list; the height of 9 leaves 4 pixels
        // on either side of the line.
        return isSeparator(index) ? QSize(1, 9) : items_->sizeHint(option, index);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!isSeparator(index))
            return items_->paint(painter, option, index);
        const QRect& rect = option.rect;
        // One pixel high on the middle row, and 4 short of the item at both ends.
        painter->fillRect(rect.x() + 4, rect.center().y(), rect.width() - 8, 1, Colors(option.palette).separator);
    }

private:
    QAbstractItemDelegate* items_;
};

/// Fields, lists and text views hold data; labels, buttons, titles and pop-ups hold our own words.
bool holdsData(const QWidget* widget)
{
    // Headers and the lists of combo boxes are item views as well, so they have to be ruled out
    // before the test below would accept them.
    if (qobject_cast<const QHeaderView*>(widget) || widget->inherits("QComboBoxListView"))
        return false;
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

/// Only the strategy is set on the widget, so that it still takes its family and size from its parent.
void setStyleStrategy(QWidget* widget, QFont::StyleStrategy strategy)
{
    QFont font = widget->font();
    font.setStyleStrategy(strategy);
    widget->setFont(font);
}

} // namespace

// Naming the base style keeps the result independent of the platform's own default style.
Style::Style() : QProxyStyle("Fusion") {}

// Runs once the style is applied to a widget, and may run again for the same one, so each step
// here must bear repeating.
void Style::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // The default button stays where the form put it, wherever the focus goes.
    if (auto* button = qobject_cast<QPushButton*>(widget))
        button->setAutoDefault(false);
    // Wraps only the delegate that Qt installs. One set by the application is left alone, and so
    // is our own wrapper on a second pass, since it does not inherit that class.
    if (auto* popUp = qobject_cast<QComboBox*>(widget); popUp && popUp->itemDelegate()->inherits("QComboBoxDelegate"))
        popUp->setItemDelegate(new PopUpItemDelegate(popUp->itemDelegate(), popUp));
    // Makes Qt repaint these widgets when the pointer enters or leaves, without which a hover
    // state would not show in time.
    if (qobject_cast<QTabBar*>(widget) || qobject_cast<QHeaderView*>(widget))
        widget->setAttribute(Qt::WA_Hover);
    // Only the strategy of dataFont() is taken over. A header inside a data view needs one set
    // explicitly, or it would inherit the strategy just given to that view.
    if (holdsData(widget))
        setStyleStrategy(widget, dataFont(widget->font()).styleStrategy());
    else if (qobject_cast<QHeaderView*>(widget)) // which would take it from its list
        setStyleStrategy(widget, QFont::PreferDefault);
}

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* result) const
{
    switch (hint) {
    // Switched off for a plain look: combo boxes open a list instead of a menu laid over them,
    // dialog buttons carry no icons, disabled text has no etched shadow, shortcuts are not
    // underlined, and a single click selects an item without activating it.
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_ItemView_ActivateItemOnSingleClick:
    case SH_Menu_AllowActiveAndDisabled:
    case SH_ScrollView_FrameOnlyAroundContents:
    case SH_UnderlineShortcut:
        return false;
    // A menu taller than the screen scrolls instead of breaking into columns.
    case SH_Menu_Scrollable:
        return true;
    case SH_Table_GridLineColor:
        // The hint travels as an int that holds the colour's RGBA value; without an option there
        // is no palette to take it from.
        return option ? int(Colors(option->palette).separator.rgba()) : 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Several icons share one picture, such as the plain, home and link folders. A name listed
    // here without a matching picture gives a null icon rather than Fusion's, since the fallback
    // depends on the table alone.
    static const QHash<int, QString> ours{
        {SP_ArrowBack, "Chooser Back"},          {SP_ArrowForward, "Chooser Forward"},
        {SP_FileDialogToParent, "Chooser Up"},   {SP_FileDialogNewFolder, "Chooser New Folder"},
        {SP_FileDialogListView, "Chooser List"}, {SP_FileDialogDetailedView, "Chooser Details"},
        {SP_FileIcon, "Chooser File"},           {SP_FileLinkIcon, "Chooser File"},
        {SP_DirIcon, "Service Files"},           {SP_DirHomeIcon, "Service Files"},
        {SP_DirLinkIcon, "Service Files"},       {SP_ComputerIcon, "Network Mac"},
        {SP_DriveHDIcon, "Network Server"},      {SP_MessageBoxInformation, "Alert Informational"},
        {SP_MessageBoxWarning, "Alert Warning"}, {SP_MessageBoxCritical, "Alert Critical"},
    };
    return ours.contains(icon) ? picture(ours[icon]) : QProxyStyle::standardIcon(icon, option, widget);
}

// The option is dereferenced for the canvas before the element is looked at, so it must not be
// null. The same holds for the two functions below.
void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const
{
    const painting::Canvas canvas(*this, *painter, *option, widget);
    const auto chevron = [&](Qt::ArrowType direction) {
        drawChevron(*painter, QRectF(canvas.rect).center(), direction, canvas.colors.secondaryText);
    };

    switch (element) {
    case PE_PanelButtonCommand:
        return painting::button(canvas);
    case PE_PanelButtonTool:
        return painting::toolButton(canvas);
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
        return painting::checkBox(canvas);
    case PE_IndicatorRadioButton:
        return painting::radioButton(canvas);
    case PE_FrameFocusRect:
        // A push button with a frame gets no ring from this element; flat buttons and other
        // widgets do.
        if (const auto* button = qobject_cast<const QPushButton*>(widget); !button || button->isFlat())
            painting::focusRect(canvas);
        return;
    case PE_PanelLineEdit:
        // A line width of 0 means a field without a frame, which is just filled with the base
        // colour.
        if (canvas.as<QStyleOptionFrame>().lineWidth > 0)
            return painting::field(canvas);
        return painter->fillRect(canvas.rect, option->palette.base());
    case PE_Frame:
        return painting::frame(canvas);
    case PE_FrameTabWidget:
        // A tab widget's frame shrinks to its top line, and the base of a tab bar to its bottom
        // line.
        return painting::hairline(canvas, canvas.rect.top());
    case PE_FrameTabBarBase:
        return painting::hairline(canvas, canvas.rect.bottom());
    case PE_PanelMenu:
        return drawBox(*painter, canvas.rect, 0, canvas.colors.card, canvas.colors.border);
    case PE_PanelScrollAreaCorner:
        return painter->fillRect(canvas.rect, canvas.colors.field);
    case PE_IndicatorArrowUp:
        return chevron(Qt::UpArrow);
    case PE_IndicatorArrowDown:
        return chevron(Qt::DownArrow);
    case PE_IndicatorArrowLeft:
        return chevron(Qt::LeftArrow);
    case PE_IndicatorArrowRight:
        return chevron(Qt::RightArrow);
    case PE_IndicatorBranch:
        // Only rows with children get a mark, so the tree shows no connecting lines.
        if (canvas.is(State_Children))
            chevron(canvas.is(State_Open) ? Qt::DownArrow : Qt::RightArrow);
        return;
    case PE_IndicatorItemViewItemDrop:
        // A target on an item comes with the item's height and gets a ring. Between two items the
        // rectangle has no height, so a bar of 2 pixels is laid across the boundary: at y = 100 it
        // covers 99 and 100.
        if (canvas.rect.height() > 1)
            return drawFocusRing(*painter, canvas.rect, canvas.colors, 4);
        return painter->fillRect(canvas.rect.x(), canvas.rect.y() - 1, canvas.rect.width(), 2, canvas.colors.accent);
    // Nothing is drawn for these, and falling through to the default would bring Fusion's frames
    // back.
    case PE_FrameDefaultButton:
    case PE_FrameMenu:
    case PE_FrameStatusBarItem:
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const
{
    const painting::Canvas canvas(*this, *painter, *option, widget);
    const Colors& colors = canvas.colors;
    // Hands the same element to Fusion with an adjusted option. The call names QProxyStyle
    // explicitly, since a virtual call would land in this function again.
    const auto drawLabel = [&](const QStyleOption& label) {
        QProxyStyle::drawControl(element, &label, painter, widget);
    };

    switch (element) {
    case CE_PushButtonLabel:
        // Only the text colour changes on an accented button; layout and icon stay with Fusion.
        if (painting::isAccented(canvas))
            return drawLabel(withTextColor(canvas.as<QStyleOptionButton>(), colors.onAccent));
        return drawLabel(*option);
    case CE_TabBarTabShape:
        return painting::tab(canvas);
    case CE_TabBarTabLabel:
        // The selected tab is told apart by the full text colour, the others by the secondary one.
        return drawLabel(withTextColor(canvas.as<QStyleOptionTab>(),
                                       canvas.is(State_Selected) ? colors.text : colors.secondaryText));
    case CE_HeaderSection:
    case CE_HeaderEmptyArea:
        return painting::headerSection(canvas);
    case CE_Header:
        return painting::header(canvas);
    case CE_MenuBarItem:
        return painting::menuBarItem(canvas);
    case CE_MenuBarEmptyArea:
        return painter->fillRect(canvas.rect, colors.window);
    case CE_MenuItem:
        return painting::menuItem(canvas);
    case CE_ProgressBar:
        return painting::progressBar(canvas);
    case CE_ShapedFrame:
        // Line-shaped frames become a single pixel along the middle of their rectangle; other
        // shapes go on to Fusion.
        if (const auto shape = canvas.as<QStyleOptionFrame>().frameShape; shape == QFrame::HLine)
            return painting::hairline(canvas, canvas.rect.center().y());
        else if (shape == QFrame::VLine)
            return painter->fillRect(canvas.rect.center().x(), canvas.rect.y(), 1, canvas.rect.height(),
                                     colors.separator);
        return QProxyStyle::drawControl(element, option, painter, widget);
    // Left blank, so whatever lies behind shows through.
    case CE_MenuEmptyArea:
    case CE_Splitter:
    case CE_ToolBar:
        return;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

// Controls not listed, such as tool buttons, go to Fusion, which asks drawPrimitive() for their
// panels.
void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const
{
    const painting::Canvas canvas(*this, *painter, *option, widget);
    switch (control) {
    case CC_ComboBox:
        return painting::comboBox(canvas);
    case CC_SpinBox:
        return painting::spinBox(canvas);
    case CC_Slider:
        return painting::slider(canvas);
    case CC_ScrollBar:
        return painting::scrollBar(canvas);
    case CC_GroupBox:
        return painting::groupBox(canvas);
    default:
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

} // namespace fenlock
