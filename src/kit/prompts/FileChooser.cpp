#include "kit/prompts/FileChooser.h"

#include "kit/forms/Beep.h"
#include "kit/look/Metrics.h"
#include "kit/prompts/Alert.h"
#include "kit/prompts/FileSuffix.h"
#include "kit/prompts/FileToSave.h"
#include "kit/prompts/FolderCompleter.h"
#include "kit/prompts/FolderListing.h"
#include "kit/prompts/FolderView.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace fenlock {
namespace {

/// A date gets the room it needs, and the name what is left.
void fitColumns(QTreeView& list)
{
    const QString widestDate =
        QLocale::system().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
    QHeaderView& header = *list.header();
    header.setStretchLastSection(false);
    header.setSectionResizeMode(FolderListing::Name, QHeaderView::Stretch);
    header.resizeSection(FolderListing::Size, list.fontMetrics().horizontalAdvance("999.9 MiB") + 3 * metrics::spacing);
    header.resizeSection(FolderListing::Date, list.fontMetrics().horizontalAdvance(widestDate) + 3 * metrics::spacing);
}

/// Where the chooser opens: the folder asked for, or else the home folder.
QString startingFolder(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isAbsolute() && QFileInfo(folder).isDir() ? QDir::cleanPath(folder)
                                                                                            : QDir::homePath();
}

QToolButton* toolButton(const char* name, QStyle::StandardPixmap picture, const QString& tip)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(QApplication::style()->standardIcon(picture));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    return button;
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
    : QDialog(parent ? parent->window() : nullptr),
      purpose_(purpose),
      request_(std::move(request)),
      listing_(new FolderListing(this))
{
    setWindowTitle(request_.prompt);
    if (!opensFiles())
        request_.accepts = {};
    else if (!request_.accepts && !request_.suffix.isEmpty())
        request_.accepts = [suffix = request_.suffix](const QString& path) { return hasSuffix(path, suffix); };
    listing_->setFilter(request_.accepts);
    connect(listing_, &FolderListing::wasRead, this, &FileChooser::showFailure);
    buildForm();

    setDirectory(startingFolder(request_.folder));
    history_.clear();
    back_->setEnabled(false);
    if (purpose == Purpose::Save)
        proposeName(withSuffix(request_.fileName, request_.suffix));
    name_->setFocus();

    connect(this, &QDialog::finished, parent ? parent : this,
            [this, done = std::move(done)](int code) { done(code == Accepted ? chosen_ : QStringList()); });
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
}

void FileChooser::buildForm()
{
    folders_ = new QComboBox;
    folders_->setObjectName("lookInCombo");
    folders_->setAccessibleName(text("Look in:"));
    folders_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    back_ = toolButton("backButton", QStyle::SP_ArrowBack, text("Back"));
    up_ = toolButton("toParentButton", QStyle::SP_FileDialogToParent, text("Parent Folder"));
    newFolder_ = toolButton("newFolderButton", QStyle::SP_FileDialogNewFolder, text("New Folder"));
    connect(folders_, &QComboBox::activated, this,
            [this](int index) { setDirectory(folders_->itemData(index).toString()); });
    connect(back_, &QToolButton::clicked, this, &FileChooser::goBack);
    connect(up_, &QToolButton::clicked, this, &FileChooser::goUp);
    connect(newFolder_, &QToolButton::clicked, this, &FileChooser::makeFolder);

    places_ = new QListWidget;
    places_->setObjectName("sidebar");
    places_->setAccessibleName(text("Places"));
    places_->setFixedWidth(140);
    places_->setIconSize(QSize(metrics::smallPicture, metrics::smallPicture));
    for (const auto& [title, path, picture] :
         {std::tuple{text("Computer"), QString("/"), QStyle::SP_ComputerIcon},
          std::tuple{QFileInfo(QDir::homePath()).fileName(), QDir::homePath(), QStyle::SP_DirHomeIcon}}) {
        auto* place = new QListWidgetItem(style()->standardIcon(picture), title, places_);
        place->setData(Qt::UserRole, path);
        place->setToolTip(path);
    }
    connect(places_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* place) { setDirectory(place->data(Qt::UserRole).toString()); });

