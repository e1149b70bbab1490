#include "kit/forms/FormattedField.h"

#include "kit/forms/Beep.h"

#include <QLineEdit>
#include <QValidator>

namespace fenlock {
namespace {

class FormatterValidator : public QValidator {
public:
    FormatterValidator(QLineEdit* field, std::shared_ptr<const Formatter> formatter)
        : QValidator(field), field_(*field), formatter_(std::move(formatter)), shown_(field->text())
    {
        connect(field, &QLineEdit::textChanged, this, [this](const QString& shown) { shown_ = shown; });
    }

    // Qt also asks about text that the program set, and again about text that has not changed.
    State validate(QString& input, int&) const override
    {
        if (field_.isModified() && input != shown_) {
            const std::optional<QString> accepted = formatter_->isPartialStringValid(input);
            if (!accepted) {
                beep();
                return Invalid;
            }
            input = *accepted;
        }
        // Also when the text is no value: Return and the loss of focus must still reach the owner, who reads the field.
        return Acceptable;
    }

private:
    const QLineEdit& field_;
    std::shared_ptr<const Formatter> formatter_;
    QString shown_;
};

} // namespace

void emptyField(QLineEdit* field)
{
    field->setText({});
}

void setFormatter(QLineEdit* field, std::shared_ptr<const Formatter> formatter)
{
    delete dynamic_cast<const FormatterValidator*>(field->validator());
    field->setValidator(formatter ? new FormatterValidator(field, std::move(formatter)) : nullptr);
}

} // namespace fenlock
