#include "kit/forms/BreakableText.h"

#include <QRegularExpression>
#include <QStringList>

namespace fenlock {

QString breakable(const QString& sentence)
{
    constexpr int longestWord = 36;
    QStringList words = sentence.split(' ');
    for (QString& word : words)
        if (word.size() > longestWord)
            word.replace(QRegularExpression(R"((\X))"), "\\1\u200b");
    return words.join(' ');
}

} // namespace fenlock