    list_ = new FolderView;
    list_->setObjectName("treeView");
    list_->setAccessibleName(text("Files"));
    list_->setModel(listing_);
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setUniformRowHeights(true);
    list_->setSortingEnabled(true);
    list_->sortByColumn(FolderListing::Name, Qt::AscendingOrder);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(purpose_ == Purpose::OpenSeveral ? QAbstractItemView::ExtendedSelection
                                                             : QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->installEventFilter(this);
    fitColumns(*list_);
    connect(list_, &QAbstractItemView::doubleClicked, this, &FileChooser::enter);
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FileChooser::nameSelection);
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        QMenu menu;
        menu.addAction(text("Rename"), this, &FileChooser::rename)->setEnabled(list_->indexAt(point).isValid());
        menu.addAction(text("New Folder"), this, &FileChooser::makeFolder);
        QAction* hidden = menu.addAction(text("Show Hidden Files"), listing_, &FolderListing::setShowsHidden);
        hidden->setCheckable(true);
        hidden->setChecked(listing_->showsHidden());
        menu.exec(list_->viewport()->mapToGlobal(point));
    });

    name_ = new QLineEdit;
    name_->setObjectName("fileNameEdit");
    auto* nameLabel = new QLabel(purpose_ == Purpose::Folder ? text("Folder:") : text("File name:"));
    nameLabel->setBuddy(name_);
    new FolderCompleter(*listing_, FolderCompleter::Completes::Names, *name_);

    // A row of our own: a button box passes its first button over as Tab goes through it.
    auto* cancel = new QPushButton(text("Cancel"));
    cancel->setObjectName("cancelButton");
    acceptButton_ = new QPushButton(request_.prompt.isEmpty() ? text("Choose") : request_.prompt);
    acceptButton_->setObjectName("acceptButton");
    acceptButton_->setDefault(true);
    connect(acceptButton_, &QPushButton::clicked, this, &FileChooser::accept);
    connect(cancel, &QPushButton::clicked, this, &FileChooser::reject);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(metrics::spacing);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(acceptButton_);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(QMargins() + metrics::windowMargin);
    grid->setSpacing(metrics::spacing);
    auto* lookIn = new QLabel(text("Look in:"));
    lookIn->setBuddy(folders_);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(metrics::tightSpacing);
    for (QWidget* widget : std::initializer_list<QWidget*>{folders_, back_, up_, newFolder_})
        bar->addWidget(widget);
    grid->addWidget(lookIn, 0, 0);
    grid->addLayout(bar, 0, 1);
    grid->addWidget(places_, 1, 0);
    grid->addWidget(list_, 1, 1);
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(name_, 2, 1);
    int row = 3;
    if (request_.accessory)
        grid->addWidget(request_.accessory, row++, 0, 1, 2);
    grid->addLayout(buttons, row, 0, 1, 2);
    grid->setRowStretch(1, 1);
    resize(720, 460);
}

QString FileChooser::directory() const
{
    return listing_->folder();
}

void FileChooser::setDirectory(const QString& folder)
{
    visit(folder, true);
}

void FileChooser::visit(const QString& folder, bool remembered)
{
    const QString path = QDir::cleanPath(folder);
    if (!QFileInfo(path).isDir())
        return beep();
    if (remembered && !listing_->folder().isEmpty() && path != listing_->folder())
        history_ << listing_->folder();
    // A name being given to an entry is given before the list goes: its editor would outlive the list.
    if (QWidget* editor = list_->indexWidget(list_->currentIndex()))
        editor->clearFocus();
    listing_->setFolder(path, purpose_ == Purpose::Folder);

    folders_->clear();
    for (QDir above(path);; above.cdUp()) {
        const QString shown = above.isRoot() ? above.path() : above.dirName();
        folders_->addItem(style()->standardIcon(QStyle::SP_DirIcon), shown, above.path());
        if (above.isRoot())
            break;
    }
    folders_->setToolTip(path);
    back_->setEnabled(!history_.isEmpty());
    up_->setEnabled(!QDir(path).isRoot());
    newFolder_->setEnabled(QFileInfo(path).isWritable());
}

void FileChooser::goBack()
{
    if (history_.isEmpty())
        return;
    visit(history_.takeLast(), false);
}

void FileChooser::goUp()
{
    QDir above(directory());
    if (above.cdUp())
        setDirectory(above.path());
}

void FileChooser::makeFolder()
{
    const QDir folder(directory());
    QString name = text("New Folder");
    for (int number = 1; folder.exists(name); ++number)
        name = text("New Folder") + ' ' + QString::number(number);
    if (!folder.mkdir(name))
        return refuse(this, text("The folder could not be made."), folder.path());
    const QModelIndex made = listing_->index(listing_->add(name), FolderListing::Name);
    list_->setCurrentIndex(made);
    list_->setFocus();
    list_->edit(made);
}

void FileChooser::rename()
{
    const QModelIndex current = list_->currentIndex();
    if (current.isValid())
        list_->edit(current.siblingAtColumn(FolderListing::Name));
}

void FileChooser::enter(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (index.data(FolderListing::IsFolderRole).toBool()) {
        if (const QString path = index.data(FolderListing::PathRole).toString(); isIllegible(path))
            return refuseIllegible(path);
        // What was typed stays; what the list named goes back to the name that was proposed.
        if (!name_->isModified())
            name_->setText(keptName_);
        return setDirectory(index.data(FolderListing::PathRole).toString());
    }
    name_->setText(index.siblingAtColumn(FolderListing::Name).data().toString());
    accept();
}

void FileChooser::nameSelection()
{
    QStringList names, paths;
    for (const QModelIndex& row : list_->selectionModel()->selectedRows(FolderListing::Name)) {
        if (row.data(FolderListing::IsFolderRole).toBool() == (purpose_ == Purpose::Folder)) {
            names << row.data().toString();
            paths << row.data(FolderListing::PathRole).toString();
        }
    }
    // A file chosen for saving is the name that is kept, as a proposed one is.
    if (names.size() == 1 && purpose_ == Purpose::Save)
        return proposeName(names.front());
    if (names.size() == 1)
        return name_->setText(names.front());
    if (names.isEmpty())
        return;
    // Shown as a list, and never read back as one: a typed name is one name, whatever characters it has.
    namedEntries_ = '"' + names.join("\" \"") + '"';
    namedPaths_ = paths;
    name_->setText(namedEntries_);
}

