/*
 * Runs the controls for a periodic export: how often, in which format and into which folder. The
 * record belongs to the subclass, which hands it out through exportRecord(). Data goes from the
 * record to the controls in initValues(), at the start and after an import of settings, and back
 * in the handlers, which change the record and then call sendExport(). The handlers do nothing
 * until exportIsRead() is true. The subclass must have made its form before initPreferencePanel(),
 * because exportForm() is used there at once.
 */
#include "app/preferences/ExportPanel.h"

#include "kit/forms/FormattedField.h"
#include "kit/preferences/TAPreferencesController.h"
#include "kit/prompts/FileChooser.h"
#include "panes/ReadState.h"

#include <QDir>
#include <QFile>

namespace fenlock {
namespace {

constexpr int longestAmount = 9999;

// A period without a length is shown as 1 day. This is for display: the record keeps its period
// until an amount or unit is stored.
ExportPeriod::Length shownLength(const ExportPeriod& period)
{
    const ExportPeriod::Length length = period.length();
    return length.number != 0 ? length : ExportPeriod::Length{1, ExportPeriod::Unit::Days};
}

} // namespace

// The tags come from two enums, and selectExportPeriod() casts all of them to PeriodKind. So the
// values of Never and Customized must differ from the 1, 2 and 3 of the fixed periods.
std::vector<RadioGroup::Choice> ExportPanelForm::periodChoices()
{
    return {{text("Never", "Preferences"), int(PeriodKind::Never)},
            {text("Every day", "Preferences"), int(FixedPeriod::Daily)},
            {text("Every week", "Preferences"), int(FixedPeriod::Weekly)},
            {text("Every month", "Preferences"), int(FixedPeriod::Monthly)},
            {text("Every", "Preferences"), int(PeriodKind::Customized)}};
}

// The tags are the values of ExportPeriod::Unit: initValues() selects by them and
// storeCustomPeriod() casts them back. If the enum is reordered, these must follow.
std::vector<TaggedItem> ExportPanelForm::unitItems()
{
    return {{text("months", "Preferences"), 0},
            {text("days", "Preferences"), 1},
            {text("hours", "Preferences"), 2},
            {text("minutes", "Preferences"), 3}};
}

ExportPanelForm::ExportPanelForm()
{
    // The path comes from the record or from the folder chooser, never from typing, so no handler
    // has to check a typed one.
    IBlogFolder_->setReadOnly(true);
    IBlogFolder_->setPlaceholderText(text("No folder chosen", "Preferences"));
    accessible(IBlogCustomizedPeriod_, text("Number of units", "Preferences"));
    accessible(IBlogCustomizedUnit_, text("Unit", "Preferences"));
    accessible(IBlogPeriodMatrix_, text("Export", "Preferences"));
    IBlogCustomizedPeriod_->setFixedWidth(64);
    setFormatter(IBlogCustomizedPeriod_, TFUnsignedShortFormatter(0, longestAmount));
}

LayoutItem ExportPanelForm::exportSection(const QString& title)
{
    // The last choice of the matrix is placed in a row of its own, beside the amount and the unit
    // that belong to it. Its tag must be the one given in periodChoices().
    return Group{title,
                 Form{
                     Field{text("Export:", "Preferences"),
                           Column{IBlogPeriodMatrix_, Row{IBlogPeriodMatrix_->cellWithTag(int(PeriodKind::Customized)),
                                                          IBlogCustomizedPeriod_, IBlogCustomizedUnit_, Stretch{}}}},
                     Field{text("Format:", "Preferences"), IBlogFormatPopupButton_},
                     Field{text("Into:", "Preferences"), Row{Grow{IBlogFolder_}, IBselectFolder_}},
                 }};
}

ExportPanelController::ExportPanelController(PaneContext& context, PlugInFinder findPlugIns)
    : context_(context), findPlugIns_(findPlugIns)
{
}

void ExportPanelController::initPreferencePanel()
{
    ExportPanelForm& form = exportForm();
    std::vector<TaggedItem> formats;
    for (const FLExportPlugIn& plugIn : findPlugIns_().plugIns) {
        // A plug-in without a name could not be told apart in the menu, so it is left out. If none
        // remains, hasFormats_ keeps the menu disabled.
        if (!plugIn.displayName.isEmpty())
            formats.push_back({plugIn.displayName, int(plugIn.identifier)});
    }
    form.IBlogFormatPopupButton_->setItems(formats);
    hasFormats_ = !formats.empty();

    // This has to follow setItems(), since the record's format is selected among those items. The
    // call is virtual, so a subclass fills its own controls here too.
    initValues();
    QObject::connect(form.IBlogFormatPopupButton_, &PopUpButton::chosen, this,
                     &ExportPanelController::selectExportFormat);
    QObject::connect(form.IBlogPeriodMatrix_, &RadioGroup::clicked, this, &ExportPanelController::selectExportPeriod);
    // On Return, and when the field is left after a change.
    QObject::connect(form.IBlogCustomizedPeriod_, &QLineEdit::editingFinished, this, [this] {
        if (exportIsRead() && storeCustomPeriod(amountKeepsSeconds()))
            sendExport();
    });
    QObject::connect(form.IBlogCustomizedUnit_, &PopUpButton::chosen, this,
                     &ExportPanelController::setCustomPeriodValue);
    QObject::connect(form.IBselectFolder_, &QPushButton::clicked, this, &ExportPanelController::selectExportFolder);
    QObject::connect(&context_, &PaneContext::settingsImported, this, &ExportPanelController::initValues);
}

void ExportPanelController::initValues()
{
    ExportPanelForm& form = exportForm();
    const PeriodicExport& record = exportRecord();
    form.IBlogPeriodMatrix_->selectCellWithTag(int(record.periodKind));
    const bool read = exportIsRead();
    form.IBlogPeriodMatrix_->setEnabled(read);
    form.IBlogFormatPopupButton_->setEnabled(read && hasFormats_);
    form.IBselectFolder_->setEnabled(read);
    showReadState(*form.IBnotRead_, read);
    // The amount and the unit can be edited just while the custom period is chosen;
    // selectExportPeriod() keeps to the same rule after a click.
    enableCustomPeriod(read && record.periodKind == PeriodKind::Customized);
    const ExportPeriod::Length length = shownLength(record.period);
    form.IBlogCustomizedPeriod_->setText(QString::number(length.number));
    form.IBlogCustomizedUnit_->selectItemWithTag(int(length.unit));
    // A record without a folder shows none, rather than the one of the record it replaced.
    form.IBlogFolder_->setText(QFile::decodeName(record.destination));
    // When no listed plug-in has the record's format, the menu shows nothing instead of a wrong
    // name. The record keeps its format until another is chosen.
    if (!form.IBlogFormatPopupButton_->selectItemWithTag(int(record.format)))
        form.IBlogFormatPopupButton_->setCurrentIndex(-1);
}

void ExportPanelController::enableCustomPeriod(bool enabled)
{
    exportForm().IBlogCustomizedPeriod_->setEnabled(enabled);
    exportForm().IBlogCustomizedUnit_->setEnabled(enabled);
}

void ExportPanelController::selectExportFormat(int tag)
{
    if (!exportIsRead())
        return;
    // The tag is the plug-in's identifier, which initPreferencePanel() cast to int; casting it
    // back gives the same 32 bits.
    exportRecord().format = quint32(tag);
    sendExport();
}

void ExportPanelController::selectExportPeriod(int tag)
{
    if (!exportIsRead())
        return;
    // The tag may be that of a fixed period: "Every week" arrives as 2, is stored as
    // PeriodKind(2), and turns the custom fields off.
    exportRecord().setPeriodKind(PeriodKind(tag));
    enableCustomPeriod(PeriodKind(tag) == PeriodKind::Customized);
    sendExport();
}

bool ExportPanelController::storeCustomPeriod(bool keepSeconds)
{
    const QString typed = exportForm().IBlogCustomizedPeriod_->text();
    const int unit = exportForm().IBlogCustomizedUnit_->selectedTag();
    // A negative tag means that no unit is selected. The record is left alone then, and the caller
    // sends nothing.
    if (typed.isEmpty() || unit < 0)
        return false;
    ExportPeriod& period = exportRecord().period;
    // The seconds are read before setLength() and put back after it, so with keepSeconds they stay
    // the same whatever setLength() makes of them.
    const qint32 seconds = period.seconds;
    period.setLength({typed.toInt(), ExportPeriod::Unit(unit)});
    if (keepSeconds)
        period.seconds = seconds;
    return true;
}

// Serves a newly chosen unit, for which the old seconds are not kept. It does not compare with the
// stored period, so it sends even when nothing has changed.
void ExportPanelController::setCustomPeriodValue()
{
    if (exportIsRead() && storeCustomPeriod(false))
        sendExport();
}

void ExportPanelController::selectExportFolder()
{
    if (!exportIsRead())
        return;
    // The choice arrives in the callback, without a path when the chooser was cancelled; field and
    // record then stay as they were. The record is asked for again in the callback, not held while
    // the chooser is open.
    chooseFolder(parent_ ? parent_->window() : exportForm().window(),
                 {.prompt = text("Select"), .folder = QDir::homePath()}, [this](std::optional<QString> path) {
                     if (!path)
                         return;
                     exportForm().IBlogFolder_->setText(*path);
                     // The record holds the path as bytes in the file system's encoding;
                     // initValues() decodes it with the matching decodeName().
                     exportRecord().destination = QFile::encodeName(*path);
                     sendExport();
                 });
}

} // namespace fenlock
