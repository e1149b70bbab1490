#pragma once

#include "kit/forms/Layout.h"
#include "kit/forms/PopUpButton.h"
#include "monitoring/traffic/FLGaugeView.h"

namespace fenlock {

/// Six cards with a pair of gauges each: four services under their pop-ups, the other traffic, and all traffic.
struct GaugeForm : QWidget {
    enum class Size { Usual, Smallest };
    static constexpr size_t otherPair = 4;
    static constexpr size_t allPair = 5;

    /// In, then out.
    using Pair = std::array<FLGaugeView*, 2>;

    std::array<PopUpButton*, 4> IBpopUpButtons_;
    std::array<Pair, 6> IBgauges_;

    GaugeForm(const PaneContext& context, size_t columns, Size size);
};

} // namespace fenlock
