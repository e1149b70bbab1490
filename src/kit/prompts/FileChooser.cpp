#include "kit/prompts/FileChooser.h"

#include "kit/look/Metrics.h"
#include "kit/prompts/Alert.h"
#include "platform/Text.h"

#include <QAction>
#include <QDateTime>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTreeView>

namespace fenlock {
namespace {

using Predicate = std::function<bool(const QString&)>;

class OfferedFiles : public QSortFilterProxyModel {
public:
    OfferedFiles(Predicate accepts, QObject* parent) : QSortFilterProxyModel(parent), accepts_(std::move(accepts)) {}

    // The file system model knows to keep folders first.
    void sort(int column, Qt::SortOrder order) override { sourceModel()->sort(column, order); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex index = files->index(row, 0, parent);
        return files->isDir(index) || accepts_(files->filePath(index));
    }

private:
    Predicate accepts_;
};

bool hasSuffix(const QString& name, const QString& suffix)
{
    return name.endsWith('.' + suffix, Qt::CaseInsensitive);
}

QString withSuffix(const QString& name, const QString& suffix)
{
    return name.isEmpty() || suffix.isEmpty() || hasSuffix(name, suffix) ? name : name + '.' + suffix;
}

/// The list's own widths cut its dates short: a date gets the room it needs, and the name what is left.
void fitColumns(QTreeView& list)
{
    enum Column { Name, Size, Type, Date };
    const QString widestDate =
        QLocale::system().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
    QHeaderView& header = *list.header();
    header.setStretchLastSection(false);
    header.setSectionResizeMode(Name, QHeaderView::Stretch);
    header.resizeSection(Date, list.fontMetrics().horizontalAdvance(widestDate) + 3 * metrics::spacing);
}

/// Where the chooser opens: the folder asked for, or else the home folder.
QString startingFolder(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isAbsolute() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

FileChooser* chooseOne(QWidget* parent, FileChooser::Purpose purpose, const FileRequest& request, PathChosen done)
{
    auto* chooser = new FileChooser(parent, purpose, request, [done = std::move(done)](const QStringList& paths) {
        done(paths.isEmpty() ? std::nullopt : std::optional(paths.front()));
    });
    chooser->open();
    return chooser;
}

} // namespace

FileChooser::FileChooser(QWidget* parent, Purpose purpose, FileRequest request, std::function<void(QStringList)> done)
    // Given no folder, the dialog would first go to the working folder, where its Back button then leads.
    : QFileDialog(parent ? parent->window() : nullptr, request.prompt, startingFolder(request.folder)),
      purpose_(purpose),
      request_(std::move(request))
{
    // A desktop's own chooser can take neither a predicate nor an accessory.
    setOptions(DontUseNativeDialog | DontConfirmOverwrite);
    withoutDeletion(*this);
    setOption(ShowDirsOnly, purpose == Purpose::Folder);
    setAcceptMode(purpose == Purpose::Save ? AcceptSave : AcceptOpen);
    setFileMode(purpose == Purpose::Save     ? AnyFile
                : purpose == Purpose::Folder ? Directory
                : purpose == Purpose::Open   ? ExistingFile
                                             : ExistingFiles);
    if (!request_.prompt.isEmpty())
        setLabelText(Accept, request_.prompt);
    for (const char* unused : {"fileTypeLabel", "fileTypeCombo"})
        if (auto* widget = findChild<QWidget*>(unused))
            widget->hide();
    if (auto* folders = findChild<QWidget*>("lookInCombo"))
        folders->setAccessibleName(labelText(LookIn));

    const bool opensFiles = purpose == Purpose::Open || purpose == Purpose::OpenSeveral;
    if (!opensFiles)
        request_.accepts = {};
    else if (!request_.accepts && !request_.suffix.isEmpty())
        request_.accepts = [suffix = request_.suffix](const QString& path) { return hasSuffix(path, suffix); };
    if (request_.accepts)
        offerOnly(request_.accepts);

    // The dialog may have gone on to the folder that it remembers from the last time.
    setDirectory(startingFolder(request_.folder));
    if (purpose == Purpose::Save)
        selectFile(withSuffix(request_.fileName, request_.suffix));

    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setContentsMargins(QMargins() + metrics::windowMargin);
    if (request_.accessory)
        grid->addWidget(request_.accessory, grid->rowCount() - 1, 0, 1, grid->columnCount() - 1);
    resize(720, 460);
    if (auto* list = findChild<QTreeView*>("treeView"))
        fitColumns(*list);

    connect(this, &QDialog::finished, parent ? parent : this, [this, done = std::move(done)](int code) {
        done(code != Accepted ? QStringList() : purpose_ == Purpose::Save ? QStringList{savedPath_} : selectedFiles());
    });
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
}

void FileChooser::offerOnly(const std::function<bool(const QString&)>& accepts)
{
    auto* offered = new OfferedFiles(accepts, this);
    setProxyModel(offered);
    // When the proxy maps its rows anew, its old indexes die with the old mapping, while the lists keep them until they
    // lay themselves out, later: a scroll meanwhile read a freed mapping. They are laid out at once.
    for (QAbstractItemView* list : findChildren<QAbstractItemView*>()) {
        if (list->model() != offered)
            continue;
        const auto layOut = [list] { list->doItemsLayout(); };
        connect(offered, &QAbstractItemModel::layoutChanged, list, layOut);
        connect(offered, &QAbstractItemModel::rowsRemoved, list, layOut);
        connect(offered, &QAbstractItemModel::modelReset, list, layOut);
    }
}

void FileChooser::setSuffix(const QString& suffix)
{
    QString name = nameField()->text();
    if (hasSuffix(name, request_.suffix))
        name.chop(request_.suffix.size() + 1);
    request_.suffix = suffix;
    nameField()->setText(withSuffix(name, suffix));
}

void FileChooser::accept()
{
    const QStringList paths = selectedFiles();
    const bool entersFolder = paths.size() == 1 && QFileInfo(paths.front()).isDir();
    if (paths.isEmpty() || entersFolder)
        return QFileDialog::accept();
    if (purpose_ == Purpose::Save)
        return acceptForSaving();
    // A name can be typed that the list does not offer.
    if (request_.accepts && !std::all_of(paths.begin(), paths.end(), request_.accepts))
        return refuse(this, text("This file can not be used here."), text("Choose one of the files in the list."));
    QFileDialog::accept();
}

QLineEdit* FileChooser::nameField() const
{
    return findChild<QLineEdit*>("fileNameEdit");
}

void FileChooser::acceptForSaving()
{
    savedPath_ = withSuffix(selectedFiles().front(), request_.suffix);
    const QFileInfo file(savedPath_);
    if (!file.dir().exists())
        return refuse(this, text("The folder does not exist."), file.path());
    if (!file.exists())
        return QDialog::accept();
    const QString question = formatText(text("“%@” already exists. Do you want to replace it?"), file.fileName());
    confirm(this, irreversible(question, text("Replace")), [this] { QDialog::accept(); });
}

void withoutDeletion(QFileDialog& dialog)
{
    if (auto* command = dialog.findChild<QAction*>("qt_delete_action")) {
        command->disconnect(&dialog);
        command->setVisible(false);
    }
    const QList<QKeySequence> deleteKeys = QKeySequence::keyBindings(QKeySequence::Delete);
    for (QShortcut* shortcut : dialog.findChildren<QShortcut*>()) {
        const bool onTheList =
            qobject_cast<QListView*>(shortcut->parent()) || qobject_cast<QTreeView*>(shortcut->parent());
        if (onTheList && shortcut->keys() == deleteKeys)
            shortcut->setEnabled(false);
    }
}

void chooseFileToOpen(QWidget* parent, const FileRequest& request, PathChosen done)
{
    chooseOne(parent, FileChooser::Purpose::Open, request, std::move(done));
}

void chooseFolder(QWidget* parent, const FileRequest& request, PathChosen done)
{
    chooseOne(parent, FileChooser::Purpose::Folder, request, std::move(done));
}

FileChooser* chooseFileToSave(QWidget* parent, const FileRequest& request, PathChosen done)
{
    return chooseOne(parent, FileChooser::Purpose::Save, request, std::move(done));
}

void chooseFilesToOpen(QWidget* parent, const FileRequest& request, std::function<void(QStringList)> done)
{
    (new FileChooser(parent, FileChooser::Purpose::OpenSeveral, request, std::move(done)))->open();
}

} // namespace fenlock
