#pragma once

#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>

namespace fenlock {

/// A pill-shaped search field. Its magnifier, or the Down key, drops a menu of scopes; while the field is empty and
/// idle it shows the ticked scope in gray. Return sends `returnPressed`, the end of an edit `editingFinished`.
class DVSearchTextField : public QLineEdit {
    Q_OBJECT

public:
    explicit DVSearchTextField(QWidget* parent = nullptr);

    QMenu* menu() { return &menu_; }
    QAction* addSearchScope(const QString& title, int tag);

    /// Ticks a scope without sending `searchPopupChanged`.
    void setSearchScope(int tag);

    /// The owner shows the button while a search is in force. Escape then presses it.
    void showCancelButton(bool show) { cancel_.setVisible(show); }

    QSize sizeHint() const override;

signals:
    /// The user typed, pasted or deleted.
    void controlTextDidChange(const QString& text);

    /// The cancel button has emptied the field and hidden itself.
    void clearSearch();

    void searchPopupChanged(int tag);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void displayGraySearchScopeIfAppropriate();
    void popUpMenu();
    void cancelSearch();

    QActionGroup scopes_{this};
    QAction magnifier_{this};
    QAction cancel_{this};
    QMenu menu_{this}; ///< Goes first: closing it gives the field a focus event, which reads the scopes.
};

} // namespace fenlock
