/*
 * Builds the modal editor for one filter entry and converts between that entry and its widgets.
 * The form arranges the widgets according to kind, and the editor adds a length limit on typing
 * and a minimum length on confirming. Each run() presets the widgets, blocks, and reads them back
 * after confirmation. Positions in the pop-ups double as enum values, so the item order, the
 * presets and the casts have to change together.
 */
#include "protection/filters/FilterEntryEditor.h"

#include "kit/forms/FormattedField.h"
#include "kit/prompts/Alert.h"
#include "protection/filters/entries/BoundedTextFormatter.h"

namespace fenlock {
namespace {

// Counted in QString's UTF-16 units, not in bytes as the upper limit is.
constexpr qsizetype minValueLength = 3;

QString filters(const char* key)
{
    return text(key, "Filters");
}

} // namespace

FilterEntryForm::FilterEntryForm(Kind kind)
    : EditorDialog(kind == Kind::Banner ? filters("Forbidden Banner") : filters("Cookie Server"))
{
    IBURLAttribute_->setItems({{filters("Host Name"), 0}, {filters("URL Path"), 1}});
    IBcomparator_->setItems({{filters("is"), 0}, {filters("contains"), 1}});
    IBURLAttribute_->setAccessibleName(filters("Part of the address"));
    IBcomparator_->setAccessibleName(filters("Comparison"));
    IBvalue_->setAccessibleName(filters("Value"));
    if (kind == Kind::Banner) {
        IBvalue_->setPlaceholderText(filters("Such as ads.example.com or /banners/"));
        Column{Row{IBURLAttribute_, IBcomparator_, Grow{IBvalue_}}, buttonRow()}.attachTo(this);
    } else {
        IBURLAttribute_->hide();
        IBcomparator_->hide();
        IBvalue_->setPlaceholderText(filters("Such as www.example.com"));
        Column{Form{Field{filters("Server:"), IBvalue_}}, buttonRow()}.attachTo(this);
    }
    setMinimumWidth(480);
}

FilterEntryEditor::FilterEntryEditor(FilterEntryForm::Kind kind) : form_(kind)
{
    // One number serves as both character and byte limit. UTF-8 never takes fewer bytes than
    // QString has units, so the byte limit decides.
    const qsizetype limit = kind == FilterEntryForm::Kind::Banner ? FixedText<64>::maxBytes : FixedText<256>::maxBytes;
    setFormatter(form_.IBvalue_, BoundedTextFormatter(limit, limit));
    form_.setValidator([this] {
        if (form_.IBvalue_->text().size() >= minValueLength)
            return true;
        refuse(&form_, filters("The string is too small to be accepted."),
               filters("The string must be at least 3 characters long."));
        return false;
    });
}

std::optional<FilterEntryEditor::Entry> FilterEntryEditor::run(QWidget* over, const Entry& entry)
{
    // Any part other than HostName is shown as position 1, and likewise any comparison other than
    // Is.
    form_.IBURLAttribute_->setCurrentIndex(entry.part == FLForbiddenItem::Part::HostName ? 0 : 1);
    form_.IBcomparator_->setCurrentIndex(entry.comparison == FLForbiddenItem::Comparison::Is ? 0 : 1);
    form_.IBvalue_->setText(entry.value);
    form_.IBvalue_->setFocus();
    if (!form_.runModal(over))
        return {};
    // Hidden pop-ups are read too, so for a cookie server the part and comparison come back as
    // run() preset them.
    return Entry{.part = FLForbiddenItem::Part(form_.IBURLAttribute_->currentIndex()),
                 .comparison = FLForbiddenItem::Comparison(form_.IBcomparator_->currentIndex()),
                 .value = form_.IBvalue_->text()};
}

} // namespace fenlock
