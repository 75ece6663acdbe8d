// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a Qt program (LD_PRELOAD), ends it right after the first paint of a visible list that has rows,
// so that the wall time of the whole process is its time from exec to a filled list on the screen.
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <cstdio>
#include <unistd.h>

namespace {

class FirstPaintExit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || armed_)
            return false;
        auto* view = qobject_cast<QAbstractItemView*>(watched->parent());
        if (!view || view->viewport() != watched || !view->isVisible() || !view->model() ||
            view->model()->rowCount(view->rootIndex()) == 0)
            return false;
        armed_ = true;
        // Queued, so it runs once this paint has been drawn and handed to the screen.
        QMetaObject::invokeMethod(
            this,
            [] {
                std::fflush(nullptr);
                _exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool armed_ = false;
};

void Install() {
    QCoreApplication::instance()->installEventFilter(new FirstPaintExit(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
