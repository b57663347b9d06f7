// The sample UI atlas the build draws holds the pictures the sample game data names for the
// windows that show them by name: a draw's capsule by its grade, a villager's guide-book page
// met or still to meet, each balloon kind's icon and the icons of the balloons over objects that
// open a window or craft. Without them the sprites draw nothing (the
// capsule the player taps to open and the villagers' faces in the guide book were blank), and a
// balloon kind without an icon row keeps its template's placeholder picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "build_paths.h"
#include "sample_ui_atlas.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/items/avatar_rules.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/pets_shops/lb_capsule_type.h"
#include "gamedata/pets_shops/voy_grade_desc.h"
#include "gamedata/world/achieve_info_table.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "gamedata/world/balloon_icon_type.h"
#include "gamedata/world/world_enums.h"
#include "gamedata/world/npc_data.h"
#include "runtime/base/enum_names.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "../src/gamedata_support.h"
#include "../src/ui/windows/template_scan.h"

namespace {

using namespace Quenmar::GameData;

TEST(SampleAtlas, HoldsTheCapsulesAndTheVillagersPagesTheDataNames) {
  const test_support::SampleUiAtlas sample = test_support::LoadSampleUiAtlas();
  ASSERT_TRUE(sample.atlas) << sample.error;
  const std::shared_ptr<rt::ui::UIAtlas>& atlas = sample.atlas;
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::ReadSampleImage("GameData.bytes")));

  std::vector<std::string> named;
  const DBC_LBCapsuleType::List* capsules = DBC_LBCapsuleType::GetAll();
  ASSERT_TRUE(capsules && !capsules->empty());
  for (const DBC_LBCapsuleType* row : *capsules)
    for (const std::string* name : {&row->SmallIcon(), &row->MediumIcon(), &row->LargeIcon(), &row->XLargeIcon()})
      named.push_back(*name);
  const DBC_NpcData::List* npcs = DBC_NpcData::GetAll();
  ASSERT_TRUE(npcs && !npcs->empty());
  for (const DBC_NpcData* row : *npcs) {
    named.push_back(row->NpcObjName() + "_open");
    named.push_back(row->NpcObjName() + "_lock");
  }
  // Every kind a balloon over an object or the pet can be (those below the panel's own kinds).
  for (int32_t kind = 0; kind < static_cast<int32_t>(Ref_BalloonIconType::FARMINGRESULT); ++kind) {
    if (!rt::EnumIsDefined(static_cast<Ref_BalloonIconType>(kind))) continue;
    const DBC_BalloonIconType* row = DBC_BalloonIconType::GetData(static_cast<Ref_BalloonIconType>(kind), false);
    EXPECT_TRUE(row && !row->MediumIcon().empty()) << "balloon kind " << kind << " has no icon";
    if (row) named.push_back(row->MediumIcon());
  }
  // The balloons over the objects that open a window or craft.
  if (const DBC_UiLinkType::List* links = DBC_UiLinkType::GetAll())
    for (const DBC_UiLinkType* row : *links)
      if (!row->BalloonIconName().empty()) named.push_back(row->BalloonIconName());
  if (const DBC_CraftType::List* crafts = DBC_CraftType::GetAll())
    for (const DBC_CraftType* row : *crafts)
      if (!row->BalloonIconName().empty()) named.push_back(row->BalloonIconName());
  // Every achievement's medal, and the one a secret achievement shows.
  const DBC_AchieveInfoTable::List* achievements = DBC_AchieveInfoTable::GetAll();
  ASSERT_TRUE(achievements && !achievements->empty());
  for (const DBC_AchieveInfoTable* row : *achievements) named.push_back(row->IconId());
  named.push_back("icon_medal_hidden");
  for (const std::string& name : named) EXPECT_NE(atlas->GetSprite(name), nullptr) << name;
  DBC_AchieveInfoTable::Clear();
  DBC_UiLinkType::Clear();
  DBC_CraftType::Clear();
  DBC_BalloonIconType::Clear();
  DBC_LBCapsuleType::Clear();
  DBC_NpcData::Clear();
}

