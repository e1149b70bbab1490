#pragma once

#include "kit/forms/PopUpButton.h"
#include "kit/prompts/Dialog.h"
#include "model/records/WebFilters.h"

#include <QLineEdit>

namespace fenlock {

/// The item editors of the banner filter and of the cookie servers: a text of at least three characters and, for a
/// banner, which part of an address it is compared with and how.
struct FilterEntryForm : EditorDialog {
    enum class Kind { Banner, CookieServer };

    FL_WIDGET(PopUpButton, IBURLAttribute_);
    FL_WIDGET(PopUpButton, IBcomparator_);
    FL_WIDGET(QLineEdit, IBvalue_);

    explicit FilterEntryForm(Kind kind);
};

class FilterEntryEditor : public QObject {
public:
    struct Entry {
        FLForbiddenItem::Part part = FLForbiddenItem::Part::HostName;
        FLForbiddenItem::Comparison comparison = FLForbiddenItem::Comparison::Is;
        QString value;
    };

    explicit FilterEntryEditor(FilterEntryForm::Kind kind);

    /// Blocks until the editor closes; none for Cancel.
    std::optional<Entry> run(QWidget* over, const Entry& entry);

    FilterEntryForm& form() { return form_; }

private:
    FilterEntryForm form_;
};

} // namespace fenlock
