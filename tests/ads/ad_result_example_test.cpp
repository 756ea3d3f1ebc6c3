// The example of a rewarded-video end reported twice, through the real program.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/run_vexo.h"

namespace vexo {
namespace {

std::vector<std::string> linesStartingWith(const std::string& out, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line);
    return found;
}

TEST(AdResultExample, AVideoReportedTwicePaysOnceAndItsRepeatPaysNoOtherVideo) {
    test::TempFolder data("example-ad-result-twice");
    const std::string script = test::readExample("ad-result-twice.txt");
    ASSERT_FALSE(script.empty());
    const test::VexoRun run = test::runVexo(data.path(), script, {"--seed", "1"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("error"), std::string::npos) << run.out;
    EXPECT_EQ(linesStartingWith(run.out, "text cashCount"),
              (std::vector<std::string>{"text cashCount = 0", "text cashCount = 500"}));
    // Paid on the first report, not again on the second; then the next finished video,
    // and nothing for the skipped one that the earlier video's repeat came during.
    EXPECT_EQ(linesStartingWith(run.out, "TotalCash"),
              (std::vector<std::string>{"TotalCash = int 500", "TotalCash = int 500", "TotalCash = int 1000",
                                        "TotalCash = int 1000"}));
    EXPECT_NE(run.out.find("VexoAdsManager :: a rewarded video reported its end again; ignored"), std::string::npos)
        << run.out;
}

} // namespace
} // namespace vexo
