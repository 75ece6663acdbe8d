// SPDX-License-Identifier: GPL-3.0-or-later
// Knows which of the program's windows was last active, and runs a window's activation handler only when
// it becomes active coming from another of them, or is shown for the first time.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>
#include <map>

namespace runbolt {

class ActivationTracker : public QObject {
    Q_OBJECT
public:
    explicit ActivationTracker(QObject* parent = nullptr) : QObject(parent) {}

    // window's activations now go through the rule; onActivate runs on the ones that count.
    void Track(QWidget* window, std::function<void()> onActivate);
    // What a WindowActivate event of window leads to; public so the rule can be exercised directly.
    void WindowActivated(QWidget* window);
    QWidget* LastActive() const { return last_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<QWidget*, std::function<void()>> handlers_;
    QSet<QWidget*> activatedOnce_;
    QPointer<QWidget> last_;
};

} // namespace runbolt
