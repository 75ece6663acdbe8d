// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs for tests: records every message and answers from a script, so no test waits on a real modal loop.
#pragma once

#include "app/Dialogs.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace runbolt::test {

struct Shown {
    Shown() = default;
    Shown(QString kind, QString text, QString details = QString())
        : kind(std::move(kind)), text(std::move(text)), details(std::move(details)) {}

    QString kind;    // "plain", "information", "confirmation", "error", "report", "input", "print"
    QString text;    // for "input": the caption, a newline, the prompt and a newline, then the pre-filled text
    QString details; // for "report": what went wrong underneath, shown behind the box's details button
    const QWidget* owner = nullptr; // the window the box was opened for; not compared, asked of on its own

    bool operator==(const Shown& other) const {
        return kind == other.kind && text == other.text && details == other.details;
    }
};

// A box as a failed check prints it.
inline void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.kind.toStdString() << ": \"" << shown.text.toStdString() << '"';
    if (!shown.details.isEmpty())
        *out << " (details: \"" << shown.details.toStdString() << "\")";
}

class ScriptedDialogs : public Dialogs {
    void Record(QWidget* owner, Shown box) {
        box.owner = owner;
        shown.push_back(std::move(box));
    }

public:
    std::vector<Shown> shown;
    std::deque<Answer> confirmations;              // answers to Confirmation, in order; none left fails the test
    std::deque<std::optional<QString>> inputs;     // answers to InputQuery: text for OK, nullopt for Cancel
    std::deque<bool> prints;                       // answers to Print: true prints, false cancels
    std::function<void(QPrinter&)> preparePrinter; // set up the printer (e.g. a PDF file) before a print answer
    std::function<void()> whileConfirming;         // runs while a confirmation is open, as another program might

    void Plain(QWidget* owner, const QString& text) override { Record(owner, {"plain", text}); }
    void Information(QWidget* owner, const QString& text) override { Record(owner, {"information", text}); }
    void Error(QWidget* owner, const QString& text) override { Record(owner, {"error", text}); }
    void Report(QWidget* owner, const QString& text, const QString& details = QString()) override {
        Record(owner, {"report", text, details});
    }
    Answer Confirmation(QWidget* owner, const QString& text) override {
        Record(owner, {"confirmation", text});
        if (whileConfirming)
            whileConfirming();
        if (confirmations.empty())
            throw std::logic_error("unscripted confirmation: " + text.toStdString());
        const Answer answer = confirmations.front();
        confirmations.pop_front();
        return answer;
    }
    std::optional<QString> InputQuery(QWidget* owner, const QString& caption, const QString& prompt,
                                      const QString& text) override {
        Record(owner, {"input", caption + "\n" + prompt + "\n" + text});
        if (inputs.empty())
            throw std::logic_error("unscripted text entry: " + caption.toStdString());
        auto answer = inputs.front();
        inputs.pop_front();
        return answer;
    }
    bool Print(QWidget* owner, QPrinter& printer) override {
        Record(owner, {"print", QString()});
        if (prints.empty())
            throw std::logic_error("unscripted print dialog");
        const bool answer = prints.front();
        prints.pop_front();
        if (answer && preparePrinter)
            preparePrinter(printer);
        return answer;
    }

    // The texts shown, in order, for compact assertions.
    QStringList Texts() const {
        QStringList texts;
        for (const auto& s : shown)
            texts << s.text;
        return texts;
    }
    // The boxes shown that were not owned by window, as "kind: text" lines; empty when every one was.
    QStringList NotOwnedBy(const QWidget* window) const {
        QStringList strays;
        for (const auto& s : shown)
            if (s.owner == nullptr || s.owner->window() != window)
                strays << s.kind + ": " + s.text;
        return strays;
    }
    void Clear() { shown.clear(); }
};

} // namespace runbolt::test
