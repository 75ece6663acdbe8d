// SPDX-License-Identifier: GPL-3.0-or-later
// The real dialogs: message boxes, the one-line text entry and the print dialog, all modal, centred on the screen and
// owned by the window they belong to.
#include "app/QtDialogs.h"

#include "app/PrintAvailability.h"
#include "app/WholeCharacters.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <stdexcept>

namespace runbolt {

namespace {

const QString kApplicationTitle = QStringLiteral("Runbolt");

// The window that owns a box: the top-level window of the widget it was opened for.
QWidget* OwningWindow(QWidget* owner) {
    return owner != nullptr ? owner->window() : nullptr;
}

// The screen a dialog belongs on: its owner's, else the one the user is working on, else the primary one.
QScreen* WorkingScreen(const QWidget* owner) {
    if (owner != nullptr)
        if (QScreen* screen = owner->screen())
            return screen;
    if (QWidget* active = QApplication::activeWindow())
        if (QScreen* screen = active->screen())
            return screen;
    return QGuiApplication::primaryScreen();
}

void CentreOnScreen(QWidget& dialog) {
    if (QScreen* screen = WorkingScreen(dialog.parentWidget())) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
}

// More than this is never put in a box: a text of megabytes would take minutes to lay out, and no one reads it.
constexpr qsizetype kMaxShownLength = 20000;

// The message as the box holds it: whole, or cut at a character boundary with what was left out said.
QString Bounded(const QString& text) {
    if (text.size() <= kMaxShownLength)
        return text;
    qsizetype cut = kMaxShownLength;
    if (text.at(cut).isLowSurrogate())
        --cut;
    const auto left = static_cast<int>(qMin<qsizetype>(text.size() - cut, INT_MAX));
    return text.left(cut) + QChar(0x2026) + QtDialogs::tr(" (%n more characters not shown)", nullptr, left);
}

// The message's text as a box shows it: exactly the message, so that what a screen reader reads and what a copy
// takes is the message itself; wrapped between words, and inside a run too long for a line (a long group name or
// path); and scrolled when it is taller than a box on the screen can be, so that the buttons stay on the screen and
// the whole text stays reachable.
class MessageText : public QTextEdit {
public:
    MessageText(const QString& text, QWidget* parent) : QTextEdit(parent) {
        setObjectName(QStringLiteral("MessageText"));
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFrameShape(QFrame::NoFrame);
        // Drawn as the box's own label would be: the box's text colour on the box's ground, whatever the theme.
        viewport()->setAutoFillBackground(false);
        QPalette colours = palette();
        colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
        setPalette(colours);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        document()->setDocumentMargin(0);
        setPlainText(text);
        setAccessibleName(text.left(kMaxAccessibleNameLength));
    }

    // Sizes the text for the screen it is shown on: as wide as its longest line up to the width a message box
    // wraps at, and as tall as its lines up to what leaves the box's buttons on the screen.
    void FitTo(const QRect& screen) {
        const int widest = qMin(screen.width() / 2, 500);
        int natural = 1;
        for (const QString& line : toPlainText().split(QLatin1Char('\n')))
            natural = qMax(natural, fontMetrics().horizontalAdvance(line) + 1);
        const int width = qMin(natural, widest);
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        setLineWrapColumnOrWidth(width);
        // Measured on a document of its own: the edit's own one is laid out again whenever the edit is resized.
        QTextDocument measure;
        measure.setDefaultFont(font());
        measure.setDocumentMargin(0);
        measure.setDefaultTextOption(document()->defaultTextOption());
        measure.setPlainText(toPlainText());
        measure.setTextWidth(width);
        const int height = qCeil(measure.size().height());
        // Room for the title bar, the buttons and the box's margins.
        const int tallest = qMax(fontMetrics().height() * 3, screen.height() - 200);
        if (height <= tallest) {
            setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            setFixedSize(width, height);
            setFocusPolicy(Qt::NoFocus);
            return;
        }
        // Too tall: a scroll bar, and the keyboard can reach the text to scroll it.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setFixedSize(width + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), tallest);
        setFocusPolicy(Qt::TabFocus);
    }

private:
    static constexpr qsizetype kMaxAccessibleNameLength = 1000;
};

// A message box that knows whether the title-bar close box, rather than a button or Escape, ended it.
// QMessageBox itself reports a close as its Escape button, which would make a closed confirmation a No.
class MessageBox : public QMessageBox {
public:
    MessageBox(QWidget* owner, Icon icon, const QString& title, const QString& text)
        : QMessageBox(icon, title, Bounded(text), NoButton, OwningWindow(owner)) {
        // Group names and paths are shown as typed, never interpreted as markup.
        setTextFormat(Qt::PlainText);
        setWindowModality(Qt::ApplicationModal);
    }

