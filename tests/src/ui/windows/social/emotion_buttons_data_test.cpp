// The emotions the emoji windows and the focused-character menus offer, against the sample data:
// each has its row, named as its button's caption, with a motion the avatar's body has and a
// balloon icon the sample atlas holds; the chat words play motions the body has too.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "build_paths.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/pets_shops/emotion_chat_data.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "../../../gamedata_support.h"
#include "../../../sample_ui_atlas.h"

namespace emotion_buttons_test {
namespace {

using namespace Quenmar::GameData;

// Gathers the emotion buttons from four window templates and checks each one against the loaded
// game data, the body's skeleton files and the sample UI atlas. CollectButtons turns the template
// JSON into a flat list of window, id and caption, and BodyAnimations supplies the motion names
// that both the front and the back skeleton hold. The fixture loads the sample database afresh for
// each test, so the row lookups work only inside its tests. The second test reuses the motion
// names for the chat words and needs no template.
struct OfferedEmotion {
  std::string window;
  int id = 0;
  std::string caption;
};

// An unreadable file fails the expectation, which names the path, and yields a null value. The
// callers then throw on their first value() call, since that works on objects only, so the test
// cannot go on with an empty result.
nlohmann::json ReadJson(const std::string& path) {
  auto text = rt::ReadAllText(path);
  EXPECT_TRUE(text) << path;
  return text ? nlohmann::json::parse(*text) : nlohmann::json{};
}

// Every node of a template that carries an emotion handler, with its label's text.
void CollectButtons(const std::string& window, const nlohmann::json& node, std::vector<OfferedEmotion>& into) {
  // The defaults given to value() let nodes without components or children pass as empty arrays,
  // so plain container nodes need no special case.
  for (const auto& component : node.value("components", nlohmann::json::array())) {
    const std::string type = component.value("type", "");
    if (type != "QmSquareEmojiHandler" && type != "QmGuildEmojiHandler") continue;
    // A handler must have "fields", as at() throws without it. A missing Animation gives id 0 and
    // the button is still collected, so the row check decides about it.
    OfferedEmotion offered{window, component.at("fields").value("Animation", 0), {}};
    // The caption comes from a label on a direct child of the button's node, not from deeper ones.
    // With several labels the last one wins, and without one the caption stays empty.
    for (const auto& child : node.value("children", nlohmann::json::array()))
      for (const auto& part : child.value("components", nlohmann::json::array()))
        if (part.value("type", "") == "UILabel") offered.caption = part.at("fields").value("text", "");
    into.push_back(offered);
  }
  // Buttons may sit at any depth, so the walk also goes on below a node that was itself a button.
  for (const auto& child : node.value("children", nlohmann::json::array())) CollectButtons(window, child, into);
}

// Returns the intersection of both sides, because a motion has to play whichever way the body
// faces. With front {a, b} and back {b, c} the result is {b}.
std::set<std::string> BodyAnimations() {
  std::set<std::string> common;
  bool first = true;
  for (const char* side : {"Char_Front", "Char_Back"}) {
    const nlohmann::json skeleton = ReadJson(std::string(QM_SOURCE_DIR) + "/data/characters/" + side + ".json");
    std::set<std::string> names;
    // Held by name: the range of items() does not keep a temporary alive.
    const nlohmann::json animations = skeleton.value("animations", nlohmann::json::object());
    for (const auto& [name, _] : animations.items()) names.insert(name);
    // The first side seeds the set, so intersecting it with itself keeps all its names. Starting
    // from the empty set instead would leave the result empty after both sides.
    if (first) common = names;
    std::set<std::string> both;
    for (const std::string& n : common)
      if (names.count(n)) both.insert(n);
    common = both;
    first = false;
  }
  return common;
}

class EmotionButtonsData : public ::testing::Test {
 protected:
  // The row tables are static and outlive a test, so they are emptied before the load. English is
  // chosen because the templates' captions are compared with the rows' names. A failed load is
  // fatal here, and the test body is then skipped.
  void SetUp() override {
    gamedata_test::ResetFramework();
    DBC_UserEmotion::Clear();
    DBC_EmotionChatData::Clear();
    QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Eng;
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::ReadSampleImage("GameData.bytes")));
  }
  // Empties the same tables again, so that tests running later in this process don't find these
  // rows.
  void TearDown() override {
    DBC_UserEmotion::Clear();
    DBC_EmotionChatData::Clear();
    gamedata_test::ResetFramework();
  }
};

TEST_F(EmotionButtonsData, EveryOfferedEmotionHasItsRowMotionAndIcon) {
  std::vector<OfferedEmotion> offered;
  for (const char* window :
       {"Square_Chat_Emoji", "Guild_Chat_Emoji", "Square_Menu_Focus_Char", "Square_Menu_Focus_Char_4B"})
    CollectButtons(window, ReadJson(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/" + window + ".template"),
                   offered);
  // Guards the loop below: if the handler types were renamed in the templates, the list would be
  // empty and the test would pass without checking a button.
  ASSERT_GE(offered.size(), 20u) << "the scan finds the emotion buttons";

  const std::set<std::string> motions = BodyAnimations();
  // Two known motions prove that the intersection did not come out empty, which would otherwise
  // show up as a failure on each button.
  ASSERT_TRUE(motions.count("stand01") && motions.count("hi01")) << "the scan reads the body's animations";
  std::string error;
  auto atlas = testing_support::LoadSampleUIAtlas(&error);
  ASSERT_TRUE(atlas) << error;

  for (const OfferedEmotion& o : offered) {
    SCOPED_TRACE(o.window + " emotion " + std::to_string(o.id) + " \"" + o.caption + "\"");
    const DBC_UserEmotion* row = DBC_UserEmotion::GetData(static_cast<Ref_UserEmotion>(o.id), false);
    // Fatal because the next lines dereference the row, so the first button without a row ends the
    // test. The other mismatches are only recorded, and the loop goes on to the next button.
    ASSERT_NE(row, nullptr) << "no row";
    EXPECT_EQ(o.caption, row->Name()) << "the caption names another emotion";
    EXPECT_EQ(motions.count(row->AnimName()), 1u) << "the body has no animation " << row->AnimName();
    EXPECT_NE(atlas->GetSprite(row->MediumIcon()), nullptr) << "the atlas has no sprite " << row->MediumIcon();
  }
}

TEST_F(EmotionButtonsData, EveryChatWordPlaysAMotionTheBodyHas) {
  const std::set<std::string> motions = BodyAnimations();
  const DBC_EmotionChatData::List* words = DBC_EmotionChatData::GetAll();
  // An empty table would let the loop below pass without comparing anything.
  ASSERT_TRUE(words && !words->empty());
  for (const DBC_EmotionChatData* word : *words)
    EXPECT_EQ(motions.count(word->Animname()), 1u) << word->ChatWord() << " plays " << word->Animname();
}

}  // namespace
}  // namespace emotion_buttons_test
