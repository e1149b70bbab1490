/*
 * Shows the application filter as a table and sends what the user changes in it. The table draws
 * from a copy of the list, the avatars, which are sorted by name and tied to their entries by
 * alias alone, so a row number is an index into the avatars and not into the list. An action
 * changes the cached list first and then calls push(), which hands the whole list on. When the
 * daemon reports a change, the list is fetched again and the pane is rebuilt from it. Sheets and
 * choosers answer later, so their callbacks test the state anew.
 */
#include "protection/antivandal/FLApplicationListController.h"

#include "kit/forms/Beep.h"
#include "kit/prompts/Alert.h"
#include "kit/prompts/FileChooser.h"
#include "platform/Alias.h"
#include "platform/Desktop.h"
#include "protection/antivandal/applications/ApplicationPaths.h"
#include "protection/filters/shared/ConfigurationSwitched.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace fenlock {
namespace {

QString antivandal(const char* key)
{
    return text(key, "Antivandal");
}

// The identifiers are the link to the rest of the model: cell() and flagOf() compare against these
// very strings, and a column they do not recognise stays blank and ignores clicks.
std::vector<TableColumn> applicationColumns()
{
    return {
        {.identifier = "Application",
         .title = antivandal("Application"),
         .width = 260,
         .kind = TableColumn::PictureAndText,
         .clipsText = true,
         .grows = true},
        {.identifier = "Status", .title = antivandal("Filtered"), .width = 72, .kind = TableColumn::CheckBox},
        {.identifier = "Connect", .title = antivandal("Connect"), .width = 72, .kind = TableColumn::Picture},
        {.identifier = "Accept", .title = antivandal("Accept"), .width = 72, .kind = TableColumn::Picture},
    };
}

// Gives the bit that a column stands for. The Application column has none, which is how
// setChecked() comes to ignore it.
std::optional<FLFilteredApplicationItem::Flag> flagOf(const TableColumn& column)
{
    using Flag = FLFilteredApplicationItem::Flag;
    if (column.identifier == "Status")
        return Flag::Filtered;
    if (column.identifier == "Connect")
        return Flag::Connect;
    if (column.identifier == "Accept")
        return Flag::Accept;
    return {};
}

} // namespace

ApplicationModel::ApplicationModel(const std::vector<FLFilteredApplicationAvatar>& avatars,
                                   const Cached<FLFilteredApplicationList>& list, Switch switched,
                                   std::function<bool(const QList<QUrl>&)> dropped)
    : TableModel(applicationColumns()),
      avatars_(avatars),
      list_(list),
      switched_(std::move(switched)),
      dropped_(std::move(dropped))
{
}

// Goes by alias because the avatars are sorted and the list is not. The result is null when the
// list has no entry for the row, so callers test it. The row itself is not checked and must be
// below numberOfRows().
const FLFilteredApplicationItem* ApplicationModel::itemAt(int row) const
{
    const QByteArray& alias = avatars_[size_t(row)].alias;
    return list_->items.at(list_->items.indexOf([&](const auto& item) { return item.alias == alias; }));
}

Cell ApplicationModel::cell(int row, const TableColumn& column) const
{
    const FLFilteredApplicationAvatar& avatar = avatars_[size_t(row)];
    // The name needs nothing but the avatar, so it is drawn before the entry is looked up and
    // shows even when that entry is gone.
    if (column.identifier == "Application")
        return {.text = avatar.name, .emphasis = avatar.isDown ? Cell::Bad : Cell::Normal, .icon = avatar.icon};
    const FLFilteredApplicationItem* item = itemAt(row);
    const std::optional<FLFilteredApplicationItem::Flag> flag = flagOf(column);
    if (!item || !flag)
        return {};
    const bool set = item->flags.has(*flag);
    // Filtered has a wording of its own and no picture. For the other two columns a set bit is the
    // restrictive state: with Connect set, the cell reads "Stopped", shows "Stop" and counts as
    // checked.
    if (*flag == FLFilteredApplicationItem::Flag::Filtered)
        return {.text = antivandal(set ? "Filtered" : "Not filtered"), .checked = set};
    // A set bit stops the connections.
    return {.text = antivandal(set ? "Stopped" : "Allowed"), .picture = set ? "Stop" : "Go", .checked = set};
}

// Changes nothing itself. The controller's switchFlag() receives the avatar and the bit, tests the
// lock, writes to the list and sends it.
void ApplicationModel::setChecked(int row, const TableColumn& column, bool checked)
{
    if (const std::optional<FLFilteredApplicationItem::Flag> flag = flagOf(column); flag && itemAt(row))
        switched_(avatars_[size_t(row)], *flag, checked);
}

// Asks only whether there are URLs and a list to add them to. Whether a URL leads to an
// application is found out at the drop, where acceptDrop() may still refuse.
bool ApplicationModel::validateDrop(const QMimeData& data) const
{
    return data.hasUrls() && list_.isLoaded();
}

