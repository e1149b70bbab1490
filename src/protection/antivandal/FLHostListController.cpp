/*
 * Runs what a host list needs whatever its records are: the buttons, the lock, the information
 * area and two timers that tick each second. A derived class gives the table its model and then
 * calls attachTable(), which starts the refresh of the rows. The selection picks the page of the
 * information area, and for a single host the derived class fills it through
 * updateInformationPanel(). The second timer moves the progress bar of a host that has an end
 * date.
 */
#include "protection/antivandal/FLHostListController.h"

#include "kit/controls/PKBigTextWindow.h"
#include "kit/forms/Beep.h"
#include "model/address/TFIPAddressWithMask.h"
#include "model/address/TFIPConversion.h"
#include "platform/Clock.h"
#include "platform/DateFormat.h"
#include "protection/antivandal/hosts/HostTimes.h"

#include <QTextBlock>

namespace fenlock {
namespace {

constexpr std::chrono::seconds refreshInterval{1};

} // namespace

FLHostListController::FLHostListController(PaneContext& context, HostListKind kind)
    : FLTabViewController(context), form_(kind), dateFormat_(dateAndTimeFormat(context.defaults))
{
    // Neither timer starts here. The first needs a table with a model, the second a host with an
    // end date.
    arrayTimer_.setInterval(refreshInterval);
    infoTimer_.setInterval(refreshInterval);
    connect(&infoTimer_, &QTimer::timeout, this, [this] { animateTimeLeft(); });
    connect(form_.IBdnrButton_, &QPushButton::clicked, this, &FLHostListController::switchAddress);
    connect(form_.IBcomment_, &QTextEdit::cursorPositionChanged, this, &FLHostListController::keepSelectionOutOfPrefix);
}

void FLHostListController::attachTable()
{
    FLTableView* table = form_.IBarray_;
    connect(table, &ListView::selectionDidChange, this, &FLHostListController::tableViewSelectionDidChange);
    // Only what is on the screen is asked for again, so a long list costs no more than a short one.
    connect(&arrayTimer_, &QTimer::timeout, this, [table] {
        if (table->tableModel()->numberOfRows() > 0)
            table->tableModel()->refresh();
    });
    arrayTimer_.start();
    table->setMenuValidator([this](StandardAction action) { return validateMenuAction(action); });
    // Called by hand once, because the buttons and the information area need a first state before
    // any selection changes.
    tableViewSelectionDidChange();
}

// Copy and Print change nothing and stay available under the lock; Copy needs a selection. Select
// All is refused while locked, as is selectAll() itself.
bool FLHostListController::validateMenuAction(StandardAction action) const
{
    const FLTableView* table = form_.IBarray_;
    switch (action) {
    case StandardAction::Copy:
        return table->numberOfSelectedRows() > 0;
    case StandardAction::SelectAll:
        return !locked() && table->tableModel()->numberOfRows() > 0;
    case StandardAction::Print:
        return true;
    }
    return false;
}

void FLHostListController::lockTabView()
{
    form_.IBarray_->tableModel()->setLocked(true);
    form_.IBarray_->deselectAll();
    // The selection handler never touches Add, so clearing the selection alone would leave it
    // enabled.
    for (QPushButton* button : {form_.IBadd_, form_.IBedit_, form_.IBremove_})
        button->setEnabled(false);
}

void FLHostListController::unlockTabView()
{
    form_.IBarray_->tableModel()->setLocked(false);
    form_.IBadd_->setEnabled(isRead());
    form_.IBedit_->setEnabled(false);
    form_.IBremove_->setEnabled(false);
    // Edit and Remove were just disabled; this sets them again from the selection there is now.
    tableViewSelectionDidChange();
}

void FLHostListController::updateReadState()
{
    form_.IBadd_->setEnabled(!locked() && isRead());
    showReadState(*form_.IBarray_, isRead());
}

void FLHostListController::copy()
{
    form_.IBarray_->copy();
}

void FLHostListController::selectAll()
{
    if (!locked())
        form_.IBarray_->selectAll();
}

// Edit needs exactly one host, Remove at least one. With one host the timer is left to
// updateInformationPanel(), as it depends on the end date; in the other cases it stops, as there
// is no single host to animate.
void FLHostListController::tableViewSelectionDidChange()
{
    const int selected = form_.IBarray_->numberOfSelectedRows();
    form_.IBedit_->setEnabled(!locked() && selected == 1);
    form_.IBremove_->setEnabled(!locked() && selected > 0);
    if (selected == 1) {
        form_.IBrightView_->setCurrentIndex(HostListForm::OneHost);
        updateInformationPanel();
        return;
    }
    infoTimer_.stop();
    if (selected > 1)
        form_.IBmultipleSelectionView_->setText(formatText(text("%d hosts are selected.", "Antivandal"), selected));
    form_.IBrightView_->setCurrentIndex(selected > 1 ? HostListForm::SeveralHosts : HostListForm::NoSelection);
}

void FLHostListController::updateDurationField(double seconds)
{
    form_.IBduration_->setText(durationText(seconds).trimmed());
}

// An end date of -1 means for good. Otherwise the bar shows the seconds left: added at 1000 and
// ending at 1600, it runs from 0 to 600 and stands at 150 when the clock says 1450.
void FLHostListController::showPeriod(qint32 dateAdded, qint32 endDate)
{
    form_.IBarrival_->setText(dateText(dateAdded));
    if (endDate == -1) {
        form_.IBduration_->setText(text("Permanent", "Antivandal"));
        form_.IBdeparture_->setText(text("the end of days", "Antivandal"));
        // Qt shows a bar whose range is 0 to 0 as busy, without a value.
        form_.IBprogress_->setRange(0, 0);
        infoTimer_.stop();
        return;
    }
    // Widened before the subtraction, because the difference of two 32-bit dates may not fit into
    // 32 bits.
    const qint64 duration = qint64(endDate) - dateAdded;
    updateDurationField(double(duration));
    form_.IBdeparture_->setText(dateText(endDate));
    // The maximum is at least 1, since a duration of 0 would otherwise give the busy bar of a
    // permanent host. The value below is clamped too, so a host past its end shows 0.
    form_.IBprogress_->setRange(0, int(std::clamp<qint64>(duration, 1, std::numeric_limits<int>::max())));
    form_.IBprogress_->setValue(int(std::clamp<double>(endDate - preciseTime(), 0, form_.IBprogress_->maximum())));
    startInfoTimer();
}

void FLHostListController::startInfoTimer()
{
    infoTimer_.start();
}

QString FLHostListController::dateText(qint64 time) const
{
    return formatDate(time, dateFormat_);
}

void FLHostListController::showComment(const QString& comment)
{
    const QString prefix = text("Note:\t", "Antivandal");
    // The prefix is ordinary text in the document, so its length is the only thing that marks
    // where the comment begins. It is set before the text changes, because cursor moves call
    // keepSelectionOutOfPrefix().
    prefixLength_ = int(prefix.size());
    QTextEdit* view = form_.IBcomment_;
    view->clear();
    QTextCursor cursor(view->document());
    QTextCharFormat prefixFormat;
    prefixFormat.setFontWeight(QFont::Bold);
    prefixFormat.setForeground(view->palette().color(QPalette::PlaceholderText));
    cursor.insertText(prefix, prefixFormat);
    cursor.insertText(comment, QTextCharFormat());
    // The move to the start triggers keepSelectionOutOfPrefix(), which puts the cursor just behind
    // the prefix.
    view->moveCursor(QTextCursor::Start);
}

void FLHostListController::keepSelectionOutOfPrefix()
{
    QTextCursor cursor = form_.IBcomment_->textCursor();
    // The second test covers a document still too short to hold the prefix, as after clear(),
    // where the position behind it does not exist.
    if (cursor.selectionStart() >= prefixLength_ || form_.IBcomment_->document()->characterCount() <= prefixLength_)
        return;
    const int end = std::max(cursor.selectionEnd(), prefixLength_);
    // The direction of the selection is kept. With a prefix of 6 characters, dragging from 9 back
    // to 2 gives an anchor at 9 and a cursor at 6.
    const bool backwards = cursor.position() < cursor.anchor();
    cursor.setPosition(backwards ? end : prefixLength_);
    cursor.setPosition(backwards ? prefixLength_ : end, QTextCursor::KeepAnchor);
    // Setting the cursor would emit cursorPositionChanged and call this method again.
    const QSignalBlocker blocker(form_.IBcomment_);
    form_.IBcomment_->setTextCursor(cursor);
}

// Beeps for an empty field and for an address of the Joker type. When the conversion finds
// nothing, the field keeps its text.
void FLHostListController::switchAddress()
{
    const QString shown = form_.IBaddress_->text();
    if (shown.isEmpty() || TFIPAddressWithMask::findIPWithMaskType(shown) == AddressType::Joker) {
        beep();
        return;
    }
    if (const std::optional<QString> converted = TFIPConversion::convertIP(shown))
        form_.IBaddress_->setText(*converted);
}

void FLHostListController::showBigHost()
{
    PKBigTextWindow::displayText(form_.IBaddress_->text(), form_.IBaddress_);
}

} // namespace fenlock
