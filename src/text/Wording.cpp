// SPDX-License-Identifier: GPL-3.0-or-later
// A text worded for a person: put together in English.
#include "text/Wording.h"

namespace runbolt {

// Sets both form_ and literal_: English() then gives the system's words, while form() still offers
// the windows something to translate.
Wording Wording::SystemWords(const Form& form, std::string said) {
    Wording words(form);
    words.literal_ = std::move(said);
    return words;
}

std::string Wording::EnglishForm() const {
    if (!form_)
        return literal_;
    if (!count_)
        return form_->english;
    // The singular is taken only for a count of 1 and only where the form has one. With a count of
    // 3, "%n entries" becomes "3 entries"; %1 to %9 are left for Fill.
    const std::string form = *count_ == 1 && form_->singular ? form_->singular : form_->english;
    std::string filled;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (form[i] == '%' && i + 1 < form.size() && form[i + 1] == 'n') {
            filled += std::to_string(*count_);
            ++i;
        } else {
            filled += form[i];
        }
    }
    return filled;
}

std::string Wording::English() const {
    if (!form_ || !literal_.empty())
        return literal_;
    std::vector<std::string> parts;
    parts.reserve(parts_.size());
    for (const Wording& part : parts_)
        parts.push_back(part.English());
    // The count goes in before the parts do, so a part whose own text holds "%n" keeps it.
    return Fill(EnglishForm(), parts);
}

std::string Wording::Fill(const std::string& form, const std::vector<std::string>& parts) {
    std::string filled;
    filled.reserve(form.size());
    for (std::size_t i = 0; i < form.size(); ++i) {
        const char next = i + 1 < form.size() ? form[i + 1] : '\0';
        // A number beyond the parts given is copied as it stands: with two parts, "%3" stays "%3".
        // A "%" at the very end sees next as '\0' and stays too.
        if (form[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < parts.size()) {
            filled += parts[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            filled += form[i];
        }
    }
    return filled;
}

} // namespace runbolt
