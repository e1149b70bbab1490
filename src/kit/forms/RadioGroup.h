#pragma once

#include <QButtonGroup>
#include <QRadioButton>
#include <QWidget>

#include <vector>

namespace fenlock {

/// Radio buttons that are known by their tags. The first is selected at the start.
class RadioGroup : public QWidget {
    Q_OBJECT

public:
    struct Choice {
        QString title;
        int tag; ///< Not negative.
    };

    explicit RadioGroup(const std::vector<Choice>& choices, Qt::Orientation orientation = Qt::Vertical);

    /// -1 when none is selected.
    int selectedTag() const { return group_.checkedId(); }

    /// A tag that no button has selects none.
    void selectCellWithTag(int tag);

    /// Null when there is none. A form may place a button elsewhere, next to the field that belongs to it.
    QAbstractButton* cellWithTag(int tag) const { return group_.button(tag); }

signals:
    /// The user chose a button, which may be the one that was already selected.
    void clicked(int tag);

protected:
    void changeEvent(QEvent* event) override;

private:
    QButtonGroup group_;
};

} // namespace fenlock
