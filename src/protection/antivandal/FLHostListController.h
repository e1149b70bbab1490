#pragma once

#include "panes/FLTabViewController.h"
#include "protection/antivandal/HostListForm.h"

namespace fenlock {

/// What the stop list and the trusted group share that does not depend on their records: the lock, the buttons, the
/// three states of the information area, its timers and the fields that show a host.
class FLHostListController : public FLTabViewController {
    Q_OBJECT

public:
    QWidget& view() override { return form_; }
    bool validateMenuAction(StandardAction action) const override;

protected:
    /// What the item editor was opened for.
    enum class Mode : quint8 { None, Adding, Editing };

    FLHostListController(PaneContext& context, HostListKind kind);

    /// To be called once the table has its model.
    void attachTable();

    void lockTabView() override;
    void unlockTabView() override;
    void copy() override;
    void selectAll() override;

    /// Whether the list's record has been read. Until it has, nothing can be added to it.
    virtual bool isRead() const = 0;
    /// Enables Add as far as the lock and the record allow, and says in the list whether the record was read.
    void updateReadState();

    /// Fills the information view for the one selected row, and starts `infoTimer_` when the host has an end date.
    virtual void updateInformationPanel() = 0;
    /// Moves the progress bar.
    virtual void animateTimeLeft() = 0;

    /// Shows the information area that the selection asks for.
    void tableViewSelectionDidChange();
    void updateDurationField(double seconds);
    /// Shows a date added and an end date, and the progress that is left between them.
    void showPeriod(qint32 dateAdded, qint32 endDate);
    /// "Note:" and the comment.
    void showComment(const QString& comment);
    void startInfoTimer();

    /// Turns the address into a host name, or back.
    void switchAddress();
    void showBigHost();

    QString dateText(qint64 time) const;

    HostListForm form_;
    Mode currentMode_ = Mode::None;
    QTimer arrayTimer_;
    QTimer infoTimer_;

private:
    void keepSelectionOutOfPrefix();

    QString dateFormat_;
    int prefixLength_ = 0;
};

} // namespace fenlock