// Every sprite a window or row template names in the UI atlas is drawn in it: a name the atlas
// lacks draws nothing where the template meant a picture.
TEST(SampleAtlas, HoldsEverySpriteTheTemplatesNameInIt) {
  const test_support::SampleUiAtlas sample = test_support::LoadSampleUiAtlas();
  ASSERT_TRUE(sample.atlas) << sample.error;
  const std::shared_ptr<rt::ui::UIAtlas>& atlas = sample.atlas;
  using template_scan::json;
  std::function<void(const std::string&, const json&)> walk = [&](const std::string& where, const json& node) {
    if (!node.is_object()) return;
    const std::string path = where + "/" + template_scan::Text(node, "name");
    for (const json& component : template_scan::Array(node, "components")) {
      if (template_scan::Text(component, "type") != "UISprite") continue;
      const json& fields = component.value("fields", json::object());
      const json& at = fields.value("atlas", json::object());
      const std::string name = template_scan::Text(fields, "spriteName");
      if (template_scan::Text(at, "bundle") != "sp_ui" || name.empty()) continue;
      EXPECT_NE(atlas->GetSprite(name), nullptr) << path << " names " << name;
    }
    for (const json& child : template_scan::Array(node, "children")) walk(path, child);
  };
  const int read = template_scan::ForEachTemplate("", true, [&](const std::string& stem, const json& root) { walk(stem + ":", root); });
  EXPECT_GT(read, 100);
}

// Balloons that mean different things look apart: the stall's gold to collect from a sold lot
// and its goods still on sale, and that gold and the stall's own balloon under it (both were
// coins at one point); the mailbox's new mail and the request board's requests (both were
// scrolls of one purple). Pixels count as apart only where their colours clearly differ.
TEST(SampleAtlas, BalloonsThatMeanDifferentThingsLookApart) {
  const test_support::SampleUiAtlas sample = test_support::LoadSampleUiAtlas();
  ASSERT_TRUE(sample.atlas) << sample.error;
  const rt::ui::UIPixels pixels = sample.atlas->texture();
  ASSERT_FALSE(pixels.Empty() || !pixels.data);
  // Sprite rectangles count rows from the top; the texture's rows run from the bottom.
  auto at = [&](const rt::ui::UISpriteData& sprite, int x, int y) {
    return pixels.data[(pixels.height - 1 - (sprite.y + y)) * pixels.width + sprite.x + x];
  };
  const std::pair<const char*, const char*> pairs[] = {
      {"balloon_market_sold", "balloon_market_sale"},
      {"balloon_market_sold", "balloon_market"},
      {"balloon_mail_new", "balloon_request"},
      {"balloon_mail", "balloon_request"},
  };
  for (const auto& [first, second] : pairs) {
    SCOPED_TRACE(std::string(first) + " / " + second);
    const rt::ui::UISpriteData* a = sample.atlas->GetSprite(first);
    const rt::ui::UISpriteData* b = sample.atlas->GetSprite(second);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->width, b->width);
    ASSERT_EQ(a->height, b->height);
    int differing = 0, drawn = 0;
    for (int y = 0; y < a->height; ++y)
      for (int x = 0; x < a->width; ++x) {
        const rt::Color32 p = at(*a, x, y), q = at(*b, x, y);
        const int distance = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
        differing += distance > 96;
        drawn += p.a > 0;
      }
    ASSERT_GT(drawn, 0) << "the first balloon draws nothing";
    EXPECT_GT(differing, a->width * a->height / 10) << "the two balloons are drawn alike";
  }
}

// A field balloon that only points the way (a quest's or a mission's "Farm" link over the
// objects that grow the item) shows the finger every prompt to tap shows. It was the coin that
// gold to collect shows, so the link looked like gold waiting over every crop.
TEST(SampleAtlas, AShortcutBalloonShowsTheTapFingerNotAGoldCoin) {
  using template_scan::json;
  // The sprite of the node at `path` (names below the root) in the window template `stem`.
  auto spriteAt = [](const std::string& stem, std::vector<std::string> path) {
    std::string found;
    template_scan::ForEachTemplate("windows", true, [&](const std::string& name, const json& root) {
      if (name != stem) return;
      const json* node = &root;
      for (const std::string& step : path) {
        const json* next = nullptr;
        for (const json& child : template_scan::Array(*node, "children"))
          if (template_scan::Text(child, "name") == step) next = &child;
        if (!next) return;
        node = next;
      }
      found = template_scan::Text(template_scan::Fields(template_scan::Component(*node, "UISprite")), "spriteName");
    });
    return found;
  };
  const std::string shortcut = spriteAt("UI_FieldBalloon", {"Templates", "ShortCutBalloon", "Icon"});
  const std::string finger = spriteAt("UI_Indicator", {"Templates", "Indicator_Touch", "Body", "Frame", "Finger"});
  ASSERT_FALSE(finger.empty()) << "the touch prompt's finger";
  EXPECT_EQ(shortcut, finger);
}

