/*
 * Checks how QmDebug decides whether a channel is open and what an open call leaves behind: an
 * engine log line, a console callback, a history entry or a crash report. The state is static, so
 * FoundationTest resets it around each case, and this fixture also pins the development-build
 * switch. A typical case sets the base or force mask, logs, then compares what TakeLines hands
 * over. TakeLines empties the captured list, so a second call in the same case sees just the lines
 * written since the first.
 */
#include <gtest/gtest.h>

#include "../../foundation_fixture.h"
#include "runtime/base/text.h"

namespace {

using D = eQmDebug;
using rt::LogType;

// Typed as a pointer to Object, so a call that passes it names the overload taking a context
// object.
const rt::Object* const kNoContext = nullptr;

// The cases read the switch as a development build has it, whatever this build's own is, and
// leave the build's own for the tests after them.
class QmDebugTest : public FoundationTest {
 protected:
  // The build's own value has to be read before it is overwritten, or TearDown would restore the
  // forced one.
  void SetUp() override {
    buildWasDevelopment_ = rt::Debug::IsDevelopmentBuild();
    rt::Debug::SetDevelopmentBuild(true);
  }
  void TearDown() override { rt::Debug::SetDevelopmentBuild(buildWasDevelopment_); }

 private:
  bool buildWasDevelopment_ = true;
};

// Reading the mask before a write gives Critical. After a Reset, a write that comes before
// InitForceDrawMask must survive it: Network is set, the init runs, and Network is still there.
// The base mask stays zero throughout.
TEST_F(QmDebugTest, ForceMaskReadsCriticalUntilSetAndAWriteFirstIsKept) {
  EXPECT_EQ(QmDebug::ForceDrawMask(), D::Critical);
  QmDebug::Reset();
  QmDebug::SetForceDrawMask(D::Network);
  EXPECT_EQ(QmDebug::ForceDrawMask(), D::Network);
  QmDebug::InitForceDrawMask();
  EXPECT_EQ(QmDebug::ForceDrawMask(), D::Network);
  EXPECT_EQ(QmDebug::BaseDrawMask(), static_cast<D>(0));
}

struct DrawCase {
  D base;
  D mask;
  bool drawn;
};

// The force mask keeps its start value, Critical, for the whole table. A mask is drawn when the
// base holds all its bits or when it shares a bit with the force mask: with base Network | Task,
// Network | Field fails because Field is not in the base, yet Field | Critical passes through
// Critical. The empty mask is contained in an empty base, so it is drawn. A mask with Editor stays
// closed here, even beside Critical or under a base of Max.
TEST_F(QmDebugTest, IsDraw) {
  const D none = static_cast<D>(0);
  const DrawCase cases[] = {
      {none, D::Billing | D::Editor, false},
      {none, D::Billing, false},
      {D::Billing, D::Billing, true},
      {none, D::Editor | D::Critical, false},
      {none, D::Critical, true},
      {none, none, true},
      {none, D::Task, false},
      {D::Network | D::Task, D::Network, true},
      {D::Network | D::Task, D::Network | D::Task, true},
      {D::Network | D::Task, D::Network | D::Field, false},
      {D::Network | D::Task, D::Field | D::Critical, true},
      {D::Max, D::Editor, false},
  };
  for (const auto& c : cases) {
    QmDebug::SetBaseDrawMask(c.base);
    EXPECT_EQ(QmDebug::IsDraw(c.mask), c.drawn)
        << static_cast<uint64_t>(c.base) << " / " << static_cast<uint64_t>(c.mask);
  }
}

// Billing is in both masks, so either would open it in a development build. With the switch off, a
// mask that contains Billing is refused before both, while Normal still opens through the base.
// The closed Log call must leave no line at all.
TEST_F(QmDebugTest, BillingIsClosedInAReleaseEvenWhenForced) {
  QmDebug::SetBaseDrawMask(D::Billing | D::Normal);
  QmDebug::SetForceDrawMask(D::Billing);
  EXPECT_TRUE(QmDebug::IsDraw(D::Billing));
  rt::Debug::SetDevelopmentBuild(false);
  EXPECT_FALSE(QmDebug::IsDraw(D::Billing));
  EXPECT_FALSE(QmDebug::IsDraw(D::Billing | D::Critical));
  EXPECT_TRUE(QmDebug::IsDraw(D::Normal));
  QmDebug::Log(D::Billing, kNoContext, "receipt {0}", 1);
  EXPECT_TRUE(TakeLines().empty());
}

TEST_F(QmDebugTest, LogFamilyWritesPrefixedLinesOnOpenChannels) {
  // The channel bit alone is not enough: the level bits Normal, Warning and Error are opened as
  // well, because the log calls below test channel and level together.
  QmDebug::SetBaseDrawMask(D::Task | D::Normal | D::Warning | D::Error);
  std::vector<std::pair<D, std::string>> console;
  // The callback appends to the local vector by reference, so the vector has to outlive each log
  // call made while the callback is set.
  QmDebug::SetOnAddConsoleLog(
      [&](D type, const std::string& text) { console.emplace_back(type, text); });
  QmDebug::Log(D::Task, "a {0} {{x}}", 7);
  QmDebug::Log(D::Task, "b {{x}}");         // always formatted
  QmDebug::LogWarning(D::Task, "c {{x}}");  // not formatted without values
  QmDebug::LogError(D::Task, kNoContext, "d {0:N0}", 12345);
  // Field is not in the base mask, so this call gives no line, no console entry and no history
  // entry. The two calls without a channel write nothing either, although Normal and Error are
  // open.
  QmDebug::Log(D::Field, "closed channel {0}", 1);
  QmDebug::Log("no channel: nothing");
  QmDebug::LogError("no channel {0}", 1);
  const std::vector<LogLine> want = {{LogType::Log, "QmDebug a 7 {x}"},
                                     {LogType::Log, "QmDebug b {x}"},
                                     {LogType::Warning, "QmDebug c {{x}}"},
                                     {LogType::Error, "QmDebug d 12,345"}};
  EXPECT_EQ(TakeLines(), want);
  // The console gets the caller's channel, without the level bit.
  const std::vector<std::pair<D, std::string>> wantConsole = {
      {D::Task, "a 7 {x}"}, {D::Task, "b {x}"}, {D::Task, "c {{x}}"}, {D::Task, "d 12,345"}};
  EXPECT_EQ(console, wantConsole);
  // Only the plain message form keeps history.
  const std::map<int, std::string> wantDict = {{0, "a 7 {x}"}, {1, "b {x}"}};
  EXPECT_EQ(QmDebug::LogDict(), wantDict);
}

// Which overload falls silent depends on the level: for Log it is the form without a context, for
// LogWarning the form with one. The plain Log form is also the one that feeds the history, so the
// history stays empty here.
TEST_F(QmDebugTest, DevelopmentOnlyMembersAreSilentInARelease) {
  QmDebug::SetBaseDrawMask(D::Task | D::Normal | D::Warning);
  rt::Debug::SetDevelopmentBuild(false);
  QmDebug::Log(D::Task, "dev only");
  QmDebug::LogWarning(D::Task, kNoContext, "dev only");
  QmDebug::Log(D::Task, kNoContext, "always");
  QmDebug::LogWarning(D::Task, "always");
  const std::vector<LogLine> want = {{LogType::Log, "QmDebug always"},
                                     {LogType::Warning, "QmDebug always"}};
  EXPECT_EQ(TakeLines(), want);
  EXPECT_TRUE(QmDebug::LogDict().empty());
}

TEST_F(QmDebugTest, HistoryIsBoundedAndKeysKeepCounting) {
  QmDebug::SetBaseDrawMask(D::Task | D::Normal);
  // Three more messages than fit: keys 0, 1 and 2 are pushed out, the first key left is 3, and the
  // last is total - 1. Keys are not reused or renumbered when old entries go.
  const int total = static_cast<int>(QmDebug::kLogDictCapacity) + 3;
  for (int i = 0; i < total; ++i) QmDebug::Log(D::Task, "{0}", i);
  const auto& dict = QmDebug::LogDict();
  ASSERT_EQ(dict.size(), QmDebug::kLogDictCapacity);
  EXPECT_EQ(dict.begin()->first, 3);
  EXPECT_EQ(dict.begin()->second, "3");
  EXPECT_EQ(dict.rbegin()->first, total - 1);
}

TEST_F(QmDebugTest, CriticalReportsWaitForThePlayingFlag) {
  QmUtil::InitCrashlytics = true;
  // The crash flag and the ten seconds are in place, so the playing flag is the one condition
  // still open; the report is dropped, not kept for later.
  Advance(10);
  QmDebug::Fabric_Critical_Exception("too early {0}", 1);
  EXPECT_TRUE(QmCrashLog::Reports().empty());
  EXPECT_TRUE(TakeLines().empty());
  QmNeighbourServices::RecordApplicationPlaying(true);
  QmDebug::Fabric_Critical_Exception("state {0} lost", "X");
  Advance(5);
  QmDebug::Fabric_Critical_Exception("state {0} lost", "X");
  Advance(5);
  QmDebug::Fabric_Critical_Exception("state X lost");
  const auto reports = QmCrashLog::Reports();
  ASSERT_EQ(reports.size(), 3u);
  // The report name is built from a hash of the finished text, not of the format string. "state
  // {0} lost" with "X" and the literal "state X lost" therefore share one name, and all three
  // calls are kept as separate reports.
  const std::string name = "QmDebug.Critical = " + std::to_string(rt::StringHash32("state X lost"));
  for (const auto& r : reports) {
    EXPECT_EQ(r.name, name);
    EXPECT_EQ(r.reason, "state X lost");
  }
}

// The first recorded value wins: after false, a later true is ignored until the services are
// reset.
TEST_F(QmDebugTest, PlayingFlagIsRecordedOnce) {
  QmNeighbourServices::RecordApplicationPlaying(false);
  QmNeighbourServices::RecordApplicationPlaying(true);
  EXPECT_FALSE(QmNeighbourServices::IsApplicationPlayingRecorded());
}

TEST_F(QmDebugTest, CriticalLogLinesAreAlsoReported) {
  OpenCrashLog();
  // The base mask is empty, so the line passes through the force mask's Critical. The report's
  // reason is the formatted message without the "QmDebug " prefix that the log line carries.
  QmDebug::LogError(D::Critical, "bad {0}", 3);
  QmDebug::ShowPopUp(D::Task, "not critical");
  const std::vector<LogLine> want = {{LogType::Error, "QmDebug bad 3"}};
  EXPECT_EQ(TakeLines(), want);
  const auto reports = QmCrashLog::Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].reason, "bad 3");
}

