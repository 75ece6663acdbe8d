// The real dialogs: message boxes, the one-line text entry and the print dialog, all modal and centred on the screen.
#include "QtDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace runbolt {

namespace {

const QString kApplicationTitle = QStringLiteral("Runbolt");
constexpr int kInputMaxLength = 255;

// The screen a dialog belongs on: the one the user is working on, else the primary one.
QScreen* WorkingScreen() {
    if (QWidget* active = QApplication::activeWindow())
        if (QScreen* screen = active->screen())
            return screen;
    return QGuiApplication::primaryScreen();
}

void CentreOnScreen(QWidget& dialog) {
    if (QScreen* screen = WorkingScreen()) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
}

// A run of fewer characters without a space fits on a line of its own: the box wraps before it, keeping it whole.
constexpr int kLongRun = 40;

bool IsPathSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// The text with zero-width spaces where a run too long for one line may break. A message box wraps only where a
// line may break, so a long group name or path without spaces would otherwise run past its edge and be cut off.
// A path breaks after its separators when its parts are short enough; anything else between any two characters.
// The zero-width space shows as nothing and only lets the line break there.
QString Breakable(const QString& text) {
    static const QChar kBreak(0x200B);
    QString out;
    out.reserve(text.size());
    const auto addRun = [&](const QString& run) {
        if (run.size() < kLongRun) {
            out += run;
            return;
        }
        qsizetype longestPart = 0;
        qsizetype partStart = 0;
        for (qsizetype i = 0; i <= run.size(); ++i)
            if (i == run.size() || IsPathSeparator(run.at(i))) {
                longestPart = qMax(longestPart, i - partStart);
                partStart = i + 1;
            }
        if (longestPart < kLongRun) {
            for (qsizetype i = 0; i < run.size(); ++i) {
                out += run.at(i);
                if (IsPathSeparator(run.at(i)) && i + 1 < run.size())
                    out += kBreak;
            }
            return;
        }
        // Between whole characters only: a break inside one would split a surrogate pair or an accent.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
        qsizetype from = 0;
        for (qsizetype to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
            if (from > 0)
                out += kBreak;
            out += run.mid(from, to - from);
            from = to;
        }
    };
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text.at(i).isSpace()) {
            addRun(text.mid(runStart, i - runStart));
            if (i < text.size())
                out += text.at(i);
            runStart = i + 1;
        }
    }
    return out;
}

// A message box that knows whether the title-bar close box, rather than a button or Escape, ended it.
// QMessageBox itself reports a close as its Escape button, which would make a closed confirmation a No.
class MessageBox : public QMessageBox {
public:
    MessageBox(Icon icon, const QString& title, const QString& text) : QMessageBox(icon, title, Breakable(text)) {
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

protected:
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
    bool closedWithoutAnswer_ = false;
};

void ShowOk(QMessageBox::Icon icon, const QString& title, const QString& text) {
    MessageBox box(icon, title, text);
    QPushButton* ok = box.AddButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

// The text-entry dialog: caption, prompt, and one edit of bounded length with OK and Cancel.
class InputDialog : public QDialog {
public:
    InputDialog(const QString& caption, const QString& prompt, const QString& text) {
        setWindowTitle(caption);
        setWindowModality(Qt::ApplicationModal);

        auto* label = new QLabel(prompt, this);
        label->setTextFormat(Qt::PlainText);
        edit_ = new QLineEdit(this);
        edit_->setObjectName(QStringLiteral("InputEdit"));
        edit_->setAccessibleName(prompt);
        edit_->setMaxLength(kInputMaxLength);
        edit_->setText(text);
        edit_->selectAll();

        auto* buttons = new QDialogButtonBox(this);
        QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
        QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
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

void QtDialogs::Plain(const QString& text) {
    ShowOk(QMessageBox::NoIcon, kApplicationTitle, text);
}

void QtDialogs::Information(const QString& text) {
    ShowOk(QMessageBox::Information, QStringLiteral("Information"), text);
}

Answer QtDialogs::Confirmation(const QString& text) {
    MessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text);
    QPushButton* yes = box.AddButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.AddButton(QStringLiteral("&No"), QMessageBox::NoRole);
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

void QtDialogs::Error(const QString& text) {
    ShowOk(QMessageBox::Critical, QStringLiteral("Error"), text);
}

void QtDialogs::Report(const QString& text) {
    ShowOk(QMessageBox::Critical, kApplicationTitle, text);
}

std::optional<QString> QtDialogs::InputQuery(const QString& caption, const QString& prompt, const QString& text) {
    InputDialog dialog(caption, prompt, text);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Text();
}

bool QtDialogs::Print(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace runbolt