// A picture that stands for a colour shows it: a colour part's swatch (the dress room's and the
// account creation's skin colours) the colour choosing it gives the avatar, a shirt part the colour
// its shirt is worn in, a dye's bottle the first colour it dyes. They were drawn in a colour of
// their names: the skin colour drawn teal made the avatar orange, the sky blue dye was an olive
// bottle, and the account creation's green shirt dressed the avatar in orange.
TEST(SampleAtlas, APictureThatStandsForAColourShowsIt) {
  const test_support::SampleUiAtlas sample = test_support::LoadSampleUiAtlas();
  ASSERT_TRUE(sample.atlas) << sample.error;
  const rt::ui::UIPixels pixels = sample.atlas->texture();
  ASSERT_FALSE(pixels.Empty() || !pixels.data);
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::ReadSampleImage("GameData.bytes")));
  struct Case {
    std::string what, icon;
    int32_t colourId;
  };
  std::vector<Case> cases;
  const DBC_CharPartData::List* parts = DBC_CharPartData::GetAll();
  ASSERT_TRUE(parts && !parts->empty());
  int bodyColours = 0, shirts = 0, dyes = 0;
  for (const DBC_CharPartData* row : *parts) {
    const std::string what = "part " + std::to_string(row->CharPartId());
    switch (row->CharPartType) {
      case Type_CharPartType::CLOTHESSKIN:
        cases.push_back({what, row->IconId(), row->DefaultClothSkinColorAId()});
        ++shirts;
        break;
      case Type_CharPartType::EYECOLOR: cases.push_back({what, row->IconId(), row->DefaultEyeColorId()}); break;
      case Type_CharPartType::HAIRCOLOR: cases.push_back({what, row->IconId(), row->DefaultHairColorId()}); break;
      case Type_CharPartType::BODYCOLOR:
        cases.push_back({what, row->IconId(), row->DefaultBodyColorId()});
        ++bodyColours;
        break;
      default: break;
    }
  }
  for (const DBC_ItemData* row : *DBC_ItemData::GetAll())
    if (row->ItemType == Ref_ItemType::USEITEM && row->UseAloneType == Type_ItemUseAloneType::COLORPOTION &&
        !row->DyeColorIdListArray.empty()) {
      cases.push_back({"dye " + std::to_string(row->ItemId()), row->IconId(), row->DyeColorIdListArray.front()});
      ++dyes;
    }
  EXPECT_GE(bodyColours, 2);
  EXPECT_GE(shirts, 2);
  EXPECT_GE(dyes, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what + " " + c.icon);
    const rt::ui::UISpriteData* sprite = sample.atlas->GetSprite(c.icon);
    ASSERT_NE(sprite, nullptr);
    // The picture's colour is the one most of its opaque pixels have (besides its rim and highlight).
    std::map<uint32_t, int> counts;
    for (int y = 0; y < sprite->height; ++y)
      for (int x = 0; x < sprite->width; ++x) {
        const rt::Color32 p = pixels.data[(pixels.height - 1 - (sprite->y + y)) * pixels.width + sprite->x + x];
        if (p.a == 255) ++counts[(uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b];
      }
    ASSERT_FALSE(counts.empty());
    const uint32_t most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const QmColor want = QmColorRules::ColorById(c.colourId, 0);
    const float r = (most >> 16) & 255, g = (most >> 8) & 255, b = most & 255;
    auto near = [](float got, float wanted) { return std::fabs(got - wanted * 255.0f) <= 8.0f; };
    EXPECT_TRUE(near(r, want.r) && near(g, want.g) && near(b, want.b))
        << "drawn " << r << "," << g << "," << b << " for colour " << c.colourId << " (" << want.r * 255 << ","
        << want.g * 255 << "," << want.b * 255 << ")";
  }
  DBC_CharPartData::Clear();
  DBC_ItemData::Clear();
  DBC_ColorListData::Clear();
}

