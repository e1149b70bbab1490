#pragma once

#include "kit/forms/PictureLabel.h"
#include "model/records/Settings.h"

#include <QTimer>

#include <optional>

namespace fenlock {

/// The computer, the arrow and the network that show what the firewall mode lets through. The arrow moves, ten frames
/// a second, while it can be seen and the animation is on.
class ModePictures : public QObject {
    Q_OBJECT

public:
    /// `stems` names the arrow pictures of each mode.
    ModePictures(PictureLabel& mac, PictureLabel& arrow, PictureLabel& network, QStringList stems, bool runAnimation);

    /// A mode that was never read shows no picture; its place stays, so that nothing moves when it comes.
    void showMode(std::optional<FirewallMode> mode);

    bool isAnimating() const { return timer_.isActive(); }

private:
    void setMacIcon(FirewallMode mode);
    void switchAnimation(FirewallMode mode);
    void animateArrow();
    void startOrStop();
    bool eventFilter(QObject* watched, QEvent* event) override;

    PictureLabel& mac_;
    PictureLabel& arrow_;
    PictureLabel& network_;
    QString networkPicture_;
    QStringList animationSet_;
    bool runAnimation_;
    QString stem_;
    int index_ = 1;
    int maxIndex_ = 0; ///< 0 while the arrow stands still.
    QTimer timer_{this};
};

} // namespace fenlock