TEST_F(QmDebugTest, OutputCurrentMaskNamesWhollyContainedValues) {
  QmDebug::SetBaseDrawMask(D::Task | D::Network);
  QmDebug::SetForceDrawMask(D::Critical | D::GameDesign);
  // Base names come before force names. The lines are written as warnings although the base mask
  // has no Warning bit, so this output does not pass through the channel test.
  QmDebug::OutputCurrentMask();
  const std::vector<LogLine> want = {{LogType::Warning, "BaseDrawMask = Task"},
                                     {LogType::Warning, "BaseDrawMask = Network"},
                                     {LogType::Warning, "ForceDrawMask = Critical"},
                                     {LogType::Warning, "ForceDrawMask = GameDesign"}};
  EXPECT_EQ(TakeLines(), want);
  QmDebug::SetBaseDrawMask(D::Max);
  QmDebug::OutputCurrentMask();
  const auto lines = TakeLines();
  ASSERT_FALSE(lines.empty());
  // Max contains each named value, so the base part writes one line per enum entry. Max is the
  // last entry, which puts it at index Count() - 1, just ahead of the force mask's lines.
  EXPECT_EQ(lines[rt::EnumInfoOf<eQmDebug>().Count() - 1].text, "BaseDrawMask = Max");
}

TEST_F(QmDebugTest, MasksAsNamesRoundTrip) {
  const D mask = D::Task | D::Network | D::GameDesign;
  const std::vector<std::string> names = QmDebug::MaskNames(mask);
  EXPECT_EQ(names, (std::vector<std::string>{"Task", "Network", "GameDesign"}));
  EXPECT_EQ(QmDebug::MaskFromNames(names), mask);
  // An unknown name adds no bits and does not spoil the known ones beside it.
  EXPECT_EQ(QmDebug::MaskFromNames({"Task", "NoSuchChannel"}), D::Task);
  EXPECT_EQ(QmDebug::MaskNames(D::Max).size(), rt::EnumInfoOf<eQmDebug>().Count());
  EXPECT_EQ(QmDebug::MaskFromNames({"Max"}), D::Max);
}

}  // namespace
