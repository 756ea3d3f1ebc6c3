#include <gtest/gtest.h>

#include "support/run_vexo.h"

namespace vexo {
namespace {

using test::runVexo;
using test::TempFolder;

TEST(DriverFindProcess, FindsActiveObjectsByTextTypeAndPartOfTheName) {
    TempFolder dir("find");
    const auto run = runVexo(dir.path(),
                             "find text VEXO\n"
                             "find type Slider\n"
                             "find type Image\n"
                             "find name Manager\n"
                             "setfield Canvas/Title Text text string Hello there\n"
                             "find text \"Hello there\"\n"
                             "find text VEXO\n"
                             "find type Nothing\n"
                             "find colour red\n");
    EXPECT_EQ(run.out,
              "Canvas/Title\nok\n"
              "Canvas/LoadingSlider\nok\n"
              "Canvas/Background\nCanvas/LoadingSlider\nCanvas/LoadingSlider/Fill\nok\n"
              "SplashLoadingManager\n-SingletonManager\nEventManager\nStoreManager\nVexoAdsManager\nok\n"
              "ok\n"
              "Canvas/Title\nok\n"
              "ok\n"
              "ok\n"
              "error: usage: find text VALUE | type COMPONENT | name PART\n");
}

} // namespace
} // namespace vexo
