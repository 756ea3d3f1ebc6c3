#include "app/layout_tour.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "platform/engine/engine.h"
#if VEXO_HAS_WINDOW
#include "platform/sdl/text_measure.h"
#endif

namespace vexo {
namespace {

// The findings not yet mended, one a line. The test fails on a finding that is not listed,
// and on a listed one that is gone, so the list only ever shrinks with the mends.
std::set<std::string> knownFindings() {
    std::set<std::string> known;
    std::ifstream in(std::string(VEXO_TEST_DATA_DIR) + "/layout_audit_known.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            known.insert(line);
    return known;
}

TEST(LayoutTour, EveryScreenPopupAndPanelAtEachShapeHasNoNewFinding) {
#if VEXO_HAS_WINDOW
    Engine fonts;
    const TextMeasure measure = sdl::fontTextMeasure(fonts.resources());
#else
    GTEST_SKIP() << "the audit measures texts with the window's font";
    const TextMeasure measure = roughTextSize;
#endif
    const std::vector<std::string> findings = auditEveryScreen(measure);
    std::set<std::string> known = knownFindings();
    std::string unlisted;
    for (const std::string& f : findings)
        if (known.erase(f) == 0)
            unlisted += f + "\n";
    std::string mended;
    for (const std::string& f : known)
        mended += f + "\n";
    EXPECT_EQ(unlisted, "") << "new findings";
    EXPECT_EQ(mended, "") << "mended: take these lines out of tests/data/layout_audit_known.txt";
}

TEST(LayoutTour, TheBannersPlaceIsTheTopCentreAtEveryWidth) {
    EXPECT_EQ(bannerPlace({1280, 720}), (Rect{320, 620, 640, 100}));
    EXPECT_EQ(bannerPlace({960, 720}), (Rect{160, 620, 640, 100}));
}

} // namespace
} // namespace vexo
