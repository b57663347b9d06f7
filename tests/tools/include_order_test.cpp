// The include-order tool on small planted trees, and on the project itself.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "temp_dir.h"

namespace {

// What one run of the tool left behind. An exitCode of -1 means that the command could not be
// started or did not end by exiting, so it matches neither the 0 nor the 1 the tests expect.
struct ToolRun {
  int exitCode = -1;
  std::string output;
};

// The command goes through a shell. The root stands in single quotes, so it may hold spaces but no
// single quote; the options are left bare so that the shell splits them into arguments. With 2>&1
// the error stream joins the output, so a test that expects empty output also rules out messages
// on stderr.
ToolRun RunIncludeOrder(const std::string& root, const std::string& options = "") {
  const std::string command = std::string(QM_TOOLS_DIR) + "/include_order --root '" + root + "' " + options + " 2>&1";
  ToolRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  // No process to wait for here, so the default exitCode of -1 goes back to the caller.
  if (!pipe) return run;
  // The pipe is read to its end before it is closed. A tool with more to print than the pipe can
  // hold would otherwise wait on a reader that is gone or be cut off. Appending by count keeps
  // just the bytes read, as the buffer has no terminator.
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
  // pclose waits for the command and returns a wait status, not the exit code itself. WEXITSTATUS
  // has a meaning only when WIFEXITED holds, so an end by a signal is reported as -1.
  int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// One file to write into a temporary tree. The path is relative to the tree's root, and both
// pointers refer to string literals, so nothing here owns or frees them.
struct PlantedFile {
  const char* path;
  const char* text;
};

// One planted tree with the verdict expected for it. The name doubles as the test's name, so it
// must be unique within the suite and made of letters and digits.
struct Case {
  const char* name;
  std::vector<PlantedFile> files;
  // Empty: the tree holds; otherwise the line the tool must print.
  const char* fault;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it, a failing parameter would be shown as raw bytes instead of its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Holds no state: each test makes its own temporary tree, so the cases can run in any order.
class IncludeOrderTest : public ::testing::TestWithParam<Case> {};

// Folders the planted trees may name; every case has them, so includes resolve as in the project.
const std::vector<const char*> kFolders = {"runtime/base", "runtime/engine", "runtime/binding",
                                           "runtime/sdk", "runtime/ui", "src/assets", "src/foundation", "src/gamedata",
                                           "src/network", "src/context", "src/flow", "src/field", "src/social", "src/ui",
                                           "src/characters", "src/skeletal", "src/ui_base", "src/field_ai",
                                           "src/field_overlay"};

// Plants the tree of one case, runs the tool on it without options and compares the exit code and
// output with the expected fault.
TEST_P(IncludeOrderTest, FaultsAreNamedByFileAndLine) {
  const Case& c = GetParam();
  testing_support::TempDir dir;
  for (const char* folder : kFolders) std::filesystem::create_directories(dir.Path() / folder);
  for (const PlantedFile& f : c.files) {
    // A case may go deeper than the common folders, as runtime/base/deep/b.cpp does, and an
    // ofstream does not create folders.
    std::filesystem::create_directories((dir.Path() / f.path).parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // the tool reads the tree.
    std::ofstream(dir.Path() / f.path) << f.text;
  }
  ToolRun run = RunIncludeOrder(dir.Path().string());
  // Reads the first character, so fault must point to a string and never be null. A tree that
  // holds must give exit code 0 and print nothing at all.
  if (*c.fault == '\0') {
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "");
  } else {
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Looks for the line within the output instead of comparing the whole, so other lines around
    // it do not fail the case. The exit code of 1 is required as well.
    EXPECT_NE(run.output.find(c.fault), std::string::npos) << run.output;
  }
}

// A header that passes: a standard header, a runtime one, one from a folder to the left, and
// beside.h, which names no folder and is not planted either. Contrast the case
// AFileBesideItsIncluderIsNamed, where the neighbour exists and the tool asks for its full
// spelling.
const char* kGood =
    "#pragma once\n"
    "#include <vector>\n"
    "#include \"runtime/base/text.h\"\n"
    "#include \"gamedata/x.h\"\n"
    "#include \"beside.h\"\n";

INSTANTIATE_TEST_SUITE_P(
    Trees, IncludeOrderTest,
    ::testing::Values(
        Case{"IncludesToTheLeftHold", {{"src/network/a.h", kGood}, {"src/flow/b.cpp", "#include \"network/a.h\"\n"}}, ""},
        Case{"FoundationIncludingGameData",
             {{"src/foundation/bad.cpp", "#include <string>\n\n  #  include \"gamedata/framework/x.h\"\n"}},
             "src/foundation/bad.cpp:3: includes \"gamedata/framework/x.h\": src/foundation may not include src/gamedata"},
        Case{"RuntimeIncludingTheClient",
             {{"runtime/engine/e.h", "#include \"runtime/base/b.h\"\n#include \"assets/qm_load_asset.h\"\n"}},
             "runtime/engine/e.h:2: includes \"assets/qm_load_asset.h\": runtime/engine may not include src/assets"},
        Case{"BaseIncludingTheEngine",
             {{"runtime/base/deep/b.cpp", "// why\n#include \"runtime/engine/log.h\"\n"}},
             "runtime/base/deep/b.cpp:2: includes \"runtime/engine/log.h\": runtime/base may not include runtime/engine"},
        Case{"FeatureIncludingAnotherFeature",
             {{"src/field/f.cpp", "#include \"flow/ok.h\"\n#include \"social/s.h\"\n"}},
             "src/field/f.cpp:2: includes \"social/s.h\": src/field may not include src/social"},
        Case{"WidgetsOverBinding", {{"runtime/ui/w.h", "#include \"runtime/binding/property.h\"\n"}}, ""},
        Case{"BindingBesideTheSdk",
             {{"runtime/binding/p.cpp", "#include \"runtime/sdk/s.h\"\n"}},
             "runtime/binding/p.cpp:1: includes \"runtime/sdk/s.h\": runtime/binding may not include runtime/sdk"},
        Case{"AssetsBelowFoundation", {{"src/foundation/r.cpp", "#include \"assets/qm_asset_bundles_mgr.h\"\n"}}, ""},
        Case{"SourceRootSpellingIsChecked",
             {{"src/network/n.cpp", "#include \"src/network/n.h\"\n#include \"src/flow/f.h\"\n"}},
             "src/network/n.cpp:2: includes \"src/flow/f.h\": src/network may not include src/flow"},
        Case{"FrameworkIncludingAWindow",
             {{"src/ui_base/framework/m.cpp", "#include \"ui_base/shared/s.h\"\n#include \"src/ui/windows/w.h\"\n"}},
             "src/ui_base/framework/m.cpp:2: includes \"src/ui/windows/w.h\": src/ui_base/framework may not include src/ui/windows"},
        Case{"WindowsOverKitAndFramework",
             {{"src/ui/windows/w.cpp", "#include \"ui_base/kit/k.h\"\n#include \"ui_base/framework/f.h\"\n#include \"ui/windows/x.h\"\n"}},
             ""},
        Case{"ContextCoreIncludingAFeature",
             {{"src/context/user/u.cpp", "#include \"context/util/i.h\"\n#include \"context/crafting/c.h\"\n"}},
             "src/context/user/u.cpp:2: includes \"context/crafting/c.h\": src/context/user may not include src/context/crafting"},
        Case{"ContextTopFileIncludingAFeature",
             {{"src/context/client.cpp", "#include \"context/user/u.h\"\n#include \"src/context/guild/g.h\"\n"}},
             "src/context/client.cpp:2: includes \"src/context/guild/g.h\": src/context may not include src/context/guild"},
        Case{"ContextFeatureIncludingAnotherFeature",
             {{"src/context/chat/c.cpp", "#include \"context/chat/own.h\"\n#include \"context/guild/g.h\"\n"}},
             "src/context/chat/c.cpp:2: includes \"context/guild/g.h\": src/context/chat may not include src/context/guild"},
        Case{"ContextCoreIncludingTheSingletonReset",
             {{"src/context/loginbonus/l.cpp", "#include \"context/user/u.h\"\n#include \"context/progress/p.h\"\n"}},
             "src/context/loginbonus/l.cpp:2: includes \"context/progress/p.h\": src/context/loginbonus may not include src/context/progress"},
        Case{"ContextPlayerPartIncludingTheEditScreens",
             {{"src/context/home/h.cpp", "#include \"context/user/u.h\"\n#include \"context/edit/e.h\"\n"}},
             "src/context/home/h.cpp:2: includes \"context/edit/e.h\": src/context/home may not include src/context/edit"},
        Case{"ContextProfileIncludingTheExpeditions",
             {{"src/context/profile/p.cpp", "#include \"src/context/expedition/b.h\"\n"}},
             "src/context/profile/p.cpp:1: includes \"src/context/expedition/b.h\": src/context/profile may not include src/context/expedition"},
        Case{"ContextTopFileIncludingTheTimeline",
             {{"src/context/pushes.cpp", "#include \"context/home/h.h\"\n#include \"context/timeline/t.h\"\n"}},
             "src/context/pushes.cpp:2: includes \"context/timeline/t.h\": src/context may not include src/context/timeline"},
        Case{"ContextCheatBesideTheTimeline",
             {{"src/context/cheat/c.cpp", "#include \"context/user/u.h\"\n#include \"context/timeline/t.h\"\n"}},
             "src/context/cheat/c.cpp:2: includes \"context/timeline/t.h\": src/context/cheat may not include src/context/timeline"},
        Case{"ContextNewFeaturesStandOnTheCore",
             {{"src/context/edit/e.cpp", "#include \"context/home/h.h\"\n#include \"context/user/u.h\"\n"},
              {"src/context/expedition/x.cpp", "#include \"context/profile/p.h\"\n#include \"context/menu/m.h\"\n"},
              {"src/context/timeline/t.cpp", "#include \"context/social/g.h\"\n#include \"context/menu/m.h\"\n"},
              {"src/context/cheat/c.cpp", "#include \"context/user/u.h\"\n#include \"context/home/h.h\"\n"}},
             ""},
        Case{"ContextFeaturesOverTheCore",
             {{"src/context/crafting/c.cpp", "#include \"context/user/u.h\"\n#include \"context/itemslot/s.h\"\n#include \"context/c.h\"\n"},
              {"src/context/home/h.cpp", "#include \"context/pet/p.h\"\n#include \"context/user/u.h\"\n"}},
             ""},
        Case{"ContextRecordIncludingWhatHoldsIt",
             {{"src/context/profile/p.cpp", "#include \"context/util/u.h\"\n#include \"context/home/h.h\"\n"}},
             "src/context/profile/p.cpp:2: includes \"context/home/h.h\": src/context/profile may not include src/context/home"},
        Case{"ContextTradeIncludingTheVisit",
             {{"src/context/trade/t.cpp", "#include \"context/social/f.h\"\n#include \"context/visit/v.h\"\n"}},
             "src/context/trade/t.cpp:2: includes \"context/visit/v.h\": src/context/trade may not include src/context/visit"},
        Case{"ContextGroundIncludingARecord",
             {{"src/context/util/u.cpp", "#include \"context/field/f.h\"\n#include \"context/inventory/i.h\"\n"}},
             "src/context/util/u.cpp:2: includes \"context/inventory/i.h\": src/context/util may not include src/context/inventory"},
        Case{"ContextRecordsInTheirOrder",
             {{"src/context/visit/v.cpp", "#include \"context/trade/t.h\"\n#include \"context/home/h.h\"\n"},
              {"src/context/trade/t.cpp", "#include \"context/social/f.h\"\n#include \"context/commerce/c.h\"\n"},
              {"src/context/home/h.cpp", "#include \"context/shop/s.h\"\n#include \"context/condition/c.h\"\n"},
              {"src/context/inventory/i.cpp", "#include \"context/user/u.h\"\n#include \"context/util/x.h\"\n"},
              {"src/context/hud/h.cpp", "#include \"context/visit/v.h\"\n"}},
             ""},
        Case{"ContextSessionOverTheFeatures",
             {{"src/context/session/s.cpp", "#include \"context/user/u.h\"\n#include \"context/guild/g.h\"\n#include \"context/progress/p.h\"\n"}},
             ""},
        Case{"ContextRecordIncludingTheSession",
             {{"src/context/quest/q.cpp", "#include \"context/user/u.h\"\n#include \"context/session/s.h\"\n"}},
             "src/context/quest/q.cpp:2: includes \"context/session/s.h\": src/context/quest may not include src/context/session"},
        Case{"ContextRecordIncludingTheHud",
             {{"src/context/profile/p.cpp", "#include \"context/user/u.h\"\n#include \"context/hud/h.h\"\n"}},
             "src/context/profile/p.cpp:2: includes \"context/hud/h.h\": src/context/profile may not include src/context/hud"},
        Case{"ContextHudAndLoginBonusReadTheRecords",
             {{"src/context/hud/h.cpp", "#include \"context/profile/p.h\"\n#include \"context/loginbonus/l.h\"\n"},
              {"src/context/progress/p.cpp", "#include \"context/loginbonus/l.h\"\n#include \"context/hud/h.h\"\n"}},
             ""},
        Case{"ContextHudIncludingAFeature",
             {{"src/context/hud/h.cpp", "#include \"context/guild/g.h\"\n"}},
             "src/context/hud/h.cpp:1: includes \"context/guild/g.h\": src/context/hud may not include src/context/guild"},
        Case{"ContextMachineryIncludingTheSession",
             {{"src/context/client.h", "#include \"context/session/s.h\"\n"}},
             "src/context/client.h:1: includes \"context/session/s.h\": src/context may not include src/context/session"},
        Case{"ContextFeatureIncludingTheSession",
             {{"src/context/guild/g.cpp", "#include \"context/session/s.h\"\n"}},
             "src/context/guild/g.cpp:1: includes \"context/session/s.h\": src/context/guild may not include src/context/session"},
        Case{"KitIncludingTheFramework",
             {{"src/ui_base/kit/displays/d.cpp", "#include \"src/ui_base/shared/s.h\"\n#include \"ui_base/framework/modes/m.h\"\n"}},
             "src/ui_base/kit/displays/d.cpp:2: includes \"ui_base/framework/modes/m.h\": src/ui_base/kit may not include src/ui_base/framework"},
        Case{"FrameworkIncludingTheKit",
             {{"src/ui_base/framework/f.h", "#include \"src/ui_base/kit/k.h\"\n"}},
             "src/ui_base/framework/f.h:1: includes \"src/ui_base/kit/k.h\": src/ui_base/framework may not include src/ui_base/kit"},
        Case{"SharedServicesIncludingTheKit",
             {{"src/ui_base/shared/s.cpp", "#include \"gamedata/x.h\"\n#include \"ui_base/kit/k.h\"\n"}},
             "src/ui_base/shared/s.cpp:2: includes \"ui_base/kit/k.h\": src/ui_base/shared may not include src/ui_base/kit"},
        Case{"FrameworkIncludingTheCharacters",
             {{"src/ui_base/framework/c.cpp", "#include \"characters/qm_camera.h\"\n"}},
             "src/ui_base/framework/c.cpp:1: includes \"characters/qm_camera.h\": src/ui_base/framework may not include src/characters"},
        Case{"TheWorldAndTheWindowsStandOnTheKitAndFramework",
             {{"src/characters/c.cpp", "#include \"ui_base/kit/k.h\"\n#include \"ui_base/framework/f.h\"\n#include \"ui_base/shared/s.h\"\n"},
              {"src/ui/windows/w.cpp", "#include \"characters/c.h\"\n#include \"ui_base/kit/k.h\"\n"},
              {"src/flow/f.cpp", "#include \"ui/windows/w.h\"\n"}},
             ""},
        Case{"TheCharactersBelowTheWindows",
             {{"src/characters/c.cpp", "#include \"ui/windows/w.h\"\n"}},
             "src/characters/c.cpp:1: includes \"ui/windows/w.h\": src/characters may not include src/ui/windows"},
        Case{"GameDataLayersInOrder",
             {{"src/gamedata/access/a.cpp",
               "#include \"gamedata/derived/d.h\"\n#include \"gamedata/items/i.h\"\n#include \"gamedata/framework/f.h\"\n"},
              {"src/gamedata/derived/d.cpp", "#include \"gamedata/pets_shops/p.h\"\n#include \"gamedata/world/w.h\"\n"},
              {"src/gamedata/tables/t.cpp", "#include \"gamedata/world/w.h\"\n#include \"gamedata/framework/f.h\"\n"},
              {"src/gamedata/world/w.cpp", "#include \"gamedata/tables/t.h\"\n"}},
             ""},
        Case{"GameDataFrameworkIncludingATable",
             {{"src/gamedata/framework/f.cpp", "#include \"gamedata/framework/g.h\"\n#include \"gamedata/tables/t.h\"\n"}},
             "src/gamedata/framework/f.cpp:2: includes \"gamedata/tables/t.h\": src/gamedata/framework may not include src/gamedata/tables"},
        Case{"GameDataTableIncludingDerivedFromTheSourceRoot",
             {{"src/gamedata/items/i.h", "#pragma once\n#include \"src/gamedata/derived/d.h\"\n"}},
             "src/gamedata/items/i.h:2: includes \"src/gamedata/derived/d.h\": src/gamedata/items may not include src/gamedata/derived"},
        Case{"GameDataDerivedIncludingAccess",
             {{"src/gamedata/derived/d.cpp", "#include \"gamedata/access/qm_string.h\"\n"}},
             "src/gamedata/derived/d.cpp:1: includes \"gamedata/access/qm_string.h\": src/gamedata/derived may not include src/gamedata/access"},
        Case{"FieldLayersInOrder",
             {{"src/field/camera/c.cpp", "#include \"field/placement/p.h\"\n#include \"field/tasks/t.h\"\n#include \"field/sprites/s.h\"\n"},
              {"src/field/build/b.cpp", "#include \"field/tasks/t.h\"\n#include \"field/objects/o.h\"\n"},
              {"src/field/placement/p.cpp", "#include \"field/objects/o.h\"\n#include \"field/grid/g.h\"\n#include \"field/field_reset_stage.h\"\n"},
              {"src/field/grid/g.cpp", "#include \"field/depth/d.h\"\n#include \"field/spots/s.h\"\n#include \"field/sprites/s.h\"\n"},
              {"src/field/depth/d.cpp", "#include \"field/grid/g.h\"\n#include \"field/objects/o.h\"\n"}},
             ""},
        Case{"FieldPlacedObjectsBelowTheCamera",
             {{"src/field/placement/p.cpp", "#include \"field/grid/g.h\"\n#include \"field/camera/c.h\"\n"}},
             "src/field/placement/p.cpp:2: includes \"field/camera/c.h\": src/field/placement may not include src/field/camera"},
        Case{"FieldObjectsBelowThePlacedObjects",
             {{"src/field/objects/o.cpp", "#include \"field/spots/s.h\"\n#include \"field/placement/p.h\"\n"}},
             "src/field/objects/o.cpp:2: includes \"field/placement/p.h\": src/field/objects may not include src/field/placement"},
        Case{"FieldSpritesBelowTheGrid",
             {{"src/field/sprites/s.cpp", "#include \"field/grid/g.h\"\n"}},
             "src/field/sprites/s.cpp:1: includes \"field/grid/g.h\": src/field/sprites may not include src/field/grid"},
        Case{"FieldFilesInTheFolderStandAtItsBottom",
             {{"src/field/adapter.cpp", "#include \"field/sprites/s.h\"\n#include \"field/placement/p.h\"\n"}},
             "src/field/adapter.cpp:2: includes \"field/placement/p.h\": src/field may not include src/field/placement"},
        Case{"CharactersLayersInOrder",
             {{"src/characters/handler/h.cpp",
               "#include \"characters/titles/t.h\"\n#include \"characters/control/c.h\"\n#include \"characters/b.h\"\n"},
              {"src/characters/movement/m.cpp", "#include \"characters/actions/a.h\"\n#include \"characters/handler/h.h\"\n"},
              {"src/characters/actions/p.cpp", "#include \"characters/movement/m.h\"\n#include \"characters/look/l.h\"\n"},
              {"src/characters/titles/t.cpp", "#include \"characters/handler/h.h\"\n#include \"characters/effects/e.h\"\n"},
              {"src/characters/b.cpp", "#include \"characters/control/c.h\"\n#include \"characters/o.h\"\n"},
              {"src/characters/effects/e.cpp", "#include \"characters/control/c.h\"\n#include \"characters/b.h\"\n"}},
             ""},
        Case{"CharacterBodyBelowItsHandler",
             {{"src/characters/b.cpp", "#include \"characters/control/c.h\"\n#include \"characters/handler/h.h\"\n"}},
             "src/characters/b.cpp:2: includes \"characters/handler/h.h\": src/characters may not include src/characters/handler"},
        Case{"CharacterControllerBelowTheTitles",
             {{"src/characters/control/c.cpp", "#include \"characters/look/l.h\"\n#include \"characters/titles/t.h\"\n"}},
             "src/characters/control/c.cpp:2: includes \"characters/titles/t.h\": src/characters/control may not include src/characters/titles"},
        Case{"SourceRootSpellingIsNamed",
             {{"src/network/n.cpp", "#include \"network/m.h\"\n#include \"src/network/n.h\"\n"}},
             "src/network/n.cpp:2: includes \"src/network/n.h\": spell it \"network/n.h\""},
        Case{"AngleBracketsAreChecked",
             {{"src/network/n.cpp", "#include <vector>\n#include <flow/f.h>\n"}},
             "src/network/n.cpp:2: includes <flow/f.h>: src/network may not include src/flow"},
        Case{"AngleBracketSpellingIsNamed",
             {{"src/flow/f.cpp", "#include <runtime/base/b.h>\n"}},
             "src/flow/f.cpp:1: includes <runtime/base/b.h>: spell it \"runtime/base/b.h\""},
        Case{"RelativePathsAreChecked",
             {{"src/field/grid/g.cpp", "#include \"../../ui/windows/w.h\"\n"}, {"src/ui/windows/w.h", "#pragma once\n"}},
             "src/field/grid/g.cpp:1: includes \"../../ui/windows/w.h\": src/field may not include src/ui/windows"},
        Case{"RelativeSpellingIsNamed",
             {{"src/field/grid/g.cpp", "#include \"../depth/d.h\"\n"}, {"src/field/depth/d.h", "#pragma once\n"}},
             "src/field/grid/g.cpp:1: includes \"../depth/d.h\": spell it \"field/depth/d.h\""},
        Case{"AFileBesideItsIncluderIsNamed",
             {{"runtime/engine/e.cpp", "#include \"e.h\"\n"}, {"runtime/engine/e.h", "#pragma once\n"}},
             "runtime/engine/e.cpp:1: includes \"e.h\": spell it \"runtime/engine/e.h\""},
        Case{"TheWorldStandsInItsOwnFolders",
             {{"src/field/f.cpp", "#include \"skeletal/skeleton/s.h\"\n#include \"ui_base/kit/k.h\"\n"},
              {"src/characters/c.cpp", "#include \"field/f.h\"\n"},
              {"src/field_ai/a.cpp", "#include \"characters/c.h\"\n#include \"field/f.h\"\n"},
              {"src/ui/slots/r.cpp", "#include \"field_overlay/o.h\"\n#include \"field_ai/a.h\"\n"}},
             ""},
        Case{"TheFieldBelowItsCharacters",
             {{"src/field/f.cpp", "#include \"characters/c.h\"\n"}},
             "src/field/f.cpp:1: includes \"characters/c.h\": src/field may not include src/characters"},
        Case{"TheFieldAiBesideTheOverlays",
             {{"src/field_ai/a.cpp", "#include \"field_overlay/o.h\"\n"}},
             "src/field_ai/a.cpp:1: includes \"field_overlay/o.h\": src/field_ai may not include src/field_overlay"},
        Case{"TheSkeletalLibraryStandsOnTheRuntimeOnly",
             {{"src/skeletal/skeleton/s.cpp", "#include \"runtime/engine/e.h\"\n#include \"skeletal/sprites/p.h\"\n#include \"foundation/f.h\"\n"}},
             "src/skeletal/skeleton/s.cpp:3: includes \"foundation/f.h\": src/skeletal may not include src/foundation"},
        Case{"LibraryHeadersInQuotesAreNotFolders", {{"src/assets/l.cpp", "#include \"nlohmann/json.hpp\"\n"}}, ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Runs the same check on the real source tree. The output is shown on failure because it names the
// offending file and line.
TEST(IncludeOrderProjectTest, TheProjectFollowsTheFolderOrder) {
  ToolRun run = RunIncludeOrder(QM_SOURCE_DIR);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Circles that were cut stay cut: the skeletal library and the task sequencer stand in layers
// of their own, and the NPC AI stands below the manager that owns it.
TEST(IncludeOrderProjectTest, TheSkeletalTaskAndNpcUnitsJoinNoCircle) {
  // With --circles the tool exits with 0 even when it finds some, as the planted trees further
  // down show. The exit code therefore tells only that the run worked, and the circles have to be
  // read from the lines.
  ToolRun run = RunIncludeOrder(QM_SOURCE_DIR, "--circles");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::istringstream lines(run.output);
  // Each line is one circle: its size, a colon, then the units separated by spaces, such as "2:
  // src/field/x src/field/y".
  for (std::string line; std::getline(lines, line);) {
    // The added space lets the last unit on the line be matched like the others, with a space on
    // both sides. Without it, a search for a whole unit name would overlook the one at the end.
    const std::string circle = line + " ";
    // Only the start of a unit's path is given, so this catches every unit below the folder. The
    // leading space ties the match to the beginning of a name.
    EXPECT_EQ(circle.find(" src/skeletal/"), std::string::npos) << line;
    EXPECT_EQ(circle.find(" src/foundation/task/"), std::string::npos) << line;
    // Fails only when both units stand in the same circle; either one alone in a circle passes.
    // The closing space in each name keeps a longer name with the same beginning from matching.
    EXPECT_FALSE(circle.find(" src/field_ai/qm_npc_ai_ctrl ") != std::string::npos &&
                 circle.find(" src/field_ai/qm_npc_manager ") != std::string::npos)
        << line;
  }
}

// The architecture page's picture of the layers is the one the tool draws from the tree now.
TEST(IncludeOrderProjectTest, TheArchitecturePageShowsTheLayersAsTheToolDrawsThem) {
  // The output is compared as text below, so anything the tool wrote to stderr would count as part
  // of the picture. A failed run stops here rather than showing up as a difference.
  ToolRun run = RunIncludeOrder(QM_SOURCE_DIR, "--diagram");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // A page that cannot be opened reads as empty text, and the search for the marker then reports
  // it.
  std::ifstream in(std::string(QM_SOURCE_DIR) + "/docs/architecture.md");
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function named page instead of reading the file.
  std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The marker takes in the opening fence and its line break, so the text right after it is the
  // first character of the picture.
  const std::string marker = "<!-- the layers: tools/include_order --diagram -->\n```\n";
  const size_t at = page.find(marker);
  // Must stop the test: adding the marker's length to npos would wrap round to a small offset and
  // compare some unrelated part of the page.
  ASSERT_NE(at, std::string::npos) << "docs/architecture.md has no picture of the layers";
  const size_t from = at + marker.size();
  // The search starts behind the opening fence, so the next fence found is the closing one.
  const size_t to = page.find("```", from);
  ASSERT_NE(to, std::string::npos);
  // An exact comparison, blanks and line breaks included. The piece taken from the page runs up to
  // the closing fence, so it keeps the line break before that fence, and the tool's output has to
  // end with one as well.
  EXPECT_EQ(page.substr(from, to - from), run.output)
      << "draw it again: include_order --root . --diagram";
}

// Writes a tree for the tests that run the tool with options of their own. It creates the common
// folders first, then each file with whatever parents it needs; a path listed twice would end with
// the later text.
void Plant(const std::filesystem::path& root, const std::vector<PlantedFile>& files) {
  for (const char* folder : kFolders) std::filesystem::create_directories(root / folder);
  for (const PlantedFile& f : files) {
    std::filesystem::create_directories((root / f.path).parent_path());
    std::ofstream(root / f.path) << f.text;
  }
}

// A header and its source are one unit: a class and its helper that include each other make
// a circle of two; three units that reach each other in turn make one circle of three.
TEST(IncludeOrderCirclesTest, CirclesAmongUnitsAreFoundLargestFirst) {
  testing_support::TempDir dir;
  // The first circle closes only if header and source count together: a.cpp leads to b, b.h to c,
  // and c.cpp back to a. The second runs from x.h to y and from y.cpp back to x, though y has no
  // header planted. Unit z includes both circles, but nothing includes z, so it belongs to
  // neither.
  Plant(dir.Path(), {{"src/field/a.h", "#pragma once\n"},
                     {"src/field/a.cpp", "#include \"field/a.h\"\n#include \"field/b.h\"\n"},
                     {"src/field/b.h", "#pragma once\n#include \"field/c.h\"\n"},
                     {"src/field/c.h", "#pragma once\n"},
                     {"src/field/c.cpp", "#include \"field/a.h\"\n"},
                     {"src/field/x.h", "#pragma once\n#include \"field/y.h\"\n"},
                     {"src/field/y.cpp", "#include \"field/x.h\"\n"},
                     {"src/field/z.cpp", "#include \"field/x.h\"\n#include \"field/a.h\"\n"}});
  ToolRun run = RunIncludeOrder(dir.Path().string(), "--circles");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The whole output is fixed: the larger circle first, one to a line, with the size in front and
  // the units in alphabetical order. That z is absent is checked by this too.
  EXPECT_EQ(run.output, "3: src/field/a src/field/b src/field/c\n2: src/field/x src/field/y\n");
  ToolRun summary = RunIncludeOrder(dir.Path().string(), "--summary");
  // The summary must agree with the list above: two circles, the larger of three units. Only this
  // sentence is looked for, so the rest of the summary may change freely.
  EXPECT_NE(summary.output.find("Circles among units (a header and its source are one unit): 2, the largest of 3 units."),
            std::string::npos)
      << summary.output;
}

// Field and characters include each other, while flow includes field and nothing comes back, so a
// single pair is expected. The headers named are not planted; the folder in each include is enough
// to draw the link.
TEST(IncludeOrderCirclesTest, TopLevelFoldersThatIncludeEachOtherAreCounted) {
  testing_support::TempDir dir;
  Plant(dir.Path(), {{"src/field/f.cpp", "#include \"characters/c.h\"\n"},
                     {"src/characters/c.cpp", "#include \"field/f.h\"\n"},
                     {"src/flow/w.cpp", "#include \"field/f.h\"\n"}});
  // The exit code is left unchecked. The planted field file includes characters, which the folder
  // order itself refuses, and this test is about the summary's text alone.
  ToolRun run = RunIncludeOrder(dir.Path().string(), "--summary");
  // The pair appears once, with the folders in alphabetical order, whichever of them was planted
  // first.
  EXPECT_NE(run.output.find("two-way: src/characters <-> src/field\n"), std::string::npos) << run.output;
  // Counts pairs and not directions: the two includes between field and characters make 1, and
  // flow's one-way include adds nothing.
  EXPECT_NE(run.output.find("Top-level folders that include each other: 1."), std::string::npos) << run.output;
}

}  // namespace
