/*
 * Sets up GoogleMock, then the widget environment, which lives until the tests have run.
 */
#include "support/widgets/WidgetEnvironment.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const fenlock::test::WidgetEnvironment environment(argc, argv);
    return fenlock::test::runTests();
}
