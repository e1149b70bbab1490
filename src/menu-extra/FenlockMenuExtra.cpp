/*
 * Runs a tray icon and its menu from records fetched from the daemon. `buildFLMenuThreaded`
 * fetches them on a detached thread and queues `buildFLMenu` on the main thread, which fills one
 * of two menus and keeps the answer in `records_`. While no answer comes, a timer starts further
 * attempts up to a limit; it stops once settings have arrived. The switches send a changed copy to
 * the daemon, keep it in `records_` only on success, and then set the ticks from `records_` again.
 */
#include "menu-extra/FenlockMenuExtra.h"

#include "kit/look/Pictures.h"
#include "kit/menus/Command.h"
#include "menu-extra/status/MainApplications.h"
#include "platform/Notifications.h"
#include "platform/SystemLog.h"
#include "platform/Text.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>

#include <thread>

namespace fenlock {
namespace {

// Action names as the menu template must spell them. A line with another name gets no handler and
// stays disabled.
constexpr char switchConfiguration[] = "switchFLConfiguration:";
constexpr char switchFirewallMode[] = "switchFLFirewallMode:";
constexpr char switchApplicationList[] = "switchFLApplicationList:";
constexpr char switchSettings[] = "switchFLSettings:";
constexpr char openMain[] = "openFenlock:";
constexpr char openMonitor[] = "openFenlockMonitor:";

// A failure goes to the system log only; the user is shown nothing.
void report(const Result<>& outcome)
{
    if (!outcome)
        systemLog(outcome.error().message);
}

QStringList namesOf(const std::optional<FLConfigurationManager>& manager)
{
    QStringList names;
    if (manager) {
        for (const ConfigurationName& name : manager->names)
            names << name.toString();
    }
    return names;
}

} // namespace

FenlockMenuExtra::FenlockMenuExtra(DaemonClient client, bool adminUser, QVariant menuTemplate, int attemptLimit)
    : client_(client),
      adminUser_(adminUser),
      _array(std::move(menuTemplate)),
      notRunning_(text("Fenlock is not running")),
      waiting_(text("Waiting for initialization...")),
      attemptLimit_(attemptLimit)
{
    // Must come before the first build, because each worker thread gets its own copy of the client
    // as it is then.
    client_.FLMPSetSender(codes::companion);
    // The bound is inclusive because `noSettingsIcon` is itself an index into the list. The images
    // must be there before `setFLImages` picks one below.
    for (int index = 0; index <= noSettingsIcon; ++index)
        _images << picture(iconName(index));
    menu_.setObjectName("menu_");
    waitingMenu_.setObjectName("waitingMenu_");
    statusItem_.setToolTip(text("Fenlock Q3"));
    timer_.setInterval(pollInterval);
    timer_.callOnTimeout(this, &FenlockMenuExtra::checkFLMenuImage);
    // The timer is not started here: the first build starts it, so polling begins only after the
    // initial delay.
    QTimer::singleShot(firstBuildDelay, this, &FenlockMenuExtra::buildFLMenuThreaded);
    setFLImages();
    statusItem_.setContextMenu(menu());
    connect(&statusItem_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            showMenu();
    });

    for (const char* event :
         {helperApp::configurationChanged, helperApp::settingsImported, helperApp::applicationChanged}) {
        observeDistributedNotification(helperApp::notification, event, listener_.get(), [this] { updateMenuExtra(); });
    }
}

void FenlockMenuExtra::willUnload()
{
    // Besides ending the notifications, this makes `buildFLMenu` discard an answer that is still
    // on its way.
    listener_.reset();
    timer_.stop();
    postDistributedNotification(frontEnd::notification, frontEnd::menuExtraRemoved);
}

