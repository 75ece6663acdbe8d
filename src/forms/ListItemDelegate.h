// SPDX-License-Identifier: GPL-3.0-or-later
// Delegates of the lists of names: each row's name laid out on its own, and the file-system lists' fixed rows.
#pragma once

#include "app/ShownName.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>

namespace runbolt {

// Shows each row's name as ShownName does: a right-to-left override in one name reorders that name alone, and a
// control character shows as its picture. The model keeps the text as it is.
class NameItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override {
        if (value.typeId() == QMetaType::QString)
            return ShownName(value.toString());
        return QStyledItemDelegate::displayText(value, locale);
    }

    // A name the list cuts short shows whole as a tooltip; one shown whole leaves the list its own hint.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() == QEvent::ToolTip && index.isValid() &&
            sizeHint(option, index).width() > option.rect.intersected(view->viewport()->rect()).width()) {
            // Escaped into rich text, so that the name is shown as written, never read as markup.
            const QString name = displayText(index.data(Qt::DisplayRole), option.locale);
            QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(name, Qt::WhiteSpaceNormal),
                               view->viewport(), option.rect);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
};

// Draws the file-system lists' rows at one fixed height, indented by the level each row carries.
class ListItemDelegate : public NameItemDelegate {
public:
    // The item data role holding a row's indentation level (an int, 0 when absent).
    static constexpr int kLevelRole = Qt::UserRole + 1;

    ListItemDelegate(int rowHeight, int indentPerLevel, QObject* parent)
        : NameItemDelegate(parent), rowHeight_(rowHeight), indent_(indentPerLevel) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = NameItemDelegate::sizeHint(option, index);
        size.setHeight(rowHeight_);
        size.rwidth() += indent_ * index.data(kLevelRole).toInt();
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(shifted.rect.left() + indent_ * index.data(kLevelRole).toInt());
        NameItemDelegate::paint(painter, shifted, index);
    }

private:
    int rowHeight_;
    int indent_;
};

} // namespace runbolt
