#include "platform/ui/layout_audit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_placement.h"
#include "platform/ui/text.h"
#include "platform/ui/text_fit.h"

namespace vexo {
namespace {

struct Screen {
    Engine engine;
    GameObject& canvas = createCanvas(engine);

    GameObject& rect(const char* name, Rect r, GameObject* parent = nullptr) {
        return createRect(engine, name, parent ? parent : &canvas, RectPlacement::fromLowerLeft(r)).gameObject();
    }
    Text& text(const char* name, Rect r, std::string content, int size = 24, GameObject* parent = nullptr) {
        return rect(name, r, parent).addComponent<Text>(std::move(content));
    }
    GameObject& button(const char* name, Rect r, GameObject* parent = nullptr) {
        GameObject& o = rect(name, r, parent);
        o.addComponent<Image>("ui/button");
        o.addComponent<Button>();
        return o;
    }
    std::vector<std::string> audit(std::vector<Rect> keepFree = {}) {
        LayoutAuditOptions options;
        options.keepFree = std::move(keepFree);
        return auditLayout(engine, options);
    }
};

TEST(LayoutAudit, ATextThatDoesNotFitItsBoxIsReportedAndOneThatFitsIsNot) {
    Screen s;
    s.text("Fits", {100, 100, 300, 40}, "PLAY", 24);
    s.text("TooLong", {100, 200, 300, 40}, "A briefing that runs on for more than one line of its box", 24);
    s.text("OneWord", {100, 300, 40, 40}, "SUPERCALIFRAGILISTIC", 24);
    const std::vector<std::string> found = s.audit();
    ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
    EXPECT_EQ(found[0].rfind("overflow Canvas/TooLong needs", 0), 0u) << found[0];
    EXPECT_EQ(found[1].rfind("overflow Canvas/OneWord needs", 0), 0u) << found[1];
}

// A text that may shrink passes where some size down to its floor fits, and is reported
// where even the floor does not: the painter draws at the same size (text_fit.h).
TEST(LayoutAudit, AShrinkingTextIsReportedOnlyWhenItsFloorDoesNotFit) {
    Screen s;
    const std::string briefing = "A militia warlord has dug into the Black Marsh and the old monastery hidden at "
                                 "its heart. Cut through the swamp, free the villages and bring down the Marsh King.";
    s.text("Fixed", {100, 100, 316, 124}, briefing, 24);
    s.text("Shrinks", {100, 300, 316, 124}, briefing, 24).minFontSize = 12;
    s.text("FloorTooBig", {100, 500, 316, 40}, briefing, 24).minFontSize = 16;
    const std::vector<std::string> found = s.audit();
    ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
    EXPECT_EQ(found[0].rfind("overflow Canvas/Fixed needs", 0), 0u) << found[0];
    EXPECT_EQ(found[1].rfind("overflow Canvas/FloorTooBig needs", 0), 0u) << found[1];
}

TEST(TextFit, TheLargestSizeThatFitsDownToTheFloor) {
    struct Case {
        int size, floor, widest;
        int drawn;
    };
    // `widest`: the largest size that fits.
    for (const Case c : {Case{24, 0, 10, 24}, Case{24, 12, 30, 24}, Case{24, 12, 17, 17}, Case{24, 12, 5, 12},
                         Case{24, 30, 5, 24}}) {
        Text t;
        t.fontSize = c.size;
        t.minFontSize = c.floor;
        EXPECT_EQ(fittedFontSize(t, [&](int size) { return size <= c.widest; }), c.drawn)
            << c.size << " floor " << c.floor << " widest " << c.widest;
    }
}

TEST(LayoutAudit, SiblingsThatOverlapInPartAreReportedButLayeringAndArtAreNot) {
    Screen s;
    s.rect("Hills", {0, 0, 1280, 260}).addComponent<Image>("menu/hills"); // art under everything
    GameObject& card = s.rect("Card", {100, 100, 400, 300});
    s.text("Name", {110, 300, 380, 60}, "MISSION", 24, &card);
    s.text("Briefing", {110, 250, 380, 80}, "Short", 24, &card);         // runs into the name
    s.button("Inside", {450, 500, 100, 60});
    s.text("Label", {0, 0, 100, 60}, "OK", 24, s.engine.find("Canvas/Inside")); // a child: layering
    GameObject& panel = s.rect("Panel", {600, 100, 400, 300});
    panel.addComponent<Image>("ui/panel");
    s.text("OnPanel", {650, 150, 100, 40}, "ON", 24);                    // wholly inside a sibling
    const std::vector<std::string> found = s.audit();
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_EQ(found[0].rfind("overlap Canvas/Card/Name and Briefing", 0), 0u) << found[0];
}

TEST(LayoutAudit, ControlsPartlyOffTheScreenOrInTheKeptPlaceAreReported) {
    Screen s;
    s.button("Left", {-20, 300, 100, 60});
    s.button("Clear", {100, 300, 100, 60});
    s.button("UnderBanner", {600, 640, 100, 60});
    s.rect("Clouds", {-500, 500, 3000, 100}).addComponent<Image>("menu/clouds"); // art may run past the edges
    GameObject& hidden = s.button("Hidden", {-500, -500, 100, 60});
    hidden.setActive(false);
    s.button("Waiting", {1400, 300, 100, 60}); // wholly beyond the edge: out of sight, not cut
    const std::vector<std::string> found = s.audit({{320, 620, 640, 100}});
    ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
    EXPECT_EQ(found[0], "off-screen Canvas/Left at -20,300 100x60");
    EXPECT_EQ(found[1], "under-banner Canvas/UnderBanner at 600,640 100x60");
}

// Art drawn later over a text or control of another branch hides it; a panel's own
// content, the words' side of a wide box, and whatever lies over a shade are meant to layer.
TEST(LayoutAudit, ArtDrawnOverContentItDoesNotHoldIsReportedButLayeringIsNot) {
    Screen s;
    GameObject& header = s.rect("Header", {0, 0, 1280, 720});
    s.text("Title", {340, 560, 600, 50}, "STORE", 24, &header);
    GameObject& pages = s.rect("Pages", {0, 0, 1280, 720});
    s.rect("Page", {350, 70, 880, 510}, &pages).addComponent<Image>("ui/panel"); // over the title's foot
    GameObject& card = s.rect("Card", {100, 100, 200, 200});
    card.addComponent<Image>("ui/panel");
    s.text("OnCard", {0, 0, 200, 40}, "MINE", 24, &card); // the card's own
    GameObject& buy = s.button("Buy", {900, 300, 300, 80});
    s.text("Label", {0, 0, 300, 80}, "BUY", 24, &buy);
    s.rect("Coin", {260, 22, 36, 36}, &buy).addComponent<Image>("icons/coin"); // beside the word, in its box
    GameObject& window = s.rect("Window", {0, 0, 1280, 720});
    window.addComponent<Image>("ui/shade");
    s.rect("WindowPanel", {300, 150, 680, 300}, &window).addComponent<Image>("ui/popup"); // over the card, shaded
    const std::vector<std::string> found = s.audit();
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_EQ(found[0].rfind("covered Canvas/Header/Title by Canvas/Pages/Page at", 0), 0u) << found[0];
}

// A panel frames what it holds: its frame may not lie in the kept place either, while a
// bar across the whole screen and art that holds nothing may.
TEST(LayoutAudit, APanelWhoseFrameCrossesTheKeptPlaceIsReported) {
    Screen s;
    GameObject& badge = s.rect("Badge", {410, 510, 460, 200});
    badge.addComponent<Image>("ui/popup");
    s.text("Title", {10, 10, 440, 40}, "STAGE CLEARED", 24, &badge); // clear of the banner itself
    GameObject& bar = s.rect("TopBar", {0, 560, 1280, 160});
    bar.addComponent<Image>("ui/top-bar");
    s.text("BarTitle", {320, 10, 640, 40}, "REPORT", 24, &bar);
    s.rect("Glow", {500, 640, 280, 80}).addComponent<Image>("ui/dot");
    const std::vector<std::string> found = s.audit({{320, 620, 640, 100}});
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_EQ(found[0], "under-banner Canvas/Badge at 410,510 460x200");
}

} // namespace
} // namespace vexo
