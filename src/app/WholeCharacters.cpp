// SPDX-License-Identifier: GPL-3.0-or-later
// A name box of whole characters, with no limit of its own.
#include "app/WholeCharacters.h"

#include <QLineEdit>
#include <QValidator>
#include <limits>

namespace runbolt {

namespace {

// Takes away an unpaired surrogate, which no name can be stored with.
class WholeCharactersValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        for (qsizetype i = 0; i < input.size();) {
            const bool pair = i + 1 < input.size() && input.at(i).isHighSurrogate() && input.at(i + 1).isLowSurrogate();
            if (pair) {
                i += 2;
            } else if (input.at(i).isSurrogate()) {
                input.remove(i, 1);
                if (pos > i)
                    --pos;
            } else {
                ++i;
            }
        }
        return Acceptable;
    }
};

} // namespace

void KeepWholeCharacters(QLineEdit& box) {
    // A box's own limit (32767 units unless set) would cut a long paste without a word.
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setValidator(new WholeCharactersValidator(&box));
}

} // namespace runbolt
