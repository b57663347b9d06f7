#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "runtime/base/collation.h"
#include "runtime/base/culture.h"
#include "runtime/base/text.h"

namespace {

using Strings = std::vector<std::string>;

// Makes a culture of that name current (only its name matters to comparison).
bool UseCulture(const char* name) {
  rt::Culture culture = rt::Culture::Invariant();
  culture.Name = name;
  rt::Culture::SetCurrent(culture);
  return true;
}

// Every test starts and ends in the default culture.
class Collation : public ::testing::Test {
 protected:
  void SetUp() override { rt::Culture::ResetCurrent(); }
  void TearDown() override { rt::Culture::ResetCurrent(); }
};

struct Case {
  const char* a;
  const char* b;
  int none;        // CompareCulture(a, b)
  int ignoreCase;  // CompareCulture(a, b, true)
};

TEST_F(Collation, DefaultCultureOrder) {
  const Case cases[] = {
      {"a", "a", 0, 0},
      {"", "", 0, 0},
      {"", "a", -1, -1},
      {"a", "B", -1, -1},  // ordinal would put "B" first
      {"B", "c", -1, -1},
      {"apple", "Apple", -1, 0},  // case is the last difference; lower case first
      {"Apple", "apples", -1, -1},  // a letter difference outweighs case
      {"ABC", "abc", 1, 0},
      {"resume", "r\xC3\xA9sum\xC3\xA9", -1, -1},  // accents still count when ignoring case
      {"R\xC3\x89SUM\xC3\x89", "r\xC3\xA9sum\xC3\xA9", 1, 0},
      {"e\xCC\x81", "\xC3\xA9", 0, 0},  // e + combining acute is the same text as é
      {"10", "9", -1, -1},  // text, not numbers
      {"A", "\xEF\xBC\xA1", -1, -1},  // full-width A: width is no case difference
      {"z", "\xEA\xB0\x80", -1, -1},  // Latin before Hangul
      {"\xEA\xB0\x80", "\xEB\x82\x98", -1, -1},  // 가 < 나
      {"\xFF", "\xEF\xBF\xBD", 0, 0},  // ill-formed UTF-8 reads as U+FFFD
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rt::CompareCulture(c.a, c.b), c.none) << c.a << " / " << c.b;
    EXPECT_EQ(rt::CompareCulture(c.b, c.a), -c.none) << c.b << " / " << c.a;
    EXPECT_EQ(rt::CompareCulture(c.a, c.b, true), c.ignoreCase) << c.a << " / " << c.b;
    EXPECT_EQ(rt::CompareCulture(c.b, c.a, true), -c.ignoreCase) << c.b << " / " << c.a;
  }
  EXPECT_LT(rt::CompareOrdinal("B", "a"), 0);  // the difference the culture order makes
}

TEST_F(Collation, InvariantCultureIsRoot) {
  ASSERT_TRUE(UseCulture(""));
  EXPECT_EQ(rt::CompareCulture("a", "B"), -1);
  EXPECT_EQ(rt::CompareCulture("apple", "Apple"), -1);
  EXPECT_EQ(rt::CompareCulture("apple", "Apple", true), 0);
}

TEST_F(Collation, CulturesTailorTheOrder) {
  const char* oUmlaut = "\xC3\xB6";
  const char* ga = "\xEA\xB0\x80";  // 가
  EXPECT_EQ(rt::CompareInCulture("en-US", oUmlaut, "z"), -1);
  EXPECT_EQ(rt::CompareInCulture("sv-SE", oUmlaut, "z"), 1);  // ö sorts after z in Swedish
  EXPECT_EQ(rt::CompareInCulture("en-US", "z", ga), -1);
  EXPECT_EQ(rt::CompareInCulture("ko-KR", "z", ga), 1);  // Korean puts Hangul first

  ASSERT_TRUE(UseCulture("sv-SE"));
  EXPECT_EQ(rt::CompareCulture(oUmlaut, "z"), 1);
  ASSERT_TRUE(UseCulture("ko-KR"));
  EXPECT_EQ(rt::CompareCulture("z", ga), 1);
}

