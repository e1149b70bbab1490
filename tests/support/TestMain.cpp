/*
 * Prepares the environment and sandbox before the application object exists, then starts the bus
 * and runs the tests.
 */
#include "support/Sandbox.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    fenlock::test::prepareEnvironment();
    const fenlock::test::Sandbox sandbox;
    const QCoreApplication application(argc, argv);
    const fenlock::test::SessionBus bus;
    return fenlock::test::runTests();
}
