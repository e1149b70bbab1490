/*
 * Runs the sheet that adds, names and removes gauge services and their ports. Opening it copies
 * the cached services base into monitoredServicesBaseCopy_, and the tables and buttons then act on
 * that copy. Selecting a service points the port table at it, and changes of selection or editing
 * run updateButtons. endDialog gives up open edits and, when the sheet was accepted, writes the
 * copy back to the cache, sends it and announces the change.
 */
#include "monitoring/traffic/FLGaugeEditorController.h"

#include "kit/prompts/Alert.h"
#include "monitoring/traffic/GaugeServices.h"
#include "panes/ReadState.h"
#include "platform/Notifications.h"

namespace fenlock {

FLGaugeEditorController::FLGaugeEditorController(PaneContext& context) : context_(context)
{
    form_.IBnameArray_->setTableModel(&services_);
    form_.IBportArray_->setTableModel(&ports_);

    connect(form_.IBnameArray_, &ListView::selectionDidChange, this, &FLGaugeEditorController::showSelectedService);
    // A port edit that is given up leaves no port that nobody typed: Add's placeholder goes with it.
    connect(form_.IBportArray_, &ListView::editingEnded, this, [this] { ports_.dropPlaceholder(); });
    // Qt runs slots in the order in which they were connected, so updateButtons comes after the
    // two slots above and finds the port table already switched to its new service or rid of its
    // placeholder.
    for (const FLTableView* table : {form_.IBnameArray_, form_.IBportArray_}) {
        for (const auto change : {&ListView::selectionDidChange, &ListView::editingBegan, &ListView::editingEnded})
            connect(table, change, this, &FLGaugeEditorController::updateButtons);
    }
    connect(form_.IBnameAdd_, &QPushButton::clicked, this, &FLGaugeEditorController::addService);
    connect(form_.IBnameDelete_, &QPushButton::clicked, this, &FLGaugeEditorController::removeService);
    connect(form_.IBportAdd_, &QPushButton::clicked, this, &FLGaugeEditorController::addPort);
    connect(form_.IBportDelete_, &QPushButton::clicked, this, &FLGaugeEditorController::removePort);
}

void FLGaugeEditorController::showGaugeEditorSheetRelativeToWindow(QWidget* window)
{
    // Deselected before the copy is replaced, because the port table is pointed at a service
    // through the selection.
    form_.IBnameArray_->deselectAll();
    monitoredServicesBaseCopy_ = *context_.records.monitoredServicesBase_;
    services_.relist();
    form_.IBnameArray_->scrollToTop();
    showReadState(*form_.IBnameArray_, isRead());
    updateButtons();
    form_.beginSheet(window, [this](bool accepted) { endDialog(accepted); });
}

void FLGaugeEditorController::showSelectedService()
{
    const std::optional<int> row = form_.IBnameArray_->selectedRow();
    // Selected port rows belong to the previous service, so they go before the table gets another
    // one. Without a selected service it gets null.
    form_.IBportArray_->deselectAll();
    ports_.setService(row ? &services_.serviceAt(*row) : nullptr);
}

void FLGaugeEditorController::updateButtons()
{
    const bool idle = !form_.IBnameArray_->isEditing() && !form_.IBportArray_->isEditing();
    const QList<int> rows = form_.IBnameArray_->selectedRows();
    // none_of also holds for an empty list, hence the separate test. One protected service among
    // several selected ones is enough to disable removal.
    const bool removable = !rows.isEmpty() && std::ranges::none_of(rows, [this](int row) {
        return isProtected(services_.serviceAt(row));
    });

    form_.IBok_->setEnabled(idle);
    form_.IBnameAdd_->setEnabled(idle && isRead());
    form_.IBnameDelete_->setEnabled(idle && removable);
    form_.IBportAdd_->setEnabled(idle && ports_.canChange());
    form_.IBportDelete_->setEnabled(idle && ports_.canChange() && form_.IBportArray_->numberOfSelectedRows() > 0);
}

bool FLGaugeEditorController::confirmRemoval(const FLTableView& table, const char* one, const char* many)
{
    const QString question = text(table.numberOfSelectedRows() > 1 ? many : one, "Gauges");
    return runAlert(&form_, irreversible(question, text("Remove"))) == Alert::defaultButton;
}

void FLGaugeEditorController::addService()
{
    if (!isRead())
        return;
    if (services_.numberOfRows() == gaugeSlotCount) {
        runAlert(&form_, {text("You can't add any more services to the Traffic gauges.", "Gauges"),
                          formatText(text("The number of services for gauges is limited to %d services.", "Gauges"),
                                     gaugeSlotCount)});
    } else if (const std::optional<int> slot = fenlock::addService(monitoredServicesBaseCopy_)) {
        // Relisted first, so that the new slot has a row to edit.
        services_.relist();
        form_.IBnameArray_->editColumn("Name", services_.rowOfSlot(*slot));
    }
}

void FLGaugeEditorController::removeService()
{
    if (!confirmRemoval(*form_.IBnameArray_, "Do you really want to remove this service?",
                        "Do you really want to remove these services?"))
        return;
    // Row numbers hold until relist(), so the whole selection is cleaned before the list is made
    // anew. With rows 1 and 2 selected, relisting in between could make 2 mean another service.
    for (const int row : form_.IBnameArray_->selectedRows())
        FLMonitoredServiceClean(services_.serviceAt(row));
    form_.IBnameArray_->deselectAll();
    services_.relist();
}

void FLGaugeEditorController::addPort()
{
    // The placeholder is the last row, and its name is typed there at once; when it cannot be
    // added, no edit begins.
    if (ports_.addPlaceholder())
        form_.IBportArray_->editColumn("Ports", ports_.numberOfRows() - 1);
}

void FLGaugeEditorController::removePort()
{
    if (!confirmRemoval(*form_.IBportArray_, "Do you really want to remove this port?",
                        "Do you really want to remove these ports?"))
        return;
    ports_.removePorts(form_.IBportArray_->selectedRows());
    form_.IBportArray_->deselectAll();
}

void FLGaugeEditorController::endDialog(bool commit)
{
    form_.IBnameArray_->cancelEditing();
    form_.IBportArray_->cancelEditing();
    // Services that were never read were not shown either, and would not be sent.
    if (!commit || !isRead())
        return;

    // A reference to the records' own base. The assignment must come before
    // MPSetMonitoredServicesBase(), which is not handed the copy.
    FLMonitoredServicesBase& cached = *context_.records.monitoredServicesBase_;
    cached = monitoredServicesBaseCopy_;
    context_.records.MPSetMonitoredServicesBase();
    emit context_.gaugesChanged(); // While the marks still tell which slots have another service.
    FLMonitoredServicesBaseReset(cached);
    postDistributedNotification("_MONITOREDSERVICECHANGED");
}

} // namespace fenlock
