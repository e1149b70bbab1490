/*
 * Ties the pop-ups, the gauges and the reset button of one form to the stored choices and the
 * spooler. A menu change runs switchGaugesMenu, which refills the pop-ups, applies the lock and
 * goes on to setGaugesMenuIndex; a service chosen by the user runs switchGauges, which stores it.
 * Gauges and spooler must agree on the slots, so both paths hand them the same popupIndex_.
 * Between such changes, a timer has the gauges recomputed.
 */
#include "monitoring/traffic/GaugeController.h"

#include "kit/prompts/Alert.h"
#include "platform/Clock.h"

#include <QAbstractButton>

#include <ranges>

namespace fenlock {

GaugeController::GaugeController(PaneContext& context, GaugeForm& form, QAbstractButton& resetButton)
    : context_(context), form_(form), IBresetButton_(resetButton)
{
    for (FLGaugeView* gauge : form_.IBgauges_[GaugeForm::otherPair])
        gauge->setTrafficIndex(otherTrafficSlot);
    for (FLGaugeView* gauge : form_.IBgauges_[GaugeForm::allPair])
        gauge->setTrafficIndex(allTrafficSlot);
    // This gives the first four pairs their slots but does not restart them, so restartGauges
    // follows.
    switchGaugesMenu(FLMenuServer::Rebuild::No);
    restartGauges();

    for (size_t popUp = 0; popUp < popupIndex_.size(); ++popUp)
        connect(form_.IBpopUpButtons_[popUp], &PopUpButton::chosen, this,
                [=, this](int tag) { switchGauges(popUp, tag); });
    connect(&IBresetButton_, &QAbstractButton::clicked, this, &GaugeController::resetGauges);
    for (const auto change : {&PaneContext::gaugesChanged, &PaneContext::settingsImported})
        connect(&context_, change, this, [this] { switchGaugesMenu(FLMenuServer::Rebuild::Yes); });

    timer_.callOnTimeout(this, &GaugeController::updateGauge);
    timer_.start(FLGaugeView::readingInterval);
}

void GaugeController::setGaugesMenuIndex()
{
    popupIndex_ = storedGaugeChoices(context_.defaults, menu_);
    for (size_t pair = 0; pair < popupIndex_.size(); ++pair) {
        PopUpButton& popUp = *form_.IBpopUpButtons_[pair];
        popUp.setCurrentIndex(popUp.indexOfItemWithTag(popupIndex_[pair]));
        for (FLGaugeView* gauge : form_.IBgauges_[pair])
            gauge->setTrafficIndex(popupIndex_[pair]);
    }
    context_.spooler.setPopUpIndexes(popupIndex_);
}

void GaugeController::setLocked(bool locked)
{
    locked_ = locked;
    IBresetButton_.setEnabled(!locked);
    for (PopUpButton* popUp : form_.IBpopUpButtons_)
        popUp->setItemEnabled(popUp->indexOfItemWithTag(FLMenuServer::modifyTag), !locked);
}

void GaugeController::switchGaugesMenu(FLMenuServer::Rebuild rebuild)
{
    menu_ = context_.menus.buildGaugeMenu(rebuild, *context_.records.monitoredServicesBase_);
    for (PopUpButton* popUp : form_.IBpopUpButtons_)
        popUp->setItems(menu_);
    // The pop-ups have just been given new items, so the lock on "Modify..." must be applied again
    // from locked_.
    setLocked(locked_);
    setGaugesMenuIndex();
}

void GaugeController::switchGauges(size_t popUp, int tag)
{
    if (tag == FLMenuServer::modifyTag) {
        // "Modify..." is no service to show: the pop-up goes back to the stored choice before the
        // editor opens.
        setGaugesMenuIndex();
        showGaugeEditor();
        return;
    }

    // Cleared first so that the search does not find this pop-up itself. With slots {0, 1, 2, 3},
    // choosing 2 in the first pop-up gives twin 2, whose values are copied direction by direction;
    // choosing 7 finds no other, so twin is 4 and the gauges start afresh.
    popupIndex_[popUp] = unusedSlot;
    const auto twin = size_t(std::ranges::find(popupIndex_, tag) - popupIndex_.begin());
    popupIndex_[popUp] = tag;
    const double now = preciseTime();
    for (FLGaugeView* gauge : form_.IBgauges_[popUp]) {
        gauge->setTrafficIndex(tag);
        if (twin < popupIndex_.size())
            gauge->copyValues(*form_.IBgauges_[twin][size_t(gauge->trafficDirection())]);
        else
            gauge->reset(now);
    }

    context_.spooler.setPopUpIndexes(popupIndex_);
    // Refreshes these pairs at once instead of waiting for the timer.
    for (const size_t pair : {popUp, GaugeForm::otherPair}) {
        for (FLGaugeView* gauge : form_.IBgauges_[pair]) {
            gauge->computeAndDisplay(false);
            gauge->update();
        }
    }
    storeGaugeChoices(context_.defaults, popupIndex_);
}

void GaugeController::showGaugeEditor()
{
    if (locked_)
        return;
    // Created at the first use and then kept.
    if (!editor_)
        editor_.emplace(context_);
    editor_->showGaugeEditorSheetRelativeToWindow(&form_);
}

void GaugeController::updateGauge()
{
    // The gauges of a hidden form go on computing, with false as the argument.
    for (FLGaugeView* gauge : std::views::join(form_.IBgauges_))
        gauge->computeAndDisplay(form_.isVisible());
}

void GaugeController::resetGauges()
{
    const QString question = text("Do you really want to reset the activity gauges?", "Monitoring");
    confirm(&form_, irreversible(question, text("Reset")), [this] {
        context_.records.MPResetGauge();
        context_.spooler.spool();
        restartGauges();
    });
}

void GaugeController::restartGauges()
{
    const double now = preciseTime();
    for (FLGaugeView* gauge : std::views::join(form_.IBgauges_))
        gauge->reset(now);
}

} // namespace fenlock
