// SPDX-License-Identifier: GPL-3.0-or-later
// Qt here is built with ICU, whose case mapping follows the locale.
#include "forms/widgets/LocaleLowerCase.h"

namespace runbolt {

QString LowerCaseByLocale(const QString& text, const QLocale& locale) {
    return locale.toLower(text);
}

} // namespace runbolt
