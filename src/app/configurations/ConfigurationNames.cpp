/*
 * Proposes and checks configuration names, and finds them in the list that the daemon sent.
 */
#include "app/configurations/ConfigurationNames.h"

namespace fenlock {

QString duplicateProposal(const QString& name, const QString& suffix)
{
    QString proposal = name + suffix;
    proposal.truncate(longestTypedName);
    // The cut may fall inside a surrogate pair: 126 units followed by an emoji keep half of it,
    // which is dropped to leave 126.
    if (proposal.size() > 0 && proposal.back().isHighSurrogate())
        proposal.chop(1);
    return proposal;
}

bool isNewConfigurationName(const FLConfigurationManager& list, const QString& typed)
{
    const ConfigurationName name(typed);
    return !name.isEmpty() && indexOfConfiguration(list, name) == -1;
}

int indexOfConfiguration(const FLConfigurationManager& list, const ConfigurationName& name)
{
    return list.names.indexOf([&](const ConfigurationName& other) { return other == name; });
}

} // namespace fenlock
