#pragma once

#include <QCompleter>

#include <optional>

class QLineEdit;

namespace fenlock {

class FolderListing;
class FolderMatches;

/// Completes what is typed into a field with the entries of a folder listing, in the order of the listing: by their
/// names without case, or by their paths as they are typed. Only the entries that match are handed to the popup, and
/// they follow the listing by the rows that changed, so that neither typing nor a folder that changes all the time
/// makes the popup filter or lay out the whole folder again. The entry highlighted in the popup, and how far the popup
/// is scrolled, stay while entries come, go and are renamed around them.
class FolderCompleter : public QCompleter {
public:
    enum class Completes { Names, Paths };

    /// Sets itself as the field's completer.
    FolderCompleter(const FolderListing& listing, Completes completes, QLineEdit& field);

private:
    struct PopupState {
        bool shown = false;
        int rows = 0;
        int top = 0; ///< Where it is scrolled to.
        int row = -1;
        QString highlighted;
    };
    PopupState popupState() const;

    /// Makes a change of the listing to the matches, and keeps what the popup shows of them.
    template <class Change>
    void follow(const Change& change);

    QLineEdit& field_;
    FolderMatches* matches_;
    std::optional<PopupState> before_;
};

} // namespace fenlock
