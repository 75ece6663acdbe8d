// Draws the file-system lists' rows at one fixed height, indented by the level each row carries.
#pragma once

#include <QStyledItemDelegate>

namespace runbolt {

class ListItemDelegate : public QStyledItemDelegate {
public:
    // The item data role holding a row's indentation level (an int, 0 when absent).
    static constexpr int kLevelRole = Qt::UserRole + 1;

    ListItemDelegate(int rowHeight, int indentPerLevel, QObject* parent)
        : QStyledItemDelegate(parent), rowHeight_(rowHeight), indent_(indentPerLevel) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(rowHeight_);
        size.rwidth() += indent_ * index.data(kLevelRole).toInt();
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(shifted.rect.left() + indent_ * index.data(kLevelRole).toInt());
        QStyledItemDelegate::paint(painter, shifted, index);
    }

private:
    int rowHeight_;
    int indent_;
};

} // namespace runbolt
