#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "build_paths.h"
#include "context/util/qm_util_price.h"
#include "network/qm_server_constants.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/items/animation_tables.h"
#include "gamedata/items/avatar_rules.h"
#include "gamedata/items/book_expand_rules.h"
#include "gamedata/items/book_tables.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/dbc_table_list.h"
#include "items_support.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "src/gamedata_support.h"
#include "../../sample_ui_atlas.h"

namespace items_test {
namespace {

using namespace Quenmar::GameData;

class ItemSampleImage : public ::testing::Test {
 protected:
  void SetUp() override {
    gamedata_test::ResetFramework();
    ClearItemTables();
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(
        false, gamedata_test::ReadSampleImage("GameData.bytes")));
  }
  void TearDown() override {
    ClearItemTables();
    gamedata_test::ResetFramework();
  }
};

// Each table of the group's list loads whole from the sample image and has rows.
TEST_F(ItemSampleImage, EveryTableOfTheGroupLoads) {
  gamedata_test::LogCapture log;
  std::vector<const DBC_TableInfo*> loaded;
#define QM_LOAD_(T)                                 \
  {                                                 \
    const auto* all = DBC_##T::GetAll();            \
    ASSERT_NE(all, nullptr) << #T;                  \
    EXPECT_EQ(DBC_##T::LastError(), nullptr) << #T; \
    EXPECT_FALSE(all->empty()) << #T;               \
    loaded.push_back(&DBC_##T::TableInfo());        \
  }
  QM_ITEMS_TEST_TABLES(QM_LOAD_)
#undef QM_LOAD_
  EXPECT_TRUE(log.error.empty()) << log.error.front();
  auto list = DBC_ItemTables();
  ASSERT_EQ(list.size(), 35u);
  EXPECT_EQ(std::vector<const DBC_TableInfo*>(list.begin(), list.end()), loaded);
  for (const DBC_TableInfo* info : list) EXPECT_EQ(DBC_FindTable(info->tableName), info);
}

// The agreed id ranges of the item catalogue, which the other groups' rows refer to (66: the
// home's air balloon, placed after the money items, 67 to 71 its mailbox, request board, market
// stall, pet house and shop stand, 72 its wardrobe, 73 its mine, 74 its ship; 3000 to 3003 and
// 3099: the star trees).
TEST_F(ItemSampleImage, CatalogueHoldsTheAgreedIdRanges) {
  struct Range {
    int first, last;
    Ref_ItemType type;
  };
  for (Range r : {Range{1, 10, Ref_ItemType::MATERIALITEM}, Range{11, 20, Ref_ItemType::USEITEM},
                  Range{21, 40, Ref_ItemType::PLACEITEM}, Range{41, 60, Ref_ItemType::CLOTHITEM},
                  Range{61, 65, Ref_ItemType::MONEYITEM}, Range{66, 74, Ref_ItemType::PLACEITEM},
                  Range{3000, 3003, Ref_ItemType::PLACEITEM}, Range{3099, 3099, Ref_ItemType::PLACEITEM}}) {
    for (int id = r.first; id <= r.last; ++id) {
      const DBC_ItemData* row = DBC_ItemData::GetData(id);
      ASSERT_NE(row, nullptr) << id;
      EXPECT_EQ(row->ItemType, r.type) << id;
      EXPECT_FALSE(row->Name().empty()) << id;
      EXPECT_NE(DBC_ItemType::GetData(row->ItemType, false), nullptr) << id;
    }
  }
  EXPECT_EQ(DBC_ItemData::GetData(75, false), nullptr);
}

// Each body's default parts, each look the sample plaza crowds wear and each sample player's
// profile look name rows of the kinds they stand for, skins and colours alike the body's own: a
// part without its row leaves the body bare, and a colour of another body is never among the
// picks the creation and the dress room list for this one.
// A dye colours as its name says: its first colour, the one the sample server gives, is the
// colour named in the dye's name (a "sky blue dye" must not dye orange).
TEST_F(ItemSampleImage, EveryDyesFirstColourIsTheOneItsNameSaysAndTheOneTheSampleServerGives) {
  auto records = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/player_records.json");
  ASSERT_TRUE(records);
  const nlohmann::json given = nlohmann::json::parse(*records).at("records").at("dyeColors");
  int dyes = 0;
  for (const DBC_ItemData* row : *DBC_ItemData::GetAll()) {
    if (row->ItemType != Ref_ItemType::USEITEM || row->UseAloneType != Type_ItemUseAloneType::COLORPOTION) continue;
    ++dyes;
    SCOPED_TRACE(row->Name());
    ASSERT_FALSE(row->DyeColorIdListArray.empty());
    const DBC_ColorListData* first = DBC_ColorListData::GetData(row->DyeColorIdListArray.front(), false);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(row->Name().find(first->Name()), std::string::npos) << "first colour " << first->Name();
    const std::string id = std::to_string(row->ItemId());
    ASSERT_TRUE(given.contains(id));
    EXPECT_EQ(given.at(id).get<int32_t>(), first->ColorId());
  }
  EXPECT_GE(dyes, 2);
}

// A hair is not coloured like the skin of the bodies that wear it, or the avatar looks bald: not
// by the hair's own colour, nor as the sample login's dress room gives it.
TEST_F(ItemSampleImage, NoHairOfTheSampleIsColouredLikeTheSkinOfItsBodies) {
  auto login = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/login_chain.json");
  ASSERT_TRUE(login);
  const nlohmann::json dressRoom = nlohmann::json::parse(*login)
                                       .at("replies").at("dovrel_game://v1/session/login2").at("data").at("userInfo")
                                       .at("dressroomItems");
  int hairs = 0;
  for (const DBC_CharData* body : *DBC_CharData::GetAll()) {
    const DBC_CharPartData* part = DBC_CharPartData::GetData(body->DefaultBodyColorPartId(), false);
    ASSERT_NE(part, nullptr) << body->CharId();
    const int32_t skin = part->DefaultBodyColorId();
    for (const DBC_ItemData* row : *DBC_ItemData::GetAll()) {
      if (row->ItemType != Ref_ItemType::CLOTHITEM || row->SkinType != Type_ItemCharSkinType::HAIR) continue;
      if (!row->ReqBodyTypeArray) continue;
      const auto& bodies = *row->ReqBodyTypeArray;
      if (std::find(bodies.begin(), bodies.end(), static_cast<Ref_CharData>(body->CharId())) == bodies.end()) continue;
      ++hairs;
      EXPECT_NE(row->SkinColorAId(), skin) << "item " << row->ItemId() << " on body " << body->CharId();
      if (body->CharId() != 100) continue;  // the sample player's body
      for (const auto& [key, owned] : dressRoom.items()) {
        if (owned.at("itemId").get<int32_t>() != row->ItemId()) continue;
        const int32_t colour = owned.at("skinColorIdA").get<int32_t>();
        EXPECT_NE(colour == 0 ? row->SkinColorAId() : colour, skin) << "the login's dress-room item " << key;
      }
    }
  }
  EXPECT_GE(hairs, 5);
}

TEST_F(ItemSampleImage, BodiesAndTheSampleCrowdsLooksNamePartsOfTheirKinds) {
  using Kind = Type_CharPartType;
  const auto fault = [](int32_t id, Kind kind, int32_t body) -> std::string {
    const DBC_CharPartData* row = DBC_CharPartData::GetData(id, false);
    if (!row) return "no row";
    if (row->CharPartType != kind) return "a row of another kind";
    if (static_cast<int32_t>(row->ReqBodyType) != body) return "another body's row";
    return {};
  };
  const auto* bodies = DBC_CharData::GetAll();
  ASSERT_NE(bodies, nullptr);
  ASSERT_GE(bodies->size(), 2u);
  for (const DBC_CharData* body : *bodies) {
    const std::pair<int32_t, Kind> defaults[] = {
        {body->DefaultEyeColorPartId(), Kind::EYECOLOR},   {body->DefaultHairSkinPartId(), Kind::HAIRSKIN},
        {body->DefaultHairColorPartId(), Kind::HAIRCOLOR}, {body->DefaultClothSkinPartId(), Kind::CLOTHESSKIN},
        {body->DefaultBodyColorPartId(), Kind::BODYCOLOR}, {body->DefaultFaceSkinPartId(), Kind::FACESKIN}};
    for (const auto& [part, kind] : defaults)
      EXPECT_EQ(fault(part, kind, body->CharId()), "") << "body " << body->CharId() << ", part " << part;
  }
  const std::pair<const char*, Kind> fields[] = {{"EC", Kind::EYECOLOR},  {"HS", Kind::HAIRSKIN},
                                                 {"HC", Kind::HAIRCOLOR}, {"CS", Kind::CLOTHESSKIN},
                                                 {"BC", Kind::BODYCOLOR}, {"FS", Kind::FACESKIN}};
  for (const char* file : {"plaza_crowd_20.json", "plaza_crowd_100.json", "plaza_crowd_300.json"}) {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/" + file);
    ASSERT_TRUE(text) << file;
    const nlohmann::json looks = nlohmann::json::parse(*text).at("plaza").at("crowd").at("looks");
    ASSERT_FALSE(looks.empty()) << file;
    for (const nlohmann::json& look : looks) {
      const nlohmann::json& avatar = look.at("avatar");
      const int32_t body = avatar.at("CI").get<int32_t>();
      EXPECT_NE(DBC_CharData::GetData(body, false), nullptr) << file << ", body " << body;
      for (const auto& [field, kind] : fields)
        EXPECT_EQ(fault(avatar.at(field).get<int32_t>(), kind, body), "") << file << ", " << look.at("title") << "'s " << field;
    }
  }
  // The players the sample server shows a profile or a home of (every case of the reply).
  const std::pair<const char*, Kind> members[] = {{"eyeColorId", Kind::EYECOLOR},   {"hairSkinId", Kind::HAIRSKIN},
                                                  {"hairColorId", Kind::HAIRCOLOR}, {"clothSkinId", Kind::CLOTHESSKIN},
                                                  {"bodyColorId", Kind::BODYCOLOR}, {"faceSkinId", Kind::FACESKIN}};
  auto social = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/social_replies.json");
  ASSERT_TRUE(social);
  const nlohmann::json replies = nlohmann::json::parse(*social).at("replies");
  int profiles = 0;
  for (const auto& [uri, holder] : {std::pair{"dovrel_game://v1/social/getFriendInfo", "friendInfo"},
                                    std::pair{"dovrel_game://v1/social/visit", "info"}}) {
    const nlohmann::json& reply = replies.at(uri);
    std::vector<const nlohmann::json*> answers{&reply};
    if (reply.contains("cases"))
      for (const auto& [value, answer] : reply.at("cases").items()) answers.push_back(&answer);
    for (const nlohmann::json* answer : answers) {
      const nlohmann::json& profile = answer->at("data").at(holder).at("profile");
      const std::string who = std::string(uri) + " " + profile.value("nickname", "?");
      const int32_t body = profile.value("characterId", 0);
      EXPECT_NE(DBC_CharData::GetData(body, false), nullptr) << who << ", body " << body;
      for (const auto& [member, kind] : members)
        EXPECT_EQ(fault(profile.value(member, 0), kind, body), "") << who << "'s " << member;
      ++profiles;
    }
  }
  EXPECT_GE(profiles, 4);
  // The looks the sample guest-book entries carry for their writers.
  int entries = 0;
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    if (node.is_array()) {
      for (const nlohmann::json& item : node) walk(item);
      return;
    }
    if (!node.is_object()) return;
    // An entry answered with the request's own text carries the look the client wrote into it.
    if (node.contains("guestBookId") && node.contains("content") &&
        !node.at("content").get<std::string>().starts_with("{request.")) {
      const nlohmann::json entry = nlohmann::json::parse(node.at("content").get<std::string>());
      const nlohmann::json avatar = nlohmann::json::parse(entry.at("avatarJson").get<std::string>());
      const std::string who = node.at("guestBookId").get<std::string>() + " of " + entry.value("nickName", "?");
      const int32_t body = avatar.value("CI", 0);
      EXPECT_NE(DBC_CharData::GetData(body, false), nullptr) << who << ", body " << body;
      for (const auto& [field, kind] : fields) EXPECT_EQ(fault(avatar.value(field, 0), kind, body), "") << who << "'s " << field;
      ++entries;
    }
    for (const auto& [key, value] : node.items()) walk(value);
  };
  walk(replies);
  EXPECT_GE(entries, 4);
  // The player's own avatar presets, as the login and the preset replies carry them: a preset
  // without its looks draws nothing where the voyage's crew and the preset list show it.
  int presets = 0;
  for (const char* file : {"login_chain.json", "homelife_replies.json"}) {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/" + file);
    ASSERT_TRUE(text) << file;
    std::function<void(const nlohmann::json&)> presetsIn = [&](const nlohmann::json& node) {
      if (node.is_array() || node.is_object())
        for (const auto& [key, value] : node.items()) presetsIn(value);
      if (!node.is_object() || !node.contains("avatarId") || !node.contains("avatarName")) return;
      const std::string who = std::string(file) + " " + node.at("avatarName").get<std::string>();
      const int32_t body = node.value("characterId", 0);
      EXPECT_NE(DBC_CharData::GetData(body, false), nullptr) << who << ", body " << body;
      for (const auto& [member, kind] : members) EXPECT_EQ(fault(node.value(member, 0), kind, body), "") << who << "'s " << member;
      ++presets;
    };
    presetsIn(nlohmann::json::parse(*text));
  }
  EXPECT_GE(presets, 4);
}

// Each sample player is one level wherever the sample server names her: in the friend list, a
// profile, a ranking, the guild's lists, a guest-book entry (Tove read 3, 7, 8 and 9 from one
// screen to the next). The player's own "{nickname}" takes her login's level.
TEST(SampleReplies, EveryOtherPlayerHasOneLevelInEveryReply) {
  namespace fs = std::filesystem;
  std::map<std::string, std::map<int64_t, std::string>> levels;  // name -> level -> a file naming it
  for (const auto& entry : fs::directory_iterator(std::string(QM_SOURCE_DIR) + "/data/loopback")) {
    if (entry.path().extension() != ".json") continue;
    auto text = rt::ReadAllText(entry.path().string());
    ASSERT_TRUE(text) << entry.path();
    const std::string file = entry.path().filename().string();
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
      if (!node.is_object() && !node.is_array()) return;
      for (const auto& [key, value] : node.items()) walk(value);
      if (!node.is_object() || !node.contains("level") || !node.at("level").is_number_integer()) return;
      for (const char* member : {"nickname", "nickName"})
        if (node.contains(member) && node.at(member).is_string() && node.at(member).get<std::string>() != "{nickname}")
          levels[node.at(member).get<std::string>()].emplace(node.at("level").get<int64_t>(), file);
    };
    walk(nlohmann::json::parse(*text));
  }
  ASSERT_TRUE(levels.count("Tove") && levels.count("Juno"));
  for (const auto& [name, seen] : levels) {
    std::string all;
    for (const auto& [level, file] : seen) all += " " + std::to_string(level) + " (" + file + ")";
    EXPECT_EQ(seen.size(), 1u) << name << " reads" << all;
  }
}

// A sample lucky box that shows its end date ends weeks from the server's clock, as the server
// writes it ("{nowSec+S}", the box period being in seconds): a fixed far date reads as the first
// of January and as tens of thousands of days left.
TEST(SampleReplies, ALuckyBoxShowingItsEndEndsWithinWeeksOfTheServersClock) {
  namespace fs = std::filesystem;
  size_t dated = 0;
  for (const auto& entry : fs::directory_iterator(std::string(QM_SOURCE_DIR) + "/data/loopback")) {
    if (entry.path().extension() != ".json") continue;
    auto text = rt::ReadAllText(entry.path().string());
    ASSERT_TRUE(text) << entry.path();
    const std::string file = entry.path().filename().string();
    std::function<void(const nlohmann::json&, bool)> walk = [&](const nlohmann::json& node, bool inBoxes) {
      if (!node.is_object() && !node.is_array()) return;
      if (inBoxes && node.is_object() && node.value("useDate", false)) {
        ++dated;
        const nlohmann::json end = node.value("endTime", nlohmann::json());
        const std::string written = end.is_string() ? end.get<std::string>() : end.dump();
        const std::string ahead = "{nowSec+";
        const bool relative = written.rfind(ahead, 0) == 0 && written.back() == '}';
        EXPECT_TRUE(relative) << file << ": box " << node.value("id", 0) << " ends at " << written;
        if (relative) {
          EXPECT_LE(std::stoll(written.substr(ahead.size())), 366LL * 86400) << file << ": " << written;
        }
      }
      for (const auto& [key, value] : node.items()) walk(value, key == "luckyBoxes" || (inBoxes && node.is_array()));
    };
    walk(nlohmann::json::parse(*text), false);
  }
  EXPECT_GT(dated, 0u) << "a sample box shows its end";
}

// Every object the player can place draws a coloured footprint in the flat view: an item kind
// with no flat colour row draws a black square there. Carpets are left out (their footprint is
// clear) and so are wall skins (they have no footprint).
TEST_F(ItemSampleImage, EveryPlaceableKindHasAFlatColour) {
  const auto* colours = DBC_FlatColorData::GetAll();
  const auto* items = DBC_ItemData::GetAll();
  ASSERT_NE(colours, nullptr);
  ASSERT_NE(items, nullptr);
  const QmFlatColors flat({colours->begin(), colours->end()});
  int checked = 0;
  for (const DBC_ItemData* item : *items) {
    if (item == nullptr || item->ItemType != Ref_ItemType::PLACEITEM) continue;
    const bool furniture = item->PlaceType == Type_ItemPlaceType::FUNITURETYPE;
    if (furniture && item->PlaceLocate == Type_ItemPlaceLocateType::FLOORTYPE &&
        item->FloorType == Type_ItemFloorType::CARPET)
      continue;
    if (furniture && item->PlaceLocate == Type_ItemPlaceLocateType::WALLTYPE &&
        item->WallType == Type_ItemWallType::WALLSKIN)
      continue;
    if (!furniture && item->PlaceType != Type_ItemPlaceType::PRODUCETYPE) continue;
    ++checked;
    EXPECT_NE(flat.ObjectColor(*item), QmColor::Black()) << "item " << item->ItemId();
  }
  EXPECT_GT(checked, 0);
}

// Every animation the sample skeletons carry has its row: a body asked to play one without a row
// plays nothing (a seat's sit-down left the avatar standing).
TEST_F(ItemSampleImage, EveryAnimationOfTheSampleSkeletonsHasItsRow) {
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/characters/animation_lists.json");
  ASSERT_TRUE(text);
  const nlohmann::json lists = nlohmann::json::parse(*text, nullptr, false);
  ASSERT_TRUE(lists.is_object());
  int checked = 0;
  for (const auto& [skeleton, names] : lists.items()) {
    for (const auto& name : names) {
      ++checked;
      EXPECT_NE(DBC_AnimationLists::GetData(name.get<std::string>(), false), nullptr) << skeleton << " " << name;
    }
  }
  EXPECT_GT(checked, 0);
}

// A skin dresses a whole wall or floor: it has no footprint, and an item with one shows its size
// ("2X2") in its info and its list row.
// A buff names the icon its rows show (the ampoules' list, the pets' and presets' buffs): the
// sample atlas holds each, or the slot shows the placeholder.
TEST_F(ItemSampleImage, EveryBuffsIconIsInTheSampleAtlas) {
  std::string error;
  auto atlas = testing_support::LoadSampleUIAtlas(&error);
  ASSERT_TRUE(atlas) << error;
  const auto* buffs = DBC_BuffDesc::GetAll();
  ASSERT_NE(buffs, nullptr);
  int named = 0;
  for (const DBC_BuffDesc* row : *buffs) {
    if (row->BuffIconSpriteName().empty()) continue;
    ++named;
    EXPECT_NE(atlas->GetSprite(row->BuffIconSpriteName()), nullptr)
        << "buff " << row->Value() << " names " << row->BuffIconSpriteName();
  }
  EXPECT_GT(named, 0) << "the sample has buffs with icons";
}

// A money item's icon is the picture of the currency it pays out, not a gold coin for every one;
// nor do the M-points (the lucky boxes' exchange prices) show the gold coin.
TEST_F(ItemSampleImage, AMoneyItemsIconShowsTheCurrencyItPays) {
  std::string error;
  auto atlas = testing_support::LoadSampleUIAtlas(&error);
  ASSERT_TRUE(atlas) << error;
  const std::shared_ptr<rt::Texture2D> texture = atlas->mainTexture();
  ASSERT_TRUE(texture);
  // The sprite's pixels, top row first.
  auto picture = [&](const std::string& name) {
    std::vector<rt::Color32> pixels;
    const rt::ui::UISpriteData* sprite = atlas->GetSprite(name);
    if (!sprite) return pixels;
    for (int y = 0; y < sprite->height; ++y)
      for (int x = 0; x < sprite->width; ++x)
        pixels.push_back(texture->GetPixel32(sprite->x + x, texture->Height() - 1 - (sprite->y + y)));
    return pixels;
  };
  auto same = [](const std::vector<rt::Color32>& a, const std::vector<rt::Color32>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a) return false;
    return true;
  };
  const std::vector<rt::Color32> gold = picture("icon_gold_s"), heart = picture("icon_heart_s"),
                                 cash = picture("icon_cash_s"), points = picture("icon_mpoint_s");
  ASSERT_FALSE(gold.empty() || heart.empty() || cash.empty() || points.empty());
  ASSERT_FALSE(same(gold, heart) || same(gold, cash)) << "the currencies' own icons differ";
  EXPECT_FALSE(same(gold, points)) << "the M-points' icon is a gold coin";
  struct Case {
    int32_t item;
    const std::vector<rt::Color32>* currency;
  };
  for (const Case& c : {Case{61, &gold}, Case{62, &heart}, Case{63, &cash}, Case{64, &cash}}) {
    SCOPED_TRACE(c.item);
    const DBC_ItemData* row = DBC_ItemData::GetData(c.item, false);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->ItemType, Ref_ItemType::MONEYITEM);
    const std::vector<rt::Color32> icon = picture(row->IconId());
    ASSERT_FALSE(icon.empty()) << row->IconId();
    EXPECT_TRUE(same(icon, *c.currency)) << row->IconId() << " is not its currency's picture";
  }
}