bool ApplicationModel::acceptDrop(const QMimeData& data)
{
    return dropped_(data.urls());
}

FLApplicationListController::FLApplicationListController(PaneContext& context)
    : FLTabViewController(context),
      model_(
          avatarArray_, context.records.gFilteredApplicationList,
          [this](const FLFilteredApplicationAvatar& avatar, Flag flag, bool on) { switchFlag(avatar, flag, on); },
          [this](const QList<QUrl>& urls) { return acceptDrop(urls); })
{
    FLTableView* table = form_.IBarray_;
    table->setTableModel(&model_);
    table->setMenuValidator([this](StandardAction action) { return validateMenuAction(action); });
    // Offered only for a row whose file was found. For the others the avatar's path is a message
    // and leads nowhere.
    addCommand(
        table->newMenu(), antivandal("Show in File Manager"), [this] { revealInFinder(); },
        [this] {
            const std::optional<int> row = form_.IBarray_->selectedRow();
            return row && !avatarArray_[size_t(*row)].isDown;
        });
    connect(table, &ListView::selectionDidChange, this, &FLApplicationListController::enableControls);
    connect(form_.IBadd_, &QPushButton::clicked, this, &FLApplicationListController::addApplication);
    connect(form_.IBdelete_, &QPushButton::clicked, this, &FLApplicationListController::removeApplication);
    connect(form_.IBmatrix_, &RadioGroup::clicked, this, &FLApplicationListController::switchMode);
    // Qt emits clicked() for the user's clicks and not for setChecked(), so initTabViewValues()
    // can set the boxes without sending the list back.
    connect(form_.IBsystemBehavior_, &QCheckBox::clicked, this, &FLApplicationListController::switchSystemBehavior);
    connect(form_.IBclassicBehavior_, &QCheckBox::clicked, this, &FLApplicationListController::switchClassicBehavior);
    connect(form_.IBdefaultBehavior_, &PopUpButton::chosen, this, &FLApplicationListController::switchDefaultBehavior);
    form_.IBdelete_->setEnabled(false);
    context.observeDaemon(frontEnd::applicationChanged, this, [this] { applicationListChanged(); });
}

void FLApplicationListController::initTabViewValues()
{
    // A list that was never read is empty, and its zeros would show choices that nobody made.
    const bool read = isRead();
    const FLFilteredApplicationList& shown = list();
    // While the list is unread, neither mode may show as chosen, hence the tag of -1.
    form_.IBmatrix_->selectCellWithTag(!read ? -1
                                       : shown.mode.has(FLFilteredApplicationList::Mode::On)
                                           ? ApplicationListForm::FilteringOn
                                           : ApplicationListForm::FilteringOff);
    // A stored value for which the menu has no item also ends at -1, so that the menu does not go
    // on showing an earlier choice.
    if (!read || !form_.IBdefaultBehavior_->selectItemWithTag(shown.defaultBehaviour))
        form_.IBdefaultBehavior_->setCurrentIndex(-1);
    // The flags say "off" and the boxes say "on", hence the negation. With no flag set, a list
    // that was read gives two ticked boxes; an unread one gives two empty boxes, because `read` is
    // tested first.
    form_.IBsystemBehavior_->setChecked(read &&
                                        !shown.flags.has(FLFilteredApplicationList::Flag::SystemApplicationsOff));
    form_.IBclassicBehavior_->setChecked(read &&
                                         !shown.flags.has(FLFilteredApplicationList::Flag::ClassicApplicationsOff));
    // The avatars must be new before the table reloads from them, and the controls come last
    // because Delete depends on the rows selected by then.
    rebuildAvatars();
    sortAndShow({});
    enableControls();
}

// Select All is the only standard action here. It needs an unlocked pane and at least one row; the
// others are refused.
bool FLApplicationListController::validateMenuAction(StandardAction action) const
{
    return action == StandardAction::SelectAll && !locked() && !avatarArray_.empty();
}

// The selection goes because Delete acts on it. enableControls() is called outright, since the
// other controls follow the lock and not the selection.
void FLApplicationListController::lockTabView()
{
    model_.setLocked(true);
    form_.IBarray_->deselectAll();
    enableControls();
}

void FLApplicationListController::unlockTabView()
{
    model_.setLocked(false);
    enableControls();
}

// Until the list has been read, nothing in it can be changed: it would not be sent.
void FLApplicationListController::enableControls()
{
    const bool canChange = !locked() && isRead();
    for (QWidget* control : std::initializer_list<QWidget*>{form_.IBdefaultBehavior_, form_.IBsystemBehavior_,
                                                            form_.IBclassicBehavior_, form_.IBmatrix_, form_.IBadd_})
        control->setEnabled(canChange);
    form_.IBdelete_->setEnabled(canChange && form_.IBarray_->numberOfSelectedRows() > 0);
    showReadState(*form_.IBnotRead_, isRead());
    showReadState(*form_.IBarray_, isRead());
}

