#pragma once

#include "protection/cookies/formats/TACookiesFactory.h"

namespace fenlock {

/// The file in which one browser keeps its cookies.
class CookieStore {
public:
    CookieStore(const CookieFormat& format, const QString& path);

    const CookieFormat& format() const { return *format_; }
    const QString& path() const { return path_; }

    /// None when the store is missing, unreadable or damaged.
    std::optional<CookieModel> read();

    /// Why the last `read` understood nothing of a store that is there: it cannot be read, or is damaged. Such a
    /// store is never written.
    std::optional<QString> problem() const;

    /// Why a change to what `read` understood could not be saved now, for a store that is there: it cannot be written.
    std::optional<QString> writeProblem() const;

    /// Replaces the content, or fails and leaves it alone. Only what `read` understood is ever replaced: never a
    /// damaged store, nor one that its browser has changed since, whose new cookies the model lacks.
    Result<> write(const CookieModel& model);

private:
    Result<QByteArray> content() const;

    const CookieFormat* format_;
    QString path_;
    Result<QByteArray> understood_ = QByteArray(); ///< The content that the model stands for, or why none does.
};

} // namespace fenlock
