/*
 * Runs the launcher as an ordinary user in a private root with its own polkit, and checks when the
 * engine starts and what is reported if it does not. SetUp puts the policy, a script in the
 * engine's place and the launcher there. Each test then starts polkit, with or without the action
 * allowed, and calls launch().
 */
#include "platform/Paths.h"

#include "support/PrivatePolkit.h"
#include "support/Testing.h"

#include <QFile>

#include <sys/stat.h>

namespace fenlock {
namespace {

using namespace test;
using testing::HasSubstr;

constexpr char enginePath[] =
    "/Library/Tolvane/stowlined.bundle/Contents/Resources/Stowline Motor.app/Contents/MacOS/Stowline Motor";

// It goes on only once the launcher has ended, and gives up with the scratch root.
constexpr char engine[] = R"sh(#!/bin/sh
until [ -s /out/status ] || [ ! -d /out ]; do sleep 0.01; done
echo "uid $(id -u), $# arguments, ${SECRET:-no secret}" >/out/engine
)sh";

class EngineLauncher : public testing::Test {
protected:
    void SetUp() override
    {
        if (!PrivatePolkit::isPossible())
            GTEST_SKIP() << "Needs root";
        polkit_.installPolicy("com.tolvane.Stowline.policy");
        chmod(qPrintable(putFile(polkit_.pathOf(enginePath), engine)), 0755);
        // Starts out empty, because the engine script waits for content in it, and writable by
        // all, because nobody's shell fills it.
        chmod(qPrintable(putFile(polkit_.pathOf("/out/status"))), 0666);
        QFile::copy(programPath("EngineLauncher"), polkit_.pathOf("/EngineLauncher"));
    }

    /// The error output, once everything that the launcher started has ended.
    std::string launch()
    {
        // The pipe to cat closes only when the last process holding it ends, so this waits for the
        // engine too.
        const auto outcome = polkit_.runAsNobody(
            "/bin/sh", {"-c", "(SECRET=leaked /EngineLauncher --user nobody; echo $? >/out/status) 2>&1 | cat"});
        // Zero is expected even after a refusal, so only the output tells the cases apart.
        EXPECT_EQ(contentOf(polkit_.pathOf("/out/status")), "0\n");
        return outcome.output.toStdString();
    }

    PrivatePolkit polkit_;
};

TEST_F(EngineLauncher, WhenAllowedTheEngineRunsAsRootAndOutlivesTheLauncher)
{
    polkit_.start("com.tolvane.Stowline.run-engine");
    EXPECT_EQ(launch(), "");
    EXPECT_EQ(contentOf(polkit_.pathOf("/out/engine")), "uid 0, 0 arguments, no secret\n");
}

TEST_F(EngineLauncher, WhenRefusedNothingRunsAndTheReasonIsGiven)
{
    polkit_.start();
    EXPECT_THAT(launch(), HasSubstr("not authorized"));
    EXPECT_FALSE(QFile::exists(polkit_.pathOf("/out/engine")));
}

TEST_F(EngineLauncher, AMissingEngineIsReported)
{
    QFile::remove(polkit_.pathOf(enginePath));
    EXPECT_THAT(launch(), HasSubstr("Stowline Motor: No such file"));
}

} // namespace
} // namespace fenlock
