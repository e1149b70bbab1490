#include "kit/printing/PrintOperation.h"

#include "kit/prompts/Alert.h"
#include "kit/prompts/FileChooser.h"
#include "kit/prompts/FileSuffix.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QAbstractButton>
#include <QCompleter>
#include <QDialogButtonBox>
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

/// OK in the print dialog gives a name typed into its own field the suffix that the chooser gives, and refuses a file
/// that the writer would not replace, before the dialog's own checks, which open the file through any link.
void checkTheFileBeforeAccepting(QPrintDialog& dialog)
{
    auto* field = dialog.findChild<QLineEdit*>("filename");
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!field || !buttons)
        return;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, field] {
        if (field->isEnabled()) { // as it is while a file is printed to
            field->setText(withSuffix(field->text(), printoutSuffix));
            if (const Result<> replaceable = checkReplaceable(field->text()); !replaceable)
                return refuse(&dialog, text("The document cannot be printed to this file."),
                              replaceable.error().message);
        }
        // The dialog's own checks, which accept it when they pass; a dialog without them is accepted as it is.
        if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields"))
            dialog.accept();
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
