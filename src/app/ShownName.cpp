// SPDX-License-Identifier: GPL-3.0-or-later
// Names and paths as messages and lists show them.
#include "app/ShownName.h"

#include <QList>

namespace runbolt {

namespace {

// Right-to-left letters, Arabic digits, and the controls that set or end a direction.
bool TurnsTheTextAround(char32_t c) {
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

// The explicit direction controls: the embeddings and overrides (U+202A–U+202E) and the isolates (U+2066–U+2069),
// each with the character that ends it. The marks (U+061C, U+200E, U+200F) are left alone: they only act as an
// invisible letter of their direction, so inside an isolate they change the name alone, as right-to-left names need.
bool SetsADirection(char16_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString Isolated(const QString& text) {
    for (const uint c : text.toUcs4())
        if (TurnsTheTextAround(c))
            return QChar(0x2068) + text + QChar(0x2069);
    return text;
}

QString WithVisibleControls(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20)
            shown += QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            shown += QChar(0x2421);
        else if (SetsADirection(c.unicode()))
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString ShownName(const QString& name) {
    return Isolated(WithVisibleControls(name));
}

} // namespace runbolt
