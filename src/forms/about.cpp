// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: product name, version and target system.
#include "forms/about.h"

#include "ui_about.h"

#include "app/ErrorReport.h"
#include "app/HelpViewer.h"
#include "app/Services.h"
#include "app/WindowKeys.h"
#include "forms/DesignedColours.h"
#include "forms/FormFont.h"
#include "forms/OnScreen.h"
#include "forms/ProgramIcon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace runbolt {

TAboutBox::TAboutBox(Services& services, QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TAboutBox>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(264, 175);
    KeepOnScreen(*this);
    setFont(FormFont());

    QFont productFont = FormFont();
    productFont.setPixelSize(31);
    productFont.setBold(true);
    ui_->ProductName->setFont(productFont);
    SetOwnColour(ui_->ProductName, QPalette::WindowText, QColor(0x00, 0x80, 0x80));

    // Each label grows to its caption from its top-left corner, so no caption is cut off in a font wider than the
    // one the box was measured with.
    for (QLabel* label : {ui_->Label1, ui_->Copyright, ui_->Version})
        label->adjustSize();

    ui_->ProgramIcon->setAccessibleName(QStringLiteral("Runbolt"));
    connect(ui_->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // F1 is the help, as in every window. The box closes first: while it is open, modal, the help could not be read.
    RunOnKey(*this, QKeySequence(Qt::Key_F1), services.errors.Guarded(this, [this, &services] {
        accept();
        services.help.JumpToTopic(QStringLiteral("Contents"));
    }));
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::showEvent(QShowEvent* event) {
    // Read when first shown rather than at start, where decoding it held up the Groups window's first paint.
    if (ui_->ProgramIcon->pixmap().isNull())
        ui_->ProgramIcon->setPixmap(ProgramPicture());
    QDialog::showEvent(event);
}

void TAboutBox::ShowModal() {
    const QWidget* active = QApplication::activeWindow();
    QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // The frame is centred, not the client area; until the box has a frame of its own, the window it is
        // opened from tells how big the window manager's frames are.
        const bool framed = frameGeometry().size() != size();
        const QWidget* reference = framed ? this : active;
        const QSize frame = reference ? reference->frameGeometry().size() - reference->size() : QSize();
        QRect placed(QPoint(), size() + frame);
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
    exec();
}

} // namespace runbolt