void FLApplicationListController::selectAll()
{
    if (!locked())
        form_.IBarray_->selectAll();
}

// Each avatar resolves its alias and looks up its icon as it is built. The rows are in the order
// of the list until sortAndShow() sorts them, and the table must not be drawn from them before its
// reload.
void FLApplicationListController::rebuildAvatars()
{
    avatarArray_.clear();
    for (const FLFilteredApplicationItem& item : list().items)
        avatarArray_.emplace_back(item);
}

// Takes aliases and not row numbers, because sorting moves the rows. With "Atlas" and "Zed"
// listed, a new "Gimp" is appended as row 2 and sorted to row 1; its alias finds it there, while
// the old number would select "Zed". Names that differ only in case keep their relative order.
void FLApplicationListController::sortAndShow(const QList<QByteArray>& selectedAliases)
{
    std::ranges::stable_sort(avatarArray_, [](const auto& first, const auto& second) {
        return first.name.compare(second.name, Qt::CaseInsensitive) < 0;
    });
    model_.reloadData();
    if (selectedAliases.isEmpty())
        return;
    QList<int> rows;
    for (int row = 0; row < int(avatarArray_.size()); ++row)
        if (selectedAliases.contains(avatarArray_[size_t(row)].alias))
            rows << row;
    form_.IBarray_->selectRows(rows);
}

// Adds one program to the list and to the avatars, but neither sorts, reloads nor sends, so that
// many can be added in one go. On success the new avatar is the last one, and callers rely on that
// to read its alias.
FLApplicationListController::Added FLApplicationListController::addApplicationAtPath(const QString& path,
                                                                                     ChangeLog& log)
{
    const std::optional<QString> stored = applicationPathToStore(path);
    if (!stored)
        return Added::NoAlias;
    // Duplicates are looked for by path, in the form this conversion gives, before an alias is
    // made for the file.
    const QString canonical = FLFilteredApplicationItemSwitchToAliasPath(*stored);
    if (FLFilteredApplicationListFindFilteredApplicationItem(list(), canonical))
        return Added::AlreadyListed;
    const QByteArray alias = createAlias(*stored);
    if (alias.isEmpty())
        return Added::NoAlias;
    // A new entry has the Filtered bit alone, so its Connect and Accept cells both start as
    // "Allowed".
    const FLFilteredApplicationItem item{.flags = Flag::Filtered, .alias = alias};
    // The list may refuse the entry. Leaving here, before the avatar is made, keeps rows and list
    // in step.
    if (!list().items.add(item))
        return Added::NoAlias;
    const FLFilteredApplicationAvatar& avatar = avatarArray_.emplace_back(item);
    log.push_back(frontEndEvent(LogKind::ApplicationAdded, 0, 0, avatar.name));
    return Added::Yes;
}

void FLApplicationListController::addApplication()
{
    if (locked() || !isRead())
        return;
    chooseFilesToOpen(&form_,
                      {.prompt = text("Select"),
                       .folder = "/usr/share/applications",
                       .accepts = [](const QString& path) { return isApplicationFile(path); }},
                      [this](const QStringList& paths) {
                          // A chooser that returns no paths leaves the list alone and sends
                          // nothing.
                          if (!paths.isEmpty())
                              addApplications(paths);
                      });
}

// Once the chooser has closed, the list may be another than the one it was opened on; the additions go to that one.
void FLApplicationListController::addApplications(const QStringList& paths)
{
    // Tested again, because the pane may have been locked, or the list lost, while the chooser was
    // open.
    if (locked() || !isRead())
        return;
    QList<QByteArray> added;
    ChangeLog log;
    // back() is the program just added only as long as the sorting waits until after the loop.
    for (const QString& path : paths)
        if (addApplicationAtPath(path, log) == Added::Yes)
            added << avatarArray_.back().alias;
    push(log);
    sortAndShow(added);
}

// Adds what was dropped and returns true only if at least one entry is new. A drop of programs
// that are all listed already is therefore refused, and nothing is sent.
bool FLApplicationListController::acceptDrop(const QList<QUrl>& urls)
{
    if (locked() || !isRead())
        return false;
    QList<QByteArray> added;
    ChangeLog log;
    for (const QUrl& url : urls) {
        const QString file = url.toLocalFile();
        // An application file or a folder is taken as it is. Any other file, such as a document,
        // stands for the program that opens it, and is skipped if there is none.
        QString application = isApplicationFile(file) || QFileInfo(file).isDir() ? file : QString();
        if (application.isEmpty())
            if (const std::optional<DesktopEntry> opener = applicationForFile(file))
                application = opener->path;
        if (!application.isEmpty() && addApplicationAtPath(application, log) == Added::Yes)
            added << avatarArray_.back().alias;
    }
    if (added.isEmpty())
        return false;
    push(log);
    sortAndShow(added);
    return true;
}

