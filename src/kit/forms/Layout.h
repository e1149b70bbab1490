#pragma once

// The vocabulary in which forms are written:
//
//     struct HostForm : QWidget {
//         FL_WIDGET(QLineEdit, IBaddress_);
//         FL_WIDGET(QPushButton, IBok_, text("OK"));
//
//         HostForm() { Column{Form{Field{text("Address:"), IBaddress_}}, Row{Stretch{}, IBok_}}.attachTo(this); }
//     };
//
// Every item is to be placed exactly once. The Tab key follows the order in which the items are written.

#include "kit/look/Metrics.h"
#include "platform/Text.h"

#include <QGroupBox>
#include <QLabel>

#include <vector>

/// Declares a member of a form, creates the widget from the further arguments and names it after the member.
#define FL_WIDGET(Type, name, ...) Type* const name = ::fenlock::adopt(this, #name, new Type(__VA_ARGS__))

class QBoxLayout;
class QGridLayout;

namespace fenlock {

template <class Widget>
Widget* adopt(QWidget* form, const char* name, Widget* widget)
{
    widget->setParent(form);
    widget->setObjectName(name);
    return widget;
}

/// Gives a name to a control that has no label on the screen.
template <class Widget>
Widget* accessible(Widget* widget, const QString& name)
{
    widget->setAccessibleName(name);
    return widget;
}

enum Margins { NoMargins = 0, CardMargins = metrics::cardMargin, WindowMargins = metrics::windowMargin };

/// Anything that can be placed: a widget, a text (which becomes the label of what follows it), or one of the classes
/// below. An empty item leaves a cell of a grid blank.
class LayoutItem {
public:
    LayoutItem() = default;
    LayoutItem(QWidget* widget);
    LayoutItem(const QString& label);

    void attachTo(QWidget* widget, Margins margins = WindowMargins) const;

    /// The item as a widget of its own, such as the page of a tab.
    QWidget* toWidget(Margins margins = NoMargins) const;

private:
    friend class Box;
    friend class Form;
    friend class Grid;
    friend struct Grow;
    friend struct Group;
    friend struct Heading;
    friend struct Space;
    friend struct Stretch;

    void addTo(QGridLayout& grid, int row, int column) const;

    QWidget* widget_ = nullptr;
    QLayout* layout_ = nullptr;
    QWidget* firstControl_ = nullptr; ///< What a label in front of the item names.
    int space_ = 0;
    int stretch_ = 0;
    bool isCaption_ = false;
    bool startsSection_ = false;
    bool hasSeveralLines_ = false;
};

class Box : public LayoutItem {
public:
    /// Replaces the usual distance between the items.
    const Box& spacing(int pixels) const;

protected:
    Box(Qt::Orientation orientation, const std::vector<LayoutItem>& items);
};

struct Column : Box {
    Column(std::initializer_list<LayoutItem> items) : Box(Qt::Vertical, items) {}
    explicit Column(const std::vector<LayoutItem>& items) : Box(Qt::Vertical, items) {}
};

struct Row : Box {
    Row(std::initializer_list<LayoutItem> items) : Box(Qt::Horizontal, items) {}
    explicit Row(const std::vector<LayoutItem>& items) : Box(Qt::Horizontal, items) {}
};

/// One line of a Form. The label is a text, a QLabel, a check box or, as `{}`, nothing.
struct Field {
    LayoutItem label;
    LayoutItem content;
};

/// Labels on the left, aligned; their controls on the right, as wide as there is room.
class Form : public LayoutItem {
public:
    Form(std::initializer_list<Field> fields) : Form(std::vector(fields)) {}
    explicit Form(const std::vector<Field>& fields);
};

/// `Grid{{a, b}, {c, d}}`. A column with a Grow or a Stretch in it takes the spare width.
class Grid : public LayoutItem {
public:
    Grid(std::initializer_list<std::vector<LayoutItem>> rows) : Grid(std::vector(rows)) {}
    explicit Grid(const std::vector<std::vector<LayoutItem>>& rows);
};

/// A card with a title above it; an empty title leaves just the card.
struct Group : LayoutItem {
    Group(const QString& title, const LayoutItem& content) : Group(new QGroupBox(title), content) {}
    Group(QGroupBox* box, const LayoutItem& content);
};

/// Puts `content` into a widget of the form, so that it can be hidden or disabled as a whole.
struct Panel : LayoutItem {
    Panel(QWidget* container, const LayoutItem& content);
};

/// Empty room that takes what is spare.
struct Stretch : LayoutItem {
    Stretch() { stretch_ = 1; }
};

/// Empty room, in addition to the usual spacing.
struct Space : LayoutItem {
    explicit Space(int pixels) { space_ = pixels; }
};

/// An item that takes what is spare, or its share of it.
struct Grow : LayoutItem {
    explicit Grow(const LayoutItem& item, int share = 1) : LayoutItem(item) { stretch_ = share; }
};

/// A widget of fixed width, such as a field for a port number.
struct Width : LayoutItem {
    Width(int pixels, QWidget* widget) : LayoutItem(widget) { widget->setFixedWidth(pixels); }
};

/// What depends on the check box or radio button above it.
struct Indent : Row {
    explicit Indent(const LayoutItem& item) : Row{Space{metrics::indent}, Grow{item}} {}
};

struct Heading : LayoutItem {
    explicit Heading(const QString& title) : Heading(new QLabel(title)) {}
    explicit Heading(QLabel* label);
};

/// Plain text that wraps.
struct Paragraph : LayoutItem {
    explicit Paragraph(const QString& words) : Paragraph(new QLabel(words)) {}
    explicit Paragraph(QLabel* label);
};

/// A paragraph in the secondary colour.
struct Note : Paragraph {
    explicit Note(const QString& words) : Note(new QLabel(words)) {}
    explicit Note(QLabel* label);
};

/// A hairline across a column or, given Qt::Vertical, down a row.
struct Separator : LayoutItem {
    explicit Separator(Qt::Orientation orientation = Qt::Horizontal);
};

} // namespace fenlock