// A dyed piece of clothing shows its dye on its icon (the dye windows' before and after, the
// dress room's lists): every item that takes a dye on its first layer names that layer, the atlas
// holds it, and it covers the icon's dyed part in white grey so the layer's tint gives the colour.
TEST(SampleAtlas, EveryDyeableClothHasADyeLayerTheTintColours) {
  const test_support::SampleUiAtlas sample = test_support::LoadSampleUiAtlas();
  ASSERT_TRUE(sample.atlas) << sample.error;
  const rt::ui::UIPixels pixels = sample.atlas->texture();
  ASSERT_FALSE(pixels.Empty() || !pixels.data);
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::ReadSampleImage("GameData.bytes")));
  int cloths = 0;
  for (const DBC_ItemData* row : *DBC_ItemData::GetAll()) {
    if (row->ItemType != Ref_ItemType::CLOTHITEM || !row->IsSkinColorA()) continue;
    ++cloths;
    SCOPED_TRACE("item " + std::to_string(row->ItemId()));
    ASSERT_FALSE(row->IconId_ColorA().empty()) << "no dye layer";
    const rt::ui::UISpriteData* icon = sample.atlas->GetSprite(row->IconId());
    const rt::ui::UISpriteData* layer = sample.atlas->GetSprite(row->IconId_ColorA());
    ASSERT_TRUE(icon && layer);
    ASSERT_EQ(layer->width, icon->width);
    ASSERT_EQ(layer->height, icon->height);
    auto at = [&](const rt::ui::UISpriteData& sprite, int x, int y) {
      return pixels.data[(pixels.height - 1 - (sprite.y + y)) * pixels.width + sprite.x + x];
    };
    int shown = 0, dyed = 0, coloured = 0;
    for (int y = 0; y < icon->height; ++y)
      for (int x = 0; x < icon->width; ++x) {
        const rt::Color32 p = at(*icon, x, y), q = at(*layer, x, y);
        shown += p.a == 255;
        if (q.a < 255) continue;
        ++dyed;
        coloured += q.r != q.g || q.g != q.b || q.r < 150;
      }
    EXPECT_GT(dyed, shown / 4) << "the layer covers little of the icon";
    EXPECT_EQ(coloured, 0) << "the layer is not white grey under its tint";
  }
  EXPECT_GE(cloths, 10);
  DBC_ItemData::Clear();
}

// The achievement row names its medals by the UI atlas's sprite names, so its two medal sprites
// must draw from that atlas.
TEST(SampleAtlas, TheAchievementRowDrawsItsMedalsFromTheUiAtlas) {
  using template_scan::json;
  int medals = 0;
  template_scan::ForEachTemplate("slots", false, [&](const std::string& stem, const json& root) {
    if (stem != "AchieveMainSlot") return;
    for (const char* state : {"Normal", "Complete"})
      for (const json& group : template_scan::Array(root, "children")) {
        if (template_scan::Text(group, "name") != state) continue;
        for (const json& child : template_scan::Array(group, "children")) {
          if (template_scan::Text(child, "name") != "Medal") continue;
          const json* sprite = template_scan::Component(child, "UISprite");
          ASSERT_NE(sprite, nullptr) << state;
          const json& at = template_scan::Fields(sprite).value("atlas", json::object());
          EXPECT_EQ(template_scan::Text(at, "bundle"), "sp_ui") << state << "/Medal has no atlas";
          EXPECT_EQ(template_scan::Text(at, "asset"), "UIAtlas") << state;
          ++medals;
        }
      }
  });
  EXPECT_EQ(medals, 2);
}

}  // namespace

