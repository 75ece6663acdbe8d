// SPDX-License-Identifier: GPL-3.0-or-later
// Hint timing, carried by a proxy style (the wake-up delay Qt asks the style for) and an application event
// filter (the time a hint stays, which Qt otherwise works out from the hint's length). The proxy style also draws
// hints in the platform's hint colours.
#include "app/Hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

namespace runbolt {

namespace {

constexpr int kDefaultHintPause = 500;
constexpr int kDefaultHintHidePause = 2500;

class HintStyle : public QProxyStyle {
public:
    explicit HintStyle(QStyle* base) : QProxyStyle(base) {}

    int pause = kDefaultHintPause;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return pause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // A hint in the platform's hint colours (on Windows its InfoText on InfoBackground), which QToolTip holds.
    // Windows' visual-style hint would take its text colour from the theme instead and its ground from the theme's
    // picture: under Wine that is GrayText on white, too faint to read.
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (widget->inherits("QTipLabel"))
            widget->setPalette(QToolTip::palette());
    }
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelTipLabel) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // The hint's ground, framed in its text colour.
        painter->save();
        painter->fillRect(option->rect, option->palette.toolTipBase());
        painter->setPen(option->palette.toolTipText().color());
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

class HintHider : public QObject {
public:
    explicit HintHider(QObject* parent) : QObject(parent) {}

    int hidePause = kDefaultHintHidePause;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // A control that chose its own duration keeps it; one without a hint lets the event go on to its parent.
        if (widget->toolTip().isEmpty() || widget->toolTipDuration() > 0)
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), hidePause);
        event->accept();
        return true;
    }
};

HintStyle& Style() {
    if (auto* style = dynamic_cast<HintStyle*>(QApplication::style()))
        return *style;
    // The style in use becomes the base, so that what the program or -style chose stays; the proxy takes it over
    // from the application, which then does not delete it when replacing it.
    auto* style = new HintStyle(QApplication::style());
    QApplication::setStyle(style);
    return *style;
}

QPointer<HintHider>& InstalledHider() {
    static QPointer<HintHider> hider;
    return hider;
}

HintHider& Hider() {
    QPointer<HintHider>& hider = InstalledHider();
    if (!hider) {
        hider = new HintHider(qApp);
        qApp->installEventFilter(hider);
    }
    return *hider;
}

} // namespace

void SetHintPause(int ms) {
    Style().pause = ms;
    Hider();
}

int HintPause() {
    return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
}

void SetHintHidePause(int ms) {
    Style();
    Hider().hidePause = ms;
}

int HintHidePause() {
    const QPointer<HintHider>& hider = InstalledHider();
    return hider ? hider->hidePause : -1;
}

} // namespace runbolt
