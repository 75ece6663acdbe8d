// A text box whose lines each show a text of their own as a tooltip: the Groups window's program files, each with
// its full path, since file names alone cannot tell /usr/bin/gm from /usr/local/bin/gm.
#pragma once

#include <QObject>
#include <QStringList>

class QPlainTextEdit;

namespace runbolt {

class LineToolTips : public QObject {
public:
    // Watches box, whose viewport shows the tips; owned by box.
    explicit LineToolTips(QPlainTextEdit& box);

    // The tip of each line of the box's text as it is now, line for line; an empty one shows none. Changing the
    // text drops them.
    void SetTips(QStringList tips) { tips_ = std::move(tips); }
    // The tip of the line at point in the box's viewport, or empty when it shows none.
    QString TipAt(const QPoint& point) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit& box_;
    // Kept from the start: the viewport's events still reach the filter while the box is being destroyed, when the
    // box can no longer be asked for it.
    QObject* viewport_;
    QStringList tips_;
};

} // namespace runbolt
