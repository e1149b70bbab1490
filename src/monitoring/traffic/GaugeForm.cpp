/*
 * Builds the six cards in one loop, the first four headed by a pop-up and the last two by a
 * caption. GaugeController works with the pointers stored here, and relies on a pop-up having the
 * same index as its pair of gauges.
 */
#include "monitoring/traffic/GaugeForm.h"

#include "kit/look/Fonts.h"

#include <QLabel>

namespace fenlock {
namespace {

QLabel* newCaption(const QString& title)
{
    auto* label = new QLabel(title);
    label->setFont(emphasized(label->font()));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

GaugeForm::GaugeForm(const PaneContext& context, size_t columns, Size size)
{
    const auto named = [this](auto* widget, const char* pattern, size_t pair) {
        return adopt(this, qPrintable(formatText(pattern, pair + 1)), widget);
    };

    // columns must divide 6. With 3 there are two rows, and pair 4 goes to row 1; with 4 there
    // would be a single row and no place for that pair.
    std::vector<std::vector<LayoutItem>> rows(IBgauges_.size() / columns);
    for (size_t pair = 0; pair < IBgauges_.size(); ++pair) {
        QWidget* heading = nullptr;
        if (pair < IBpopUpButtons_.size()) {
            heading = IBpopUpButtons_[pair] = named(new PopUpButton, "IBpopUpButton%d_", pair);
            heading->setAccessibleName(formatText(text("Service %d", "Monitoring"), pair + 1));
        } else {
            heading = newCaption(text(pair == otherPair ? "Other traffic" : "All traffic", "Monitoring"));
        }
        // A long name must not make its card wider than the others.
        heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // The first pass has already created the first pop-up, so captions can take its height
        // too.
        heading->setFixedHeight(IBpopUpButtons_.front()->sizeHint().height());

        // GaugeController::switchGauges indexes a pair by direction, so the order matters.
        const auto [in, out] = IBgauges_[pair] = {
            named(new FLGaugeView(context, TrafficDirection::In), "IBgauge%dIn_", pair),
            named(new FLGaugeView(context, TrafficDirection::Out), "IBgauge%dOut_", pair),
        };
        if (size == Size::Smallest) {
            in->setFixedSize(in->minimumSizeHint());
            out->setFixedSize(out->minimumSizeHint());
        }
        rows[pair / columns].push_back(Grow{Group{QString(), Column{heading, Grow{Row{Grow{in}, Grow{out}}}}}});
    }
    Grid(rows).attachTo(this, NoMargins);
}

} // namespace fenlock
