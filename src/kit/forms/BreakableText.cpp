/*
 * Splits text at its spaces or slashes and adds characters of no width that tell a label where it
 * may break a line. The result is for display only: it no longer equals the text it came from.
 */
#include "kit/forms/BreakableText.h"

#include <QRegularExpression>
#include <QStringList>

namespace fenlock {

namespace {

constexpr int longestWord = 36;
constexpr QChar breakOpportunity = u'\u200b';
constexpr QChar wordJoiner = u'\u2060';
constexpr QChar noBreakSpace = u'\u00a0';

QString breakableAnywhere(QString word)
{
    // \X matches a whole visible character, so an accent is never parted from its letter; "abc"
    // gets a break opportunity after each of its three letters.
    return word.replace(QRegularExpression(R"((\X))"), QStringLiteral("\\1") + breakOpportunity);
}

} // namespace

QString breakable(const QString& sentence)
{
    QStringList words = sentence.split(' ');
    for (QString& word : words)
        if (word.contains('/'))
            word = breakablePath(word);
        else if (word.size() > longestWord)
            word = breakableAnywhere(word);
    return words.join(' ');
}

QString breakablePath(const QString& path)
{
    QStringList names = path.split('/');
    for (QString& name : names) {
        // Measured before the joiners go in, as they would count towards the length.
        if (name.size() > longestWord)
            name = breakableAnywhere(name);
        name.replace(' ', noBreakSpace);
        name.replace('-', QStringLiteral("-") + wordJoiner);
    }
    return names.join(QStringLiteral("/") + breakOpportunity);
}

} // namespace fenlock
