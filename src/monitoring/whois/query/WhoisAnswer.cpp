/*
 * Turns the bytes of a network tool into text, recognises answers about unknown domains and
 * renders an answer as HTML. The renderer collects spans of markup over the plain text, mail links
 * first and then the marks of the rules, and sorts them once by where they open and once by where
 * they close. It then walks through the text, writing escaped stretches between the tags. Spans
 * hold positions in the unescaped answer, so escaping cannot shift them.
 */
#include "monitoring/whois/query/WhoisAnswer.h"

#include "platform/PropertyList.h"

#include <QStringDecoder>

#include <algorithm>

namespace fenlock {
namespace {

/// A stretch of the answer's own text with the markup that goes around it. Stretches are nested or apart.
struct Span {
    qsizetype start;
    // One past the last character, so spans 0 to 4 and 4 to 8 touch without overlapping.
    qsizetype end;
    QString opening;
    QString closing;
    int order; ///< Of two stretches of the same text, the later lies inside.
};

bool isBlank(QChar character)
{
    return character == ' ' || character == '\t';
}

bool endsAddress(QChar character)
{
    return isBlank(character) || character == '\r' || character == '\n';
}

QString escapedAttribute(const QString& text)
{
    return text.toHtmlEscaped();
}

void addMailLinks(const QString& answer, std::vector<Span>& spans)
{
    qsizetype from = 0;
    while ((from = answer.indexOf('@', from)) >= 0) {
        qsizetype start = from;
        while (start > 0 && !endsAddress(answer[start - 1]))
            --start;
        qsizetype end = from + 1;
        while (end < answer.size() && !endsAddress(answer[end]))
            ++end;
        const QString address = answer.mid(start, end - start);
        spans.push_back({start, end, "<b><a href=\"mailto:" + escapedAttribute(address) + "\">", "</a></b>", 0});
        // The search goes on behind the address, so a second @ within it does not add the same
        // span again.
        from = end;
    }
}

// Refuses a stretch that would partly overlap a span, since their tags would cross. Against a span
// 4 to 10, the stretches 6 to 8 (inside), 2 to 12 (around) and 10 to 12 (apart) fit, but 8 to 12
// does not.
bool fitsAmong(const std::vector<Span>& spans, qsizetype start, qsizetype end)
{
    return std::ranges::all_of(spans, [&](const Span& other) {
        const bool apart = end <= other.start || start >= other.end;
        const bool inside = start >= other.start && end <= other.end;
        const bool around = start <= other.start && end >= other.end;
        return apart || inside || around;
    });
}

void addMarks(const QString& answer, const std::vector<WhoisMarkingRule>& rules, std::vector<Span>& spans)
{
    // Mail links have order 0, so a mark on exactly the same text goes inside the link.
    int order = 1;
    for (const WhoisMarkingRule& rule : rules) {
        for (const QString& word : rule.words) {
            // An empty word is found at every position and would never move the search on, so the
            // loop below would not end.
            if (word.isEmpty())
                continue;
            // The search respects case and resumes behind each match: "aa" is found in "aaaa" at 0
            // and 2, not at 1.
            for (qsizetype at = answer.indexOf(word); at >= 0; at = answer.indexOf(word, at + word.size())) {
                if (fitsAmong(spans, at, at + word.size()))
                    spans.push_back({at, at + word.size(), rule.opening, rule.closing, order});
            }
            ++order;
        }
    }
}

void appendEscaped(QString& html, const QString& answer, qsizetype from, qsizetype to)
{
    for (qsizetype at = from; at < to; ++at) {
        const QChar character = answer[at];
        if (character == '\n') {
            // HTML collapses runs of spaces, so a space with a neighbouring space becomes
            // non-breaking, while a single one still lets the line wrap. The neighbours are looked
            // up in the whole answer, so a run that a tag divides is recognised too.
            html += "<br>";
        } else if (character == ' ' &&
                   ((at + 1 < answer.size() && answer[at + 1] == ' ') || (at > 0 && answer[at - 1] == ' '))) {
            html += "&nbsp;";
        } else if (character == '<') {
            html += "&lt;";
        } else if (character == '>') {
            html += "&gt;";
        } else if (character == '&') {
            html += "&amp;";
        } else if (character == '"') {
            html += "&quot;";
        } else {
            html += character;
        }
    }
}

} // namespace

WhoisFormat whoisFormatFromList(const QVariant& list)
{
    WhoisFormat format;
    const QVariantMap servers = list.toMap();
    for (auto server = servers.begin(); server != servers.end(); ++server) {
        std::vector<WhoisMarkingRule>& rules = format[server.key()];
        for (const QVariant& entry : server.value().toList()) {
            const QVariantList rule = entry.toList();
            // A rule is its opening, its closing and its words, in this order. A shorter one is
            // skipped and further elements are ignored.
            if (rule.size() >= 3)
                rules.push_back({rule[0].toString(), rule[1].toString(), rule[2].toStringList()});
        }
    }
    return format;
}

WhoisFormat loadWhoisFormat()
{
    return whoisFormatFromList(resourceList("Whois format"));
}

QString decodeToolOutput(const QByteArray& output)
{
    // Stateless makes a sequence cut off at the end of the output count as an error, where a
    // decoder with state would wait for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding takes place on conversion to QString, so hasError means something only after
    // this line.
    QString text = utf8.decode(output);
    return utf8.hasError() ? QString::fromLatin1(output) : text;
}

bool isUnknownDomainAnswer(const QString& answer)
{
    static const QStringList signs{"NO MATCH", "Key not found", "%ERROR:101:", "% No entries found"};
    return std::ranges::any_of(signs, [&](const QString& sign) { return answer.contains(sign, Qt::CaseInsensitive); });
}

QString formatWhoisAnswer(const QString& answer, const std::vector<WhoisMarkingRule>& rules)
{
    std::vector<Span> spans;
    addMailLinks(answer, spans);
    addMarks(answer, rules, spans);

    // What opens first closes last: openings go outside in, closings inside out.
    std::vector<const Span*> openings, closings;
    // The pointers stay valid because no span is added from here on.
    for (const Span& span : spans) {
        openings.push_back(&span);
        closings.push_back(&span);
    }
    std::ranges::sort(openings, [](const Span* a, const Span* b) {
        // At the same start the longer span opens first: 0 to 9 comes before 0 to 4, as -9 is less
        // than -4.
        return std::tuple(a->start, -a->end, a->order) < std::tuple(b->start, -b->end, b->order);
    });
    std::ranges::sort(closings, [](const Span* a, const Span* b) {
        // The mirror image of the order above: at the same end the span that started last closes
        // first, and of equal spans the one with the higher order.
        return std::tuple(a->end, -a->start, -a->order) < std::tuple(b->end, -b->start, -b->order);
    });

    QString html = "<html>";
    qsizetype written = 0;
    auto opening = openings.begin();
    auto closing = closings.begin();
    while (written < answer.size() || closing != closings.end()) {
        // A used-up list yields a position beyond the text, so it never decides the minimum below.
        const qsizetype nextOpening = opening != openings.end() ? (*opening)->start : answer.size() + 1;
        const qsizetype nextClosing = closing != closings.end() ? (*closing)->end : answer.size() + 1;
        const qsizetype next = std::min({nextOpening, nextClosing, answer.size()});
        appendEscaped(html, answer, written, next);
        written = next;
        // Closings come before openings at the same position, so a span 0 to 4 is closed before
        // one from 4 to 8 opens. No span is empty, so none has to close where it opens.
        while (closing != closings.end() && (*closing)->end == written)
            html += (*closing++)->closing;
        while (opening != openings.end() && (*opening)->start == written)
            html += (*opening++)->opening;
        if (written == answer.size() && opening == openings.end() && closing == closings.end())
            break;
    }
    return html + "</html>";
}

} // namespace fenlock
