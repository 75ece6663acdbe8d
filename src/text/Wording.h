// SPDX-License-Identifier: GPL-3.0-or-later
// A text worded for a person by a layer that knows no Qt: its English form and the parts put into it, kept apart so
// that the windows can say it in their own language.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Marks a form for lupdate (make translations reads it as QT_TRANSLATE_NOOP, and a counted one as
// QT_TRANSLATE_N_NOOP), so that the windows find its translation in context; the layers themselves only ever use
// the English.
#define RUNBOLT_FORM(context, english) context, english
#define RUNBOLT_COUNTED_FORM(context, english) context, english

namespace runbolt {

// One form of a text: %1 … %9 stand where its parts go. A counted form also puts a number in, at %n: english is
// its form for any number but one, singular its form for one.
struct Form {
    const char* context;
    const char* english;
    const char* singular = nullptr;
};

class Wording {
public:
    // Nothing said.
    Wording() = default;
    // Words put in as they are: a name, a path, a number, or another program's own words. Implicit, so that a part,
    // or a message already in its words (a window's own), is passed as it is.
    Wording(std::string literal) : literal_(std::move(literal)) {}
    Wording(const char* literal) : literal_(literal) {}
    // form is one of a catalogue's, which lives as long as the program: the wording keeps its address.
    Wording(const Form& form, std::vector<Wording> parts = {}) : form_(&form), parts_(std::move(parts)) {}
    Wording(const Form& form, std::uint64_t count, std::vector<Wording> parts = {})
        : form_(&form), count_(count), parts_(std::move(parts)) {}
    // The system's own words for a failure (said), which the windows may say in their language through form, a
    // form without parts that reads as those words do in English.
    static Wording SystemWords(const Form& form, std::string said);

    bool empty() const { return !form_ && literal_.empty(); }
    // The form, or null for words put in as they are.
    const Form* form() const { return form_; }
    const std::optional<std::uint64_t>& count() const { return count_; }
    const std::vector<Wording>& parts() const { return parts_; }
    // The text in English, as the layers below the windows say it.
    std::string English() const;
    // The form in English, its number in place: the singular form for one.
    std::string EnglishForm() const;

    // form with each %1 … %9 replaced by its part, in one pass, so that a part holding "%2" stays as it is; any
    // other "%" stays too.
    static std::string Fill(const std::string& form, const std::vector<std::string>& parts);

private:
    const Form* form_ = nullptr;
    std::string literal_; // the words themselves; with a form, the system's words that form translates
    std::optional<std::uint64_t> count_;
    std::vector<Wording> parts_;
};

// A failure worded for a person: what() is its English.
class WordedError : public std::runtime_error {
public:
    explicit WordedError(const Wording& wording) : std::runtime_error(wording.English()), wording_(wording) {}
    const Wording& wording() const { return wording_; }

private:
    Wording wording_;
};

} // namespace runbolt
