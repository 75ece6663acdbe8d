// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' font: the fonts Runbolt carries beside itself are loaded, and the family the windows then get is
// Liberation Sans, the one their layout was measured in, whether or not the system has it (scripts/test-windows.sh
// runs this under Wine with the machine's fonts hidden).
#include "forms/FormFont.h"
#include "app/BundledFonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace runbolt {
namespace {

// Each test's fonts leave with it: a font whose file is gone would still shadow the family for later tests.
class BundledFonts : public testing::Test {
protected:
    void TearDown() override { QFontDatabase::removeAllApplicationFonts(); }
};

TEST_F(BundledFonts, LoadsTheFontFilesOfAFolderAndPassesOverTheRest) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(LoadBundledFonts(dir.filePath("missing")).isEmpty());

    QFile notAFont(dir.filePath("broken.ttf"));
    ASSERT_TRUE(notAFont.open(QIODevice::WriteOnly));
    notAFont.write("not a font");
    notAFont.close();
    ASSERT_TRUE(QFile::copy(QStringLiteral(RUNBOLT_TEST_FONT), dir.filePath("README.txt")));
    EXPECT_TRUE(LoadBundledFonts(dir.path()).isEmpty()) << "only *.ttf files are fonts to load";

    ASSERT_TRUE(QFile::copy(QStringLiteral(RUNBOLT_TEST_FONT), dir.filePath("LiberationSans-Regular.ttf")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(RUNBOLT_TEST_FONT), dir.filePath("Second-Copy.ttf")));
    EXPECT_EQ(LoadBundledFonts(dir.path()), QStringList{QStringLiteral("Liberation Sans")});
}

TEST_F(BundledFonts, TheWindowsGetLiberationSansOnceTheProgramsFontsAreLoaded) {
    LoadBundledFonts(BundledFontFolder());
    EXPECT_EQ(QFontInfo(FormFont()).family(), QStringLiteral("Liberation Sans"));
    QFont product = FormFont(); // the About box's product name
    product.setPixelSize(31);
    product.setBold(true);
    const QFontInfo productInfo(product);
    EXPECT_EQ(productInfo.family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(productInfo.bold());
    EXPECT_EQ(productInfo.pixelSize(), 31);
}

} // namespace
} // namespace runbolt