void FLApplicationListController::removeApplication()
{
    const int selected = form_.IBarray_->numberOfSelectedRows();
    if (locked() || selected == 0)
        return;
    // The sheet does not block, so the list can be fetched again while it is open. The selected
    // rows could then be other programs than those the user was asked about, and the generation
    // noted here tells.
    const quint64 generation = records().gFilteredApplicationList.generation();
    const Alert question =
        irreversible(antivandal(selected == 1 ? "Remove one application" : "Remove many applications"), text("Remove"));
    showSheet(form_.IBarray_, question, [this, generation](int button) {
        // This is tested before the button, so the notice appears whatever the answer was, and
        // nothing is removed.
        if (records().gFilteredApplicationList.generation() != generation)
            informConfigurationSwitched(form_.IBarray_);
        else if (button == Alert::defaultButton && !locked())
            removeSelectedEntries();
    });
}

// Removes the selected rows from the list and the avatars, then sends the list once. The caller
// has tested the lock and the generation.
void FLApplicationListController::removeSelectedEntries()
{
    QList<int> rows = form_.IBarray_->selectedRows();
    // Works from the bottom up, which relies on selectedRows() being in ascending order. With rows
    // 1 and 3 selected, erasing row 1 first would move the other to row 2, and the wrong program
    // would go.
    std::ranges::reverse(rows);
    ChangeLog log;
    for (const int row : rows) {
        const FLFilteredApplicationAvatar& avatar = avatarArray_[size_t(row)];
        log.push_back(frontEndEvent(LogKind::ApplicationRemoved, 0, 0, avatar.name));
        // `avatar` refers into the vector and is no longer valid after the erase below, so the
        // name and the alias are taken before it.
        const QByteArray alias = avatar.alias;
        list().items.removeIf([&](const FLFilteredApplicationItem& item) { return item.alias == alias; });
        avatarArray_.erase(avatarArray_.begin() + row);
    }
    // The selected numbers belong to the old rows and must not outlive them.
    form_.IBarray_->deselectAll();
    model_.reloadData();
    form_.IBdelete_->setEnabled(false);
    push(log);
}

// Finds the entry by alias, so a click on a row whose entry is gone changes nothing. The avatars
// need no update, since cell() reads the bits from the list itself.
void FLApplicationListController::switchFlag(const FLFilteredApplicationAvatar& avatar, Flag flag, bool on)
{
    FLFilteredApplicationItem* item = avatar.itemIn(list());
    if (locked() || !item)
        return;
    item->flags.set(flag, on);
    push();
}

// Any tag other than FilteringOn switches the filter off.
void FLApplicationListController::switchMode(int tag)
{
    if (locked() || !isRead())
        return;
    list().mode.set(FLFilteredApplicationList::Mode::On, tag == ApplicationListForm::FilteringOn);
    push();
}

void FLApplicationListController::switchSystemBehavior()
{
    switchBehavior(form_.IBsystemBehavior_, FLFilteredApplicationList::Flag::SystemApplicationsOff);
}

void FLApplicationListController::switchClassicBehavior()
{
    switchBehavior(form_.IBclassicBehavior_, FLFilteredApplicationList::Flag::ClassicApplicationsOff);
}

void FLApplicationListController::switchBehavior(QCheckBox* box, FLFilteredApplicationList::Flag flag)
{
    if (locked() || !isRead())
        return;
    // The box has already changed when clicked() arrives. Ticked means the behaviour is on, so the
    // "off" flag is cleared; unticked sets it.
    list().flags.set(flag, !box->isChecked());
    push();
}

void FLApplicationListController::switchDefaultBehavior(int tag)
{
    if (locked() || !isRead())
        return;
    // One byte is kept, so the tags of the menu must lie between 0 and 255 for initTabViewValues()
    // to find the chosen item again.
    list().defaultBehaviour = quint8(tag);
    push();
}

// Does nothing without a usable row, and beeps only when there is a file but it could not be
// shown.
void FLApplicationListController::revealInFinder()
{
    const std::optional<int> row = form_.IBarray_->selectedRow();
    if (row && !avatarArray_[size_t(*row)].isDown && !revealFile(avatarArray_[size_t(*row)].path))
        beep();
}

// The selection is dropped first, since its row numbers mean nothing in the new list. Whether the
// fetch worked is not looked at here: initTabViewValues() goes by isRead() and shows an unread
// list as such.
void FLApplicationListController::applicationListChanged()
{
    form_.IBarray_->deselectAll();
    records().MPGetFilteredApplicationList();
    initTabViewValues();
}

} // namespace fenlock
