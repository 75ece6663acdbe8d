// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt built for Windows has no ICU, and its QLocale::toLower ignores the locale: Windows' linguistic casing
// follows it.
#include "forms/widgets/LocaleLowerCase.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace runbolt {

QString LowerCaseByLocale(const QString& text, const QLocale& locale) {
    if (text.isEmpty())
        return text;
    const std::wstring name = locale.bcp47Name().toStdWString();
    const std::wstring in = text.toStdWString();
    const DWORD flags = LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING;
    const int size =
        ::LCMapStringEx(name.c_str(), flags, in.data(), static_cast<int>(in.size()), nullptr, 0, nullptr, nullptr, 0);
    if (size <= 0)
        return locale.toLower(text);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    ::LCMapStringEx(name.c_str(), flags, in.data(), static_cast<int>(in.size()), out.data(), size, nullptr, nullptr, 0);
    return QString::fromStdWString(out);
}

} // namespace runbolt
