// The field's units reach each other only as a class and its helper. The tile grid stands below
// the objects on it, the action spot below the field object and its picture records, the object
// below its move marker, the zone below the area, the object manager above its edit area and
// room grids: an include that turns one of these around makes a circle, and this test names it.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"

namespace {

// The circles the tool lists, one line each ("2: unit unit"), and whether it ran.
struct FieldCircleListing {
  bool ran = false;
  std::vector<std::string> lines;
};

FieldCircleListing ListUnitCircles() {
  const std::string command =
      std::string(QM_TOOLS_DIR) + "/include_order --root '" + QM_SOURCE_DIR + "' --circles 2>&1";
  FieldCircleListing listing;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return listing;
  std::string output;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  listing.ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) listing.lines.push_back(line);
  return listing;
}

TEST(FieldIncludeCirclesTest, OnlyAClassAndItsHelperIncludeEachOther) {
  // The depth sort's drawable with the run state its sort files share; the camera with the
  // companions it drives.
  const std::set<std::string> classAndHelper = {
      "2: src/field/depth/qm_depth_sort_run src/field/depth/qm_field_depth_checker",
      "2: src/field/camera/camera_ctrl src/field/camera/qm_camera_companions",
  };
  const FieldCircleListing listing = ListUnitCircles();
  ASSERT_TRUE(listing.ran) << "include_order did not run from " << QM_TOOLS_DIR;
  for (const std::string& line : listing.lines) {
    if (line.find(" src/field/") == std::string::npos) continue;
    EXPECT_TRUE(classAndHelper.count(line) > 0) << "a circle among the field's units: " << line;
  }
}

}  // namespace
