// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of every window test: offscreen, because test discovery runs the binary at build time.
#include "app/CaptionOnFrameStyle.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Runbolt"));
    // The style the program installs, so that the windows are laid out and drawn as they are for their users.
    QApplication::setStyle(new runbolt::CaptionOnFrameStyle(QApplication::style()->name()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