    QPushButton* AddButton(const QString& caption, ButtonRole role) {
        QPushButton* button = addButton(caption, role);
        button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        return button;
    }
    bool ClosedWithoutAnswer() const { return closedWithoutAnswer_; }
    // Shows the box once everything is set: setting details lays the box out afresh, and would put the label back.
    int exec() override {
        ShowTextWrapped();
        return QMessageBox::exec();
    }

protected:
    // Ctrl+C copies the part of the message selected, else the whole message, exactly as it reads.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy) && text_ != nullptr) {
            QString selected = text_->textCursor().selectedText();
            QGuiApplication::clipboard()->setText(selected.isEmpty()
                                                      ? text_->toPlainText()
                                                      : selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (clickedButton() == nullptr)
            closedWithoutAnswer_ = true;
        QMessageBox::closeEvent(event);
    }
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CentreOnScreen(*this);
    }

private:
    // The box's own label wraps only between words and grows past the screen: the text is shown by a MessageText
    // in its place, laid out at once so that the box has its size when it is centred.
    void ShowTextWrapped() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label == nullptr || text_ != nullptr)
            return;
        text_ = new MessageText(text(), this);
        if (QScreen* screen = WorkingScreen(parentWidget()))
            text_->FitTo(screen->availableGeometry());
        delete layout()->replaceWidget(label, text_);
        label->hide();
        // Out of the box altogether, where a screen reader would meet the message a second time; Qt's box keeps
        // updating it wherever it is.
        label->setParent(&setAside_);
        layout()->activate();
    }

    bool closedWithoutAnswer_ = false;
    MessageText* text_ = nullptr;
    QWidget setAside_; // never shown: holds the box's own label away from its children
};

void ShowOk(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text,
            const QString& details = QString()) {
    MessageBox box(owner, icon, title, text);
    if (!details.isEmpty())
        box.setDetailedText(Bounded(details));
    QPushButton* ok = box.AddButton(QtDialogs::tr("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

// The text-entry dialog: caption, prompt, and one edit with OK and Cancel.
class InputDialog : public QDialog {
public:
    InputDialog(QWidget* owner, const QString& caption, const QString& prompt, const QString& text)
        : QDialog(OwningWindow(owner)) {
        setWindowTitle(caption);
        setWindowModality(Qt::ApplicationModal);

        auto* label = new QLabel(prompt, this);
        label->setTextFormat(Qt::PlainText);
        edit_ = new QLineEdit(this);
        edit_->setObjectName(QStringLiteral("InputEdit"));
        edit_->setAccessibleName(prompt);
        // The text is taken whole: what it is used for checks its length and says so.
        KeepWholeCharacters(*edit_);
        edit_->setText(text);
        edit_->selectAll();

        auto* buttons = new QDialogButtonBox(this);
        QPushButton* ok = buttons->addButton(QtDialogs::tr("OK"), QDialogButtonBox::AcceptRole);
        QPushButton* cancel = buttons->addButton(QtDialogs::tr("Cancel"), QDialogButtonBox::RejectRole);
        ok->setObjectName(QStringLiteral("OK"));
        cancel->setObjectName(QStringLiteral("Cancel"));
        ok->setDefault(true);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addWidget(edit_);
        layout->addWidget(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        // Wide enough for a long group name to be read while it is edited.
        edit_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
        edit_->setFocus();
    }

    QString Text() const { return edit_->text(); }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        CentreOnScreen(*this);
    }

private:
    QLineEdit* edit_ = nullptr;
};

} // namespace

void QtDialogs::Plain(QWidget* owner, const QString& text) {
    ShowOk(owner, QMessageBox::NoIcon, kApplicationTitle, text);
}

void QtDialogs::Information(QWidget* owner, const QString& text) {
    ShowOk(owner, QMessageBox::Information, tr("Information"), text);
}

Answer QtDialogs::Confirmation(QWidget* owner, const QString& text) {
    MessageBox box(owner, QMessageBox::Question, tr("Confirm"), text);
    QPushButton* yes = box.AddButton(tr("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.AddButton(tr("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    if (box.ClosedWithoutAnswer())
        return Answer::Closed;
    if (box.clickedButton() == yes)
        return Answer::Yes;
    if (box.clickedButton() == no)
        return Answer::No;
    return Answer::Closed;
}

void QtDialogs::Error(QWidget* owner, const QString& text) {
    ShowOk(owner, QMessageBox::Critical, tr("Error"), text);
}

void QtDialogs::Report(QWidget* owner, const QString& text, const QString& details) {
    ShowOk(owner, QMessageBox::Critical, kApplicationTitle, text, details);
}

std::optional<QString> QtDialogs::InputQuery(QWidget* owner, const QString& caption, const QString& prompt,
                                             const QString& text) {
    InputDialog dialog(owner, caption, prompt, text);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Text();
}

bool QtDialogs::Print(QWidget* owner, QPrinter& printer) {
    // Otherwise the dialog would end at once and the print would be taken for cancelled, silently.
    if (const QString reason = WhyPrintingCannotStart(); !reason.isEmpty())
        throw std::runtime_error(tr("Printing cannot start: %1").arg(reason).toStdString());
    // Pages count from 1: left unset, Windows' dialog offers "from 0". What is printed is one page unless the
    // printer was told of more.
    const int last = std::max(1, printer.toPage());
    printer.setFromTo(1, last);
    QPrintDialog dialog(&printer, OwningWindow(owner));
    dialog.setMinMax(1, last);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace runbolt
