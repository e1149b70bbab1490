/*
 * Checks the text handling around a whois query, without widgets or a network. The first tests
 * cover what is sent: the domain taken from a host name and the arguments for the tool. The others
 * follow an answer from the raw bytes through decoding to the HTML on show, with its links,
 * escapes and marked words, and end with the marking rules for each server.
 */
#include "monitoring/whois/query/WhoisAnswer.h"
#include "monitoring/whois/query/WhoisQuery.h"

#include "support/Testing.h"

#include <QVariantList>
#include <QVariantMap>

namespace fenlock {
namespace {

QString body(const QString& html)
{
    const QString start = "<html>";
    const QString end = "</html>";
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(html.startsWith(start) && html.endsWith(end)) << html.toStdString();
    return html.mid(start.size(), html.size() - start.size() - end.size());
}

// The address goes in unescaped, so this suits plain addresses; the one with quotes below is
// written out in full.
QString link(const QString& address)
{
    return "<b><a href=\"mailto:" + address + "\">" + address + "</a></b>";
}

TEST(WhoisQuery, ReducesAReverseNameToItsDomain)
{
    // In these cases three labels are kept when the last but one has two letters, as in
    // example.co.uk, and two when it is longer, as in bbb.cc. Names that are already short enough
    // stay as they are.
    for (const auto& [name, domain] : std::vector<std::pair<QString, QString>>{
             {"a.b.cc.dd", "b.cc.dd"},
             {"a.bbb.cc", "bbb.cc"},
             {"bbb.cc", "bbb.cc"},
             {"mail.example.co.uk", "example.co.uk"},
             {"localhost", "localhost"},
         })
        EXPECT_EQ(reduceToDomain(name), domain) << name.toStdString();
}

TEST(WhoisQuery, AQueryThatLooksLikeAnOptionStaysAQuery)
{
    EXPECT_EQ(whoisArguments("whois.example.net", "example.com"),
              QStringList({"-h", "whois.example.net", "example.com"}));
    // The double dash ends the options, so the tool takes what follows as the query. It is added
    // just for a query that begins with a dash.
    EXPECT_EQ(whoisArguments("whois.example.net", "-i"), QStringList({"-h", "whois.example.net", "--", "-i"}));
}

TEST(WhoisAnswer, RecognizesTheAnswersOfServersThatDoNotKnowTheDomain)
{
    // The phrases are found in either case and also in the middle of a line.
    for (const char* answer : {"No match for \"EXAMPLE.TEST\".", "no match", "Key not found", "%ERROR:101: no entries",
                               "% No entries found for the selected source(s)."})
        EXPECT_TRUE(isUnknownDomainAnswer(answer)) << answer;
    EXPECT_FALSE(isUnknownDomainAnswer("Domain Name: EXAMPLE.COM\nRegistrar: Example Registrar"));
}

TEST(WhoisAnswer, LinksMailAddressesKeepsSpacesAndBreaksLines)
{
    // HTML would collapse the two spaces, so both become non-breaking; the single spaces in the
    // next case stay as they are.
    EXPECT_EQ(body(formatWhoisAnswer("Abuse:  abuse@example.com\n")),
              "Abuse:&nbsp;&nbsp;" + link("abuse@example.com") + "<br>");
    EXPECT_EQ(body(formatWhoisAnswer("hostmaster@example.net is the contact")),
              link("hostmaster@example.net") + " is the contact");
    // A tab ends an address on either side and is itself kept.
    EXPECT_EQ(body(formatWhoisAnswer("Mail:\tnoc@example.org\tphone")),
              "Mail:\t" + link("noc@example.org") + "\tphone");
    // A line break ends an address on both sides, so the word before it stays out of the link.
    EXPECT_EQ(body(formatWhoisAnswer("Contact\nadmin@example.com\r\nEnd")),
              "Contact<br>" + link("admin@example.com") + "\r<br>End");
}

TEST(WhoisAnswer, TheServersTextIsNeverMarkup)
{
    EXPECT_EQ(body(formatWhoisAnswer("<script>alert(1)</script> & <a href=\"http://evil.test\">x</a>")),
              "&lt;script&gt;alert(1)&lt;/script&gt; &amp; &lt;a href=&quot;http://evil.test&quot;&gt;x&lt;/a&gt;");
    // The quotes are escaped inside the link target too, where a bare one would end the attribute.
    EXPECT_EQ(body(formatWhoisAnswer("\"x\"@example.com")),
              "<b><a href=\"mailto:&quot;x&quot;@example.com\">&quot;x&quot;@example.com</a></b>");
}

TEST(WhoisAnswer, MarksOnlyTheAnswersOwnWords)
{
    // The letter b also occurs in the bold tag and in the mail target, and neither may be marked.
    // The two Registrar words overlap, so the span of the longer one has to enclose that of the
    // shorter.
    const std::vector<WhoisMarkingRule> rules{{"<i>", "</i>", {"Registrar:", "b"}}, {"<u>", "</u>", {"Registrar"}}};
    EXPECT_EQ(body(formatWhoisAnswer("Registrar: b@x.org", rules)),
              "<i><u>Registrar</u>:</i> <b><a href=\"mailto:b@x.org\"><i>b</i>@x.org</a></b>");
}

TEST(WhoisAnswer, KeepsBytesThatAreNotUtf8)
{
    EXPECT_EQ(decodeToolOutput("Caf\xc3\xa9"), "Café");
    // A lone E9 byte is not valid UTF-8 and is read as Latin-1, where it is é.
    EXPECT_EQ(decodeToolOutput("Caf\xe9"), "Café");
    // Two undecodable bytes must still give two characters, so the result is as long as the one
    // for "ab".
    EXPECT_EQ(formatWhoisAnswer(decodeToolOutput("\xff\xfe")).size(), formatWhoisAnswer("ab").size());
}

TEST(WhoisFormat, ReadsTheRulesOfEachServer)
{
    // The second rule has one element instead of an opening tag, a closing tag and words, so it is
    // left out and one rule remains.
    const WhoisFormat format = whoisFormatFromList(
        QVariantMap{{"whois.example.net",
                     QVariantList{QVariantList{"<b>", "</b>", QStringList{"Domain Name:"}}, QVariantList{"x"}}}});
    ASSERT_EQ(format.value("whois.example.net").size(), 1U);
    EXPECT_EQ(format.value("whois.example.net")[0].words, QStringList{"Domain Name:"});
    // The formats that come with the application must load as well.
    EXPECT_FALSE(loadWhoisFormat().isEmpty());
}

} // namespace
} // namespace fenlock
