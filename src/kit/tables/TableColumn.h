#pragma once

#include "model/address/Formatters.h"

#include <QIcon>
#include <QString>

#include <memory>
#include <optional>

namespace fenlock {

/// Describes a column, for the screen and for paper.
struct TableColumn {
    enum class Kind { Text, CheckBox, Picture, PictureAndText };
    using enum Kind;

    QString identifier;
    QString title;
    int width = 100;
    /// Of text. Check boxes and lone pictures are centred.
    Qt::Alignment alignment = Qt::AlignLeft;
    Kind kind = Text;
    /// A text that does not fit is cut where its room ends, rather than shortened with "…".
    bool clipsText = false;
    /// Takes a share of the width that the table has to spare, or lacks. Without any, the last column does.
    bool grows = false;
    /// Whether its text can be typed into. Check boxes can always be clicked.
    bool editable = false;
    bool sortable = true;
    int minWidth = std::min(width, 48);
    /// As wide as the widest text that the column usually holds. Short of room, a list narrows the column no further
    /// than to hold it, nor than its title with the sort arrow; when the growing columns would have to give way, the
    /// title is shortened first, down to this text.
    QString widestText;
    /// For a column without text, such as one of pictures: when the growing columns would have to give way, its
    /// title is shortened first, as that of a column with a `widestText` is, down to `minWidth`.
    bool titleGivesWay = false;
    int maxWidth = 2000;
    /// Judges the typing in an editable column.
    std::shared_ptr<const Formatter> formatter;
};

/// What one cell shows.
struct Cell {
    /// `Bad` is the colour of a bad state, for an entry that no longer works.
    enum class Emphasis { Normal, Strong, Dimmed, Bad };
    using enum Emphasis;

    /// Plain text. In a column of check boxes or pictures it is not drawn, but is the tool tip and what is read aloud.
    QString text;
    /// The name of one of our pictures.
    QString picture;
    /// The state of the check box; without one there is no box. A picture with a state can be clicked like a box.
    std::optional<bool> checked;
    Emphasis emphasis = Normal;
    /// In place of `picture`, for an icon from outside.
    QIcon icon;
};

struct SortOrder {
    QString column;
    bool ascending = true;

    bool operator==(const SortOrder&) const = default;
};

} // namespace fenlock
