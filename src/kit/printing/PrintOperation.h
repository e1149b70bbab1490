#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace fenlock {

/// Shows the print dialog and, unless it is cancelled, lets `print` draw. When that returns false, or the file printed
/// to cannot be written, the user is told. A file is written whole or not at all.
/// Notifications are delivered while the dialog is open, so what is to be printed must have been copied before.
void runPrintOperation(QWidget* parent, const QString& documentName, const std::function<bool(QPrinter&)>& print);

} // namespace fenlock
