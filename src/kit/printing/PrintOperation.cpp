#include "kit/printing/PrintOperation.h"

#include "kit/prompts/Alert.h"
#include "kit/prompts/FileChooser.h"
#include "kit/prompts/FileToSave.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QAbstractButton>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

namespace fenlock {
namespace {

constexpr char printoutSuffix[] = "pdf";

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
                          .suffix = printoutSuffix,
                          .folder = current.path(),
                          .asksBeforeReplacing = false},
                         [field](const std::optional<QString>& path) {
                             if (path)
                                 field->setText(*path);
                         });
    });
}

/// OK in the print dialog checks the file to print to as a chooser checks a file to save, in place of the dialog's own
/// checks, which open the file through any link, make it, and remove what they believe they made. A name typed in the
/// dialog's own field gets the suffix that the chooser gives; a relative one is in the home folder, where the dialog
/// puts it.
void checkTheFileBeforeAccepting(QPrintDialog& dialog)
{
    auto* field = dialog.findChild<QLineEdit*>("filename");
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!field || !buttons)
        return;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, field] {
        if (!field->isEnabled()) // as it is while a printer is printed to
            return dialog.accept();
        const QString typed = withHomeFolder(field->text());
        checkFileToSave(&dialog, QDir::isRelativePath(typed) ? QDir::home().filePath(typed) : typed,
                        {.suffix = printoutSuffix, .refusal = text("The document cannot be printed to this file.")},
                        [&dialog, field](const QString& file) {
                            // From which the dialog sets the printer up as it accepts.
                            field->setText(file);
                            dialog.accept();
                        });
    });
}

Error cannotPrint()
{
    return {text("Check that the printer is available, or that the file can be written.")};
}

/// A file is printed to a private copy, which the writer then puts in its place whole: the writer's rules for links
/// hold for printouts too, and a print cut short leaves the old file as it was.
Result<> printToFile(QPrinter& printer, const std::function<bool(QPrinter&)>& print)
{
    const QString path = printer.outputFileName();
    const QTemporaryDir folder; // which only the user can enter
    if (!folder.isValid())
        return cannotPrint();
    const QString copy = folder.filePath(QString("printout.") + printoutSuffix);
    printer.setOutputFileName(copy);
    if (!print(printer))
        return cannotPrint();
    const Result<QByteArray> printout = readFile(copy);
    if (!printout)
        return cannotPrint();
    return writeFile(path, *printout);
}

Result<> printDocument(QPrinter& printer, const std::function<bool(QPrinter&)>& print)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printToFile(printer, print);
    return print(printer) ? Result<>() : cannotPrint();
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
    checkTheFileBeforeAccepting(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const Result<> printed = printDocument(printer, print); !printed)
        refuse(parent, text("The document could not be printed."), printed.error().message);
}

} // namespace fenlock
