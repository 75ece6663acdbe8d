// The limit of a name box in whole characters.
#include "app/WholeCharacters.h"

#include <QLineEdit>
#include <QValidator>

namespace runbolt {

namespace {

// The box's own length limit cuts by units; this takes away a half pair that cut leaves, and any other unpaired
// surrogate, which no name can be stored with.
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

void LimitToWholeCharacters(QLineEdit& box, int units) {
    box.setMaxLength(units);
    box.setValidator(new WholeCharactersValidator(&box));
}

} // namespace runbolt
