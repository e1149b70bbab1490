#pragma once

#include <QTimer>
#include <QVariant>

namespace fenlock {

inline constexpr char applicationIdentifier[] = "com.tolvane.Fenlock";

/// A program's per-user settings: the property list $XDG_CONFIG_HOME/fenlock/<identifier>.plist.
/// Changes are written shortly after they are made, and at the latest on destruction.
class UserDefaults {
public:
    explicit UserDefaults(const QString& identifier = applicationIdentifier);
    ~UserDefaults();

    /// The file, as the user's guide names it to those who add a setting by hand.
    const QString& path() const { return path_; }

    bool contains(const QString& key) const { return values_.contains(key); }
    QStringList keys() const { return values_.keys(); }
    QVariant value(const QString& key, const QVariant& fallback = {}) const { return values_.value(key, fallback); }
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key) { setValue(key, {}); }

    /// Writes the changed keys now. Keys that were edited in the file meanwhile are kept.
    void synchronize();

private:
    QString path_;
    QVariantMap values_;
    QVariantMap changes_; ///< An invalid value removes its key.
    QTimer saveTimer_;
};

} // namespace fenlock
