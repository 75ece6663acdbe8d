// SPDX-License-Identifier: GPL-3.0-or-later
// Controls placed by hand that follow their area's edges as it is resized: each moves or grows by its share of the
// width and the height the area has gained over its designed size, and is back where it was designed at that size.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace runbolt {

class Anchors : public QObject {
public:
    // How much of a gain a control moves by and grows by, 0 to 1.
    struct Share {
        double move = 0;
        double grow = 0;
    };

    // Watches area, which is designed at the size designed; owned by area.
    Anchors(QWidget& area, QSize designed);

    // control, a child of area or of a control that follows it, keeps its geometry as it is now at the designed
    // size; across and down are its shares of the width and the height gained.
    void Follow(QWidget& control, Share across, Share down);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    struct Follower {
        QPointer<QWidget> control;
        QRect designed;
        Share across, down;
    };
    QWidget& area_;
    QSize designed_;
    std::vector<Follower> followers_;
};

} // namespace runbolt
