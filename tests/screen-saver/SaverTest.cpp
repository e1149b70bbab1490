#include "screen-saver/FenlockSaverView.h"
#include "screen-saver/SaverHost.h"
#include "screen-saver/ServiceOrder.h"

#include "kit/prompts/Alert.h"

#include "support/panes/DaemonTest.h"
#include "support/ports/ScriptedPort.h"
#include "support/widgets/Lists.h"

namespace fenlock {
namespace {

using namespace test;
using Saver = DaemonTest;

// A service has two charts side by side. The left one, at x = 10, stands for the pair, so that a
// service is listed once.
QStringList titlesOf(const QWidget& view)
{
    QStringList titles;
    for (const auto* chart : view.findChildren<FLTrafficChartTitledView*>()) {
        if (chart->x() == 10)
            titles << chart->title();
    }
    return titles;
}

TEST(ServiceOrder, KeepsWhatIsValidAndAppendsEveryOtherService)
{
    FLMonitoredServicesBase base;
    for (int slot = 0; slot < 7; ++slot)
        base.services.add({});
    // The emptied slot 5 is absent from every order below, while 27 appears although the base ends
    // at slot 6.
    FLMonitoredServiceClean(base.services[5]);

    EXPECT_EQ(serviceOrder({}, base), QList<int>({27, 1, 4, 6, 0, 2, 3}));
    for (const QVariant& notAList : {QVariant("3, 27"), QVariant(3), QVariant(QVariantMap{{"3", 27}})})
        EXPECT_EQ(serviceOrder(notAList, base), QList<int>({27, 1, 4, 6, 0, 2, 3})) << notAList.typeName();
    // 3 and 27 keep their places. 99, -1, the emptied slot 5 and the second 3 drop out, and the
    // other slots follow in ascending order.
    EXPECT_EQ(serviceOrder(QVariantList{3, 99, 27, 5, -1, "x", 3}, base), QList<int>({3, 27, 0, 1, 2, 4, 6}));
    EXPECT_EQ(serviceOrder(QVariantList{27, 6, 4, 3, 2, 1}, base).back(), 0);
    EXPECT_EQ(serviceOrder(QVariantList{3}, {}), QList<int>{27});
}

TEST(SaverSession, AsksTheSharedDaemonAsACompanionAndTheFirewallDaemonAsTheApplication)
{
    ScriptedPort shared("Tolvane Daemon");
    ScriptedPort firewall("Fenlock Daemon");
    shared.answer(3, hex("00000001"));
    const SaverSession session;
    EXPECT_TRUE(session.isFenlockRunning());
    EXPECT_EQ(shared.takeRequests(), QList<QByteArray>{"F5LKTLVX" + hex("00000003 00000004") + "F2LK"});
    EXPECT_EQ(firewall.takeRequests(), QList<QByteArray>{"F3LKF2LK" + hex("0000002C 00000000")});
}

TEST_F(Saver, ScreensShowSuccessiveServicesUntilTheyRunOut)
{
    SaverSession session;
    const FenlockSaverView first(session, {1024, 768}, false);
    const auto charts = first.findChildren<FLTrafficChartTitledView*>();
    ASSERT_EQ(charts.size(), 10);
    // Two columns fill the width: 10 + 497 + 10 + 497 + 10 = 1024. Rows are 140 apart, so the
    // fifth starts at 44 + 4 * 140 = 604.
    EXPECT_EQ(charts.front()->geometry(), QRect(10, 44, 497, 120));
    EXPECT_EQ(charts.back()->geometry(), QRect(517, 604, 497, 120));
    EXPECT_EQ(charts.front()->samplesPotentialNumber(), 93);
    EXPECT_EQ(titlesOf(first), QStringList({"All", "Web", "FTP", "Mail", "iChat/AIM/ICQ"}));

    EXPECT_EQ(titlesOf(FenlockSaverView(session, {400, 200}, true)).size(), 1);
    // Only the first view's 5 services are gone, so the view made with true used none up. This one
    // takes the rest, and the next stays empty because the order does not start again.
    EXPECT_EQ(titlesOf(FenlockSaverView(session, {1024, 5000}, false)).size(), session.indexArray().size() - 5);
    EXPECT_TRUE(titlesOf(FenlockSaverView(session, {1024, 768}, false)).isEmpty());
}

TEST_F(Saver, TheTitlesAreTheBarsColoursAtAQuarterOfTheirStrengthOnBlack)
{
    SaverSession session;
    const FenlockSaverView view(session, {1024, 200}, false);
    const auto charts = view.findChildren<FLTrafficChartTitledView*>();
    ASSERT_EQ(charts.size(), 2);
    for (const auto& [chart, color] : {std::pair{charts[0], QColor(64, 44, 10)}, {charts[1], QColor(44, 59, 5)}}) {
        QImage image(chart->size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and the expected colours only come out when the
        // title is blended with black.
        image.fill(Qt::black);
        chart->render(&image);
        // The inside of the title's strokes, give or take the rounding of a channel.
        const auto near = [&](const QColor& pixel) {
            return std::abs(pixel.red() - color.red()) <= 1 && std::abs(pixel.green() - color.green()) <= 1 &&
                   std::abs(pixel.blue() - color.blue()) <= 1;
        };
        int titlePixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                titlePixels += near(image.pixelColor(x, y));
        EXPECT_GT(titlePixels, 100) << chart->title().toStdString();
    }
}

TEST_F(Saver, ADraggedOrderRetitlesTheChartsAndIsKeptOnlyAfterOK)
{
    SaverSession session;
    FenlockSaverView view(session, {1024, 500}, false);
    // Cancel goes first: had it kept {1, 4, 27}, the same drag under OK would end in {4, 27, 1}
    // and the titles below would differ.
    for (const QString button : {"Cancel", "OK"}) {
        prompts.handle("Fenlock Screen Saver", [&](QDialog& sheet) {
            auto& table = find<FLTableView>(sheet, "IBarray_");
            // The keys move the first service before anything was clicked, and back again.
            ASSERT_EQ(table.selectedRow(), 0);
            QTest::keyClick(&table, Qt::Key_Down, Qt::AltModifier);
            EXPECT_EQ(table.selectedRow(), 1);
            QTest::keyClick(&table, Qt::Key_Up, Qt::AltModifier);
            EXPECT_EQ(table.selectedRow(), 0);
            // The target is a gap between rows. Gap 1 lies right below row 0, so nothing moves;
            // gap 3 puts the row at index 2.
            EXPECT_FALSE(moveRow(table, 0, 1));
            EXPECT_TRUE(moveRow(table, 0, 3));
            clickButton(sheet, button);
        });
        view.configureSheet();
    }
    EXPECT_EQ(titlesOf(view), QStringList({"Web", "FTP", "All"}));
    EXPECT_EQ(SaverSession().indexArray().first(3), QList<int>({1, 4, 27}));
}

TEST_F(Saver, WithoutTheDaemonThereAreNoChartsAndNothingToConfigure)
{
    standin.kill();
    SaverSession session;
    EXPECT_TRUE(titlesOf(FenlockSaverView(session, {1024, 768}, false)).isEmpty());

    setProgramName("Fenlock Screen Saver"); // as the program names itself when it starts
    prompts.handle("Fenlock Q is not installed or running on this Computer", [](QDialog& alert) {
        EXPECT_EQ(alert.windowTitle(), "Fenlock Screen Saver");
        alert.reject();
    });
    SaverHost().configure();
}

} // namespace
} // namespace fenlock