namespace {

using template_scan::json;

struct Mark {
  std::string where;
  const rt::ui::UISpriteData* sprite = nullptr;
  rt::Color tint;
};

// Every node of the template `stem` whose path ends in `name`, with the sprite it draws.
std::vector<Mark> MarksOf(rt::ui::UIAtlas& atlas, const std::string& stem, const std::string& name) {
  std::vector<Mark> found;
  std::function<void(const std::string&, const json&)> walk = [&](const std::string& path, const json& node) {
    if (path == name || (path.size() > name.size() && path.ends_with("/" + name))) {
      const json& fields = template_scan::Fields(template_scan::Component(node, "UISprite"));
      const json color = fields.value("color", json::array({1, 1, 1, 1}));
      Mark m{stem + ":" + path, atlas.GetSprite(template_scan::Text(fields, "spriteName")),
             rt::Color(color[0].get<float>(), color[1].get<float>(), color[2].get<float>(), color[3].get<float>())};
      found.push_back(m);
    }
    for (const json& child : template_scan::Array(node, "children"))
      walk(path.empty() ? template_scan::Text(child, "name") : path + "/" + template_scan::Text(child, "name"), child);
  };
  template_scan::ForEachTemplate("", true, [&](const std::string& s, const json& root) {
    if (s == stem) walk("", root);
  });
  return found;
}

// A mark as drawn, sampled on a 16 by 16 grid whatever the sprite's size (tint applied).
std::vector<rt::Color32> Drawn(const rt::ui::UIPixels& pixels, const Mark& m) {
  std::vector<rt::Color32> cells;
  for (int gy = 0; gy < 16; ++gy)
    for (int gx = 0; gx < 16; ++gx) {
      const int x = m.sprite->x + (2 * gx + 1) * m.sprite->width / 32, y = m.sprite->y + (2 * gy + 1) * m.sprite->height / 32;
      const rt::Color32 c = pixels.data[(pixels.height - 1 - y) * pixels.width + x];
      auto t = [](uint8_t v, float f) { return static_cast<uint8_t>(v * f); };
      cells.emplace_back(t(c.r, m.tint.r), t(c.g, m.tint.g), t(c.b, m.tint.b), t(c.a, m.tint.a));
    }
  return cells;
}

int CellsApart(const std::vector<rt::Color32>& a, const std::vector<rt::Color32>& b) {
  int apart = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const bool seenA = a[i].a > 100, seenB = b[i].a > 100;
    apart += seenA != seenB || (seenA && (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b)) > 60);
  }
  return apart;
}

// The rows' small marks each show a picture of their own: a plain square says nothing, and two
// marks drawn alike in one row cannot be told apart.
TEST(SampleAtlas, TheRowsMarksAreShapesThatLookApart) {
  const test_support::SampleUiAtlas sample = test_support::LoadSampleUiAtlas();
  ASSERT_TRUE(sample.atlas) << sample.error;
  const rt::ui::UIPixels pixels = sample.atlas->texture();
  ASSERT_FALSE(pixels.Empty() || !pixels.data);
  const std::vector<std::pair<std::string, std::vector<std::string>>> rows = {
      {"GuildSlot", {"Master", "Own", "Guide", "LampOn", "LampOff", "Daily", "BothFollow", "Messenger", "VisitLately",
                     "WakeIcon", "WakeButton", "WakeDisabled"}},
      {"FriendSlot", {"DefaultPhoto", "Recommand", "Favorite", "BothFollow", "Heart", "EatFood", "VisitLately", "Messenger",
                      "WakeIcon", "WakeButton", "WakeDisabled"}},
      {"ProfileVisitSlot", {"DefaultPhoto", "Messenger"}},
      {"Friend_home_main", {"Btn_Prev/Heart", "Btn_Prev/Food"}},
      {"Friend_home_main", {"Btn_Next/Heart", "Btn_Next/Food"}},
      {"FriendVisitSlot", {"BookMark", "Heart", "EatFood", "LateVisit", "SquareShield", "Messenger"}},
      {"Craft_Ready", {"Btn_Favorite", "Btn_Favorite/Star"}},
      {"Guild_Craft_Ready", {"Btn_Favorite", "Btn_Favorite/Star"}},
      {"Craft_Select", {"Filter/Check"}},
      {"invenroty_popup_info", {"Top/Favorite/On", "Top/Favorite/Off"}},
      {"Craft_Result", {"Exp/BuffIcon", "Exp/DecoIcon", "Exp/Reduced"}},
  };
  for (const auto& [stem, names] : rows) {
    std::vector<Mark> marks;
    for (const std::string& name : names) {
      const std::vector<Mark> found = MarksOf(*sample.atlas, stem, name);
      ASSERT_EQ(found.size(), 1u) << stem << ":" << name;
      ASSERT_NE(found[0].sprite, nullptr) << found[0].where << " draws no sprite of the atlas";
      marks.push_back(found[0]);
    }
    std::vector<std::vector<rt::Color32>> drawn;
    for (const Mark& m : marks) {
      drawn.push_back(Drawn(pixels, m));
      const std::vector<rt::Color32> plain(drawn.back().size(), drawn.back()[0]);
      EXPECT_GT(CellsApart(drawn.back(), plain), 16) << m.where << " is a plain square";
    }
    for (size_t i = 0; i < marks.size(); ++i)
      for (size_t j = i + 1; j < marks.size(); ++j)
        EXPECT_GT(CellsApart(drawn[i], drawn[j]), 20) << marks[i].where << " and " << marks[j].where << " look alike";
  }
}

