#pragma once

#include <QHash>
#include <QStringList>

#include <vector>

namespace fenlock {

/// Wraps every occurrence of its words in `opening` and `closing`, which are markup.
struct WhoisMarkingRule {
    QString opening;
    QString closing;
    QStringList words;
};

/// The marking rules of each server, by its name as the server list writes it.
using WhoisFormat = QHash<QString, std::vector<WhoisMarkingRule>>;

/// The rules that come with the application ("Whois format"); none when they are missing or malformed.
WhoisFormat loadWhoisFormat();
WhoisFormat whoisFormatFromList(const QVariant& list);

/// What whois, traceroute or a web service wrote, as text. Bytes that are not UTF-8 are read as Latin-1, so nothing
/// is lost.
QString decodeToolOutput(const QByteArray& output);

/// Whether a server's answer says that it does not know the domain.
bool isUnknownDomainAnswer(const QString& answer);

/// The HTML that shows an answer: its own text escaped, mail addresses as mailto links, the words of `rules` marked,
/// line feeds as line breaks and runs of spaces kept.
QString formatWhoisAnswer(const QString& answer, const std::vector<WhoisMarkingRule>& rules = {});

} // namespace fenlock
