#include "protection/cookies/FLCookiesFilterController.h"

#include "support/panes/RecordingNavigator.h"
#include "support/widgets/Driving.h"

#include <benchmark/benchmark.h>

namespace fenlock {
namespace {

using namespace test;

/// Two cookies to a domain, all below one top-level label: the outline is long, and Opera's tree as wide as it gets.
CookieModel manyCookies(qint64 count)
{
    CookieModel model;
    for (qint64 index = 0; index < count / 2; ++index) {
        const QString label = "site" + QString::number(index * 7919 % count);
        const Cookie cookie{.name = "session", .value = QString(32, 'v'), .path = "/shop", .expires = 2'000'000'000};
        model.domains.push_back({.domain = label + ".test", .cookies = {cookie, cookie}, .niamod = {"test", label}});
    }
    return model;
}

/// From the click on the tab until the domains, and the cookies of the first, are painted.
void loadAndShow(benchmark::State& state, const char* nickname)
{
    const CookieFormat& format = *TACookiesFactory::format(nickname);
    const QString path =
        putFile(CookieStore(format, homePath("store")).path(), *format.write(manyCookies(state.range())));
    const QVariantList browserList{
        QVariantMap{{"BROWSER_NAME", "Browser"}, {"BROWSER_NICKNAME", nickname}, {"BROWSER_COOKIE_PATH", path}}};
    RecordingNavigator navigator;
    PaneContext context(navigator);

    for (auto _ : state) {
        FLCookiesFilterController pane(context, browserList);
        pane.showPane();
        auto& outline = find<FLOutlineView>(pane.view(), "IBoutlineView_");
        outline.expandItem({0});
        outline.selectPaths({{0, 0}});
        benchmark::DoNotOptimize(pane.view().grab());
        if (outline.outlineModel()->numberOfChildren({0}) != state.range() / 2)
            state.SkipWithError("The store was not read");
    }
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(12'500)->Arg(25'000)->Arg(50'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(loadAndShow, Sherlock, "Sherlock")->Apply(sizes);
BENCHMARK_CAPTURE(loadAndShow, ICab, "ICab")->Apply(sizes);
BENCHMARK_CAPTURE(loadAndShow, OmniWeb, "OmniWeb")->Apply(sizes);
BENCHMARK_CAPTURE(loadAndShow, Mozilla, "Mozilla")->Apply(sizes);
BENCHMARK_CAPTURE(loadAndShow, Explorer, "Explorer")->Apply(sizes);
BENCHMARK_CAPTURE(loadAndShow, Opera, "Opera")->Apply(sizes);

} // namespace
} // namespace fenlock