// The daemon's answers are installed on the main thread, and only the latest build's.
void FenlockMenuExtra::buildFLMenuThreaded()
{
    // If build 2 starts while build 1 still waits for the daemon, the answer to 1 no longer
    // matches `latestBuild_` and is dropped, even if it arrives last.
    const quint64 build = ++latestBuild_;
    // The thread may outlive this object, so it works on a copy of the client and does not touch
    // members. The answer is posted to the application object, and the guarded pointer is tested
    // only on the main thread, where it becomes null if this object has been destroyed.
    std::thread([client = client_, build, self = QPointer(this)] {
        const std::optional<StatusRecords> records = fetchStatusRecords(client);
        QMetaObject::invokeMethod(
            qApp,
            [self, build, records] {
                if (self)
                    self->buildFLMenu(build, records);
            },
            Qt::QueuedConnection);
    }).detach();
    if (!timer_.isActive())
        timer_.start();
}

void FenlockMenuExtra::buildFLMenu(quint64 build, const std::optional<StatusRecords>& records)
{
    if (build != latestBuild_ || !listener_)
        return;
    menu_.clear();
    waitingMenu_.clear();

    if (!records) {
        // A daemon that went away after a build is waited for again, from the start.
        if (std::exchange(menuHasBeenBuilt_, false) && (records_.settings || records_.configurationManager))
            attemptCount_ = 0;
        records_ = {};
        if (attemptCount_ < attemptLimit_) {
            waitingMenu_.addAction(waiting_)->setEnabled(false);
            // Set only when an attempt has failed, so a slow daemon is not asked again at each
            // tick while its answer is pending.
            newAttemptNeeded_ = true;
        } else {
            menu_.addAction(notRunning_)->setEnabled(false);
            newAttemptNeeded_ = false;
            menuHasBeenBuilt_ = true;
        }
        if (!timer_.isActive())
            timer_.start();
    } else {
        records_ = *records;
        for (const MenuLine& line : menuLines(_array, namesOf(records_.configurationManager)))
            addItem(line);
        updateFLAllCheckMarks();
        menuHasBeenBuilt_ = true;
    }
    // Both depend on what was just installed: the icon on `records_`, and the context menu on
    // which of the two menus is now current.
    setFLImages();
    statusItem_.setContextMenu(menu());
}

void FenlockMenuExtra::addItem(const MenuLine& line)
{
    if (line.isSeparator) {
        menu_.addSeparator();
        return;
    }
    QAction* item = menu_.addAction(menuTitle(line.title));
    if (line.tag)
        item->setData(*line.tag);
    item->setEnabled(validateMenuItem(line.action));
    if (const Action action = actionNamed(line.action)) {
        item->setCheckable(true);
        // The connection ends when its action is destroyed, as when the menu is cleared, so the
        // captured `item` is alive whenever this runs.
        connect(item, &QAction::triggered, this, [this, action, item] { (this->*action)(*item); });
    } else if (line.action == openMain) {
        connect(item, &QAction::triggered, this, &FenlockMenuExtra::openFenlock);
    } else if (line.action == openMonitor) {
        connect(item, &QAction::triggered, this, &FenlockMenuExtra::openFenlockMonitor);
    }
}

FenlockMenuExtra::Action FenlockMenuExtra::actionNamed(const QString& name) const
{
    if (name == switchConfiguration)
        return &FenlockMenuExtra::switchFLConfiguration;
    if (name == switchFirewallMode)
        return &FenlockMenuExtra::switchFLFirewallMode;
    if (name == switchApplicationList)
        return &FenlockMenuExtra::switchFLApplicationList;
    if (name == switchSettings)
        return &FenlockMenuExtra::switchFLSettings;
    return nullptr;
}

// Anyone may open the applications, but the switches need an administrator. The switch methods are
// public and check `adminUser_` again themselves.
bool FenlockMenuExtra::validateMenuItem(const QString& action) const
{
    if (action == openMain || action == openMonitor)
        return true;
    return actionNamed(action) && adminUser_;
}

void FenlockMenuExtra::checkFLMenuImage()
{
    // The flag is cleared as it is read, so one failed answer leads to exactly one new attempt.
    if (std::exchange(newAttemptNeeded_, false)) {
        ++attemptCount_;
        buildFLMenuThreaded();
    }
    if (menuHasBeenBuilt_ && records_.settings) {
        setFLImages();
        timer_.stop();
    }
}

