/*
 * Runs the traceroute text code on literal strings: a line parsed into a hop, a whole output
 * parsed into rows, the argument list for the tool, and the text made when rows are copied. No
 * tool is started. Expected hops come from one helper, so a case names just the fields it fills
 * and the rest stay empty optionals.
 */
#include "monitoring/traceroute/hops/TracerouteHop.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

// In the marks, x is a probe that was answered and o one that timed out, in the order of the line.
TracerouteHop hop(const QString& marks, std::optional<float> mean = {}, std::optional<QString> address = {},
                  std::optional<QString> name = {})
{
    return {.probingSuccess = marks, .meanTime = mean, .ipAddress = address, .hostName = name};
}

TEST(TracerouteLine, ReadsProbesTimesAndTheFirstRouterThatAnswered)
{
    const std::vector<std::pair<QString, TracerouteHop>> cases{
        {" 1  gw.example.test (192.0.2.1)  1.000 ms  2.000 ms  3.000 ms\n",
         hop("xxx", 2.0F, "192.0.2.1", "gw.example.test")},
        {" 2  * * *\n", hop("ooo")},
        {" 3  * gw.example.test (192.0.2.1)  4.000 ms  6.000 ms\n", hop("oxx", 5.0F, "192.0.2.1", "gw.example.test")},
        {" 4  a.test (192.0.2.4)  1.000 ms b.test (192.0.2.5)  3.000 ms  5.000 ms\n",
         hop("xxx", 3.0F, "192.0.2.4", "a.test")},
        {" 5  192.0.2.6 (192.0.2.6)  7.000 ms !H  9.000 ms !10 *\n", hop("xxo", 8.0F, "192.0.2.6", "192.0.2.6")},
        {"12  far.test (198.51.100.1)  12.5", hop("x", {}, "198.51.100.1", "far.test")},
    };
    for (const auto& [line, expected] : cases) {
        bool complete = false;
        EXPECT_EQ(parseTracerouteLine(line, complete), expected) << line.toStdString();
        // Completeness hangs on the line feed alone, not on how many probes were read.
        EXPECT_EQ(complete, line.endsWith('\n'));
    }
    // A name that merely repeats the address does not count as one.
    EXPECT_FALSE(hop("", {}, "192.0.2.6", "192.0.2.6").hasName());
}

TEST(TracerouteOutput, KeepsOneRowToAHopLine)
{
    const TracerouteOutput output = parseTracerouteOutput("traceroute to 192.0.2.9 (192.0.2.9), 30 hops max\n"
                                                          " 1  a.test (192.0.2.1)  1.000 ms\n"
                                                          "\n"
                                                          " 2  * *");
    // The heading and the blank line give no row, while the unfinished last line already gives one
    // with its two probes.
    ASSERT_EQ(output.hops.size(), 2U);
    EXPECT_EQ(output.hops[1], hop("oo"));
    EXPECT_FALSE(output.failed);

    const TracerouteOutput failed = parseTracerouteOutput(
        " 1  a.test (192.0.2.1)  1.000 ms\n 2 traceroute: sendto: Network unreachable\n 3  * * *\n");
    EXPECT_TRUE(failed.failed);
    // Neither the line with the error nor the hop line after it becomes a row.
    EXPECT_EQ(failed.hops.size(), 1U);
}

TEST(TracerouteArguments, LeaveTheToolsOwnDefaultsForWhatIsNotSet)
{
    EXPECT_EQ(tracerouteArguments("192.0.2.9", 3, 0), QStringList({"-w", "3", "192.0.2.9"}));
    EXPECT_EQ(tracerouteArguments("192.0.2.9", 0, -1), QStringList({"192.0.2.9"}));
    EXPECT_EQ(tracerouteArguments("192.0.2.9", 2, 20), QStringList({"-w", "2", "-m", "20", "192.0.2.9"}));
}

TEST(TracerouteCopy, OneRowHasNoLineFeedAndSeveralEndEachWithOne)
{
    const std::vector<TracerouteHop> hops{hop("xxo", 1.5F, "192.0.2.1", "a.test"), hop("ooo")};
    EXPECT_EQ(tracerouteCopyText(hops, {0}), "1\t192.0.2.1\ta.test\t1.500\txxo");
    // Rows follow the order of the selection, and each keeps its own hop number, which is its
    // index plus one.
    EXPECT_EQ(tracerouteCopyText(hops, {1, 0}), "2\t\t\t\tooo\n1\t192.0.2.1\ta.test\t1.500\txxo\n");
}

} // namespace
} // namespace fenlock
