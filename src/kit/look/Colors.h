#pragma once

#include <QColor>
#include <QPalette>

namespace fenlock {

/// The colours that have a meaning. Make one from the widget's palette at each painting and keep none, so that a
/// change of theme shows at once. The palette's own Highlight is only a soft tint, on which ordinary text still reads.
struct Colors {
    explicit Colors(const QPalette& palette);

    bool isDark;
    QColor text;
    QColor secondaryText;
    QColor disabledText;
    QColor accent;
    QColor onAccent; ///< Text and marks on a surface filled with accent, good, warning or bad.
    QColor good;
    QColor warning;
    QColor bad;
    QColor window;
    QColor card;
    QColor field;     ///< Behind editable text and lists.
    QColor separator; ///< Hairlines, and the edge of a card.
    QColor border;    ///< The edge of a control.
};

/// `from`, moved towards `to` by `amount` (0 to 1).
QColor mix(const QColor& from, const QColor& to, float amount);

QColor withAlpha(QColor color, float alpha);

/// How far two opaque colours stand apart, from 1 (alike) to 21 (black on white), as the web's guidelines measure it.
double contrast(const QColor& one, const QColor& other);

} // namespace fenlock
