#pragma once

#include "kit/prompts/Alert.h"

#include <QDialog>
#include <QModelIndex>
#include <QPageSize>

#include <functional>
#include <list>
#include <optional>
#include <vector>

namespace fenlock {
class FileChooser;
}

namespace fenlock::test {

/// Answers alerts, file choosers and other modal dialogs by their title. Say what is expected, then act:
///
///     prompts.answer("Remove one entry", "Remove");
///     click(pane, "IBremove_");
///
/// Each expectation serves once. A prompt that nobody expected fails the test and is cancelled; so does, in the end,
/// an expectation that was not met. Answers are given from the event loop, which the functions of Driving.h run; after
/// calling code directly, or for a prompt that comes later, use `wait`.
class Prompts : public QObject {
public:
    Prompts();
    ~Prompts() override;

    /// Clicks the button with that title or, given none, the default button.
    void answer(const QString& title, const QString& button = {});

    /// Presses Escape.
    void cancel(const QString& title);

    /// Answers the file chooser that has this prompt: one path is typed, several are selected in its list.
    void chooseFile(const QString& prompt, const QString& path) { chooseFiles(prompt, {path}); }
    void chooseFiles(const QString& prompt, const QStringList& paths);

    /// Answers the print dialog by printing to a PDF file, on paper of `size`, or the printer's own.
    void printTo(const QString& path, std::optional<QPageSize::PageSizeId> size = {});

    /// Drives a dialog, and must close it.
    void handle(const QString& title, std::function<void(QDialog&)> drive);

    /// Lets a sheet stay, so that the test can drive it through `opened`.
    void leaveOpen(const QString& title);

    /// The sheet with that title, once it is open.
    QDialog& opened(const QString& title);

    /// Waits until every expectation has been met.
    void wait();

    /// The alerts so far, in their order.
    const std::vector<Alert>& alerts() const { return alerts_; }
    const Alert& lastAlert() const;

    /// How often it has beeped since the last call.
    int takeBeeps() { return std::exchange(beeps_, 0); }

private:
    struct Expectation {
        QString title;
        std::function<void(QDialog&)> drive; ///< None leaves the dialog open.
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void respond(QDialog& dialog);

    std::list<Expectation> expected_;
    std::vector<Alert> alerts_;
    int beeps_ = 0;
};

/// Makes the entry `name` of a file chooser's list, once listed, its current one, with the keyboard in the list.
QModelIndex focusEntry(FileChooser& chooser, const QString& name);

} // namespace fenlock::test
