/*
 * Reads the old text form by recursive descent over a view that shrinks from the front. `value`
 * chooses by the first token and calls `entries`, `array`, `data` or `string`, and `accept` skips
 * blanks and comments before it looks at a token. The first failure is kept and empties the view,
 * so the callers unwind without testing for errors, and `read` reports it at the end.
 */
#include "platform/PropertyListForms.h"

#include <QStringDecoder>

namespace fenlock::detail {
namespace {

QString decode(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    const QString decoded = decoder(bytes);
    // Latin-1 gives every byte a character, so text in an unknown 8-bit encoding can still be
    // read.
    return decoder.hasError() ? QString::fromLatin1(bytes) : decoded;
}

bool isWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || QStringView(u"_$+/:.-").contains(character);
}

// Gives -1 for a character that is not a hexadecimal digit.
int digitValue(QChar character)
{
    return int(QStringView(u"0123456789abcdef").indexOf(character.toLower()));
}

/// Reads `{ key = value; }`, `(a, b)`, `<0A1B>`, quoted and bare strings, and C comments.
class TextReader {
public:
    // Both views borrow the caller's string, which must outlive the reader. `source_` stays whole,
    // for starting again and for counting lines.
    explicit TextReader(QStringView source) : source_(source), rest_(source) {}

    Result<QVariant> read()
    {
        QVariant root = value(0);
        // In `a = b;` the first pass reads `a` as a string and then meets "=". Reading starts
        // again from the top, so that `a` becomes a key.
        if (accept('=')) { // A table of strings is a dictionary without the braces.
            rest_ = source_;
            root = entries(0);
        }
        if (!atEnd())
            fail("the end");
        if (error_)
            return *error_;
        return root;
    }

private:
    QVariant value(int depth)
    {
        if (depth > maximumListDepth) {
            fail("less nesting");
            return {};
        }
        if (accept('{')) {
            const QVariantMap dictionary = entries(depth);
            expect('}');
            return dictionary;
        }
        if (accept('('))
            return array(depth);
        if (accept('<'))
            return data();
        // Whatever has no bracket is a string, numbers included: `5` gives "5".
        return string();
    }

    QVariantMap entries(int depth)
    {
        QVariantMap dictionary;
        // The semicolon is required after the last entry too. A key that occurs twice keeps its
        // later value.
        while (!atEnd() && !rest_.startsWith('}')) {
            const QString key = string();
            expect('=');
            dictionary.insert(key, value(depth + 1));
            expect(';');
        }
        return dictionary;
    }

    QVariantList array(int depth)
    {
        QVariantList elements;
        // The test for ")" comes after each comma too, so `(a, b,)` is accepted and has two
        // elements.
        while (!atEnd() && !rest_.startsWith(')')) {
            elements.append(value(depth + 1));
            if (!accept(','))
                break;
        }
        expect(')');
        return elements;
    }

    QByteArray data()
    {
        QByteArray digits;
        // `atEnd` skips blanks between digits, so `<0A 1B>` gives two bytes. An odd number of
        // digits is refused below, as half a byte would be left.
        while (!atEnd() && digitValue(rest_.front()) >= 0)
            digits += take().toLatin1();
        if (digits.size() % 2 != 0)
            fail("whole bytes");
        expect('>');
        return QByteArray::fromHex(digits);
    }

    QString string()
    {
        if (accept('"'))
            return quoted('"');
        if (accept('\''))
            return quoted('\'');
        QString word;
        while (!rest_.empty() && isWordCharacter(rest_.front()))
            word += take();
        if (word.isEmpty())
            fail("a value");
        return word;
    }

    QString quoted(char quote)
    {
        QString content;
        // Blanks and comment marks within quotes are content, so this loop must not call `atEnd`.
        while (!rest_.empty() && rest_.front() != quote) {
            const QChar character = take();
            content += character == '\\' && !rest_.empty() ? escaped() : character;
        }
        expect(quote);
        return content;
    }

    QChar escaped()
    {
        // Up to three octal digits, so `\101` is 8 * 8 + 1 = 65, "A". After "U" or "u" come up to
        // four hexadecimal ones.
        if (rest_.front() >= '0' && rest_.front() <= '7')
            return characterCode(8, 3);
        const QChar letter = take();
        if (letter == 'U' || letter == 'u')
            return characterCode(16, 4);
        const qsizetype control = QStringView(u"abfnrtv").indexOf(letter);
        // The two strings run in parallel: "n" is at index 3 in both. Any other letter stands for
        // itself, as in `\"`.
        return control < 0 ? letter : QChar(u"\a\b\f\n\r\t\v"[control]);
    }

    QChar characterCode(int base, int maximumDigits)
    {
        int code = 0;
        for (int count = 0; count < maximumDigits && !rest_.empty(); ++count) {
            const int digit = digitValue(rest_.front());
            if (digit < 0 || digit >= base)
                break;
            code = code * base + digit;
            take();
        }
        return QChar(code);
    }

    /// Skips blanks and comments first.
    bool atEnd()
    {
        while (!rest_.empty()) {
            if (rest_.front().isSpace())
                take();
            else if (rest_.startsWith(u"//"))
                skipComment(u"\n");
            else if (rest_.startsWith(u"/*"))
                skipComment(u"*/");
            else
                return false;
        }
        return true;
    }

    void skipComment(QStringView terminator)
    {
        const qsizetype end = rest_.indexOf(terminator, 2);
        rest_ = end < 0 ? QStringView() : rest_.sliced(end + terminator.size());
    }

    QChar take()
    {
        const QChar character = rest_.front();
        rest_ = rest_.sliced(1);
        return character;
    }

    bool accept(char token)
    {
        // Blanks and comments are consumed even when the token does not match.
        if (atEnd() || rest_.front() != token)
            return false;
        take();
        return true;
    }

    void expect(char token)
    {
        if (!accept(token))
            fail(QString("'%1'").arg(token));
    }

    /// Keeps the first error, and drops the remaining text, which ends every loop.
    void fail(const QString& expected)
    {
        if (!error_) {
            // What has been consumed is the source without the rest, and its line feeds give the
            // line. This has to be counted before the rest is dropped.
            const qsizetype line = source_.chopped(rest_.size()).count('\n') + 1;
            error_ = Error{QString("line %1: %2 expected").arg(line).arg(expected)};
        }
        rest_ = {};
    }

    QStringView source_;
    QStringView rest_;
    std::optional<Error> error_;
};

} // namespace

Result<QVariant> parseTextPropertyList(const QByteArray& bytes)
{
    const QString source = decode(bytes);
    return TextReader(source).read();
}

} // namespace fenlock::detail
