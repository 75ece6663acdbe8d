// SPDX-License-Identifier: GPL-3.0-or-later
// The Order form: prices an order and prints itself.
#include "forms/odr.h"

#include "ui_odr.h"

#include "app/ActivationTracker.h"
#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "app/HelpViewer.h"
#include "app/Services.h"
#include "app/WindowKeys.h"
#include "forms/DesignedColours.h"
#include "forms/FormFont.h"
#include "forms/OnScreen.h"
#include "text/NumberText.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace runbolt {

namespace {

constexpr std::int64_t kDollarsPerCopy = 20;
constexpr std::int64_t kPoundsPerCopy = 15;

// Edit10's text for count copies, worked out in 64 bits so that no count wraps to a wrong or negative price. It keeps
// this one form in every language, as the printed order does: it is not translated.
QString PriceText(std::int32_t count) {
    const std::int64_t copies = count;
    return QStringLiteral("  $ ") + QString::fromStdString(IntToStr(copies * kDollarsPerCopy)) +
           QStringLiteral(" ( £ ") + QString::fromStdString(IntToStr(copies * kPoundsPerCopy)) + QStringLiteral(" )");
}

// Qt's PDF engine reports no failed write: a print to a file on a full disk, or onto /dev/full, ends as if it had
// worked. So a print to a file is made in a private temporary file first and then copied, every write checked.
void PrintCheckingTheFile(QPrinter& printer, const std::function<void()>& print) {
    const QString target = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || target.isEmpty()) {
        print();
        return;
    }
    const auto failed = [&target](const QString& why) {
        return std::runtime_error(TOrder::tr("The order form could not be printed: %1 could not be written (%2)")
                                      .arg(QDir::toNativeSeparators(target), why)
                                      .toStdString());
    };
    QTemporaryFile made(QDir(QDir::tempPath()).filePath(QStringLiteral("runbolt-order-XXXXXX.pdf")));
    if (!made.open())
        throw failed(made.errorString());
    printer.setOutputFileName(made.fileName());
    struct Restore {
        QPrinter& printer;
        QString target;
        ~Restore() { printer.setOutputFileName(target); } // the dialog offers the file chosen next time
    } restore{printer, target};
    print();

    QFile written(made.fileName());
    if (!written.open(QIODevice::ReadOnly))
        throw failed(written.errorString());
    const QByteArray document = written.readAll();
    if (document.isEmpty())
        throw failed(TOrder::tr("nothing was printed"));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw failed(out.errorString());
    if (out.write(document) != document.size() || !out.flush())
        throw failed(out.errorString());
    out.close();
    if (out.error() != QFileDevice::NoError)
        throw failed(out.errorString());
}

} // namespace

TOrder::TOrder(Services& services, QWidget* parent)
    : QWidget(parent), services_(services), ui_(std::make_unique<Ui::TOrder>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(FormFont());
    move(288, 173);
    KeepOnScreen(*this);

    // Each label but the address grows to its caption from its top-left corner, so no caption is cut off in a font
    // wider than the one the form was measured with; the address keeps its box and wraps inside it.
    for (QLabel* label : findChildren<QLabel*>())
        if (label != ui_->Label16)
            label->adjustSize();
    SetOwnColour(ui_->Label16, QPalette::Window, Qt::white);

    const std::pair<QLineEdit*, QLabel*> named[] = {
        {ui_->Edit1, ui_->Label1}, {ui_->Edit2, ui_->Label2},   {ui_->Edit3, ui_->Label3},   {ui_->Edit4, ui_->Label4},
        {ui_->Edit5, ui_->Label5}, {ui_->Edit6, ui_->Label6},   {ui_->Edit7, ui_->Label7},   {ui_->Edit8, ui_->Label8},
        {ui_->Edit9, ui_->Label9}, {ui_->Edit10, ui_->Label10}, {ui_->Edit11, ui_->Label11},
    };
    for (const auto& [edit, label] : named)
        edit->setAccessibleName(label->text());

    ErrorReport& errors = services_.errors;
    services_.activation.Track(this, errors.Guarded(this, [this] { FormActivate(); }));
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this, &errors](QWidget* old, QWidget* now) {
        if (old == ui_->Edit9 && now && now->window() == this)
            errors.Guard(this, [this] { Edit9Exit(); });
    });
    connect(ui_->BitBtn1, &QPushButton::clicked, this, errors.Guarded(this, [this] { BitBtn1Click(); }));
    connect(ui_->BitBtn2, &QPushButton::clicked, this, errors.Guarded(this, [this] { BitBtn2Click(); }));
    // F1 is the help, as in every window; Escape closes the form as Cancel does.
    RunOnKey(*this, QKeySequence(Qt::Key_F1),
             errors.Guarded(this, [this] { services_.help.JumpToTopic(QStringLiteral("Contents")); }));
    PressOnUnusedKey(*this, Qt::Key_Escape, *ui_->BitBtn2);
}

