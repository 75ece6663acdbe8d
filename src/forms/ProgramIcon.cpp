// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, from the resources compiled into the forms library.
#include "forms/ProgramIcon.h"

#include <QIconEngine>
#include <memory>

// A static library's resources are registered only when something names them; this does so on first use.
static void InitProgramResources() {
    Q_INIT_RESOURCE(runbolt);
}

namespace runbolt {

namespace {

void EnsureResources() {
    static const bool registered = (InitProgramResources(), true);
    (void)registered;
}

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

// Reading the pictures loads Qt's image readers and decodes all six: that waits until a window asks for the icon's
// pixels, which on many desktops is never (the desktop file names the icon), and never holds up the first paint.
class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Drawn().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Drawn().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kSizes)
            sizes << QSize(size, size);
        return sizes;
    }
    QString key() const override { return QStringLiteral("RunboltProgramIcon"); }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    struct Pictures {
        QIcon icon;
        bool read = false;
    };
    const QIcon& Drawn() {
        if (!drawn_->read) {
            EnsureResources();
            for (int size : kSizes)
                drawn_->icon.addFile(QStringLiteral(":/runbolt/runbolt-%1.png").arg(size), QSize(size, size));
            drawn_->read = true;
        }
        return drawn_->icon;
    }
    std::shared_ptr<Pictures> drawn_ = std::make_shared<Pictures>(); // shared with clones: read once
};

} // namespace

QIcon ProgramIcon() {
    return QIcon(new ProgramIconEngine);
}

QPixmap ProgramPicture() {
    EnsureResources();
    return QPixmap(QStringLiteral(":/runbolt/runbolt-256.png"));
}

} // namespace runbolt
