#pragma once

#include <QTextBrowser>

#include <functional>
#include <optional>

namespace fenlock {

/// A read-only text view whose links show a pointing hand and open in the application registered for them.
class NSTextViewWithLinks : public QTextBrowser {
    Q_OBJECT

public:
    /// Gets a link and the index of its first character; no answer means the pointing hand.
    using CursorChooser = std::function<std::optional<QCursor>(const QString& link, int index)>;

    explicit NSTextViewWithLinks(QWidget* parent = nullptr);

    void setCursorChooser(CursorChooser chooser) { cursorChooser_ = std::move(chooser); }
    QCursor cursorForLink(const QString& link, int index) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int startOfLinkAt(QPoint position, const QString& link) const;

    CursorChooser cursorChooser_;
};

} // namespace fenlock
