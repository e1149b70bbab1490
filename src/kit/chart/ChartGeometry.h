#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>

namespace fenlock {

/// Where sample 0 lies, and which way the later ones follow.
enum class ChartDirection { LeftToRight, RightToLeft };

/// Where everything lies in a chart of a given size, measured from its top-left corner. The lines and the bars lie
/// on the half points that their rules give from the bottom edge.
struct ChartGeometry {
    /// The room for the labels, left of the plot.
    static constexpr double margin = 35;

    QSizeF size;
    ChartDirection direction = ChartDirection::RightToLeft;
    double barWidth = 3;
    double interspace = 2;

    double step() const { return barWidth + interspace; }

    /// How many bars fit. A bar counts when more than half of it shows.
    int capacity() const;

    /// Runs through pixel centres, so that a line along it is sharp.
    QRectF outline() const { return plot().adjusted(-0.5, -0.5, 0.5, 0.5); }

    /// The inside of the outline: 0 lies on its bottom edge and the top value on its top edge.
    QRectF plot() const { return {margin, 4, size.width() - margin - 1, size.height() - 7}; }

    /// What the bars are cut to: a point inside the outline.
    QRectF clip() const { return outline().adjusted(1, 1, -1, -1); }

    QLineF midLine() const;

    /// A mark across the plot's foot for every fifth bar, by turns short and long.
    QList<QLineF> gridMarks() const;

    /// The piece of a sample's bar between two shares of the top value. A share above 1 reaches past the clip.
    QRectF bar(int sample, double from, double to) const;
};

} // namespace fenlock
