#pragma once

#include <QImage>
#include <QWidget>

namespace fenlock::test {

/// Shows a window and fails the test for each of its `layoutFaults`. Under scripts/screenshots it also writes
/// build/screenshots/<name>-light.png and <name>-dark.png, with the open `popups` (a menu, a list) drawn over it.
void screenshot(QWidget& window, const QString& name, const QList<QWidget*>& popups = {});

/// Under scripts/screenshots, writes each page of a printed PDF to build/screenshots/<name>-page-<n>.png.
void screenshotPages(const QString& pdf, const QString& name);

/// The first page of a printed PDF, at `resolution` pixels to the inch.
QImage firstPageOfPdf(const QString& pdf, int resolution);

/// What is wrong with a window that is shown: it does not fit 1366 × 768, a text is clipped, or a control has
/// neither a label nor an accessible name.
QStringList layoutFaults(const QWidget& window);

} // namespace fenlock::test
