/*
 * Checks shown windows for layout faults and, if FENLOCK_SCREENSHOTS names a folder, saves
 * pictures of them there. layoutFaults goes through a window's visible widgets and collects
 * descriptions of what is wrong; screenshot turns these into test failures, then saves the window
 * once in each palette. PDF pages are rendered by the external program pdftoppm, which has to be
 * installed.
 */
#include "support/widgets/Screenshot.h"

#include "kit/forms/ElidedLabel.h"
#include "kit/look/Theme.h"
#include "support/widgets/Driving.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace fenlock::test {
namespace {

constexpr QSize smallestScreen(1366, 768);

QString describe(const QWidget& widget)
{
    // One arg() call fills all three places at once, so a percent sign in a widget's text is not
    // taken for a place marker.
    return QString("%1 %2 \"%3\"")
        .arg(widget.metaObject()->className(), widget.objectName(), widget.property("text").toString());
}

// Judges labels and buttons that have a text; other widgets are never reported as clipped.
bool isClipped(const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    if ((!label && !button) || textOf(widget).isEmpty())
        return false;
    // A tool button that shows only its icon does not draw its text.
    if (const auto* tool = qobject_cast<const QToolButton*>(button);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return false;
    // A wrapped text grows downwards, so the height it needs at the present width decides.
    if (label && label->wordWrap())
        return label->heightForWidth(label->width()) > label->height();
    // This label may be narrower than its text, so only its height is compared.
    if (qobject_cast<const ElidedLabel*>(label))
        return widget.height() < widget.minimumSizeHint().height();
    // Only the first line of the text is measured. The size hint counts only where no minimum
    // width is set: a button with a minimum of 40 may be narrower than its hint.
    if (button)
        return widget.width() < widget.fontMetrics().horizontalAdvance(textOf(widget).section('\n', 0, 0)) ||
               (widget.minimumWidth() == 0 && widget.width() < widget.minimumSizeHint().width());
    // expandedTo takes the larger value each way. An 80 x 20 label with a hint of 90 x 16 becomes
    // 90 x 20, which differs, so it is clipped.
    return widget.size().expandedTo(widget.minimumSizeHint()) != widget.size();
}

// Concerns widgets that Tab can reach. The inner parts of combo and spin boxes are left out, as
// are widgets that pass their focus on.
bool needsName(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    const bool isPart = qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent);
    const bool namesItself =
        qobject_cast<const QTabBar*>(&widget) || qobject_cast<const QLabel*>(&widget) || widget.inherits("QScrollArea");
    return (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy() && !isPart && !namesItself;
}

// An accessible name, a button's own text or a label whose buddy is this widget will do.
bool hasName(const QWidget& widget, const QList<QLabel*>& labels)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    return !widget.accessibleName().isEmpty() || (button && !button->text().isEmpty()) ||
           std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) { return label->buddy() == &widget; });
}

void save(QWidget& window, const QList<QWidget*>& popups, const QPalette& palette, const QString& path)
{
    // The palette comes first and is allowed to settle, so that the grab shows its colours.
    QApplication::setPalette(palette);
    settle();
    QPixmap image = window.grab();
    QPainter painter(&image);
    // Popups are windows of their own and missing from the grab, so each is painted in at its
    // place on the screen, converted to the window's coordinates.
    for (QWidget* popup : popups)
        painter.drawPixmap(window.mapFromGlobal(popup->mapToGlobal(QPoint())), popup->grab());
    painter.end();
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

} // namespace

QStringList layoutFaults(const QWidget& window)
{
    QStringList faults;
    // Too large if either side exceeds the limit: 1400 x 700 expands to 1400 x 768. Exactly 1366 x
    // 768 passes, and the position is checked only for a window that fits.
    if (window.size().expandedTo(smallestScreen) != smallestScreen)
        faults << QString("The window is too large: %1 x %2").arg(window.width()).arg(window.height());
    else if (const QRect area = window.screen()->availableGeometry(); !area.contains(window.frameGeometry()))
        faults << QString("The window lies beyond the screen's free area: %1, %2, %3 x %4")
                      .arg(window.frameGeometry().x())
                      .arg(window.frameGeometry().y())
                      .arg(window.frameGeometry().width())
                      .arg(window.frameGeometry().height());

    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // findChildren also returns the contents of dialogs that belong to this window; they are
        // not judged here.
        if (!widget->isVisible() || widget->window() != window.window())
            continue;
        if (isClipped(*widget))
            faults << "Clipped: " + describe(*widget);
        if (needsName(*widget) && !hasName(*widget, labels))
            faults << "No label or accessible name: " + describe(*widget);
    }
    return faults;
}

void screenshot(QWidget& window, const QString& name, const QList<QWidget*>& popups)
{
    window.show();
    settle();
    // Faults are reported whether or not pictures are wanted.
    for (QWidget* shown : QList<QWidget*>{&window} + popups)
        for (const QString& fault : layoutFaults(*shown))
            ADD_FAILURE() << name.toStdString() << ": " << fault.toStdString();

    const QString folder = qEnvironmentVariable("FENLOCK_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    save(window, popups, darkPalette(), folder + '/' + name + "-dark.png");
    // The light palette is set last and stays in force for the application afterwards.
    save(window, popups, lightPalette(), folder + '/' + name + "-light.png");
}

void screenshotPages(const QString& pdf, const QString& name)
{
    const QString folder = qEnvironmentVariable("FENLOCK_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // Follows the scale of the test: a factor of 2 gives 192. An unset factor, or one that is no
    // whole number, reads as 0 and gives 96.
    const int resolution = 96 * std::max(1, qEnvironmentVariableIntValue("QT_SCALE_FACTOR"));
    QProcess renderer;
    renderer.start("pdftoppm", {"-png", "-r", QString::number(resolution), pdf, folder + '/' + name + "-page"});
    EXPECT_TRUE(renderer.waitForFinished() && renderer.exitCode() == 0)
        << renderer.readAllStandardError().toStdString();
}

QImage firstPageOfPdf(const QString& pdf, int resolution)
{
    QProcess renderer;
    // With -singlefile no page number is added to the name, so the path read below is known. The
    // picture stays beside the PDF.
    renderer.start("pdftoppm", {"-png", "-singlefile", "-r", QString::number(resolution), pdf, pdf + "-page"});
    EXPECT_TRUE(renderer.waitForFinished() && renderer.exitCode() == 0)
        << renderer.readAllStandardError().toStdString();
    return QImage(pdf + "-page.png");
}

} // namespace fenlock::test
