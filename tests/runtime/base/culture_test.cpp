/*
 * Checks that a culture found by name brings date texts in its own language, by formatting one
 * afternoon moment under several cultures.
 */
#include <gtest/gtest.h>

#include "runtime/base/culture.h"
#include "runtime/base/date_time.h"

TEST(Culture, CarriesTheDateTextsOfItsLanguage) {
  const rt::Culture* ja = rt::Culture::Find("ja-JP");
  const rt::Culture* ko = rt::Culture::Find("ko-KR");
  ASSERT_NE(ja, nullptr);
  ASSERT_NE(ko, nullptr);
  // Hour 15 prints as 3 under h, so only the designator shows it is afternoon.
  rt::DateTime afternoon(2024, 3, 5, 15, 4, 0, rt::DateTimeKind::Unspecified);
  EXPECT_EQ(afternoon.ToString("tt h:mm", ja->DateTimeFormat), "\u5348\u5f8c 3:04");
  EXPECT_EQ(afternoon.ToString("tt h:mm", ko->DateTimeFormat), "\uc624\ud6c4 3:04");
  EXPECT_EQ(afternoon.ToString("tt h:mm", rt::Culture::Invariant().DateTimeFormat), "PM 3:04");
  EXPECT_EQ(afternoon.ToString("D", ja->DateTimeFormat), "2024\u5e743\u67085\u65e5");
}
