#include "kit/prompts/Dialog.h"

#include "kit/forms/Room.h"

#include <QScreen>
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

    // A little above the middle, and wholly on the screen. Its place is given to its content: the window manager's
    // frame around it is not known before it has been shown, nor while it is hidden, and counting it then or not
    // would move it. The frame is taken to be that of `below`.
    const QRect inside = below->geometry();
    const int border = inside.left() - below->x();
    const QRect room =
        below->screen()->availableGeometry() - QMargins(border, inside.top() - below->y(), border, border);
    const QPoint wanted = inside.topLeft() + QPoint((inside.width() - width()) / 2, (inside.height() - height()) / 3);
    setGeometry({QPoint(std::max(room.x(), std::min(wanted.x(), room.right() + 1 - width())),
                        std::max(room.y(), std::min(wanted.y(), room.bottom() + 1 - height()))),
                 size()});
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
