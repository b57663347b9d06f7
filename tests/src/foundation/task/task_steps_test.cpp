/*
 * Plays ready-made steps in real task groups and checks what they do frame by frame, then checks
 * the catalogue that describes step classes and makes steps from stored JSON. A step test begins a
 * group under a key, adds its steps, plays the same key and advances frames until the group is
 * idle; results are read from the trace, the recorded progress values or the frame count. The
 * catalogue tests work on static tables in QmTaskUtils, which are built once and then kept.
 * Classes must therefore be registered before a table is first read, and the fixture resets the
 * tables around each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/task/qm_task_steps.h"
#include "foundation/task/qm_task_utils.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "../../task_fixture.h"
#include "temp_dir.h"

namespace {

// Holds the group, start frame and progress values of one run, so a test can go on examining them
// after PlayToEnd has returned.
class TaskStepsTest : public TaskTest {
 protected:
  // Plays `steps` on a fresh group and returns the frame at which the group went idle.
  int PlayToEnd(std::vector<std::shared_ptr<QmTask_Base>> steps,
                std::shared_ptr<QmProgressPrint> print = nullptr, int maxFrames = 300) {
    // The group arrives as a raw pointer, so group_ takes a counted reference before any frame
    // runs.
    QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("Steps", nullptr, false);
    group_ = group;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // stand in a function that returns int.
    EXPECT_TRUE(group->Begin("k", std::move(print)));
    for (auto& s : steps) group->AddTaskAtLast(s);
    // Taken before Play, so a frame used up by Play itself would be counted as well.
    startFrame_ = rt::Time::FrameCount();
    EXPECT_TRUE(group->Play("k"));
    // The frame limit turns a group that never goes idle into a failed expectation instead of an
    // endless loop.
    EXPECT_TRUE(RunUntilIdle(group_, maxFrames));
    return rt::Time::FrameCount() - startFrame_;
  }
  // The callback captures this and writes to outputs_, so the returned object must not report
  // after the fixture is gone. Its bool argument is ignored.
  std::shared_ptr<QmProgressPrint> Recording(float min, float max) {
    return std::make_shared<QmProgressPrint>([this](float v, bool) { outputs_.push_back(v); },
                                             min, max);
  }
  rt::Ref<QmTaskGroup> group_;
  int startFrame_ = 0;
  std::vector<float> outputs_;
};

// Notes the progress range a function was handed, then waits for the next frame. The pair (-1, -1)
// stands for a null print, so a lost print shows up as a wrong range rather than a crash. `out` is
// a plain pointer and must outlive the routine.
rt::Routine RecordRange(std::vector<std::pair<float, float>>* out,
                        std::shared_ptr<QmProgressPrint> print) {
  out->push_back(print ? std::make_pair(print->Min(), print->Max()) : std::make_pair(-1.f, -1.f));
  rt::NextFrame next;
  co_await next;
}

TEST_F(TaskStepsTest, EnumeratorFuncSplitsTheRangeEquallyOverItsFunctions) {
  struct Case {
    int functions;
    std::vector<std::pair<float, float>> expected;
  };
  const Case cases[] = {
      {3, {{0.4f, 0.6f}, {0.6f, 0.8f}, {0.8f, 1.0f}}},
      {1, {{0.4f, 1.0f}}},
  };
  for (const Case& c : cases) {
    // Declared inside the loop because the lambdas below hold a reference to it; the group has to
    // be idle before the iteration ends.
    std::vector<std::pair<float, float>> seen;
    std::vector<QmTask_Base::Enumerator_Func> funcs;
    for (int i = 0; i < c.functions; ++i)
      funcs.push_back([&seen](std::shared_ptr<QmProgressPrint> p) { return RecordRange(&seen, p); });
    auto step = std::make_shared<QmTask_EnumeratorFunc>(std::move(funcs));
    EXPECT_EQ(step->MyTaskAmount(), c.functions);
    QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("Split", nullptr, false);
    ASSERT_TRUE(group->Begin("k", Recording(0.4f, 1.0f)));
    group->AddTaskAtLast(step);
    ASSERT_TRUE(group->Play("k"));
    ASSERT_TRUE(RunUntilIdle(group));
    // Fatal on a mismatch, since the loop below indexes both vectors with the same i.
    ASSERT_EQ(seen.size(), c.expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      // Compared with a tolerance because the borders come from float division and addition.
      EXPECT_NEAR(seen[i].first, c.expected[i].first, 1e-5f) << c.functions << " #" << i;
      EXPECT_NEAR(seen[i].second, c.expected[i].second, 1e-5f) << c.functions << " #" << i;
    }
  }
}

TEST_F(TaskStepsTest, ExecuteFuncCallsOneFunctionPerFrameAndEmptyEntriesTakeTheirFrame) {
  std::vector<int> calledAt;
  // Records the frame number of the call, so both the number of calls and the distance between
  // them can be checked.
  auto mark = [&calledAt] { calledAt.push_back(rt::Time::FrameCount()); };
  auto step = std::make_shared<QmTask_ExecuteFunc>(
      5, "Marks", std::vector<QmTask_Base::Void_Func>{mark, nullptr, mark});
  EXPECT_EQ(step->DebugString(), "QmTask_ExecuteFunc(), FuncName=Marks");
  PlayToEnd({step});
  // Two calls for three entries: the null function is skipped without being called. The check is
  // fatal because the next line reads both elements.
  ASSERT_EQ(calledAt.size(), 2u);
  EXPECT_EQ(calledAt[1] - calledAt[0], 2);  // the empty entry held one frame between them
}

// The step exists for 20 frames of half a second before it is played. If its clock ran from
// construction, its first output would already be past 0.
TEST_F(TaskStepsTest, FakeProgressIsMeasuredFromTheStepsStartNotItsConstruction) {
  auto step = std::make_shared<QmTask_FakeProgressPrint>(1.0f, 10);
  harness_.Step(20, dt_);  // ten seconds pass before the step runs
  PlayToEnd({step}, Recording(0, 1));
  // Counted from construction the step would end at once without any output of its own; the
  // group's own output at the step's end is 1.
  ASSERT_GE(outputs_.size(), 2u);
  EXPECT_FLOAT_EQ(outputs_.front(), 0.0f);
}

TEST_F(TaskStepsTest, CheckFlagWaitsForItsGroupsFlags) {
  auto check = std::make_shared<QmTask_CheckFlag>();
  // The step is given names alone; the flags themselves are raised by other steps of the group
  // through their CompleteFlag.
  check->CheckFlagList = {"A", "B"};
  EXPECT_EQ(check->GuiDesc(), "A, B 조건이 모두 참일때까지 대기");
  auto setA = Step("SetA", 2);
  setA->CompleteFlag = "A";
  auto setB = Step("SetB", 4);
  setB->CompleteFlag = "B";
  auto after = Step("After");
  // The check stands behind both setters and in front of After, so After can enter the trace only
  // when A and B are both set.
  PlayToEnd({setA, setB, check, after});
  EXPECT_EQ(trace_, (Trace{"SetA", "SetB", "After"}));

  // In a group where nobody sets them, the step keeps waiting.
  auto waiting = std::make_shared<QmTask_CheckFlag>();
  // The first group has already set a flag of this same name. That the step still waits shows that
  // flags belong to their group and do not leak into another one.
  waiting->CheckFlagList = {"A"};
  QmTaskGroup* other = QmTaskGroup::MakeTaskGroup("Other", nullptr, false);
  ASSERT_TRUE(other->Begin("k"));
  other->AddTaskAtLast(waiting);
  ASSERT_TRUE(other->Play("k"));
  // False is the wanted result here: after 20 frames the group is still busy.
  EXPECT_FALSE(RunUntilIdle(other, 20));
}

TEST_F(TaskStepsTest, WaitTimeAndObjectActive) {
  rt::GameObject* obj = rt::GameObject::Create("Target");
  // The duration is a float, yet the description has to show a whole number without decimals: 2.0
  // becomes 2.
  auto wait = std::make_shared<QmTask_WaitTime>(2.0f);
  EXPECT_EQ(wait->GuiDesc(), "2초 동안 대기");
  auto off = std::make_shared<QmTask_ObjectActive>(obj, false);
  EXPECT_EQ(off->DebugString(), "QmTask_AlphaChange(), m_Object=Target");
  EXPECT_EQ(off->MyTaskAmount(), 0);
  // The wait comes first, so the object is switched off after the two seconds and the frame count
  // covers both steps.
  const int frames = PlayToEnd({wait, off});
  EXPECT_FALSE(obj->ActiveSelf());
  // A lower bound, because the group may spend frames of its own on top of the 2 / 0.5 = 4 that
  // the wait needs.
  EXPECT_GE(frames, 4);  // two seconds at half a second per frame
}

// ---- the catalogue ----

class TaskCatalogueTest : public FoundationTest {
 protected:
  // Drops tables that an earlier test may have built, so the next read takes in the classes
  // registered by this test.
  TaskCatalogueTest() { QmTaskUtils::ResetTables(); }
  ~TaskCatalogueTest() override {
    // Lists the names the tests of this fixture register; a new name has to be added here or it
    // stays registered for later tests. The loop runs whether or not a test registered them, so
    // removing an unknown name has to be harmless.
    for (const char* name : {"Tut_Base", "Tut_A", "Tut_B", "Tut_Untitled", "Tut_Derived"})
      QmTaskUtils::RemoveRegistration(name);
    // Comes after the removals, because tables kept from the test would still list the removed
    // classes.
    QmTaskUtils::ResetTables();
  }
  // Registers a class whose factory ignores its JSON and returns a one-second wait; these tests
  // look at the table entries, not at the step made. An empty title registers the class without a
  // title attribute.
  static void RegisterTutorial(std::string name, std::optional<std::string> title,
                               std::string base = "Tut_Base") {
    QmTaskUtils::RegisterTaskClass(
        {std::move(name),
         [](std::string_view) -> std::shared_ptr<QmTask_Base> {
           return std::make_shared<QmTask_WaitTime>(1.0f);
         },
         true, title ? std::optional<QmTaskTitleAttribute>(*title) : std::nullopt,
         std::move(base)});
  }
};

TEST_F(TaskCatalogueTest, TablesListEveryStepAndTutorialStepsByTitle) {
  QmTaskUtils::RegisterTaskClass({"Tut_Base", nullptr, false, std::nullopt, "QmTask_Base"});
  // Both classes carry the same title, and their order matters: the title table has room for one
  // of them, while the class name table keeps both.
  RegisterTutorial("Tut_A", "Same");
  RegisterTutorial("Tut_B", "Same");
  RegisterTutorial("Tut_Untitled", std::nullopt);
  // Names a base that is not registered, so building the tables has to cope with a chain of bases
  // that breaks off.
  QmTaskUtils::RegisterTaskClass(
      {"Tut_Derived", nullptr, true, std::nullopt, "Tut_B_Titled_Base_Missing"});

  const auto& byTitle = QmTaskUtils::TutorialTaskTitleDic();
  const auto& all = QmTaskUtils::AllTaskDic();
  EXPECT_EQ(&all, &QmTaskUtils::AllTaskDic());  // built once
  for (const char* name : {"QmTask_Base", "Tut_Base", "QmTask_CheckFlag", "QmTask_WaitTime",
                           "Tut_A", "Tut_Untitled"})
    EXPECT_TRUE(all.count(name)) << name;
  const auto& byName = QmTaskUtils::TutorialTaskClassNameDic();
  // The tutorial table leaves out the two base classes and the class without a title, although the
  // full table lists all three.
  EXPECT_FALSE(byName.count("QmTask_Base"));
  EXPECT_FALSE(byName.count("Tut_Base"));
  EXPECT_FALSE(byName.count("Tut_Untitled"));
  EXPECT_TRUE(byName.count("Tut_A"));
  EXPECT_TRUE(byName.count("Tut_B"));
  ASSERT_TRUE(byTitle.count("Same"));
  EXPECT_EQ(byTitle.at("Same").TaskClassName, "Tut_B");  // the later one wins
  // A tutorial class without a title is not dropped silently: building the tables logs an error
  // that names it.
  const auto lines = TakeLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      LogLine{rt::LogType::Error, "Need QmTaskTitle Attribute!!! [ Tut_Untitled ]"}),
            lines.end());
}

TEST_F(TaskCatalogueTest, AMarkerOnABaseClassCountsForItsDerivedClasses) {
  QmTaskUtils::RegisterTaskClass(
      {"Tut_Base", nullptr, false, QmTaskTitleAttribute("Base title"), "QmTask_Base"});
  // Has no title of its own, so the title expected below can come only from Tut_Base.
  RegisterTutorial("Tut_Derived", std::nullopt, "Tut_Base");
  const auto& byName = QmTaskUtils::TutorialTaskClassNameDic();
  ASSERT_TRUE(byName.count("Tut_Derived"));
  EXPECT_EQ(byName.at("Tut_Derived").TaskTitle, "Base title");
}

TEST_F(TaskCatalogueTest, StepsAreMadeFromTheirStoredFields) {
  const auto& all = QmTaskUtils::AllTaskDic();
  // The cast gives null both when Make fails and when it returns another type, so the single
  // ASSERT below covers both.
  auto check = std::dynamic_pointer_cast<QmTask_CheckFlag>(
      all.at("QmTask_CheckFlag").Make(R"({"CalculateKind":0,"CheckFlagList":["x","y"]})"));
  ASSERT_TRUE(check);
  // The kind is stored as a number, and 0 has to come back as Or.
  EXPECT_EQ(check->CalculateKind, eTaskCheckFlag::Or);
  EXPECT_EQ(check->CheckFlagList, (std::vector<std::string>{"x", "y"}));
  auto wait = std::dynamic_pointer_cast<QmTask_WaitTime>(
      all.at("QmTask_WaitTime").Make(R"({"Duration":1.5})"));
  ASSERT_TRUE(wait);
  EXPECT_FLOAT_EQ(wait->Duration, 1.5f);
  // Bad input gives a null step rather than an exception: first text that is not JSON, then JSON
  // whose Duration is a string where a number is needed.
  EXPECT_FALSE(all.at("QmTask_WaitTime").Make("{not json"));
  EXPECT_FALSE(all.at("QmTask_WaitTime").Make(R"({"Duration":"long"})"));
  EXPECT_FALSE(all.at("QmTask_Base").Make("{}"));  // abstract
}

TEST_F(TaskCatalogueTest, SaveDebugXmlWritesTheLogAsJson) {
  testing_support::TempDir dir;
  // The root is set before the documents path is reset, so that the path is worked out again from
  // the temporary directory.
  rt::Application::SetRoot(dir.Path().string());
  QmUtil::ResetDocumentsPath();
  ASSERT_TRUE(QmTaskGroup::SaveDebugXml("Boot", {"one", "two"}));
  auto text = rt::ReadAllText(QmUtil::pathForDocumentsFile("TaskGroup_Boot.xml"));
  ASSERT_TRUE(text);
  // Compares parsed values, so spacing and line breaks in the file do not matter. The braces build
  // an object whose logStrings is an array of two strings.
  EXPECT_EQ(nlohmann::json::parse(*text),
            nlohmann::json({{"logStrings", {"one", "two"}}}));
  // Root and path are static state; left as they are, they would point later tests at this test's
  // directory.
  rt::Application::Reset();
  QmUtil::ResetDocumentsPath();
}

}  // namespace
