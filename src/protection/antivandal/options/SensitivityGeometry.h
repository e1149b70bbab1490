#pragma once

// The staircase of the sensitivity control: ten bars growing from left to right, standing on a margin of 10 at the
// bottom. Lengths are in the control's own units, measured upwards from its bottom edge.

#include <QRect>

namespace fenlock {

inline constexpr int sensitivityLevels = 10;
inline constexpr int sensitivityBase = 10;

struct SensitivityGeometry {
    int barWidth = 0;
    int heightStep = 0;

    static SensitivityGeometry forSize(int width, int height)
    {
        return {width / sensitivityLevels - 2, (height - sensitivityBase) / sensitivityLevels};
    }

    int pitch() const { return barWidth + 2; }

    /// Bar 1 to 10, with its bottom edge at y.
    QRect bar(int level) const
    {
        return {(level - 1) * pitch(), sensitivityBase, barWidth, sensitivityBase + (level - 1) * heightStep};
    }

    /// The level that a press at `x` chooses.
    int levelAt(int x) const { return pitch() <= 0 ? 1 : std::clamp(x / pitch() + 1, 1, sensitivityLevels); }
};

} // namespace fenlock
