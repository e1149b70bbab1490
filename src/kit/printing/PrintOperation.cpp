#include "kit/printing/PrintOperation.h"

#include "kit/prompts/Alert.h"
#include "kit/prompts/FileChooser.h"
#include "platform/Text.h"

#include <QAbstractButton>
#include <QCompleter>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace fenlock {
namespace {

/// The print dialog's button for choosing a file to print to opens our chooser, in place of the dialog's own, and its
/// field completes paths as our chooser lists folders.
void chooseFileWithOurChooser(QPrintDialog& dialog)
{
    auto* browse = dialog.findChild<QAbstractButton*>("fileBrowser");
    auto* field = dialog.findChild<QLineEdit*>("filename");
    if (field) {
        // The dialog completes the field through a model that another thread feeds.
        const QPointer<QCompleter> theirs = field->completer();
        field->setCompleter(nullptr); // which deletes one that the field owns
        delete theirs;
        qDeleteAll(dialog.findChildren<QFileSystemModel*>());
        completePaths(*field);
    }
    if (!browse)
        return;
    if (!field)
        return browse->hide(); // A name can still be typed.
    browse->disconnect(SIGNAL(clicked()));
    QObject::connect(browse, &QAbstractButton::clicked, field, [&dialog, field] {
        const QFileInfo current(field->text());
        // The print dialog asks before it replaces a file.
        chooseFileToSave(&dialog,
                         {.prompt = text("Print to File"),
                          .fileName = current.fileName(),
                          .suffix = "pdf",
                          .folder = current.path(),
                          .asksBeforeReplacing = false},
                         [field](const std::optional<QString>& path) {
                             if (path)
                                 field->setText(*path);
                         });
    });
}

} // namespace

void runPrintOperation(QWidget* parent, const QString& documentName, const std::function<bool(QPrinter&)>& print)
{
    constexpr qreal margin = 28;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageMargins(QMarginsF() + margin, QPageLayout::Point);

    QPrintDialog dialog(&printer, parent ? parent->window() : nullptr);
    chooseFileWithOurChooser(dialog);
    if (dialog.exec() == QDialog::Accepted && !print(printer))
        refuse(parent, text("The document could not be printed."),
               text("Check that the printer is available, or that the file can be written."));
}

} // namespace fenlock
