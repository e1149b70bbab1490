#include "kit/preferences/TAPreferencesController.h"

#include "kit/forms/Beep.h"
#include "kit/menus/Command.h"
#include "platform/PropertyList.h"
#include "platform/UserDefaults.h"

#include <QEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace fenlock {
namespace {

constexpr char lastPanelKey[] = "Last Preference Panel Index";

} // namespace

TAPreferencesController::TAPreferencesController(UserDefaults& defaults, QSize preferenceViewSize)
    : defaults_(defaults), preferenceViewsize_(preferenceViewSize)
{
}

TAPreferencesController::~TAPreferencesController()
{
    if (window_)
        window_->removeEventFilter(this);
}

void TAPreferencesController::addPanelController(std::unique_ptr<TAPreferencePanelController> controller)
{
    panelControllerArray_.push_back(std::move(controller));
}

QStringList TAPreferencesController::panelNames() const
{
    return resourceList("Preferences").toStringList();
}

void TAPreferencesController::showPanel(const QWidget* owner)
{
    if (!window_) {
        buildPreferencesPanel();
        preferenceView_->setSelectedPanelIndex(lastPanelIndex());
        showPanelAtIndex(preferenceView_->selectedPanelIndex());
        // Centred as if it showed its tallest panel, so that no panel takes it past the bottom of the screen.
        const QRect area = window_->screen()->availableGeometry();
        const QPoint centred = area.center() - QRect(0, 0, window_->width(), tallestHeight()).center();
        window_->move(centred.x(), std::max(area.top(), centred.y()));
    }
    // The window manager keeps a dialog above the window that it is transient for, whichever of them is clicked.
    window_->winId(); // Makes its native window, which the owner is given to.
    window_->windowHandle()->setTransientParent(owner ? owner->window()->windowHandle() : nullptr);
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

void TAPreferencesController::setCanSwitchPanel(bool canSwitch)
{
    if (preferenceView_)
        preferenceView_->setCanSwitch(canSwitch);
}

void TAPreferencesController::buildPreferencesPanel()
{
    panelArray_ = panelNames().mid(0, std::ssize(panelControllerArray_));

    // A dialog to the window manager, which can then keep it above its owner; it has no minimize button.
    window_ = std::make_unique<QWidget>(nullptr, Qt::Dialog);
    window_->setWindowTitle(windowTitle());
    window_->setFixedSize(preferenceViewsize_);
    window_->installEventFilter(this);
    // A window without buttons still closes from the keyboard; the close goes through the same checks.
    newCloseWindowCommand(*window_);

    preferenceView_ = new TAPreferenceView(panelArray_);
    preferenceView_->setObjectName("preferenceView_");
    preferenceView_->setFixedHeight(preferenceViewsize_.height());
    connect(preferenceView_, &TAPreferenceView::switched, this, &TAPreferencesController::switchPanel);

    auto* column = new QVBoxLayout(window_.get());
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(preferenceView_);
}

int TAPreferencesController::lastPanelIndex()
{
    if (!defaults_.contains(lastPanelKey)) {
        defaults_.setValue(lastPanelKey, 0);
        defaults_.synchronize();
    }
    const qlonglong stored = defaults_.value(lastPanelKey).toLongLong();
    return stored >= 0 && stored < panelArray_.size() ? int(stored) : 0;
}

void TAPreferencesController::switchPanel()
{
    showPanelAtIndex(preferenceView_->selectedPanelIndex());
    defaults_.setValue(lastPanelKey, preferenceView_->selectedPanelIndex());
    defaults_.synchronize();
}

void TAPreferencesController::showPanelAtIndex(int index)
{
    if (index >= panelArray_.size())
        return;
    if (currentPanelController_) {
        currentPanelController_->root()->hide();
        window_->layout()->removeWidget(currentPanelController_->root());
    }
    currentPanelController_ = panelControllerArray_[size_t(index)].get();
    currentPanelController_->loadPreferencePanelBundle(*this);
    window_->layout()->addWidget(currentPanelController_->root());
    currentPanelController_->root()->show();
    fitWindow();
}

// A window that changes its size keeps its top edge, unless it would then end below the screen's free area: then it
// moves up as far as it must. It only grows wider for a panel that would be clipped.
void TAPreferencesController::fitWindow()
{
    const QLayout& column = *window_->layout();
    const int width = std::max(window_->width(), column.totalMinimumSize().width());
    window_->setFixedSize(width, column.hasHeightForWidth() ? column.totalHeightForWidth(width)
                                                            : column.totalSizeHint().height());
    const QRect area = window_->screen()->availableGeometry();
    const QRect frame = window_->frameGeometry();
    if (frame.bottom() > area.bottom())
        window_->move(window_->x(), std::max(area.top(), area.bottom() + 1 - frame.height()));
}

// The height of the window for each panel, measured on the forms before any of them is filled: that fills none, and
// costs little more than making them.
int TAPreferencesController::tallestHeight()
{
    const int width = window_->width();
    int tallest = window_->height();
    for (size_t index = 0; index < size_t(panelArray_.size()); ++index) {
        const QWidget& form = *panelControllerArray_[index]->makeForm(*window_);
        const int height = form.hasHeightForWidth()
                               ? form.heightForWidth(std::max(width, form.minimumSizeHint().width()))
                               : form.sizeHint().height();
        tallest = std::max(tallest, preferenceViewsize_.height() +
                                        std::clamp(height, form.minimumHeight(), form.maximumHeight()));
    }
    return tallest;
}

bool TAPreferencesController::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        fitWindow();
    } else if (event->type() == QEvent::Close && !preferenceView_->canSwitch()) {
        beep();
        event->ignore();
        return true;
    } else if (event->type() == QEvent::Close && currentPanelController_ && window_->isVisible()) {
        currentPanelController_->savePreferencePanel();
    }
    return false;
}

} // namespace fenlock
