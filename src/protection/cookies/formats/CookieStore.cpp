/*
 * Reads and replaces one browser's cookie file through its format. Both steps turn on understood_:
 * read keeps the raw bytes there, or the error, and write goes ahead only while the file still
 * holds those same bytes. A missing file counts as empty content, so it is no problem and a write
 * can create it.
 */
#include "protection/cookies/formats/CookieStore.h"

#include "platform/Files.h"
#include "platform/InternetConfig.h"
#include "platform/Text.h"

#include <QFileInfo>

namespace fenlock {

CookieStore::CookieStore(const CookieFormat& format, const QString& path)
    : format_(&format), path_(format.internetConfigKey ? internetConfigPath(format.internetConfigKey) : path)
{
}

std::optional<CookieModel> CookieStore::read()
{
    understood_ = content();
    if (!understood_ || understood_->isEmpty())
        return {};

    Result<CookieModel> model = format_->read(*understood_);
    if (!model) {
        understood_ = Error{formatText(text("%@ is damaged: %@", "Filters"), path_, model.error().message)};
        return {};
    }
    // understood_ keeps the bytes here, so problem reports nothing and a write may still replace
    // them.
    if (model->domains.empty() && !format_->existsWhenEmpty)
        return {};
    return *std::move(model);
}

std::optional<QString> CookieStore::problem() const
{
    return understood_ ? std::nullopt : std::optional(understood_.error().message);
}

std::optional<QString> CookieStore::writeProblem() const
{
    if (!understood_ || !QFileInfo::exists(path_))
        return {};
    const Result<> replaceable = checkReplaceable(path_);
    return replaceable ? std::nullopt : std::optional(replaceable.error().message);
}

Result<> CookieStore::write(const CookieModel& model)
{
    if (!understood_)
        return understood_.error();
    const Result<QByteArray> current = content();
    if (!current)
        return current.error();
    // This also catches a file with content that was deleted or created since the read, as a
    // missing one compares as empty.
    if (*current != *understood_)
        return Error{formatText(text("%@ was changed by another program", "Filters"), path_)};
    if (current->isEmpty() && model.domains.empty())
        return {};

    const Result<QByteArray> bytes = format_->write(model);
    if (!bytes)
        return bytes.error();
    if (Result<> written = writeFile(path_, *bytes, {.newFileMode = 0600}); !written)
        return written;
    if (format_->fileCodes)
        setFileCodes(path_, *format_->fileCodes);
    // The new bytes become the basis, or the next write would take our own change for another
    // program's.
    understood_ = bytes;
    return {};
}

Result<QByteArray> CookieStore::content() const
{
    return QFileInfo::exists(path_) ? readFile(path_) : QByteArray();
}

} // namespace fenlock
