#include "kit/prompts/Dialog.h"

#include "kit/forms/Placement.h"
#include "kit/forms/Room.h"

#include <QWindow>

namespace fenlock {

Dialog::Dialog(const QString& title, QWidget* owner) : QDialog(owner)
{
    setWindowTitle(title);
}

bool Dialog::runModal(QWidget* over)
{
    placeOver(over);
    setModality(Qt::ApplicationModal);
    return exec() == Accepted;
}

void Dialog::beginSheet(QWidget* over, std::function<void(bool)> done)
{
    if (done)
        connect(
            this, &QDialog::finished, over ? over : this,
            [done = std::move(done)](int code) { done(code == Accepted); }, Qt::SingleShotConnection);
    setModality(placeOver(over) ? Qt::WindowModal : Qt::ApplicationModal);
    show();
}

void Dialog::accept()
{
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
        focused->setFocus();
    }
    // The owner may cancel the dialog while the validator is showing an alert.
    const bool wasVisible = isVisible();
    if ((!validator_ || validator_()) && isVisible() == wasVisible)
        QDialog::accept();
}

// Qt tells the native window only whether a dialog is modal, not when it changes from one kind to the other.
void Dialog::setModality(Qt::WindowModality modality)
{
    setWindowModality(modality);
    windowHandle()->setModality(modality);
}

bool Dialog::placeOver(QWidget* over)
{
    const QWidget* below = over && over->window()->isVisible() ? over->window() : nullptr;
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    create();
    windowHandle()->setTransientParent(below ? below->windowHandle() : nullptr);
    if (!below)
        return false;
    fenlock::placeOver(*this, *below);
    return true;
}

void Dialog::fitContent()
{
    settleLayouts(*this);
    adjustSize();
}

EditorDialog::EditorDialog(const QString& title, QWidget* owner) : Dialog(title, owner)
{
    IBok_->setDefault(true);
    connect(IBok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(IBcancel_, &QPushButton::clicked, this, &QDialog::reject);
}

LayoutItem EditorDialog::buttonRow(const LayoutItem& leading)
{
    return Column{Space{metrics::spacing}, Row{leading, Stretch{}, IBcancel_, IBok_}};
}

} // namespace fenlock
