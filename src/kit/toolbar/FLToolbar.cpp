/*
 * Builds a tool bar from the items that its owner allows, and remembers the user's choice of them
 * in the user defaults. `shown_` holds that choice; it is filtered against `allowed_` before
 * `rebuild` turns it into actions, because `rebuild` looks up its identifiers without checking for
 * null. The customization sheet works on a separate list in `ToolbarItemModel`. Only when it is
 * accepted does that list come back through `setItemIdentifiers`, which rebuilds the bar and
 * stores the result.
 */
#include "kit/toolbar/FLToolbar.h"

#include "kit/look/Pictures.h"
#include "platform/UserDefaults.h"

namespace fenlock {
namespace {

std::vector<ToolbarItem> roomItems()
{
    return {
        {.identifier = flexibleSpaceItem, .label = {}, .paletteLabel = text("Flexible Space")},
        {.identifier = spaceItem, .label = {}, .paletteLabel = text("Space")},
        {.identifier = separatorItem, .label = {}, .paletteLabel = text("Separator")},
    };
}

} // namespace

FLToolbar::FLToolbar(const QString& identifier, UserDefaults& defaults, std::vector<ToolbarItem> allowed,
                     QStringList defaultItems, bool visibleAtFirst, QWidget* parent)
    : QToolBar(parent),
      identifier_(identifier),
      defaults_(defaults),
      allowed_(std::move(allowed)),
      defaultItems_(std::move(defaultItems))
{
    setObjectName(identifier);
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize({24, 24});
    // The common items must join `allowed_` before the stored list is filtered below, or a stored
    // space or separator would be dropped as unknown. After the constructor the vector no longer
    // changes, so pointers from `itemNamed` stay good.
    allowed_.push_back({.identifier = customizeItem,
                        .label = text("Customize"),
                        .toolTip = text("Customize the tool bar"),
                        .picture = "customize",
                        .action = [this] { customizeToolbar(); }});
    for (const ToolbarItem& room : roomItems())
        allowed_.push_back(room);

    for (const ToolbarItem& item : allowed_) {
        if (item.view) {
            // The action takes ownership of the view, and the tool bar owns the action. The view
            // thus survives while its item is not shown, and `rebuild` can add the same action
            // again.
            auto* holder = new QWidgetAction(this);
            holder->setDefaultWidget(item.view);
            holder->setObjectName(item.identifier);
            views_[item.identifier] = holder;
        }
    }

    const QVariantMap stored = defaults_.value(identifier_).toMap();
    // The test is for the key, not for an empty list: a user who removed all the items gets an
    // empty bar again, not the default set.
    QStringList items = stored.contains("items") ? stored.value("items").toStringList() : defaultItems_;
    // Items that this version no longer has are dropped.
    items.removeIf([this](const QString& item) { return !itemNamed(item); });
    shown_ = items;
    setVisible(stored.contains("visible") ? stored.value("visible").toBool() : visibleAtFirst);
    rebuild();
}

// Null for an identifier that is not allowed. The pointer leads into `allowed_`, and the first of
// two items with the same identifier wins.
const ToolbarItem* FLToolbar::itemNamed(const QString& identifier) const
{
    const auto found = std::ranges::find(allowed_, identifier, &ToolbarItem::identifier);
    return found == allowed_.end() ? nullptr : &*found;
}

void FLToolbar::setItemIdentifiers(const QStringList& identifiers)
{
    shown_ = identifiers;
    shown_.removeIf([this](const QString& item) { return !itemNamed(item); });
    rebuild();
    store();
}

void FLToolbar::rebuild()
{
    clear();
    // These pointers belong to the previous set of items; `validateItems` must see only the
    // commands added below.
    commands_.clear();
    for (const QString& identifier : shown_) {
        const ToolbarItem& item = *itemNamed(identifier);
        if (identifier == separatorItem) {
            addSeparator();
        } else if (identifier == spaceItem || identifier == flexibleSpaceItem) {
            auto* room = new QWidget(this);
            room->setObjectName(identifier);
            if (identifier == spaceItem)
                room->setFixedWidth(24);
            else
                room->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            addWidget(room);
        } else if (item.view) {
            // `at` finds an entry because the constructor made one for each allowed item with a
            // view.
            addAction(views_.at(identifier));
        } else {
            auto* command = new Command(item.label, this, item.action, item.validator);
            command->setObjectName(identifier);
            command->setToolTip(item.toolTip);
            command->setIcon(picture(item.picture));
            addAction(command);
            commands_.push_back(command);
        }
    }
    validateItems();
}

void FLToolbar::store()
{
    defaults_.setValue(identifier_, QVariantMap{{"items", shown_}, {"visible", isVisible()}});
}

void FLToolbar::validateItems()
{
    for (Command* command : commands_)
        command->validate();
    // A view has no command to validate it, so its validator is asked here. The loop covers views
    // that are not shown too, so they are up to date when they return. A view without a validator
    // is left as its owner set it.
    for (const ToolbarItem& item : allowed_) {
        if (item.view && item.validator)
            item.view->setEnabled(item.validator());
    }
}

void FLToolbar::showHideToolbar()
{
    setVisible(isHidden());
    store();
}

// The command belongs to `parent` but its lambdas hold a bare pointer to this tool bar, so it must
// not be used after the tool bar is gone.
Command* FLToolbar::newShowHideCommand(QObject* parent)
{
    auto* command = new Command(text("Hide Toolbar"), parent, [this] { showHideToolbar(); });
    command->setTitleSource([this] { return text(isHidden() ? "Show Toolbar" : "Hide Toolbar"); });
    return command;
}

Command* FLToolbar::newCustomizeCommand(QObject* parent)
{
    return new Command(text("Customize Toolbar..."), parent, [this] { customizeToolbar(); });
}

void FLToolbar::customizeToolbar()
{
    // The lambda given to the sheet shares the form and the model, so both last beyond this call,
    // for as long as that lambda does.
    auto form = std::make_shared<ToolbarCustomizationForm>();
    auto model = std::make_shared<ToolbarItemModel>(*this);
    model->fill(shown_);
    form->IBitems_->setTableModel(model.get());
    // This refills only the sheet's list. The tool bar keeps its items until the sheet is
    // accepted, so the default set can still be cancelled.
    connect(form->IBdefaults_, &QPushButton::clicked, form.get(), [this, model] { model->fill(defaultItems_); });
    form->beginSheet(this, [this, form, model](bool accepted) {
        if (accepted)
            setItemIdentifiers(model->shownItems());
    });
}

ToolbarCustomizationForm::ToolbarCustomizationForm() : EditorDialog(text("Customize Toolbar"))
{
    IBitems_->setMinimumSize(300, 240);
    Column{
        Note{text("Tick the items that the tool bar shows, and drag them into the order that they take.")},
        Grow{accessible(IBitems_, text("Toolbar items"))},
        buttonRow(IBdefaults_),
    }
        .attachTo(this);
}

// Neither column can be sorted, because the order of the rows is itself what the user edits. The
// tool bar is held by reference and must outlive the model.
ToolbarItemModel::ToolbarItemModel(const FLToolbar& toolbar)
    : TableModel({
          {.identifier = "shown", .title = {}, .width = 28, .kind = TableColumn::CheckBox, .sortable = false},
          {.identifier = "item",
           .title = text("Item"),
           .width = 240,
           .kind = TableColumn::PictureAndText,
           .grows = true,
           .sortable = false},
      }),
      toolbar_(toolbar)
{
}

// With A, B, C and D allowed and C, A shown, the rows become C, A, B, D, the first two ticked.
// Identifiers that are not allowed are skipped. The title falls back to the label when there is no
// palette label; the kinds of room have only the latter.
void ToolbarItemModel::fill(const QStringList& shown)
{
    entries_.clear();
    const auto entryOf = [](const ToolbarItem& item, bool isShown) {
        return Entry{item.identifier, item.paletteLabel.isEmpty() ? item.label : item.paletteLabel, item.picture,
                     isShown};
    };
    for (const QString& identifier : shown) {
        const auto item = std::ranges::find(toolbar_.allowedItems(), identifier, &ToolbarItem::identifier);
        if (item != toolbar_.allowedItems().end())
            entries_.push_back(entryOf(*item, true));
    }
    for (const ToolbarItem& item : toolbar_.allowedItems()) {
        if (!shown.contains(item.identifier))
            entries_.push_back(entryOf(item, false));
    }
    reloadData();
}

// Follows the rows as they stand now, so a dragged item keeps its new place and an unticked one is
// left out wherever it stands.
QStringList ToolbarItemModel::shownItems() const
{
    QStringList shown;
    for (const Entry& entry : entries_) {
        if (entry.shown)
            shown << entry.identifier;
    }
    return shown;
}

Cell ToolbarItemModel::cell(int row, const TableColumn& column) const
{
    // No range check is needed for calls through the base class, which compares the row with
    // `numberOfRows`, the size of this vector.
    const Entry& entry = entries_[size_t(row)];
    if (column.identifier == "shown")
        return {.text = entry.title, .checked = entry.shown};
    return {.text = entry.title, .picture = entry.picture};
}

// `to` is the position after the removal, as `moveBefore` works it out. Moving 0 to 2 in A, B, C,
// D leaves B, C, D, then gives B, C, A, D. The caller reloads the list.
void ToolbarItemModel::reorder(int from, int to)
{
    Entry moved = std::move(entries_[size_t(from)]);
    entries_.erase(entries_.begin() + from);
    entries_.insert(entries_.begin() + to, std::move(moved));
}

} // namespace fenlock
