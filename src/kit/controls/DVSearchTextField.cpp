/*
 * Paints a pill behind a frameless line edit and adds two actions to it, one for the scope menu
 * and one to clear the search. Typing, scope choices and clearing go out as signals, so the
 * searching itself is left to the owner. Focus changes and changes to a scope action both refresh
 * the placeholder.
 */
#include "kit/controls/DVSearchTextField.h"

#include "kit/look/Pictures.h"
#include "kit/look/Shapes.h"
#include "platform/Text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace fenlock {

DVSearchTextField::DVSearchTextField(QWidget* parent) : QLineEdit(parent)
{
    // The pill takes the place of the frame and of the square background.
    setFrame(false);
    QPalette clear;
    // An opaque Base would let QLineEdit paint over the pill, which is drawn before it.
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
    // Qualified, because the member QLineEdit::text hides the function of that name.
    setAccessibleName(fenlock::text("Search"));

    magnifier_.setIcon(picture("SearchScope"));
    magnifier_.setText(fenlock::text("Choose what to search"));
    addAction(&magnifier_, LeadingPosition);
    cancel_.setIcon(picture("SearchCancel"));
    cancel_.setText(fenlock::text("Clear the search"));
    addAction(&cancel_, TrailingPosition);
    showCancelButton(false);

    connect(&magnifier_, &QAction::triggered, this, &DVSearchTextField::popUpMenu);
    connect(&cancel_, &QAction::triggered, this, &DVSearchTextField::cancelSearch);
    connect(&scopes_, &QActionGroup::triggered, this,
            [this](const QAction* scope) { emit searchPopupChanged(scope->data().toInt()); });
    connect(this, &QLineEdit::textEdited, this, &DVSearchTextField::controlTextDidChange);
    // Leaves the text marked after Return, so that the next typing replaces it.
    connect(this, &QLineEdit::returnPressed, this, &QLineEdit::selectAll);
}

QAction* DVSearchTextField::addSearchScope(const QString& title, int tag)
{
    QAction* scope = scopes_.addAction(menu_.addAction(title));
    scope->setCheckable(true);
    scope->setData(tag);
    connect(scope, &QAction::changed, this, &DVSearchTextField::displayGraySearchScopeIfAppropriate);
    return scope;
}

void DVSearchTextField::setSearchScope(int tag)
{
    // setChecked does not send triggered, which is why searchPopupChanged stays silent. A tag that
    // no scope carries leaves none ticked.
    for (QAction* scope : scopes_.actions())
        scope->setChecked(scope->data().toInt() == tag);
}

QSize DVSearchTextField::sizeHint() const
{
    return {224, std::max(metrics::controlHeight, fontMetrics().height() + metrics::spacing)};
}

void DVSearchTextField::displayGraySearchScopeIfAppropriate()
{
    const QAction* scope = scopes_.checkedAction();
    setPlaceholderText(scope && scope->isEnabled() && !hasFocus() ? scope->text().trimmed() : QString());
}

void DVSearchTextField::popUpMenu()
{
    setFocus();
    selectAll();
    menu_.popup(mapToGlobal(QPoint(5, height() + 4)));
}

void DVSearchTextField::cancelSearch()
{
    showCancelButton(false);
    // setText sends no textEdited, so controlTextDidChange stays silent and clearSearch reports
    // the change instead.
    setText({});
    emit clearSearch();
}

void DVSearchTextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    displayGraySearchScopeIfAppropriate();
}

void DVSearchTextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    displayGraySearchScopeIfAppropriate();
}

void DVSearchTextField::keyPressEvent(QKeyEvent* event)
{
    // While the cancel button is hidden, Escape goes on to QLineEdit like other keys.
    if (event->key() == Qt::Key_Down)
        popUpMenu();
    else if (event->key() == Qt::Key_Escape && cancel_.isVisible())
        cancelSearch();
    else
        QLineEdit::keyPressEvent(event);
}

void DVSearchTextField::paintEvent(QPaintEvent* event)
{
    // Taken from the application, because this field's own palette has a transparent Base.
    const Colors colors(QApplication::palette());
    QPainter painter(this);
    drawBox(painter, rect(), height() / 2.0, colors.field, colors.border);
    if (hasFocus())
        drawFocusRing(painter, rect(), colors, height() / 2.0);
    // A widget takes one painter at a time, and QLineEdit opens its own for the text and the
    // cursor.
    painter.end();
    QLineEdit::paintEvent(event);
}

} // namespace fenlock
