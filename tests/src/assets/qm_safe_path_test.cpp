/*
 * Runs one table of names through IsSafeName under both rules, then checks that PathInFolder joins
 * an accepted name to its folder and answers nullopt for a refused one.
 */
#include "assets/qm_safe_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using QmUtil::eNameRule;

TEST(SafePath, NamesFromDataStayInTheirFolder) {
  struct Case {
    std::string name;
    bool fileName, relative;
  };
  // The two rules differ only for "save/slot1.json", which is a relative path but not a file name.
  // The last row gives the length 3 because a plain literal would end at the NUL and test just
  // "a".
  const Case cases[] = {
      {"ui", true, true},
      {"GameData.bytes", true, true},
      {"..data", true, true},  // dots inside a name are fine
      {"save/slot1.json", false, true},
      {"", false, false},
      {".", false, false},
      {"..", false, false},
      {"../x", false, false},
      {"a/../../x", false, false},
      {"a/./b", false, false},
      {"/etc/passwd", false, false},
      {"a//b", false, false},
      {"a/", false, false},
      {"a\\b", false, false},
      {"..\\x", false, false},
      {"C:x", false, false},
      {std::string("a\0b", 3), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QmUtil::IsSafeName(c.name, eNameRule::FileName), c.fileName) << c.name;
    EXPECT_EQ(QmUtil::IsSafeName(c.name, eNameRule::RelativePath), c.relative) << c.name;
  }
  EXPECT_EQ(QmUtil::PathInFolder("/d", "f", eNameRule::FileName, "t"), "/d/f");
  // A folder that already ends in a slash gets no second one.
  EXPECT_EQ(QmUtil::PathInFolder("/d/", "f", eNameRule::FileName, "t"), "/d/f");
  EXPECT_EQ(QmUtil::PathInFolder("/d", "../f", eNameRule::RelativePath, "t"), std::nullopt);
}

}  // namespace
