/*
 * Checks how a 4:3 picture is placed in an output of another shape, and how an output pixel is
 * traced back through that placement to a picture pixel or to none.
 */
#include "display/backend/scaling/picture_fit.h"

#include <gtest/gtest.h>

TEST(PictureFit, BarsBesideOrAboveThePicture) {
    // The height limits here: 1080 * 4 / 3 = 1440 wide, and the 480 columns left over give 240 on
    // either side.
    EXPECT_EQ(fitPicture(1920, 1080), (PixelRect{240, 0, 1440, 1080}));
    EXPECT_EQ(fitPicture(1280, 960), (PixelRect{0, 0, 1280, 960}));
    EXPECT_EQ(fitPicture(800, 1280), (PixelRect{0, 340, 800, 600}));
}

TEST(PictureFit, PressesMapThroughTheFitAndNotFromTheBars) {
    const PixelRect fit = fitPicture(1920, 1080);
    struct Case {
        int x, y;
        bool onPicture;
        int pictureX, pictureY;
    };
    const Case cases[] = {
        {239, 500, false, 0, 0},                             // left bar
        {240, 0, true, 0, 0},                                // the picture's first pixel
        {1679, 1079, true, 639, 199},                        // its last
        {1680, 500, false, 0, 0},                            // right bar
        {960, 540, true, 320, 100},   {242, 5, true, 0, 0},  // 2.25 output pixels a picture column, 5.4 a row
        {243, 6, true, 1, 1},         {-5, -5, false, 0, 0},
    };
    for (const Case& c : cases) {
        // For 243,6 the distances into the fit are 3 and 6: 3 * 640 / 1440 is 1.33 and 6 * 200 /
        // 1080 is 1.11, both rounded down to 1.
        const auto pixel = picturePixelAt(fit, 640, 200, c.x, c.y);
        ASSERT_EQ(pixel.has_value(), c.onPicture) << c.x << "," << c.y;
        if (!pixel) continue;
        EXPECT_EQ(pixel->x, c.pictureX) << c.x << "," << c.y;
        EXPECT_EQ(pixel->y, c.pictureY) << c.x << "," << c.y;
    }
    const auto medium = picturePixelAt(fit, 320, 200, 1679, 0);
    ASSERT_TRUE(medium);
    EXPECT_EQ(medium->x, 319);
    // An empty rectangle holds no pixel, not even its own corner.
    EXPECT_FALSE(picturePixelAt(PixelRect{}, 640, 200, 0, 0));
}
