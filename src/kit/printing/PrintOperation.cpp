#include "kit/printing/PrintOperation.h"

#include "kit/prompts/Alert.h"
#include "kit/prompts/FileChooser.h"
#include "platform/Text.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace fenlock {
namespace {

/// The print dialog's chooser of a file to print to is made by the dialog: it loses Delete as ours do, while it lives.
class FileDialogWatch : public QObject {
public:
    FileDialogWatch() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* chooser = qobject_cast<QFileDialog*>(watched))
                withoutDeletion(*chooser);
        return false;
    }
};

} // namespace

void runPrintOperation(QWidget* parent, const QString& documentName, const std::function<bool(QPrinter&)>& print)
{
    constexpr qreal margin = 28;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageMargins(QMarginsF() + margin, QPageLayout::Point);

    QPrintDialog dialog(&printer, parent ? parent->window() : nullptr);
    const FileDialogWatch watch;
    if (dialog.exec() == QDialog::Accepted && !print(printer))
        refuse(parent, text("The document could not be printed."),
               text("Check that the printer is available, or that the file can be written."));
}

} // namespace fenlock