// Qt flips a checkable item when it is clicked, before the handler runs. The switches therefore
// end with this call even when nothing was sent, which puts the tick back to what the records say.
void FenlockMenuExtra::updateFLAllCheckMarks()
{
    const QSet<int> ticked = tickedTags(records_);
    for (QAction* item : menu_.actions()) {
        if (item->isCheckable())
            item->setChecked(ticked.contains(item->data().toInt()));
    }
}

void FenlockMenuExtra::setFLImages()
{
    statusItem_.setIcon(_images[iconIndex(records_)]);
}

void FenlockMenuExtra::showMenu()
{
    menu()->popup(QCursor::pos());
}

void FenlockMenuExtra::switchFLConfiguration(const QAction& item)
{
    // Tags count up from a base: the base plus 2 means the configuration at index 2. Without a
    // manager there is no name, and nothing is sent.
    const int index = item.data().toInt() - menuTag::configuration;
    auto& manager = records_.configurationManager;
    const ConfigurationName* name = manager ? manager->names.at(index) : nullptr;
    if (adminUser_ && name && index != manager->activeIndex &&
        client_.FLMPSetActiveConfigurationName(*name) == PortStatus::Success) {
        manager->activeIndex = quint16(index);
        // The settings held so far belong to the previous configuration. If the new ones cannot be
        // fetched, none are kept, so that a later switch cannot send the old ones under the new
        // configuration.
        FLSettings settings{};
        records_.settings =
            client_.FLMPGetSettings(settings) == PortStatus::Success ? std::optional(settings) : std::nullopt;
    }
    updateFLAllCheckMarks();
}

void FenlockMenuExtra::switchFLFirewallMode(const QAction& item)
{
    const int mode = item.data().toInt() - menuTag::firewallMode;
    auto& settings = records_.settings;
    // The range is checked before the number is cast to a mode. Choosing the current mode sends
    // nothing.
    if (adminUser_ && settings && mode != int(settings->firewallMode) && mode >= 0 && mode < modeIconCount) {
        FLSettings changed = *settings;
        changed.firewallMode = FirewallMode(mode);
        if (client_.FLMPSetSettings(changed) == PortStatus::Success) {
            settings = changed;
            setFLImages();
        }
    }
    updateFLAllCheckMarks();
}

void FenlockMenuExtra::switchFLApplicationList(const QAction& item)
{
    auto& list = records_.applicationList;
    const int tag = item.data().toInt();
    if (adminUser_ && list) {
        FLFilteredApplicationList changed = *list;
        // The new state is the opposite of what the records say, not of the item's own tick, which
        // the click has already flipped.
        if (tag == menuTag::applicationFiltering)
            changed.mode.set(FLFilteredApplicationList::Mode::On, !tickedTags(records_).contains(tag));
        if (client_.FLMPSetFilteredApplicationList(changed) == PortStatus::Success)
            list = changed;
    }
    updateFLAllCheckMarks();
}

void FenlockMenuExtra::switchFLSettings(const QAction& item)
{
    auto& settings = records_.settings;
    const int tag = item.data().toInt();
    if (adminUser_ && settings) {
        // Works on a copy with one switch turned over. An empty result means that there is nothing
        // to send, and the settings stay as they are.
        const auto changed = withSettingsSwitch(*settings, tag, !tickedTags(records_).contains(tag));
        if (changed && client_.FLMPSetSettings(*changed) == PortStatus::Success)
            settings = changed;
    }
    updateFLAllCheckMarks();
}

void FenlockMenuExtra::openFenlock()
{
    // The qualified name is needed because this method hides the free function of the same name;
    // without it the call would look for a member.
    report(fenlock::openFenlock(QCoreApplication::applicationDirPath()));
}

void FenlockMenuExtra::openFenlockMonitor()
{
    report(fenlock::openFenlockMonitor());
}

} // namespace fenlock
