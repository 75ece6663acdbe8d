// SPDX-License-Identifier: GPL-3.0-or-later
// Tooltips by line for a plain text box.
#include "forms/LineToolTips.h"

#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

namespace runbolt {

LineToolTips::LineToolTips(QPlainTextEdit& box) : QObject(&box), box_(box), viewport_(box.viewport()) {
    viewport_->installEventFilter(this);
    // Tips belong to the text they were set for: a text changed since then has none until it is given its own.
    connect(&box, &QPlainTextEdit::textChanged, this, [this] { tipOf_ = nullptr; });
}

QString LineToolTips::TipAt(const QPoint& point) const {
    const QTextBlock line = box_.cursorForPosition(point).block();
    if (!line.isValid() || !tipOf_)
        return {};
    // Below the last line the pointer is on no line, though the nearest place for a cursor is that line.
    QTextCursor end(line);
    end.movePosition(QTextCursor::EndOfBlock);
    if (point.y() > box_.cursorRect(end).bottom())
        return {};
    return tipOf_(line.blockNumber());
}

bool LineToolTips::eventFilter(QObject* watched, QEvent* event) {
    if (watched != viewport_ || event->type() != QEvent::ToolTip)
        return false;
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = TipAt(help->pos());
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    // Escaped into rich text, so that a path is shown as written, never read as markup.
    QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal), box_.viewport());
    return true;
}

} // namespace runbolt
