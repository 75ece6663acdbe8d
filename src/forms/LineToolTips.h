// SPDX-License-Identifier: GPL-3.0-or-later
// A text box whose lines each show a text of their own as a tooltip: the Groups window's program files, each with
// its full path, since file names alone cannot tell /usr/bin/gm from /usr/local/bin/gm.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QPlainTextEdit;

namespace runbolt {

class LineToolTips : public QObject {
public:
    // Watches box, whose viewport shows the tips; owned by box.
    explicit LineToolTips(QPlainTextEdit& box);

    // The tip of each line of the box's text as it is now: tipOf(line), from 0, asked only when a tip is to be shown,
    // so that a text of many lines costs nothing more for its tips; an empty one shows none. Changing the text
    // drops them.
    void SetTips(std::function<QString(int line)> tipOf) { tipOf_ = std::move(tipOf); }
    // The tip of the line at point in the box's viewport, or empty when it shows none.
    QString TipAt(const QPoint& point) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit& box_;
    // Kept from the start: the viewport's events still reach the filter while the box is being destroyed, when the
    // box can no longer be asked for it.
    QObject* viewport_;
    std::function<QString(int line)> tipOf_;
};

} // namespace runbolt