void FileChooser::proposeName(const QString& name)
{
    keptName_ = name;
    name_->setText(name);
}

void FileChooser::showFailure()
{
    list_->setHint(listing_->failure().isEmpty()
                       ? QString()
                       : formatText(text("This folder could not be read: %@."), listing_->failure()));
}

QStringList FileChooser::selectedFiles() const
{
    const QString typed = name_->text();
    if (!typed.isEmpty() && typed == namedEntries_)
        return namedPaths_;
    QStringList paths;
    if (!typed.isEmpty())
        paths << QDir::cleanPath(QDir(directory()).absoluteFilePath(withHomeFolder(typed)));
    if (paths.isEmpty())
        for (const QModelIndex& row : list_->selectionModel()->selectedRows(FolderListing::Name))
            paths << row.data(FolderListing::PathRole).toString();
    if (paths.isEmpty() && purpose_ == Purpose::Folder)
        paths << directory();
    return paths;
}

void FileChooser::setSuffix(const QString& suffix)
{
    const auto changed = [&](QString name) {
        if (hasSuffix(name, request_.suffix))
            name.chop(request_.suffix.size() + 1);
        return withSuffix(name, suffix);
    };
    keptName_ = changed(keptName_);
    const QString name = changed(name_->text());
    request_.suffix = suffix;
    const bool typed = name_->isModified();
    name_->setText(name);
    name_->setModified(typed);
}

void FileChooser::accept()
{
    const QStringList paths = selectedFiles();
    if (paths.isEmpty())
        return beep();
    for (const QString& path : paths)
        if (isIllegible(path))
            return refuseIllegible(path);
    const bool namesFolder = paths.size() == 1 && QFileInfo(paths.front()).isDir();
    if (namesFolder && purpose_ != Purpose::Folder) {
        name_->setText(keptName_);
        return setDirectory(paths.front());
    }
    if (purpose_ == Purpose::Save)
        return acceptForSaving();
    if (purpose_ == Purpose::Folder) {
        if (!namesFolder)
            return refuse(this, text("The folder does not exist."), paths.front());
        return finish(paths);
    }
    for (const QString& path : paths)
        if (!QFileInfo(path).isFile())
            return refuse(this, text("The file does not exist."), path);
    // A name can be typed that the list does not offer.
    if (request_.accepts && !std::all_of(paths.begin(), paths.end(), request_.accepts))
        return refuse(this, text("This file can not be used here."), text("Choose one of the files in the list."));
    finish(paths);
}

void FileChooser::acceptForSaving()
{
    // Checked while the chooser is open, so that a file that cannot be written is refused with the name still typed.
    checkFileToSave(this, selectedFiles().front(),
                    {.suffix = request_.suffix,
                     .refusal = text("This file can not be written."),
                     .asksBeforeReplacing = request_.asksBeforeReplacing},
                    [this](const QString& file) { finish({file}); });
}

void FileChooser::refuseIllegible(const QString& path)
{
    refuse(this, text("This name can not be used, because it is not valid text."), path);
}

void FileChooser::finish(QStringList chosen)
{
    chosen_ = std::move(chosen);
    QDialog::accept();
}

bool FileChooser::eventFilter(QObject* watched, QEvent* event)
{
    // While an entry is being named, the keys are its editor's, and those that it leaves come here too.
    if (watched != list_ || event->type() != QEvent::KeyPress || QApplication::focusWidget() != list_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool alt = key->modifiers() == Qt::AltModifier;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && list_->currentIndex().isValid() &&
        key->modifiers() == Qt::NoModifier) {
        enter(list_->currentIndex());
        return true;
    }
    if ((key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier) || (alt && key->key() == Qt::Key_Up)) {
        goUp();
        return true;
    }
    if (alt && key->key() == Qt::Key_Left) {
        goBack();
        return true;
    }
    return false;
}

void FileChooser::keyPressEvent(QKeyEvent* event)
{
    // Return and Escape end the naming of an entry, and neither answers the chooser.
    const QWidget* focused = QApplication::focusWidget();
    const bool naming = focused && list_->viewport()->isAncestorOf(focused);
    const bool ends = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape;
    if (naming && ends)
        return event->accept();
    QDialog::keyPressEvent(event);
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

void completePaths(QLineEdit& field)
{
    auto* folder = new FolderListing(&field);
    // The folder is listed before the completer looks through it.
    QObject::connect(&field, &QLineEdit::textEdited, folder, [folder](const QString& typed) {
        const QString path = typed.endsWith('/') ? typed : QFileInfo(typed).path();
        if (QFileInfo(path).isAbsolute() && QDir::cleanPath(path) != folder->folder())
            folder->setFolder(QDir::cleanPath(path), false);
    });
    new FolderCompleter(*folder, FolderCompleter::Completes::Paths, field);
}

} // namespace fenlock
