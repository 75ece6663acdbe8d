// Names and paths as messages and lists show them.
#include "ShownName.h"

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

} // namespace

QString Isolated(const QString& text) {
    for (const uint c : text.toUcs4())
        if (TurnsTheTextAround(c))
            return QChar(0x2068) + text + QChar(0x2069);
    return text;
}

QString ShownName(const QString& name) {
    QString shown = name;
    for (QChar& c : shown) {
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421);
    }
    return Isolated(shown);
}

} // namespace runbolt
