#include "monitoring/whois/query/WhoisAnswer.h"

#include <QRegularExpression>

using namespace fenlock;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<WhoisMarkingRule> rules{{"<i>", "</i>", {"Domain", "main"}}, {"<u>", "</u>", {"@"}}};
    // All the markup that the pane itself writes.
    static const QRegularExpression ownMarkup(R"(</?html>|<br>|<b><a href="mailto:[^"<>]*">|</a></b>|</?i>|</?u>)");

    const QString answer = decodeToolOutput(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    isUnknownDomainAnswer(answer);
    QString html = formatWhoisAnswer(answer, rules);
    html.remove(ownMarkup);
    // Whatever the server says, none of it becomes markup.
    if (html.contains('<') || html.contains('>'))
        std::abort();
    return 0;
}
