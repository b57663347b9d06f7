/*
 * Checks when crash reports and log lines are kept and when they are dropped. A report passes only
 * if the log is open, its switch is on and three seconds have gone by since lastSendTime; lines
 * have a switch of their own. Advance moves the test's clock, so no test waits in real time.
 */
#include <gtest/gtest.h>

#include "../../foundation_fixture.h"

namespace {

using CrashTest = FoundationTest;

TEST_F(CrashTest, ReportsAreThrottledToOnePerThreeSeconds) {
  OpenCrashLog();
  // The text from this source becomes the third field of each report.
  RequestNamesSeam().Install<QmRequestNamesSource>([] { return std::string("ReqA, ReqB"); });
  QmUtil::Fabric_Exception("first", "why", 2);
  const rt::DateTime firstTime = QmUtil::lastSendTime;
  EXPECT_EQ(firstTime, device_clock::UtcNow());
  Advance(1);
  QmUtil::Fabric_Exception("second", "why", 2);
  // A dropped report does not move lastSendTime, so a stream of reports cannot keep extending the
  // silence.
  EXPECT_EQ(QmUtil::lastSendTime, firstTime);
  // 1 + 1.999 = 2.999 seconds is still too early; the further 0.001 reaches 3 exactly, and that is
  // enough.
  Advance(1.999);
  QmUtil::Fabric_Exception_AddString("third", "why", "extra");
  Advance(0.001);
  QmUtil::Fabric_ExceptionTrace("fourth", "reason4", "stack");
  const std::vector<QmCrashReport> want = {{"first", "why", "ReqA, ReqB"},
                                           {"fourth", "reason4", "ReqA, ReqB"}};
  EXPECT_EQ(QmCrashLog::Reports(), want);
  EXPECT_EQ(QmUtil::lastSendTime, device_clock::UtcNow());
}

TEST_F(CrashTest, TheFirstThreeSecondsAfterStartAreThrottledToo) {
  QmUtil::InitCrashlytics = true;
  Advance(2.9);
  QmUtil::Fabric_Exception("early");
  EXPECT_TRUE(QmCrashLog::Reports().empty());
  Advance(0.1);
  QmUtil::Fabric_Exception("name only");
  // With only a name given, the name serves as the reason too, and with no source of request names
  // the last field reads "request is zero".
  const std::vector<QmCrashReport> want = {{"name only", "name only", "request is zero"}};
  EXPECT_EQ(QmCrashLog::Reports(), want);
}

TEST_F(CrashTest, SwitchesGateReportsAndLines) {
  // Gets well past the three seconds, so that what is dropped below is dropped by the switches and
  // not by the throttle.
  Advance(10);
  const rt::DateTime start = QmUtil::lastSendTime;
  QmUtil::Fabric_Log("before splash");
  QmUtil::Fabric_Exception("before splash");
  QmUtil::InitCrashlytics = true;
  QmUtil::UseFabricException = false;
  QmUtil::UseFabricLog = false;
  QmUtil::Fabric_Exception("remote off");
  QmUtil::Fabric_Log("remote off");
  EXPECT_TRUE(QmCrashLog::Reports().empty());
  EXPECT_TRUE(QmCrashLog::Lines().empty());
  EXPECT_EQ(QmUtil::lastSendTime, start);
  QmUtil::UseFabricLog = true;
  QmUtil::Fabric_Log("line");
  EXPECT_EQ(QmCrashLog::Lines(), std::vector<std::string>{"line"});
  // UseFabricException is still off: turning lines back on does not bring reports back.
  QmUtil::Fabric_Exception(QmFabricException("n", "r", "s"));
  EXPECT_TRUE(QmCrashLog::Reports().empty());
}

TEST_F(CrashTest, CrashLogKeepsOnlyTheLatestEntries) {
  OpenCrashLog();
  for (size_t i = 0; i < QmCrashLog::kCapacity + 5; ++i) QmUtil::Fabric_Log(std::to_string(i));
  const auto lines = QmCrashLog::Lines();
  ASSERT_EQ(lines.size(), QmCrashLog::kCapacity);
  // Of kCapacity + 5 lines the five oldest, "0" to "4", are pushed out.
  EXPECT_EQ(lines.front(), "5");
  EXPECT_EQ(lines.back(), std::to_string(QmCrashLog::kCapacity + 4));
}

TEST(RemoveCallstackLine, CutsLinesAndAppendsToTheFirstKept) {
  const std::string five = "l1\nl2\nl3\nl4\nl5";
  EXPECT_EQ(QmUtil::RemoveCallstackLine(five, 2, " <added>"), "l3 <added>\nl4\nl5");
  EXPECT_EQ(QmUtil::RemoveCallstackLine(five, 2, ""), "l3\nl4\nl5");
  EXPECT_EQ(QmUtil::RemoveCallstackLine(five, 4, "+"), "l5+");
  // A count that would remove every line, or one of zero or less, returns the text unchanged,
  // without even the addition.
  EXPECT_EQ(QmUtil::RemoveCallstackLine(five, 5, "+"), five);
  EXPECT_EQ(QmUtil::RemoveCallstackLine(five, 0, "+"), five);
  EXPECT_EQ(QmUtil::RemoveCallstackLine(five, -1, "+"), five);
  // Empty lines count and are kept.
  EXPECT_EQ(QmUtil::RemoveCallstackLine("a\n\nb\n", 1, "+"), "+\nb\n");
}

TEST(QmFabricException, KeepsTheGivenStackText) {
  QmFabricException e("name", "reason", "at X\nat Y");
  EXPECT_STREQ(e.what(), "name");
  EXPECT_EQ(e.Source(), "reason");
  EXPECT_EQ(e.StackTrace(), "at X\nat Y");
}

}  // namespace
