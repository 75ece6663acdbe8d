// Delegates of the lists of names: each row's name laid out on its own, and the file-system lists' fixed rows.
#pragma once

#include "ShownName.h"

#include <QStyledItemDelegate>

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
