/*
 * Keeps the title, check mark and enabling of menu commands current by asking functions at the
 * moment they matter, instead of tracking state. A single event filter on the application does the
 * timing: a possible shortcut key is signalled to the commands, and a command added to a menu is
 * connected to that menu's opening. Triggering validates again and runs the action only if the
 * command still applies.
 */
#include "kit/menus/Command.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace fenlock {
namespace {

/// Tells the commands when they are about to be needed. Qt says nothing to a disabled action, nor to one that is
/// put into a menu, so this watches the events of the whole application.
class CommandWatcher : public QObject {
    Q_OBJECT

public:
    // The first command makes the watcher and later ones find it as a direct child of the
    // application, which must therefore exist before any command.
    static CommandWatcher* ofApplication()
    {
        auto* watcher = qApp->findChild<CommandWatcher*>(QString(), Qt::FindDirectChildrenOnly);
        return watcher ? watcher : new CommandWatcher;
    }

signals:
    void shortcutMayFire(const QKeyEvent& event);

private:
    CommandWatcher() : QObject(qApp) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends this event before it matches a key to shortcuts, which leaves time to enable a
        // command.
        if (event->type() == QEvent::ShortcutOverride) {
            emit shortcutMayFire(*static_cast<QKeyEvent*>(event));
        } else if (event->type() == QEvent::ActionAdded) {
            const auto* menu = qobject_cast<QMenu*>(watched);
            auto* command = qobject_cast<Command*>(static_cast<QActionEvent*>(event)->action());
            // Unique, because an action that is taken out of the menu and added again sends the
            // event anew.
            if (menu && command)
                connect(menu, &QMenu::aboutToShow, command, &Command::validate, Qt::UniqueConnection);
        }
        // The watcher only observes; returning true would swallow the event.
        return false;
    }
};

// With a modifier, the keyboard layout may map any key onto the shortcut.
bool mayMatch(const QKeySequence& shortcut, const QKeyEvent& event)
{
    // A needless true costs one validation, but a wrong false would leave a disabled command deaf
    // to its key. For the shortcut F5, a plain A gives false and Ctrl+A true; Shift alone does not
    // count as a modifier.
    return !shortcut.isEmpty() &&
           (shortcut[0].key() == event.key() ||
            event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

Command::Command(const QString& title, QObject* parent, std::function<void()> action, std::function<bool()> validator)
    : QAction(title, parent), validator_(std::move(validator))
{
    connect(CommandWatcher::ofApplication(), &CommandWatcher::shortcutMayFire, this, [this](const QKeyEvent& event) {
        if (mayMatch(shortcut(), event))
            validate();
    });
    // Qt has already toggled a checkable action when this signal comes, so `validate` also puts
    // the check mark back to the true state.
    connect(this, &QAction::triggered, this, [this, action = std::move(action)] {
        if (validate())
            action();
    });
}

void Command::setTitleSource(std::function<QString()> source)
{
    titleSource_ = std::move(source);
}

void Command::setCheckedSource(std::function<bool()> source)
{
    checkedSource_ = std::move(source);
    setCheckable(true);
}

bool Command::validate()
{
    if (titleSource_)
        setText(titleSource_());
    if (checkedSource_)
        setChecked(checkedSource_());
    if (validator_)
        setEnabled(validator_());
    // Not the validator's answer, since a command without one may have been disabled by its owner.
    return isEnabled();
}

Command* addCommand(QMenu* menu, const QString& title, std::function<void()> action, std::function<bool()> validator)
{
    auto* command = new Command(title, menu, std::move(action), std::move(validator));
    // This sends the event by which the watcher connects the command to the menu; the command's
    // constructor has made sure that the watcher exists.
    menu->addAction(command);
    return command;
}

void addTaggedCommands(QMenu* menu, const std::vector<TaggedItem>& items, const std::function<void(int)>& action)
{
    for (const TaggedItem& item : items) {
        QAction* added = item.isSeparator ? menu->addSeparator()
                                          : addCommand(menu, menuTitle(item.title), std::bind_front(action, item.tag));
        added->setData(item.tag);
    }
}

QString menuTitle(QString title)
{
    // For example, "R&D" becomes "R&&D", which Qt displays as "R&D".
    return title.replace('&', "&&").replace('\t', ' ').replace('\n', ' ');
}

} // namespace fenlock

#include "Command.moc"
