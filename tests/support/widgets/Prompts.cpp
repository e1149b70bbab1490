/*
 * Watches the application for modal dialogs and answers them from a list of expectations matched
 * by title. The public methods that expect a prompt only add to that list; eventFilter notices a
 * dialog being shown, records alerts and queues a call to respond, which takes the first match off
 * the list and runs its function. Since a title is checked as the dialog appears, the expectation
 * must be added before the action that opens it.
 */
#include "support/widgets/Prompts.h"

#include "kit/prompts/AlertDialog.h"
#include "kit/prompts/FileChooser.h"
#include "support/widgets/Driving.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTreeView>

namespace fenlock::test {
namespace {

// An alert is known by the title in its Alert, any other dialog by its window title.
QString titleOf(const QDialog& dialog)
{
    const auto* alert = qobject_cast<const AlertDialog*>(&dialog);
    return alert ? alert->alert().title : dialog.windowTitle();
}

} // namespace

Prompts::Prompts()
{
    // A filter on the application object sees the events of every widget, so dialogs need not be
    // registered.
    qApp->installEventFilter(this);
}

Prompts::~Prompts()
{
    for (const Expectation& expectation : expected_)
        ADD_FAILURE() << "This prompt never came: " << expectation.title.toStdString();
}

void Prompts::answer(const QString& title, const QString& button)
{
    // `button` is captured by value, because the function runs after this call has returned.
    handle(title, [button](QDialog& dialog) {
        if (!button.isEmpty())
            return clickButton(dialog, button);
        // findChildren also reaches into dialogs nested under this one; the window check leaves
        // their default buttons out.
        for (QPushButton* candidate : dialog.findChildren<QPushButton*>())
            if (candidate->isDefault() && candidate->window() == &dialog)
                return click(*candidate);
        giveUp("There is no default button");
    });
}

void Prompts::cancel(const QString& title)
{
    handle(title, [](QDialog& dialog) { QTest::keyPress(&dialog, Qt::Key_Escape); });
}

void Prompts::chooseFiles(const QString& prompt, const QStringList& paths)
{
    handle(prompt, [paths](QDialog& dialog) {
        if (paths.size() == 1) {
            find<QLineEdit>(dialog, "fileNameEdit").setText(paths[0]);
        } else {
            // A name field takes one name: several are chosen in the list, in one folder.
            auto& chooser = dynamic_cast<FileChooser&>(dialog);
            // Read before the directory changes, so that all relative paths start from the same
            // folder. With the chooser at /data, sub/a and sub/b both lie in /data/sub, while a
            // and sub/b are refused.
            const QDir listed(chooser.directory());
            const QString folder = QFileInfo(listed.absoluteFilePath(paths[0])).path();
            chooser.setDirectory(folder);
            auto& list = find<QTreeView>(chooser, "treeView");
            QItemSelection rows;
            for (const QString& path : paths) {
                const QFileInfo file(listed.absoluteFilePath(path));
                if (file.path() != folder)
                    giveUp("The files are not in one folder: " + paths.join(", "));
                QModelIndex row;
                // Looked up repeatedly, since the rows need not be there as soon as the directory
                // is set.
                if (!waitUntil([&] {
                        const QModelIndexList found = list.model()->match(list.model()->index(0, 0), Qt::DisplayRole,
                                                                          file.fileName(), 1, Qt::MatchExactly);
                        row = found.value(0);
                        return row.isValid();
                    }))
                    giveUp("The chooser does not list " + path);
                rows.select(row, row);
            }
            list.selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        dialog.accept();
        settle();
    });
}

void Prompts::printTo(const QString& path, std::optional<QPageSize::PageSizeId> size)
{
    handle("Print", [path, size](QDialog& dialog) {
        // The dialog's own printer is changed, so whoever opened the dialog finds the settings
        // there.
        QPrinter* printer = dynamic_cast<QPrintDialog&>(dialog).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        if (size)
            printer->setPageSize(QPageSize(*size));
        dialog.done(QDialog::Accepted);
    });
}

// Expectations with the same title are used in the order in which they were added.
void Prompts::handle(const QString& title, std::function<void(QDialog&)> drive)
{
    expected_.push_back({title, std::move(drive)});
}

void Prompts::leaveOpen(const QString& title)
{
    // The empty function is what tells respond to leave the dialog alone.
    expected_.push_back({title, {}});
}

QDialog& Prompts::opened(const QString& title)
{
    QDialog* top = nullptr;
    const auto isOpen = [&] {
        // Only the active modal widget counts: a dialog beneath another modal one is not found.
        top = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        return top && titleOf(*top) == title;
    };
    settle();
    if (!waitUntil(isOpen))
        giveUp("This prompt is not open: " + title);
    return *top;
}

void Prompts::wait()
{
    if (!waitUntil([this] { return expected_.empty(); }))
        giveUp("This prompt does not come: " + expected_.front().title);
}

// The reference is good only until the next alert, which may move the vector's contents.
const Alert& Prompts::lastAlert() const
{
    if (alerts_.empty())
        giveUp("There has been no alert");
    return alerts_.back();
}

bool Prompts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == beepEventType()) {
        ++beeps_;
        return true;
    }
    // A spontaneous show comes from the window system, as when a window is restored, and is no new
    // prompt.
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    const QPointer dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isModal())
        return false;

    // Judged at once, since the test may end before the event loop runs again.
    const QString title = titleOf(*dialog);
    if (const auto* alert = qobject_cast<const AlertDialog*>(dialog))
        alerts_.push_back(alert->alert());
    if (std::ranges::find(expected_, title, &Expectation::title) == expected_.end())
        ADD_FAILURE() << "Nobody expected this prompt: " << title.toStdString();
    // Queued, because the dialog is still in the middle of being shown. The call is dropped if
    // this object goes first, and the QPointer covers a dialog deleted in the meantime.
    QMetaObject::invokeMethod(
        this,
        [this, dialog] {
            if (dialog)
                respond(*dialog);
        },
        Qt::QueuedConnection);
    return false;
}

