#pragma once

#include "kit/forms/PictureLabel.h"
#include "model/records/Settings.h"

#include <QTimer>

namespace fenlock {

/// The computer and the arrow that show what the firewall mode lets through. The arrow moves, ten frames a second,
/// while it can be seen and the animation is on.
class ModePictures : public QObject {
    Q_OBJECT

public:
    /// `stems` names the arrow pictures of each mode.
    ModePictures(PictureLabel& mac, PictureLabel& arrow, QStringList stems, bool runAnimation);

    void showMode(FirewallMode mode)
    {
        setMacIcon(mode);
        switchAnimation(mode);
    }

    bool isAnimating() const { return timer_.isActive(); }

private:
    void setMacIcon(FirewallMode mode);
    void switchAnimation(FirewallMode mode);
    void animateArrow();
    void startOrStop();
    bool eventFilter(QObject* watched, QEvent* event) override;

    PictureLabel& mac_;
    PictureLabel& arrow_;
    QStringList animationSet_;
    bool runAnimation_;
    QString stem_;
    int index_ = 1;
    int maxIndex_ = 0; ///< 0 while the arrow stands still.
    QTimer timer_{this};
};

} // namespace fenlock
