/*
 * Cuts a host name down to its domain and builds the whois arguments, working on the strings alone
 * without any lookup.
 */
#include "monitoring/whois/query/WhoisQuery.h"

namespace fenlock {

QString reduceToDomain(const QString& hostName)
{
    const QStringList labels = hostName.split('.');
    if (labels.size() < 2)
        return hostName;
    // Two labels never count as short, since "x1.example" has no third label to keep.
    const bool shortSecondLevel = labels.size() > 2 && labels[labels.size() - 2].size() <= 2;
    return labels.mid(labels.size() - (shortSecondLevel ? 3 : 2)).join('.');
}

QStringList whoisArguments(const QString& server, const QString& query)
{
    QStringList arguments{"-h", server};
    // The double dash ends the tool's options.
    if (query.startsWith('-'))
        arguments << "--";
    return arguments << query;
}

} // namespace fenlock
