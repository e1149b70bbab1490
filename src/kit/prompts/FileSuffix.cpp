/*
 * Judges suffixes by the name alone, so "a.PDF" keeps its spelling when the suffix is "pdf".
 */
#include "kit/prompts/FileSuffix.h"

namespace fenlock {

bool hasSuffix(const QString& name, const QString& suffix)
{
    return name.endsWith('.' + suffix, Qt::CaseInsensitive);
}

QString withSuffix(const QString& name, const QString& suffix)
{
    return name.isEmpty() || suffix.isEmpty() || hasSuffix(name, suffix) ? name : name + '.' + suffix;
}

} // namespace fenlock
