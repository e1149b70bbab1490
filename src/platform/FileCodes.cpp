#include "platform/FileCodes.h"

#include <QFile>
#include <QtEndian>

#include <sys/xattr.h>

namespace fenlock {
namespace {

constexpr char attributeName[] = "user.fenlock.codes";

struct Attribute {
    quint32_be type;
    quint32_be creator;
};

} // namespace

void setFileCodes(const QString& path, FileCodes codes)
{
    const Attribute attribute{quint32_be(codes.type), quint32_be(codes.creator)};
    setxattr(QFile::encodeName(path), attributeName, &attribute, sizeof attribute, 0);
}

std::optional<FileCodes> fileCodes(const QString& path)
{
    Attribute attribute{};
    if (getxattr(QFile::encodeName(path), attributeName, &attribute, sizeof attribute) != sizeof attribute)
        return {};
    return FileCodes{attribute.type, attribute.creator};
}

} // namespace fenlock