TOrder::~TOrder() {
    disconnect(focusWatch_);
}

void TOrder::ShowForm() {
    // Shown alone, a minimised form would stay an icon and the Order menu would seem to do nothing.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TOrder::FormActivate() {
    ui_->Edit8->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

void TOrder::Edit9Exit() {
    // A failed conversion throws before Edit10 is touched, so it keeps its text.
    const std::int32_t count = StrToInt(ui_->Edit9->text().toStdString());
    ui_->Edit10->setText(PriceText(count));
}

void TOrder::BitBtn1Click() {
    // Print pressed by its access key leaves the focus in Edit9, so the copies typed there were never priced: the
    // order would go out with the value of the copies typed before. Price them as leaving the box would.
    if (focusWidget() == ui_->Edit9)
        Edit9Exit();
    if (services_.dialogs.Confirmation(this, tr("Are all your details correct ?")) == Answer::No)
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!services_.dialogs.Print(this, printer))
        return;
    MakeReadyForPaper();
    PrintCheckingTheFile(printer, [&] { PrintClientArea(printer); });
    hide();
    services_.dialogs.Plain(this, tr("Your order is appreciated. Thank you !"));
}

void TOrder::BitBtn2Click() {
    hide();
}

void TOrder::MakeReadyForPaper() {
    // White paper and black ink whatever the desktop's theme: under a dark one the form would print near-white text
    // on white paper. The labels and the last two tick boxes are transparent and turn white with the form.
    const QPalette paper = PaperPalette();
    setPalette(paper);
    for (QCheckBox* box : {ui_->CheckBox1, ui_->CheckBox2, ui_->CheckBox3, ui_->CheckBox4, ui_->CheckBox5}) {
        // A button fills its background with the Button role, not Window.
        box->setAutoFillBackground(true);
        box->setPalette(paper);
    }
    for (QLineEdit* edit : {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6, ui_->Edit7,
                            ui_->Edit8, ui_->Edit9, ui_->Edit10, ui_->Edit11})
        edit->setPalette(paper);
}

void TOrder::PrintClientArea(QPrinter& printer) {
    const QImage image = grab().toImage();
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error(tr("The order form could not be printed: the printer did not start").toStdString());
    // Without this the image goes to paper as a JPEG, blurring the captions.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The same physical size as on screen: one screen inch becomes one printed inch. Paper too small for that
    // gets the form shrunk to fit, so that it still prints whole on one page.
    QSizeF onPaper(width() * double(painter.device()->logicalDpiX()) / logicalDpiX(),
                   height() * double(painter.device()->logicalDpiY()) / logicalDpiY());
    const QSizeF printable(painter.device()->width(), painter.device()->height());
    if (onPaper.width() > printable.width() || onPaper.height() > printable.height())
        onPaper.scale(printable, Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(0, 0), onPaper), image);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw std::runtime_error(tr("The order form could not be printed").toStdString());
}

} // namespace runbolt