void Prompts::respond(QDialog& dialog)
{
    const QString title = titleOf(dialog);
    const auto found = std::ranges::find(expected_, title, &Expectation::title);
    // Already reported by eventFilter; rejecting it lets the code that waits for the dialog go on.
    if (found == expected_.end())
        return dialog.reject();
    // Taken off the list before it runs: driving the dialog may open another prompt, and so enter
    // this method again.
    const auto drive = std::move(found->drive);
    expected_.erase(found);
    if (!drive)
        return;

    // The function may close the dialog or even delete it, so `alive` is tested before each later
    // use. A dialog that is gone, finished or hidden counts as closed.
    const QPointer alive = &dialog;
    bool finished = false;
    const auto watch = connect(&dialog, &QDialog::finished, this, [&] { finished = true; });
    try { // No exception may pass through Qt's event loop.
        drive(dialog);
        if (alive && !finished && dialog.isVisible())
            giveUp("It is still open");
    } catch (const std::exception& failure) {
        ADD_FAILURE() << "In the prompt " << title.toStdString() << ": " << failure.what();
        if (alive)
            dialog.reject();
    }
    // The connection writes to a local variable and must not outlast this call.
    disconnect(watch);
}

// Only the first entry under the list's root is compared, so `name` has to be the one listed
// first.
QModelIndex focusEntry(FileChooser& chooser, const QString& name)
{
    auto& list = find<QTreeView>(chooser, "treeView");
    QModelIndex entry;
    EXPECT_TRUE(waitUntil([&] {
        entry = list.model()->index(0, 0, list.rootIndex());
        return entry.data().toString() == name;
    }));
    list.setCurrentIndex(entry);
    chooser.activateWindow();
    // The window must be active before setFocus can bring the keyboard to the list.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&chooser));
    list.setFocus();
    return entry;
}

} // namespace fenlock::test
