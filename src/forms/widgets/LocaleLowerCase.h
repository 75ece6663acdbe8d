// SPDX-License-Identifier: GPL-3.0-or-later
// Lower case by a locale's own rules (Turkish I to ı), which Qt gives only when it is built with ICU.
#pragma once

#include <QLocale>
#include <QString>

namespace runbolt {

QString LowerCaseByLocale(const QString& text, const QLocale& locale);

} // namespace runbolt