// The edit bar's sort arrows show the list's order: each points down as drawn (the lists' first
// order, largest first), so that turned over for the other order it points up.
TEST(SampleAtlas, TheEditBarsSortArrowsPointOneWay) {
  const test_support::SampleUiAtlas sample = test_support::LoadSampleUiAtlas();
  ASSERT_TRUE(sample.atlas) << sample.error;
  const rt::ui::UIPixels pixels = sample.atlas->texture();
  ASSERT_FALSE(pixels.Empty() || !pixels.data);
  int arrows = 0;
  for (const char* key : {"Main", "Deco_On", "Deco_Off", "Size_On", "Size_Off", "Amount_On", "Amount_Off"}) {
    const std::vector<Mark> found = MarksOf(*sample.atlas, "Room_Hud_BottomEdit", std::string("Arrow_SortList_") + key);
    ASSERT_EQ(found.size(), 1u) << key;
    ASSERT_NE(found[0].sprite, nullptr) << found[0].where << " draws no sprite of the atlas";
    const std::vector<rt::Color32> cells = Drawn(pixels, found[0]);
    int top = 0, bottom = 0;
    for (int gy = 0; gy < 6; ++gy)
      for (int gx = 0; gx < 16; ++gx) {
        top += cells[gy * 16 + gx].a > 100;
        bottom += cells[(15 - gy) * 16 + gx].a > 100;
      }
    EXPECT_GT(top, 2 * bottom + 8) << found[0].where << " does not point down";
    ++arrows;
  }
  EXPECT_EQ(arrows, 7);
}

// A skin slot's two empty frames say which takes the wall skin and which the floor skin: each
// shows a picture of its own, drawn the same mirrored, as the slots on left walls are.
TEST(SampleAtlas, TheSkinSlotsFramesShowAWallAndAFloorThatReadMirroredToo) {
  const test_support::SampleUiAtlas sample = test_support::LoadSampleUiAtlas();
  ASSERT_TRUE(sample.atlas) << sample.error;
  const rt::ui::UIPixels pixels = sample.atlas->texture();
  ASSERT_FALSE(pixels.Empty() || !pixels.data);
  std::vector<std::vector<rt::Color32>> drawn;
  for (const char* name : {"Mark_Wall", "Mark_Floor"}) {
    const std::vector<Mark> found = MarksOf(*sample.atlas, "Room_Edit_Skin_Slot", name);
    ASSERT_EQ(found.size(), 1u) << name;
    ASSERT_NE(found[0].sprite, nullptr) << found[0].where << " draws no sprite of the atlas";
    drawn.push_back(Drawn(pixels, found[0]));
    const std::vector<rt::Color32> plain(drawn.back().size(), drawn.back()[0]);
    EXPECT_GT(CellsApart(drawn.back(), plain), 16) << name << " is a plain square";
    // Pixel by pixel against its mirror image (rows of the texture run from the bottom).
    const rt::ui::UISpriteData& sprite = *found[0].sprite;
    auto at = [&](int x, int y) { return pixels.data[(pixels.height - 1 - (sprite.y + y)) * pixels.width + sprite.x + x]; };
    int unlike = 0;
    for (int y = 0; y < sprite.height; ++y)
      for (int x = 0; x < sprite.width; ++x) {
        const rt::Color32 a = at(x, y), b = at(sprite.width - 1 - x, y);
        unlike += std::abs(a.a - b.a) > 40 || std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
      }
    EXPECT_LE(unlike, sprite.width * sprite.height / 50) << name << " reads otherwise mirrored";
  }
  EXPECT_GT(CellsApart(drawn[0], drawn[1]), 20) << "the wall and the floor look alike";
}

