#pragma once

#include <QStringList>
#include <QWidget>

namespace fenlock {

/// The strip of panel icons. A panel's name is the key of its label in the table "Preferences" and, followed by
/// " icon", the name of its picture.
class TAPreferenceView : public QWidget {
    Q_OBJECT

public:
    explicit TAPreferenceView(QStringList panelArray);

    /// While false, the user's attempts to switch only beep.
    bool canSwitch() const { return canSwitch_; }
    void setCanSwitch(bool canSwitch) { canSwitch_ = canSwitch; }

    int selectedPanelIndex() const { return selectedPanelIndex_; }
    void setSelectedPanelIndex(int index);

    QRect cellRect(int index) const;
    /// A cell's icon, 40 × 40 and centred across it, and its label, whose text is centred in it.
    QRect iconRect(int index) const;
    QRect labelRect(int index) const;

signals:
    /// The user has chosen another panel.
    void switched();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int count() const { return int(panelArray_.size()); }
    int cellAt(int x) const;
    bool allowsSwitch() const;

    QStringList panelArray_;
    int selectedPanelIndex_ = 0;
    std::optional<int> indexAtPress_;
    bool canSwitch_ = true;
};

} // namespace fenlock
