// The About box and the program's icon, driven offscreen.
#include "ProgramIcon.h"

#include <gtest/gtest.h>

namespace runbolt {
namespace {

TEST(ProgramIconTest, OffersEveryDrawnSize) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(size, size).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        // The tile is teal in the middle of the left edge, not empty.
        EXPECT_GT(qAlpha(image.pixel(size / 8, size / 2)), 200);
    }
    EXPECT_EQ(ProgramPicture().size(), QSize(256, 256));
}

} // namespace
} // namespace runbolt
