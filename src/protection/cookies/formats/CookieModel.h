#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <vector>

// The cookies of one browser, whatever its store's format. A model is only ever written by the format that read it,
// so it also carries what that format alone needs in order to lose nothing. Times are seconds since 1970.

namespace fenlock {

using XmlAttributes = std::vector<std::pair<QString, QString>>;

struct Cookie {
    std::optional<QString> name;
    std::optional<QString> value;
    std::optional<QString> path; ///< None stands for "/".
    std::optional<quint32> expires;
    bool secure = false;

    QByteArray browserOptions;         ///< Bytes that we don't interpret, written back as they were read.
    quint32 updated = 0;               ///< iCab
    quint32 arrived = 0;               ///< iCab
    quint32 lastUsed = 0;              ///< Opera
    std::optional<QString> comment;    ///< Opera
    std::optional<QString> urlComment; ///< Opera
    QVariantMap furtherKeys;           ///< Apple
    XmlAttributes furtherAttributes;   ///< OmniWeb

    QString effectivePath() const { return path.value_or("/"); }
    bool operator==(const Cookie&) const = default;
};

/// A domain's cookie filter settings in Opera; 0 means not set.
struct OperaFilters {
    quint8 filter1 = 0;
    quint8 filter2 = 0;
    quint8 filter3 = 0;

    bool operator==(const OperaFilters&) const = default;
};

struct CookieDomain {
    QString domain; ///< Exactly as stored, a leading dot included; empty when the store names none.
    std::vector<Cookie> cookies;

    QStringList niamod;              ///< Opera: the labels, from the last to the first.
    OperaFilters filters;            ///< Opera
    XmlAttributes furtherAttributes; ///< OmniWeb

    bool operator==(const CookieDomain&) const = default;
};

/// The widths, in bytes, of every tag and every length in an Opera file.
struct OperaFileLengths {
    quint16 tag = 1;
    quint16 payload = 2;

    bool operator==(const OperaFileLengths&) const = default;
};

struct CookieModel {
    std::vector<CookieDomain> domains;
    OperaFileLengths fileLengths;

    bool operator==(const CookieModel&) const = default;
};

/// Orders the domains without regard to case.
void sortDomains(CookieModel& model);

/// Builds a model from a store that lists its cookies flat: one domain for each distinct text, case included.
class DomainGrouper {
public:
    void add(const QString& domain, Cookie cookie);
    CookieModel take() { return std::move(model_); }

private:
    CookieModel model_;
    QHash<QString, size_t> positions_;
};

} // namespace fenlock
