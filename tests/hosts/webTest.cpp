/*
 * Opens a web build's page in headless Chromium, has it save a screenshot into a temporary folder,
 * and checks that the picture has enough different colours to be more than a blank page.
 */
#include "engine/render/bitmap.hpp"
#include "hosts/common/diskFiles.hpp"
#include "temporaryFolder.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace tilepop {
namespace {

TEST(Web, DrawsInChromium) {
    const char* page = std::getenv("TILEPOP_WEB_PAGE");
    if (!page) GTEST_SKIP() << "TILEPOP_WEB_PAGE does not name the page of a web build";

    const TemporaryFolder folder;
    // The resolver rule makes every host name fail, so the page has to draw from local files. A
    // run over 300 seconds ends with a nonzero status from timeout, which fails the assertion
    // below.
    const std::string command = fmt::format(
        "timeout 300 chromium --headless --no-sandbox --disable-dev-shm-usage --enable-unsafe-swiftshader "
        "--host-resolver-rules='MAP * ~NOTFOUND' --allow-file-access-from-files --window-size=500,800 "
        "--virtual-time-budget=10000 --user-data-dir='{0}' --screenshot='{0}/page.png' 'file://{1}'",
        folder.path(), page);
    ASSERT_EQ(std::system(command.c_str()), 0);

    const auto file = DiskFiles{{.resources = folder.path()}}.read(Folder::resources, "page.png");
    const Bitmap shot = decodeImage(file.value()).value();
    // A column of one flat colour gives a single green value; a drawn page must give at least 21
    // down the middle.
    std::set<std::uint8_t> greens;
    for (int y = 0; y < shot.height; ++y) greens.insert(shot.pixel(shot.width / 2, y)[1]);
    EXPECT_GT(greens.size(), 20u) << "the page is blank";
}

}  // namespace
}  // namespace tilepop
