/*
 * Turns the text that the traceroute tool prints into hops, and hops into the text of cells and
 * copied rows. parseTracerouteOutput splits the output into lines and hands them to
 * parseTracerouteLine, which walks a line once with LineReader and tells its parts apart by their
 * first character and the number of spaces before them. Nothing is kept between calls, so output
 * that has grown is parsed again from its start. Missing values stay empty optionals until
 * hopCellText and tracerouteCopyText turn them into empty text.
 */
#include "monitoring/traceroute/hops/TracerouteHop.h"

#include <QStringList>

namespace fenlock {
namespace {

/// A line of the tool's own in place of a router, as "1 traceroute: unknown host".
constexpr char toolMessage[] = "traceroute:";
/// The line with which the tool names its target, before the first hop.
constexpr char banner[] = "traceroute to ";

// A cursor over text that it does not own: the text must outlive the reader and the views that
// passThrough returns.
class LineReader {
public:
    explicit LineReader(QStringView line) : line_(line) {}

    bool atEnd() const { return at_ >= line_.size(); }
    // Needs a character to be there, so callers check atEnd() first.
    QChar current() const { return line_[at_]; }
    void pass() { ++at_; }
    int passSpaces()
    {
        const qsizetype from = at_;
        while (!atEnd() && current() == ' ')
            pass();
        return int(at_ - from);
    }
    /// Passes up to and including `end`, but never past the line feed; returns what was passed without `end`, and
    /// whether it was found.
    std::pair<QStringView, bool> passThrough(QChar end)
    {
        const qsizetype from = at_;
        while (!atEnd() && current() != end && current() != '\n')
            pass();
        const bool found = !atEnd() && current() == end;
        const QStringView passed = line_.mid(from, at_ - from);
        if (found)
            pass();
        return {passed, found};
    }

private:
    QStringView line_;
    qsizetype at_ = 0;
};

} // namespace

// In " 1  gw (address)  2.0 ms *" the hop number takes one of the two spaces after it, which
// leaves one before the router and two before a time. Routers after the first are passed over, yet
// their times enter the mean.
TracerouteHop parseTracerouteLine(QStringView line, bool& complete)
{
    complete = false;
    TracerouteHop hop;
    double sum = 0;
    int times = 0;
    bool hadGroup = false;

    LineReader reader(line);
    reader.passSpaces();
    reader.passThrough(' '); // The hop number.
    while (!reader.atEnd()) {
        if (reader.current() == '\n') {
            complete = true;
            break;
        }
        const int spaces = reader.passSpaces();
        if (reader.atEnd())
            break;
        // Spaces stood before the line feed; the loop's head now sees it and sets `complete`.
        if (reader.current() == '\n')
            continue;
        if (reader.current() == '!') {
            // An annotation such as "!H" or "!10" adds no mark.
            while (!reader.atEnd() && reader.current() != ' ' && reader.current() != '\n')
                reader.pass();
        } else if (reader.current() == '*') {
            hop.probingSuccess += TracerouteHop::unanswered;
            reader.pass();
        } else if (spaces == 2) {
            // Of "2.0 ms" this takes "2.0 m", and chopped(2) leaves "2.0". A time cut off before
            // its "s" still marks an answer but adds nothing to the mean.
            const auto [time, found] = reader.passThrough('s');
            hop.probingSuccess += TracerouteHop::answered;
            if (found && time.size() >= 2) {
                bool number = false;
                const double milliseconds = time.chopped(2).trimmed().toDouble(&number);
                if (number) {
                    sum += milliseconds;
                    ++times;
                }
            }
        } else {
            const auto [name, _] = reader.passThrough(' ');
            if (!reader.atEnd() && reader.current() == '(')
                reader.pass();
            const auto [address, closed] = reader.passThrough(')');
            if (!hadGroup) {
                hop.hostName = name.toString();
                if (closed)
                    hop.ipAddress = address.toString();
            }
            hadGroup = true;
        }
    }
    if (times > 0)
        hop.meanTime = float(sum / times);
    return hop;
}

TracerouteOutput parseTracerouteOutput(const QString& output)
{
    TracerouteOutput result;
    // The last piece is what follows the last line feed, so it alone is parsed without one; "a\n"
    // makes two pieces, the second empty.
    const QStringList pieces = output.split('\n');
    result.lines = int(pieces.size());
    for (qsizetype index = 0; index < pieces.size(); ++index) {
        const QString& piece = pieces[index];
        if (piece.trimmed().isEmpty() || piece.startsWith(banner))
            continue;
        bool complete = false;
        const bool last = index == pieces.size() - 1;
        TracerouteHop hop = parseTracerouteLine(last ? piece : piece + '\n', complete);
        // A hop of bare "*" marks has no hostName, which compares unequal here. A message ends the
        // parsing, and the hops read before it stay in the result.
        if (hop.hostName == toolMessage) {
            result.failed = true;
            break;
        }
        result.hops.push_back(std::move(hop));
    }
    return result;
}

QStringList tracerouteArguments(const QString& address, int probeTimeout, int maximumHops)
{
    QStringList arguments;
    if (probeTimeout > 0)
        arguments << "-w" << QString::number(probeTimeout);
    if (maximumHops > 0)
        arguments << "-m" << QString::number(maximumHops);
    return arguments << address;
}

QString formatMeanTime(float milliseconds)
{
    return QString::number(double(milliseconds), 'f', 3);
}

QString hopCellText(const TracerouteHop& hop, int row, const QString& column)
{
    if (column == "hop")
        return QString::number(row + 1);
    if (column == "address")
        return hop.ipAddress.value_or(QString());
    if (column == "name")
        return hop.hostName.value_or(QString());
    if (column == "time")
        return hop.meanTime ? formatMeanTime(*hop.meanTime) : QString();
    // An identifier not matched above gets the marks.
    return hop.probingSuccess;
}

QString tracerouteCopyText(const std::vector<TracerouteHop>& hops, const std::vector<int>& rows)
{
    QString copied;
    for (const int row : rows) {
        // A row outside `hops` makes at() throw std::out_of_range. Missing values below still take
        // up their field, so the columns stay in place.
        const TracerouteHop& hop = hops.at(size_t(row));
        copied +=
            QStringList{QString::number(row + 1), hop.ipAddress.value_or(QString()), hop.hostName.value_or(QString()),
                        hop.meanTime ? formatMeanTime(*hop.meanTime) : QString(), hop.probingSuccess}
                .join('\t');
        if (rows.size() > 1)
            copied += '\n';
    }
    return copied;
}

} // namespace fenlock
