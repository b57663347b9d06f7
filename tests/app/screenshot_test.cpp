/*
 * Runs the client program as a child process, asks it for a screenshot through command-line
 * options, and judges the outcome by exit status, printed lines and the file left in a temporary
 * directory.
 */
#include <gtest/gtest.h>

#include "build_paths.h"
#include "src/tool_process.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/render/texture.h"
#include "temp_dir.h"

namespace {

TEST(ClientScreenshotTest, WritesTheScreenAsPngAtTheGivenFrame) {
  testing_support::TempDir dir;
  const std::string file = dir.File("shot.png");
  ToolProcess client;
  ASSERT_TRUE(client.Start(QM_CLIENT_PROGRAM, {"--screenshot", file, "--screenshot-frame", "3",
                                               "--data-root", dir.File("data")}));
  std::vector<std::string> lines;
  const auto status = client.WaitExit(std::chrono::seconds(30), &lines);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 0);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "screenshot " + file), lines.end());
  const auto bytes = rt::ReadAllBytes(file);
  ASSERT_TRUE(bytes);
  // Decoding the bytes shows that the file holds a readable picture, not merely that something was
  // written there.
  const auto picture = rt::Texture2D::FromImage(*bytes);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 1280);
  EXPECT_EQ(picture->Height(), 720);
}

TEST(ClientScreenshotTest, AFrameAfterTheLastIsRefused) {
  testing_support::TempDir dir;
  ToolProcess client;
  // The run is limited to 2 frames, so frame 5 never comes: the client must exit with 2 and leave
  // no file.
  ASSERT_TRUE(client.Start(QM_CLIENT_PROGRAM, {"--frames", "2", "--screenshot", dir.File("x.png"),
                                               "--screenshot-frame", "5", "--data-root", dir.File("data")}));
  const auto status = client.WaitExit(std::chrono::seconds(30));
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 2);
  EXPECT_FALSE(rt::FileExists(dir.File("x.png")));
}

}  // namespace
