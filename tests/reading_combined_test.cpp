/*
 * Walks through the combined reading pages with scripted keys and looks at the screen at each
 * wait. kWaits lists the waits in order; both tests queue one step per wait, and a step checks the
 * screen before it gives the keys that lead to the next. The first test covers which keys end a
 * page and which drawings survive, the second compares the drawn pictures with the sizes they
 * should show. Adding or removing a wait shifts the numbers that kPictures refers to.
 */
#include <gtest/gtest.h>

#include "lesson_reading/combined_reading.h"
#include "tests/reading_deel3_rig.h"

namespace {

// The region x0-x1, y0-y1 as rows of '#' and '.', to compare one moment with another.
std::vector<std::string> Region(const ReadingRig& rig, int x0, int y0, int x1, int y1) {
    std::vector<std::string> rows;
    for (int y = y0; y <= y1; ++y) rows.push_back(rig.t.row(y, x0, x1));
    return rows;
}

// Each wait of the five pages: the key that ends it and the start of row 15 meanwhile.
struct PageWait {
    std::string key;
    const char* row15;
};

const std::vector<PageWait> kWaits = {
    {" ", "Om nu een schroefmaat af te lezen"},
    {"\r", "Als je links van de trommel"},
    {"\r", "2. Kijk of je een halve millimeter"},
    {" ", "3. Lees de trommel af"},
    {"\r", "De trommel staat op : 0.20 mm."},
    {" ", "4. Tel het aantal millimeters"},
    {" ", "Probeer nu zelf het volgende voorbeeld."},
    {"\r", "Aantal hele millimeters op de liniaal :     12.00"},
    {" ", "Probeer nu ZELF de bovenstaande maat eens."},
    {"\r", "Aantal hele millimeters op de liniaal    :     17.00"},
    {" ", "Het laatste voorbeeld."},
    {"\r", "De maat waarop de schroefmaat staat is :"},
};

TEST(CombinedReading, PagesEndOnlyOnTheirOwnKeyAndLeaveTheMastersStanding) {
    ReadingRig rig;
    DrawDrumFigure(rig.t.display);
    const auto strip = Region(rig, 600, 45, 639, 199);
    std::vector<std::string> sleeve;
    for (std::size_t i = 0; i < kWaits.size(); ++i) {
        // Captures i by value, because the step runs after the loop has moved on; sleeve is
        // shared, so that the first step can fill it for the check at the end.
        rig.atWait([&rig, &sleeve, i] {
            SCOPED_TRACE(i);
            EXPECT_EQ(rig.text(15, 2, std::string(kWaits[i].row15).size()), kWaits[i].row15);
            if (i == 0) sleeve = Region(rig, 375, 0, 639, 40);
            const std::string other = kWaits[i].key == " " ? "\r" : " ";
            // The right key comes last. If an earlier one ended the page, the remaining keys would
            // run into the next page and put the steps out of line with the texts.
            rig.queue({other, "a", kUpKey, kHomeKey, kWaits[i].key});
        });
    }
    RunCombinedReadingPages(rig.t.display, rig.state);

    EXPECT_TRUE(rig.steps.empty());
    EXPECT_FALSE(rig.t.backend.hasKeys());
    EXPECT_EQ(rig.text(15, 2, 67), "Nu moet je met de cursortoetsen de schroefmaat op een bepaalde maat");
    EXPECT_EQ(rig.text(23, 2, 64), "Probeer nu maar even hoe het moet.              SPATIE = verder.");
    EXPECT_EQ(Region(rig, 600, 45, 639, 199), strip);
    EXPECT_EQ(Region(rig, 375, 0, 639, 40), sleeve);
    const std::string blank(356, '.');
    for (int y = 55; y <= 95; ++y) EXPECT_EQ(rig.t.row(y, 145, 500), blank) << "y " << y;
}

// What decides a picture's reading: the last whole-millimetre tick, whether the
// half-millimetre tick after it shows before the drum edge, and the drum's units at the
// reading line (y 75), counted down to the next long mark of the tens below it.
struct PictureCase {
    const char* size;
    std::size_t wait;
    // The scale has 10 pixels to a millimetre from x 150, so 12 mm stands at 270 and its half at
    // 275. For 12.32 the drum edge at 274 covers that half tick, while for 2.57 the edge at 176
    // leaves the one at 175 showing.
    int lastTickX;
    int halfTickX;
    bool halfVisible;
    int drumX;
    int units;
    bool edgeLitOnLine;  // an XOR put cancels the sleeve's line against the drum's edge
};

const std::vector<PictureCase> kPictures = {
    {"24.20", 0, 390, 395, false, 393, 0, true},
    {"12.32", 6, 270, 275, false, 274, 2, false},
    {"17.82", 8, 320, 325, true, 329, 2, true},
    {"2.57", 10, 170, 175, true, 176, 7, true},
};

void CheckPicture(const ReadingRig& rig, const PictureCase& c) {
    SCOPED_TRACE(c.size);
    for (int y = 69; y <= 74; ++y) EXPECT_EQ(rig.at(c.lastTickX, y), 1) << "whole tick, y " << y;
    for (int x = c.lastTickX + 1; x < c.drumX; ++x) {
        const int expected = c.halfVisible && x == c.halfTickX ? 1 : 0;
        for (int y = 76; y <= 80; ++y) EXPECT_EQ(rig.at(x, y), expected) << x << "," << y;
    }
    for (int x = 150; x < c.drumX; ++x) EXPECT_EQ(rig.at(x, 75), 1) << "reading line, x " << x;
    EXPECT_EQ(rig.at(c.drumX, 60), 1);
    EXPECT_EQ(rig.at(c.drumX, 75), c.edgeLitOnLine ? 1 : 0);
    EXPECT_EQ(rig.at(c.drumX - 1, 60), 0) << "nothing left of the drum edge above the ticks";
    const int longMark = c.drumX + 20;
    // Marks lie two pixels apart and their readings fall going down: 2.57 has 7 on the line, so
    // the long mark of 0 is at 75 + 14 = 89.
    const int tensRow = 75 + 2 * c.units;
    for (int y = 75; y < tensRow; ++y) EXPECT_EQ(rig.at(longMark, y), 0) << "y " << y;
    EXPECT_EQ(rig.at(longMark, tensRow), 1);
    // A mark of 10 pixels belongs to a reading that is no multiple of five. The cases have 0, 2
    // and 7 units; one with 5 would need another length here.
    if (c.units != 0) {
        EXPECT_EQ(rig.at(c.drumX + 10, 75), 1);
        EXPECT_EQ(rig.at(c.drumX + 11, 75), 0);
    }
}

TEST(CombinedReading, PicturesShowTheirSizesThroughTheDrumEdge) {
    ReadingRig rig;
    DrawDrumFigure(rig.t.display);
    std::size_t checked = 0;
    for (std::size_t i = 0; i < kWaits.size(); ++i) {
        rig.atWait([&rig, &checked, i] {
            for (const PictureCase& c : kPictures) {
                if (c.wait != i) continue;
                CheckPicture(rig, c);
                ++checked;
            }
            rig.queue({kWaits[i].key});
        });
    }
    RunCombinedReadingPages(rig.t.display, rig.state);
    // Catches a wait number in kPictures that no step reaches, whose checks would otherwise be
    // skipped unnoticed.
    EXPECT_EQ(checked, kPictures.size());
}

}  // namespace
