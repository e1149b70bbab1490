#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace fenlock {

class FolderListing;
class FolderView;

struct FileRequest {
    /// The title of the chooser and of its default button: "Export", "Select".
    QString prompt;
    /// The name that is proposed for saving.
    QString fileName;
    /// Without the dot. It is appended to a saved name that lacks it; when opening without `accepts`, only files
    /// that have it are offered.
    QString suffix;
    /// The folder to start in, by its absolute path; by default, or when there is no such folder, the home folder.
    QString folder;
    /// Whether the file at a path is offered for opening. Folders always are. It is called in another thread as the
    /// folder is read, and may only look at the file.
    std::function<bool(const QString& path)> accepts;
    /// Shown below the list. The chooser takes it over, and destroys it after the answer has been given.
    QWidget* accessory = nullptr;
    /// Off where the caller asks itself, as the print dialog does.
    bool asksBeforeReplacing = true;
};

/// A file chooser, shown as a sheet by the functions below. It lists a folder itself, and reads it again whenever it
/// changes, so that what others make or remove meanwhile comes and goes in the list. It deletes nothing. A typed
/// name is taken as it stands, blanks and quotes included, but for a leading "~" alone or before a slash, which is the
/// home folder. Several files are chosen in the list. An entry whose name is not valid text is refused.
class FileChooser : public QDialog {
    Q_OBJECT

public:
    enum class Purpose { Open, OpenSeveral, Save, Folder };

    FileChooser(QWidget* parent, Purpose purpose, FileRequest request, std::function<void(QStringList)> done);

    /// Changes the suffix, in the name that is typed too: for a format pop-up in the accessory.
    void setSuffix(const QString& suffix);

    /// The folder that is listed.
    QString directory() const;
    void setDirectory(const QString& folder);

    /// What the name field names, relative to the listed folder, or the entries selected in the list that it shows;
    /// without a name, the entries selected in the list; for a folder, without either, the listed folder.
    QStringList selectedFiles() const;

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildForm();
    void visit(const QString& folder, bool remembered);
    void goBack();
    void goUp();
    void makeFolder();
    void rename();
    void enter(const QModelIndex& index);
    void nameSelection();
    void proposeName(const QString& name);
    void showFailure();
    void acceptForSaving();
    /// A name that is not valid text cannot be given back: another file would be taken in its place.
    void refuseIllegible(const QString& path);
    bool opensFiles() const { return purpose_ == Purpose::Open || purpose_ == Purpose::OpenSeveral; }
    void finish(QStringList chosen);

    Purpose purpose_;
    FileRequest request_;
    QStringList chosen_;
    QStringList history_;
    /// What the name field shows again when a folder is entered: the name proposed, or the last file chosen in the
    /// list for saving.
    QString keptName_;
    /// What the name field shows for several entries selected in the list, and their paths.
    QString namedEntries_;
    QStringList namedPaths_;

    FolderListing* listing_;
    QComboBox* folders_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* newFolder_ = nullptr;
    QListWidget* places_ = nullptr;
    FolderView* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* acceptButton_ = nullptr;
};

/// Gets the path, or none for Cancel. Not called when the parent has been destroyed.
using PathChosen = std::function<void(std::optional<QString>)>;

void chooseFileToOpen(QWidget* parent, const FileRequest& request, PathChosen done);
void chooseFolder(QWidget* parent, const FileRequest& request, PathChosen done);

/// Asks before an existing file is chosen, and refuses one that the writer would not replace, while the chooser is
/// open. The chooser lives until it has been answered.
FileChooser* chooseFileToSave(QWidget* parent, const FileRequest& request, PathChosen done);

/// Cancel gives an empty list.
void chooseFilesToOpen(QWidget* parent, const FileRequest& request, std::function<void(QStringList)> done);

/// Completes a path that is typed into the field with the entries of its folder, read as a chooser reads them.
void completePaths(QLineEdit& field);

} // namespace fenlock
