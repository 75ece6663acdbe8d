// SPDX-License-Identifier: GPL-3.0-or-later
// What a benchmarked window is handed, over a temporary store: the services of a running program, dialogs scripted.
#pragma once

#include "WindowServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <stdexcept>

namespace runbolt::bench {

// The same services the window tests hand their windows.
using BenchServices = test::WindowServices;

// Counts the paints of one widget, so a benchmark can wait for the one that shows what it filled.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int paints = 0;

    // Runs the event loop until a paint after the count given has been drawn; throws after ten seconds.
    void WaitForPaintAfter(int seen) {
        QElapsedTimer clock;
        clock.start();
        while (paints <= seen) {
            if (clock.elapsed() > 10000)
                throw std::runtime_error("the window was never painted");
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace runbolt::bench
