// SPDX-License-Identifier: GPL-3.0-or-later
// Acts on a real modal dialog from inside its own loop, with a watchdog so a test can never hang on one.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace runbolt::test {

class ModalDriver {
public:
    // act runs once, on the first modal dialog that is shown after this object is made.
    explicit ModalDriver(std::function<void(QDialog&)> act, int watchdogMs = 10000) : act_(std::move(act)) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start();
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] { GiveUp(); });
        watchdog_.start(watchdogMs);
    }
    ~ModalDriver() {
        poll_.stop();
        watchdog_.stop();
    }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    bool Acted() const { return acted_; }
    // The dialog as it was when act ran; null once it has been destroyed.
    QDialog* Dialog() const { return dialog_; }

private:
    void Poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        poll_.stop();
        dialog_ = dialog;
        acted_ = true;
        // Key presses reach the dialog as a user's would only once its window is active.
        dialog->activateWindow();
        (void)QTest::qWaitForWindowActive(dialog, 2000);
        act_(*dialog);
    }
    void GiveUp() {
        poll_.stop();
        ADD_FAILURE() << "a modal dialog was still open when the watchdog fired";
        for (int i = 0; i < 10; ++i) {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                break;
            dialog->done(QDialog::Rejected);
        }
    }

    std::function<void(QDialog&)> act_;
    QTimer poll_;
    QTimer watchdog_;
    QPointer<QDialog> dialog_;
    bool acted_ = false;
};

} // namespace runbolt::test
