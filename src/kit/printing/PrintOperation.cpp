#include "kit/printing/PrintOperation.h"

#include "kit/prompts/Alert.h"
#include "platform/Text.h"

#include <QPrintDialog>
#include <QPrinter>

namespace fenlock {

void runPrintOperation(QWidget* parent, const QString& documentName, const std::function<bool(QPrinter&)>& print)
{
    constexpr qreal margin = 28;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageMargins(QMarginsF() + margin, QPageLayout::Point);

    QPrintDialog dialog(&printer, parent ? parent->window() : nullptr);
    if (dialog.exec() == QDialog::Accepted && !print(printer))
        refuse(parent, text("The document could not be printed."),
               text("Check that the printer is available, or that the file can be written."));
}

} // namespace fenlock
