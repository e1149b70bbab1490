/*
 * Judges the text after a change and puts the last accepted text back when the new one is too
 * long; restoring_ keeps the change made by setText from being judged in turn.
 */
#include "protection/antivandal/LimitedTextEdit.h"

#include "kit/forms/Beep.h"

namespace fenlock {

LimitedTextEdit::LimitedTextEdit(int maximumLength) : maximumLength_(maximumLength)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &LimitedTextEdit::judgeChange);
}

void LimitedTextEdit::setText(const QString& text)
{
    restoring_ = true;
    setPlainText(text);
    accepted_ = text;
    restoring_ = false;
}

void LimitedTextEdit::judgeChange()
{
    if (restoring_)
        return;
    const QString typed = toPlainText();
    if (typed.size() <= maximumLength_) {
        accepted_ = typed;
        return;
    }
    // The cursor is read before setText resets it, and held within the accepted text, because a
    // refused paste can leave it beyond that text's end.
    const int position = std::min(textCursor().position(), int(accepted_.size()));
    setText(accepted_);
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
    beep();
}

} // namespace fenlock
