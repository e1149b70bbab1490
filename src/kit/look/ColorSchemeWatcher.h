#pragma once

#include <QDBusVariant>
#include <QObject>

namespace fenlock {

/// Knows whether the desktop prefers dark windows: from its settings portal, else from its own palette or GTK_THEME.
class ColorSchemeWatcher : public QObject {
    Q_OBJECT

public:
    explicit ColorSchemeWatcher(QObject* parent);

    bool prefersDark() const;

signals:
    void changed(bool prefersDark);

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    enum class Preference { None, Dark, Light };

    bool desktopIsDark_;
    Preference preference_ = Preference::None;
};

} // namespace fenlock
