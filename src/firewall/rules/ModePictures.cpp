#include "firewall/rules/ModePictures.h"

#include <QEvent>

namespace fenlock {
namespace {

constexpr std::chrono::milliseconds frameInterval{100};

/// The last frame of each mode's arrow; the arrow of "No network" has a single picture.
int lastFrame(FirewallMode mode)
{
    switch (mode) {
    case FirewallMode::NoRestrictions:
        return 9;
    case FirewallMode::ClientLocalServer:
    case FirewallMode::ServerOnly:
    case FirewallMode::ClientOnly:
        return 10;
    case FirewallMode::Customized:
        return 19;
    case FirewallMode::NoNetwork:
        break;
    }
    return 0;
}

} // namespace

ModePictures::ModePictures(PictureLabel& mac, PictureLabel& arrow, PictureLabel& network, QStringList stems,
                           bool runAnimation)
    : mac_(mac),
      arrow_(arrow),
      network_(network),
      networkPicture_(network.pictureName()),
      animationSet_(std::move(stems)),
      runAnimation_(runAnimation)
{
    timer_.setInterval(frameInterval);
    connect(&timer_, &QTimer::timeout, this, &ModePictures::animateArrow);
    arrow_.installEventFilter(this);
}

void ModePictures::showMode(std::optional<FirewallMode> mode)
{
    if (mode) {
        network_.setPicture(networkPicture_);
        setMacIcon(*mode);
        switchAnimation(*mode);
        return;
    }
    for (PictureLabel* label : {&mac_, &arrow_, &network_})
        label->setIcon({});
    maxIndex_ = 0;
    startOrStop();
}

void ModePictures::setMacIcon(FirewallMode mode)
{
    mac_.setPicture(mode == FirewallMode::ClientLocalServer ? "mac local" : "mac only");
}

void ModePictures::switchAnimation(FirewallMode mode)
{
    stem_ = animationSet_.value(int(mode));
    maxIndex_ = lastFrame(mode);
    // The first tick shows frame 1 again: the first frame lasts two ticks.
    index_ = 1;
    arrow_.setPicture(maxIndex_ == 0 ? stem_ : stem_ + '1');
    startOrStop();
}

void ModePictures::animateArrow()
{
    arrow_.setPicture(stem_ + QString::number(index_));
    index_ = index_ >= maxIndex_ ? 1 : index_ + 1;
}

void ModePictures::startOrStop()
{
    if (runAnimation_ && maxIndex_ > 0 && arrow_.isVisible())
        timer_.start();
    else
        timer_.stop();
}

// A hidden arrow, such as one that a zoomed list covers, costs nothing.
bool ModePictures::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        startOrStop();
    return false;
}

} // namespace fenlock