TEST_F(ItemSampleImage, NoSkinHasAFootprint) {
  const auto* items = DBC_ItemData::GetAll();
  ASSERT_NE(items, nullptr);
  int skins = 0;
  for (const DBC_ItemData* item : *items) {
    if (item == nullptr || item->PlaceType != Type_ItemPlaceType::SKINTYPE) continue;
    ++skins;
    EXPECT_EQ(item->PlaceWidth(), 0) << "item " << item->ItemId();
    EXPECT_EQ(item->PlaceHeight(), 0) << "item " << item->ItemId();
  }
  EXPECT_GT(skins, 0);
}

// No sample guide-book page is shut: an NPC page with a start date and no end shows closed for
// ever, so the sample's villagers would all read as gone.
TEST_F(ItemSampleImage, NoGuideBookPageIsClosedOnADayOfTheSample) {
  const rt::DateTime day(2026, 6, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  const auto* pages = DBC_BookData::GetAll();
  ASSERT_NE(pages, nullptr);
  ASSERT_FALSE(pages->empty());
  for (const auto& page : *pages) {
    ASSERT_TRUE(page);
    EXPECT_FALSE(QmBookRules::IsClosed(*page, day))
        << "page " << page->BookId() << ": from '" << page->StartDate() << "' to '" << page->EndDate() << "'";
  }
}

// No sample guide-book page counts down decades: a page that ends tells the days left, and a
// collection meant to stay open has no end date (it then shows no time at all).
TEST_F(ItemSampleImage, NoGuideBookPageEndsYearsAfterTheSample) {
  const rt::DateTime day(2026, 6, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  const auto* pages = DBC_BookData::GetAll();
  ASSERT_NE(pages, nullptr);
  for (const auto& page : *pages) {
    ASSERT_TRUE(page);
    if (std::optional<rt::DateTime> end = QmBookRules::EndUtc(*page)) {
      EXPECT_LT((*end - day).TotalDays(), 2 * 366.0) << "page " << page->BookId() << " ends '" << page->EndDate() << "'";
    }
  }
}

// The lucky box's tip on its sure items reads for a box with one of them, as the sample box has.
TEST_F(ItemSampleImage, TheLuckyBoxTipReadsForOneSureItem) {
  const std::optional<std::string> tip = QmString::Get(static_cast<Ref_GameString>(1140), {1});
  ASSERT_TRUE(tip);
  EXPECT_NE(tip->find('1'), std::string::npos) << *tip;
  EXPECT_EQ(tip->find("1 sure items"), std::string::npos) << *tip;
}

// The sell window's notice tells the commission a sale pays, as the stall's notice does: the
// server constant it is given is the commission rate, and no fee is taken for a price.
TEST_F(ItemSampleImage, TheSellWindowsNoticeNamesTheCommissionOfASale) {
  const std::optional<std::string> stall = QmString::Get(Ref_GameString::Market_SellList_Commision, {10});
  const std::optional<std::string> sell = QmString::Get(Ref_GameString::Market_Sell_Item_Adjust, {10});
  ASSERT_TRUE(stall && sell);
  EXPECT_NE(stall->find("commission of 10%"), std::string::npos) << *stall;
  EXPECT_NE(sell->find("commission of 10%"), std::string::npos) << *sell;
}

// The sample server's recent market price of an item is one the item can be listed at: a price
// beyond the item's bounds read "Recent price 125" and its Use set 50.
TEST_F(ItemSampleImage, TheSampleRecentMarketPricesLieWithinTheirItemsListingBounds) {
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/commerce_replies.json");
  ASSERT_TRUE(text);
  const nlohmann::json reply = nlohmann::json::parse(*text)["replies"]["dovrel_game://v1/market/getRecentMarketSaleSummary"];
  ASSERT_TRUE(reply.is_object());
  std::vector<nlohmann::json> answers = {reply.value("data", nlohmann::json::object())};
  const nlohmann::json cases = reply.value("cases", nlohmann::json::object());
  for (const auto& answer : cases) answers.push_back(answer.value("data", nlohmann::json::object()));
  const QmServerConstants* constants = QmServerConstants::Get();
  ASSERT_NE(constants, nullptr);
  size_t priced = 0;
  for (const nlohmann::json& data : answers) {
    const int64_t price = data.value("popularPrice", int64_t{0});
    if (price == 0) continue;  // no recent price: the window shows "-"
    ASSERT_TRUE(data["itemId"].is_number_integer()) << data.dump() << ": a price for whichever item is asked";
    const DBC_ItemData* row = DBC_ItemData::GetData(data["itemId"].get<int32_t>(), false);
    ASSERT_NE(row, nullptr) << data.dump();
    const QmUtil::RatedPriceRange range = QmUtil::GetRatedPriceRange(
        row->SellPriceValue(), constants->MARKET_MIN_SELL_PRICE_RATE(), constants->MARKET_MAX_SELL_PRICE_RATE(), "test");
    EXPECT_GE(price, range.min) << data.dump();
    EXPECT_LE(price, range.max) << data.dump();
    ++priced;
  }
  EXPECT_GT(priced, 0u) << "a sample item has a recent price";
}

// Every body has its own picks of each kind the account creation and the dress room list (they
// list only the rows of the chosen body): a body without them is offered no choice there.
TEST_F(ItemSampleImage, EveryBodyHasItsOwnPicksOfEachKindTheChoosersList) {
  using Kind = Type_CharPartType;
  struct Chooser {
    const char* name;
    bool (DBC_CharPartData::*offered)() const;
    std::vector<Kind> kinds;
  };
  const Chooser choosers[] = {
      {"the account creation", &DBC_CharPartData::IsCreate, {Kind::HAIRCOLOR, Kind::CLOTHESSKIN, Kind::BODYCOLOR, Kind::FACESKIN}},
      {"the dress room", &DBC_CharPartData::IsDressroom, {Kind::BODYCOLOR, Kind::FACESKIN}}};
  const auto* bodies = DBC_CharData::GetAll();
  const auto* parts = DBC_CharPartData::GetAll();
  ASSERT_NE(bodies, nullptr);
  ASSERT_NE(parts, nullptr);
  for (const DBC_CharData* body : *bodies)
    for (const Chooser& chooser : choosers)
      for (Kind kind : chooser.kinds) {
        int picks = 0;
        for (const DBC_CharPartData* part : *parts)
          if (part && part->CharPartType == kind && static_cast<int32_t>(part->ReqBodyType) == body->CharId() &&
              (part->*chooser.offered)())
            ++picks;
        EXPECT_GT(picks, 0) << chooser.name << ", body " << body->CharId() << ", kind " << static_cast<int>(kind);
      }
}

}  // namespace
}  // namespace items_test
