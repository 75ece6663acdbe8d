// SPDX-License-Identifier: GPL-3.0-or-later
// Shares of a gain in size, handed to the controls that follow an area's edges.
#include "forms/Anchors.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace runbolt {

namespace {

// Whole pixels, rounded down, so that two shares of one gain never add up to more than the gain.
int Part(double share, int gain) {
    return static_cast<int>(std::floor(share * gain));
}

} // namespace

Anchors::Anchors(QWidget& area, QSize designed) : QObject(&area), area_(area), designed_(designed) {
    area.installEventFilter(this);
}

void Anchors::Follow(QWidget& control, Share across, Share down) {
    followers_.push_back({&control, control.geometry(), across, down});
    Place();
}

bool Anchors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &area_ && event->type() == QEvent::Resize)
        Place();
    return false;
}

void Anchors::Place() {
    // Smaller than designed (before the first layout) gains nothing: the controls stay as designed.
    const int wider = std::max(0, area_.width() - designed_.width());
    const int taller = std::max(0, area_.height() - designed_.height());
    for (const Follower& follower : followers_) {
        if (!follower.control)
            continue;
        QRect placed = follower.designed;
        placed.translate(Part(follower.across.move, wider), Part(follower.down.move, taller));
        placed.setWidth(placed.width() + Part(follower.across.grow, wider));
        placed.setHeight(placed.height() + Part(follower.down.grow, taller));
        follower.control->setGeometry(placed);
    }
}

} // namespace runbolt
