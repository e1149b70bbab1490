/*
 * Joins a first guess, made from the palette and the environment, with what the settings portal
 * says over the session bus. The constructor subscribes, then asks once and waits; later signals
 * replace both the guess and the preference.
 */
#include "kit/look/ColorSchemeWatcher.h"

#include "kit/look/Colors.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>

namespace fenlock {
namespace {

constexpr char portalService[] = "org.freedesktop.portal.Desktop";
constexpr char portalPath[] = "/org/freedesktop/portal/desktop";
constexpr char portalInterface[] = "org.freedesktop.portal.Settings";
constexpr char appearanceGroup[] = "org.freedesktop.appearance";
constexpr char schemeKey[] = "color-scheme";
constexpr int portalTimeoutMs = 500;

// Portals wrap the value once or twice, depending on their version.
int unwrapped(QVariant value)
{
    // Opens variants until something else is left. A value that is no number gives 0, which is
    // Preference::None.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value.toInt();
}

} // namespace

ColorSchemeWatcher::ColorSchemeWatcher(QObject* parent)
    : QObject(parent),
      desktopIsDark_(Colors(QGuiApplication::palette()).isDark ||
                     qEnvironmentVariable("GTK_THEME").endsWith("dark", Qt::CaseInsensitive))
{
    // Subscribed before the reading, so that a change between the two is not missed.
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(portalService, portalPath, portalInterface, "SettingChanged", this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));

    auto request = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, "Read");
    request << appearanceGroup << schemeKey;
    // Blocks for half a second at most. After an error or a timeout the preference stays None and
    // desktopIsDark_ decides.
    const QDBusMessage reply = bus.call(request, QDBus::Block, portalTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        preference_ = Preference(unwrapped(reply.arguments().value(0)));
}

bool ColorSchemeWatcher::prefersDark() const
{
    // A stated Light overrides a dark guess. A number that is neither 1 nor 2 matches neither name
    // and so counts as None.
    return preference_ == Preference::Dark || (preference_ != Preference::Light && desktopIsDark_);
}

void ColorSchemeWatcher::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != appearanceGroup || key != schemeKey)
        return;
    desktopIsDark_ = false; // What was seen at the start is out of date now.
    preference_ = Preference(unwrapped(value.variant()));
    emit changed(prefersDark());
}

} // namespace fenlock
