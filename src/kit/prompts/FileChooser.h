#pragma once

#include <QFileDialog>

#include <functional>
#include <optional>

class QLineEdit;

namespace fenlock {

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
    /// Whether the file at a path is offered for opening. Folders always are.
    std::function<bool(const QString& path)> accepts;
    /// Shown below the list. The chooser takes it over, and destroys it after the answer has been given.
    QWidget* accessory = nullptr;
};

/// A file chooser, shown as a sheet by the functions below.
class FileChooser : public QFileDialog {
    Q_OBJECT

public:
    enum class Purpose { Open, OpenSeveral, Save, Folder };

    FileChooser(QWidget* parent, Purpose purpose, FileRequest request, std::function<void(QStringList)> done);

    /// Changes the suffix, in the name that is typed too: for a format pop-up in the accessory.
    void setSuffix(const QString& suffix);

    void accept() override;

private:
    QLineEdit* nameField() const;
    void acceptForSaving();
    /// Lists only the files that `accepts` takes, and every folder.
    void offerOnly(const std::function<bool(const QString&)>& accepts);

    Purpose purpose_;
    FileRequest request_;
    QString savedPath_;
};

/// Takes a file dialog's own Delete away. The dialog deletes a file at once, but its list learns of that only later,
/// and a folder made or renamed under the same name meanwhile left the list with a row for nothing, which crashed it.
void withoutDeletion(QFileDialog& dialog);

/// Gets the path, or none for Cancel. Not called when the parent has been destroyed.
using PathChosen = std::function<void(std::optional<QString>)>;

void chooseFileToOpen(QWidget* parent, const FileRequest& request, PathChosen done);
void chooseFolder(QWidget* parent, const FileRequest& request, PathChosen done);

/// Asks before an existing file is chosen. The chooser lives until it has been answered.
FileChooser* chooseFileToSave(QWidget* parent, const FileRequest& request, PathChosen done);

/// Cancel gives an empty list.
void chooseFilesToOpen(QWidget* parent, const FileRequest& request, std::function<void(QStringList)> done);

} // namespace fenlock
