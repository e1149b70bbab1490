/*
 * Adds to the common export panel the options of the log's record: whether the log is emptied
 * after an export, and which groups of events are written into it. The base class's
 * initPreferencePanel() calls the virtual initValues(), so the boxes are filled before their
 * clicks are connected. A click changes one bit of the record and sends it.
 */
#include "app/preferences/FLLogPanelController.h"

namespace fenlock {
namespace {

/// A set bit keeps its group of events out of the log.
constexpr std::array omitted{ExportOption::OmitStartAndQuit, ExportOption::OmitSecondEventGroup,
                             ExportOption::OmitThirdEventGroup};

} // namespace

LogPanelForm::LogPanelForm()
{
    Column{
        IBnotRead_,
        exportSection(text("Periodic export of the log", "Preferences")),
        Indent{IBcleanLog_},
        Group{text("Fenlock Q3 writes into the log", "Preferences"), Column{IBlogWhat0_, IBlogWhat1_, IBlogWhat2_}},
        Stretch{},
    }
        .attachTo(this);
}

FLLogPanelController::FLLogPanelController(PaneContext& context, PlugInFinder findPlugIns)
    : ExportPanelController(context, findPlugIns)
{
}

QWidget* FLLogPanelController::loadForm()
{
    form_ = new LogPanelForm;
    return form_;
}

void FLLogPanelController::initPreferencePanel()
{
    ExportPanelController::initPreferencePanel();
    connect(form_->IBcleanLog_, &QCheckBox::clicked, this, &FLLogPanelController::selectCleanLog);
    // The tag is an index into both logWhat() and omitted, so the two must keep the same order and
    // length.
    for (int tag = 0; tag < int(omitted.size()); ++tag)
        connect(form_->logWhat()[size_t(tag)], &QCheckBox::clicked, this, [this, tag] { selectRecord(tag); });
}

void FLLogPanelController::initValues()
{
    ExportPanelController::initValues();
    const Bits<ExportOption> options = context_.records.gLogExportStruct->options;
    form_->IBcleanLog_->setChecked(options.has(ExportOption::EmptyLogAfterExport));
    // The bits say what is left out while the boxes say what is written, so a set bit shows as an
    // unticked box.
    for (size_t tag = 0; tag < omitted.size(); ++tag)
        form_->logWhat()[tag]->setChecked(!options.has(omitted[tag]));
    form_->IBcleanLog_->setEnabled(exportIsRead());
    for (QCheckBox* box : form_->logWhat())
        box->setEnabled(exportIsRead());
}

void FLLogPanelController::selectRecord(int tag)
{
    if (!exportIsRead())
        return;
    // Turned around again on the way back: unticking the box with tag 1 sets OmitSecondEventGroup.
    context_.records.gLogExportStruct->options.set(omitted[size_t(tag)], !form_->logWhat()[size_t(tag)]->isChecked());
    sendExport();
}

void FLLogPanelController::selectCleanLog()
{
    if (!exportIsRead())
        return;
    context_.records.gLogExportStruct->options.set(ExportOption::EmptyLogAfterExport, form_->IBcleanLog_->isChecked());
    sendExport();
}

void FLLogPanelController::savePreferencePanel()
{
    // Stores and sends an amount that was typed but not yet confirmed. Nothing happens while the
    // record is unread or the field is empty.
    setCustomPeriodValue();
}

} // namespace fenlock
