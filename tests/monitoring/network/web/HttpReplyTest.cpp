/*
 * Checks how a raw HTTP reply is cut down to its body, and how a web query reports its end whether
 * curl or a plain socket does the asking. The reply tests are direct calls on byte strings. The
 * query tests go through one helper, which starts a query and runs the event loop until an outcome
 * arrives. The far end is a local server with a canned reply, a fake curl that just exits with a
 * chosen status, or a port where nobody listens. The two ways of asking agree on success but name
 * failures differently, and the tests pin that difference.
 */
#include "monitoring/network/web/HttpReply.h"
#include "monitoring/network/web/WebQuery.h"

#include "support/FakeProgram.h"
#include "support/Testing.h"
#include "support/web/WebServer.h"

#include <QCoreApplication>
#include <QTcpServer>

namespace fenlock {
namespace {

using namespace test;

TEST(HttpReply, TakesTheBodyOfAnAnswerThatIsOk)
{
    // The line break that ends the text belongs to the body and is kept.
    EXPECT_EQ(httpReplyBody("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n198.51.100.7\n"), "198.51.100.7\n");
    EXPECT_EQ(httpReplyBody("HTTP/1.0 404 Not Found\r\n\r\nmissing"), std::nullopt);
    EXPECT_EQ(httpReplyBody("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"), std::nullopt)
        << "the header never ends";
    // The blank line that ends a header is present here, so it is the absent status line that
    // makes the reply invalid.
    EXPECT_EQ(httpReplyBody("\r\n\r\nno status line"), std::nullopt);
}

// Chunk sizes are hexadecimal: "c" is 12, the length of 198.51.100.7. In "7;ext=1" the part after
// the semicolon is ignored, and the 7 bytes are "ab", the line break and "cde".
TEST(HttpReply, DecodesChunksBySize)
{
    // The second chunk holds a line break of its own, which a reading by lines would take for a chunk boundary.
    EXPECT_EQ(httpReplyBody("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                            "c\r\n198.51.100.7\r\n7;ext=1\r\nab\r\ncde\r\n0\r\n\r\n"),
              "198.51.100.7ab\r\ncde");
    // In turn: a size of 5 with three bytes behind it, a size that is no hexadecimal number, and a
    // complete chunk with no closing zero chunk. A partial body is never handed out.
    for (const char* broken : {"5\r\nabc", "zz\r\nabc\r\n0\r\n\r\n", "3\r\nabc"})
        EXPECT_EQ(httpReplyBody(QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n") + broken),
                  std::nullopt)
            << broken;
}

struct Answer {
    WebQuery::Outcome outcome;
    QByteArray body;
};

// Turns the signal into a return value. The connection is made before start(), so that even an
// outcome reported at once is caught. After 30 seconds without one the expectation fails and
// Failed is returned, so a caller must not read Failed alone as proof of an answer.
Answer ask(WebQuery& query, const QString& service, const QString& path = "/cgi-bin/host.pl")
{
    std::optional<Answer> answer;
    QObject::connect(&query, &WebQuery::finished, [&](WebQuery::Outcome outcome, const QByteArray& body) {
        answer = Answer{outcome, body};
    });
    query.start(service, path);
    EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }, std::chrono::seconds(30)));
    return answer.value_or(Answer{WebQuery::Outcome::Failed, {}});
}

TEST(WebQuery, AsksByCurlOrBySocketAlike)
{
    for (const QString curl : {"/usr/bin/curl", ""}) {
        WebServer server("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n198.51.100.7\n");
        WebQuery query(curl);
        const Answer answer = ask(query, server.service());
        EXPECT_EQ(answer.outcome, WebQuery::Outcome::Success) << curl.toStdString();
        EXPECT_EQ(answer.body, "198.51.100.7\n");
        EXPECT_TRUE(server.request.startsWith("GET /cgi-bin/host.pl HTTP/1.1\r\n")) << server.request.toStdString();
        EXPECT_TRUE(server.request.contains("\r\nHost: " + server.service().toLatin1() + "\r\n"))
            << "the port too: " << server.request.toStdString();
    }
}

TEST(WebQuery, NamesOnlyTheCurlFailuresItKnows)
{
    // The number is curl's exit status. 28 is curl's own time-out, yet it maps to Failed, while 7,
    // a refused or failed connection, maps to TimedOut.
    const std::vector<std::pair<int, WebQuery::Outcome>> cases{
        {7, WebQuery::Outcome::TimedOut},
        {22, WebQuery::Outcome::NotFound},
        {28, WebQuery::Outcome::Failed},
        {6, WebQuery::Outcome::Failed},
    };
    for (const auto& [status, outcome] : cases) {
        // The fake stands in for curl and exits at once, so nothing is sent to 192.0.2.1.
        const FakeProgram curl("curl", "exit " + QByteArray::number(status));
        WebQuery query(curl.path());
        EXPECT_EQ(ask(query, "192.0.2.1").outcome, outcome) << status;
    }
}

TEST(WebQuery, TellsWhyItFailed)
{
    WebServer missing("HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\n");
    WebQuery curl;
    EXPECT_EQ(ask(curl, missing.service()).outcome, WebQuery::Outcome::NotFound);
    WebQuery socket("");
    EXPECT_EQ(ask(socket, missing.service()).outcome, WebQuery::Outcome::Failed);

    // Listening first lets the system pick a free port. Closing it again leaves a port number that
    // refuses connections, which curl reports with status 7.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString nobody = "127.0.0.1:" + QString::number(closed.serverPort());
    closed.close();
    EXPECT_EQ(ask(curl, nobody).outcome, WebQuery::Outcome::TimedOut);
    EXPECT_EQ(ask(socket, nobody).outcome, WebQuery::Outcome::Failed);
    WebQuery absent("/nonexistent/curl-less");
    EXPECT_EQ(ask(absent, nobody).outcome, WebQuery::Outcome::Failed) << "without curl the socket is used";
}

} // namespace
} // namespace fenlock