// A mark means one thing wherever a friend is shown: the friend-home strip draws the friend
// list's heart, food and messenger marks and its default picture, and the bar's shortcuts the
// same heart and food.
TEST(SampleAtlas, TheFriendHomeStripDrawsTheFriendListsMarks) {
  const test_support::SampleUiAtlas sample = test_support::LoadSampleUiAtlas();
  ASSERT_TRUE(sample.atlas) << sample.error;
  struct Same {
    std::string stem, name;
  };
  const std::vector<std::vector<Same>> alike = {
      {{"FriendSlot", "Heart"}, {"FriendVisitSlot", "Heart"}, {"Friend_home_main", "Btn_Prev/Heart"},
       {"Friend_home_main", "Btn_Next/Heart"}},
      {{"FriendSlot", "EatFood"}, {"FriendVisitSlot", "EatFood"}, {"Friend_home_main", "Btn_Prev/Food"},
       {"Friend_home_main", "Btn_Next/Food"}},
      {{"FriendSlot", "Messenger"}, {"FriendVisitSlot", "Messenger"}},
      {{"FriendSlot", "DefaultPhoto"}, {"FriendVisitSlot", "DefaultPhoto"}},
  };
  for (const std::vector<Same>& group : alike) {
    std::vector<Mark> marks;
    for (const Same& s : group) {
      const std::vector<Mark> found = MarksOf(*sample.atlas, s.stem, s.name);
      ASSERT_EQ(found.size(), 1u) << s.stem << ":" << s.name;
      ASSERT_NE(found[0].sprite, nullptr) << found[0].where << " draws no sprite of the atlas";
      marks.push_back(found[0]);
    }
    for (const Mark& m : marks) EXPECT_EQ(m.sprite, marks[0].sprite) << m.where << " is not drawn as " << marks[0].where;
  }
}

// The voyage's badge list shows each ranking badge's picture: the row's icon draws from the UI
// atlas, which holds every badge the sample grades name, each a medal of its own look.
TEST(SampleAtlas, TheVoyageBadgeRowDrawsEveryBadgeTheGradesName) {
  const test_support::SampleUiAtlas sample = test_support::LoadSampleUiAtlas();
  ASSERT_TRUE(sample.atlas) << sample.error;
  const rt::ui::UIPixels pixels = sample.atlas->texture();
  ASSERT_FALSE(pixels.Empty() || !pixels.data);
  int icons = 0;
  template_scan::ForEachTemplate("slots", false, [&](const std::string& stem, const json& root) {
    if (stem != "VoyExploreBadgeInfoSlot") return;
    for (const json& child : template_scan::Array(root, "children")) {
      if (template_scan::Text(child, "name") != "Icon") continue;
      const json& at = template_scan::Fields(template_scan::Component(child, "UISprite")).value("atlas", json::object());
      EXPECT_EQ(template_scan::Text(at, "bundle"), "sp_ui") << "the badge row's icon has no atlas";
      EXPECT_EQ(template_scan::Text(at, "asset"), "UIAtlas");
      ++icons;
    }
  });
  EXPECT_EQ(icons, 1);
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::ReadSampleImage("GameData.bytes")));
  const DBC_VoyGradeDesc::List* grades = DBC_VoyGradeDesc::GetAll();
  ASSERT_TRUE(grades && grades->size() >= 2);
  std::vector<Mark> badges;
  for (const DBC_VoyGradeDesc* row : *grades) {
    const rt::ui::UISpriteData* sprite = sample.atlas->GetSprite(row->IconId());
    EXPECT_NE(sprite, nullptr) << "no picture " << row->IconId();
    if (sprite) badges.push_back({row->IconId(), sprite, rt::Color(1, 1, 1, 1)});
  }
  for (size_t i = 0; i < badges.size(); ++i)
    for (size_t j = i + 1; j < badges.size(); ++j)
      EXPECT_GT(CellsApart(Drawn(pixels, badges[i]), Drawn(pixels, badges[j])), 20)
          << badges[i].where << " and " << badges[j].where << " look alike";
  DBC_VoyGradeDesc::Clear();
}

}  // namespace
