// SPDX-License-Identifier: GPL-3.0-or-later
// The program's style: the desktop's (or -style's) own, with every group box's caption drawn on its frame line.
#include "app/CaptionOnFrameStyle.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <qdrawutil.h>

namespace runbolt {

namespace {
constexpr int kCaptionInset = 8; // pixels from the frame's corner to the caption
} // namespace

CaptionOnFrameStyle::CaptionOnFrameStyle(const QString& key) : QProxyStyle(key) {}

QRect CaptionOnFrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                          const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box)
        return QProxyStyle::subControlRect(control, option, part, widget);
    if (part == SC_GroupBoxLabel || part == SC_GroupBoxCheckBox) {
        // On the line, the caption stands in from the corner, so that the frame shows where it begins.
        const QRect base = QProxyStyle::subControlRect(control, option, part, widget);
        const QRect caption = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
        const QRect tick = QProxyStyle::subControlRect(control, option, SC_GroupBoxCheckBox, widget);
        const QRect both = (box->subControls & SC_GroupBoxCheckBox) ? caption.united(tick) : caption;
        const int shift = box->direction == Qt::RightToLeft
                              ? std::min(0, box->rect.right() - kCaptionInset - both.right())
                              : std::max(0, box->rect.left() + kCaptionInset - both.left());
        return base.translated(shift, 0);
    }
    if (part != SC_GroupBoxFrame)
        return QProxyStyle::subControlRect(control, option, part, widget);
    QRect frame = box->rect;
    if (!box->text.isEmpty() || (box->subControls & SC_GroupBoxCheckBox)) {
        const QRect caption = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
        frame.setTop(caption.top() + caption.height() / 2);
    }
    return frame;
}

void CaptionOnFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                             QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || !(box->subControls & SC_GroupBoxFrame)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(*box);
    frame.features = box->features;
    frame.lineWidth = box->lineWidth;
    frame.midLineWidth = box->midLineWidth;
    frame.rect = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
    // The line stops short of the caption and resumes after it.
    QRegion around(box->rect);
    if (!box->text.isEmpty())
        around -= subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget).adjusted(-2, 0, 2, 0);
    if (box->subControls & SC_GroupBoxCheckBox)
        around -= subControlRect(CC_GroupBox, box, SC_GroupBoxCheckBox, widget);
    painter->save();
    painter->setClipRegion(around);
    drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
    painter->restore();

    QStyleOptionGroupBox rest(*box);
    rest.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

void CaptionOnFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                        const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_FrameGroupBox || !frame) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // An etched line, a shadow and a light edge, drawn in the rectangle given rather than below a caption.
    if (frame->features & QStyleOptionFrame::Flat) {
        const QRect r = frame->rect;
        qDrawShadeLine(painter, r.left(), r.top(), r.right(), r.top(), frame->palette, true, 1, 0);
        return;
    }
    qDrawShadeRect(painter, frame->rect, frame->palette, true, std::max(1, frame->lineWidth), frame->midLineWidth);
}

} // namespace runbolt