TEST_F(Collation, JapaneseKana) {
  const char* hiraA = "\xE3\x81\x82";  // あ
  const char* hiraI = "\xE3\x81\x84";  // い
  const char* kataA = "\xE3\x82\xA2";  // ア
  const char* kataKa = "\xE3\x82\xAB";  // カ
  EXPECT_EQ(rt::CompareInCulture("ja-JP", hiraA, hiraI), -1);
  EXPECT_EQ(rt::CompareInCulture("ja-JP", kataA, hiraI), -1);  // kana type is a minor difference
  EXPECT_EQ(rt::CompareInCulture("ja-JP", hiraI, kataKa), -1);
  EXPECT_NE(rt::CompareInCulture("ja-JP", hiraA, kataA), 0);
  EXPECT_NE(rt::CompareInCulture("ja-JP", hiraA, kataA, true), 0);
  EXPECT_EQ(rt::CompareInCulture("ja-JP", "z", hiraA), -1);
}

TEST_F(Collation, CultureNames) {
  ASSERT_TRUE(UseCulture("not a culture!"));
  EXPECT_EQ(rt::CompareCulture("apple", "Apple"), -1);
  // A well-formed name without data of its own sorts as the invariant culture.
  EXPECT_EQ(rt::CompareInCulture("zz-ZZ", "a", "B"), -1);
  EXPECT_EQ(rt::CompareInCulture("not a culture!", "apple", "Apple"), -1);
}

TEST_F(Collation, CultureLessSorts) {
  Strings names = {"c", "B", "apple", "a", "A", "b", "Apple", "", "\xC3\xA1"};
  std::sort(names.begin(), names.end(), rt::CultureLess());
  EXPECT_EQ(names, (Strings{"", "a", "A", "\xC3\xA1", "apple", "Apple", "b", "B", "c"}));

  // Ignoring case, names differing only by case are equivalent: a stable sort keeps their order.
  Strings mixed = {"b", "A", "B", "a"};
  std::stable_sort(mixed.begin(), mixed.end(), rt::CultureLess(true));
  EXPECT_EQ(mixed, (Strings{"A", "a", "b", "B"}));

  std::map<std::string, int, rt::CultureLess> byName;
  byName["B"] = 1;
  byName["a"] = 2;
  byName["c"] = 3;
  ASSERT_EQ(byName.size(), 3u);
  EXPECT_EQ(byName.begin()->first, "a");
}

TEST_F(Collation, CultureLessKeepsItsCulture) {
  const char* oUmlaut = "\xC3\xB6";
  rt::CultureLess english;
  ASSERT_TRUE(UseCulture("sv-SE"));
  rt::CultureLess swedish;
  EXPECT_TRUE(english(oUmlaut, "z"));
  EXPECT_FALSE(swedish(oUmlaut, "z"));
  EXPECT_TRUE(rt::CultureLess("sv-SE", false)("z", oUmlaut));
}

TEST_F(Collation, IsAStrictWeakOrder) {
  const Strings texts = {"",      "a",     "A",      "b",      "B",     "apple",
                         "Apple", "APPLE", "apples", "\xC3\xA9", "e",    "E",
                         "10",    "9",     "-",      " ",      "\xEA\xB0\x80", "\xEF\xBC\xA1"};
  for (bool ignoreCase : {false, true}) {
    rt::CultureLess less(ignoreCase);
    for (const auto& a : texts) {
      EXPECT_FALSE(less(a, a)) << a;
      for (const auto& b : texts) {
        EXPECT_FALSE(less(a, b) && less(b, a)) << a << " / " << b;
        bool equivalent = !less(a, b) && !less(b, a);
        EXPECT_EQ(equivalent, rt::CompareCulture(a, b, ignoreCase) == 0) << a << " / " << b;
        for (const auto& c : texts) {
          if (less(a, b) && less(b, c)) {
            EXPECT_TRUE(less(a, c)) << a << " < " << b << " < " << c;
          }
        }
      }
    }
  }
}

TEST_F(Collation, ComparesFromSeveralThreads) {
  std::vector<std::thread> threads;
  std::vector<int> failures(4, 0);
  const char* cultures[] = {"en-US", "ja-JP", "ko-KR", ""};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &failures, &cultures] {
      for (int i = 0; i < 200; ++i) {
        if (rt::CompareInCulture(cultures[t], "a", "B") != -1) ++failures[t];
        if (rt::CompareInCulture(cultures[t], "Apple", "apple", true) != 0) ++failures[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
