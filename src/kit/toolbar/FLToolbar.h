#pragma once

#include "kit/menus/Command.h"
#include "kit/prompts/Dialog.h"
#include "kit/tables/FLTableView.h"
#include "kit/tables/TableModel.h"

#include <QToolBar>
#include <QWidgetAction>

namespace fenlock {

class UserDefaults;

/// One thing that a tool bar can show: a command with a picture, or one of the three kinds of room.
struct ToolbarItem {
    QString identifier;
    /// The title under the picture, and the one in the customization sheet where that differs.
    QString label;
    QString paletteLabel;
    QString toolTip;
    /// Of our pictures.
    QString picture;
    std::function<void()> action;
    std::function<bool()> validator;
    /// In place of a command: a control of the owner's, such as a search field, which the tool bar takes over.
    QWidget* view = nullptr;
};

/// The identifiers of the items that every tool bar allows: three kinds of room, and the one that customizes it.
inline constexpr char flexibleSpaceItem[] = "FlexibleSpace";
inline constexpr char spaceItem[] = "Space";
inline constexpr char separatorItem[] = "Separator";
inline constexpr char customizeItem[] = "Customize";

/// A tool bar that the user can hide and customize. It remembers both in the user defaults, under its identifier.
class FLToolbar : public QToolBar {
    Q_OBJECT

public:
    FLToolbar(const QString& identifier, UserDefaults& defaults, std::vector<ToolbarItem> allowed,
              QStringList defaultItems, bool visibleAtFirst, QWidget* parent = nullptr);

    /// What it shows, in order.
    QStringList itemIdentifiers() const { return shown_; }
    bool showsItem(const QString& identifier) const { return shown_.contains(identifier); }
    void setItemIdentifiers(const QStringList& identifiers);

    void showHideToolbar();
    /// Opens the sheet in which items are chosen and ordered.
    void customizeToolbar();

    /// Brings the items' enabling up to date; its owner calls it as things change.
    void validateItems();

    /// "Hide Toolbar" or "Show Toolbar", for a menu, which the tool bar keeps up to date.
    Command* newShowHideCommand(QObject* parent);
    Command* newCustomizeCommand(QObject* parent);

    const std::vector<ToolbarItem>& allowedItems() const { return allowed_; }
    const QStringList& defaultItems() const { return defaultItems_; }

private:
    void rebuild();
    void store();
    const ToolbarItem* itemNamed(const QString& identifier) const;

    QString identifier_;
    UserDefaults& defaults_;
    std::vector<ToolbarItem> allowed_;
    QStringList defaultItems_;
    QStringList shown_;
    std::vector<Command*> commands_;
    std::map<QString, QWidgetAction*> views_; ///< One for each item with a view, kept while it is not shown.
};

/// The sheet in which the items of a tool bar are chosen and put in order.
struct ToolbarCustomizationForm : EditorDialog {
    FL_WIDGET(FLTableView, IBitems_);
    FL_WIDGET(QPushButton, IBdefaults_, text("Use Default Set"));

    ToolbarCustomizationForm();
};

/// The items of a tool bar, shown or not, in the order that they would take.
class ToolbarItemModel : public TableModel {
public:
    struct Entry {
        QString identifier;
        QString title;
        QString picture;
        bool shown = false;
    };

    explicit ToolbarItemModel(const FLToolbar& toolbar);

    /// The shown items at first, in order, then the others.
    void fill(const QStringList& shown);
    QStringList shownItems() const;

    int numberOfRows() const override { return int(entries_.size()); }
    Cell cell(int row, const TableColumn& column) const override;
    QString identity(int row) const override { return entries_[size_t(row)].identifier; }

private:
    void setChecked(int row, const TableColumn&, bool checked) override { entries_[size_t(row)].shown = checked; }
    QString reorderType() const override { return "ToolbarItem"; }
    void reorder(int from, int to) override;

    const FLToolbar& toolbar_;
    std::vector<Entry> entries_;
};

} // namespace fenlock
