/*
 * Sets up what item displays need to run in a test, and records what they ask for. The DisplayTest
 * constructor installs a window framework, fresh client data and a widget kit, in that order, and
 * its destructor resets the global state. The framework reads the fixture's own window list, and
 * the kit hands out the one atlas that MakeAtlas paints from the shapes in Art. Requests to open
 * popups arrive in DisplayAsks and are passed to whichever hooks a case has set. A case that needs
 * table rows calls OpenFixture with its inserts before using displays that read them.
 */
#pragma once
// A running UI with a small image of the item tables a test fills, an icon atlas whose sprites
// are drawn here (so pictures show real icons), the atlas kinds resolving to it, and the
// display hooks reset around each test.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/achievement/cd_achievement.h"
#include "context/character/cd_dye.h"
#include "context/client_data.h"
#include "context/itemslot/cd_item_info.h"
#include "context/context_neighbours.h"
#include "context/progress/cd_progress.h"
#include "context/shop/cd_shop.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "foundation/neighbour_services.h"
#include "foundation/util/qm_util_state.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/pets_shops/shop_info.h"
#include "gamedata/pets_shops/shop_set_info.h"
#include "gamedata/pets_shops/shop_set_item.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/world/achieve_info_table.h"
#include "gamedata/tables/open_tables.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/value_format_type.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/zone_list.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/culture.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "src/gamedata_support.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"

// The one list of tables in the test image. OpenFixture expands it to create each table, so a row
// can only be inserted for a table named here, and a new name T needs a DBC_T type with a
// TableInfo.
#define QM_DISPLAY_TEST_TABLES(X)                                                                      \
  X(ItemData) X(PriceType) X(RewardType) X(ColorListData) X(BuffDesc) X(ValueFormatType) X(FarmData) \
  X(ZoneList) X(OpenData) X(ShopGoods) X(ShopInfo) X(ShopSetInfo) X(ShopSetItem) X(ReformItemData) X(GameString) \
  X(AchieveInfoTable)

namespace kit_test {

using namespace Quenmar::GameData;

// The character layer's handler as a recorder: what it was asked to spawn, and its copy.
class FakeObjectHandler : public rt::Component, public IQmUIObjectHandler {
 public:
  void SetClippingRectFirst(rt::ui::UIPanel* rect) override { clip = rect; }
  void SetDisplayType(eDisplayType t) override { type = t; }
  // Item 0 still sets hasCopy, but the result is false because HasFieldObject also wants a nonzero
  // id.
  bool SpawnFieldObjectInUI(int32_t itemId) override {
    fieldObject = itemId;
    hasCopy = true;
    return HasFieldObject();
  }
  // A pet leaves fieldObject untouched, so after a pet spawn alone HasFieldObject stays false
  // although hasCopy is true.
  void SpawnPetObjectInUI(int32_t petId, int32_t level) override {
    pet = petId;
    petLevel = level;
    hasCopy = true;
  }
  bool HasFieldObject() const override { return hasCopy && fieldObject != 0; }
  // Counts each call, even with nothing spawned. The ids and hasCopy are cleared, while petLevel,
  // clip, type, look and animation keep their last values for the case to read.
  void DespawnObject() override {
    ++despawns;
    hasCopy = false;
    fieldObject = pet = 0;
  }
  void InitCustomObject(const std::shared_ptr<CDPreviewChar>& l) override { look = l; }
  void SettingStartAnimInfo(const std::string& anim) override { animation = anim; }

  rt::ui::UIPanel* clip = nullptr;
  eDisplayType type = eDisplayType::None;
  int32_t fieldObject = 0, pet = 0, petLevel = 0, despawns = 0;
  bool hasCopy = false;
  std::shared_ptr<CDPreviewChar> look;
  std::string animation;
};

// Icons of the test atlas, 32 x 32 each, drawn from simple shapes in white (dye layers) or colour.
struct IconArt {
  std::string name;
  std::function<rt::Color32(int x, int y)> pixel;  // x, y in 0..31, y up
};

// A widget kit whose every atlas kind is the fixture's one atlas.
struct OneAtlasKit : QmNoUtilWidgetKit {
  explicit OneAtlasKit(std::shared_ptr<rt::ui::UIAtlas> a) : atlas(std::move(a)) {}
  std::shared_ptr<rt::ui::UIAtlas> atlas;
  rt::ui::UIAtlas* FindAtlas(Type_AtlasType) const override { return atlas.get(); }
};

// What the displays ask of the windows above them, heard where those windows hear it: hooks a
// case fills (unset: nobody hears).
class DisplayAsks {
 public:
  std::function<void(const QmUIItemInfoRequest&)> showItemInfo;
  std::function<void(int32_t, int32_t, int32_t)> showCommonItemInfo;
  std::function<void(rt::Vector3, int32_t, int32_t)> popupColorInfo;
  std::function<void(int32_t)> showAchievePopup;

  // The hooks are looked up when a request arrives, not when the connection is made, so a case may
  // set or change them at any time. The handlers capture this, so the object has to stay at one
  // address while it is connected.
  DisplayAsks() {
    itemInfo_ = CDItemInfo::ShowAsk().OnAsked().Connect([this](const QmUIItemInfoRequest& r) {
      if (showItemInfo) showItemInfo(r);
    });
    commonItemInfo_ = CDItemInfo::ShowCommonAsk().OnAsked().Connect([this](const QmUICommonItemInfoRequest& r) {
      if (showCommonItemInfo) showCommonItemInfo(r.Item_ID, r.Item_State, r.NewItemId);
    });
    colorInfo_ = QmColorInfoAsks().OnAsked().Connect([this](const QmColorInfoAsk& a) {
      if (popupColorInfo) popupColorInfo(a.uiWorldPos, a.colorId, a.colorIdB);
    });
    achievement_ = CDAchievementBanner::ShowAsk().OnAsked().Connect([this](int32_t id) {
      if (showAchievePopup) showAchievePopup(id);
    });
  }

 private:
  rt::ScopedConnection itemInfo_, commonItemInfo_, colorInfo_, achievement_;
};

// The window framework as the displays see it: the windows a case lists are shown.
class ListedWindowsFramework : public QmUIDisplayNoFramework {
 public:
  // Keeps a pointer and not a copy, so a window that a case adds to the list later counts as shown
  // at the next question. The list must outlive this object.
  explicit ListedWindowsFramework(const std::vector<eQmWindowType>* shown) : shown_(shown) {}
  bool IsShowWindow(eQmWindowType t) override {
    for (eQmWindowType s : *shown_)
      if (s == t) return true;
    return false;
  }

 private:
  const std::vector<eQmWindowType>* shown_;
};

class DisplayTest : public ui_test::ControlTest {
 protected:
  // Each case starts from a reset state (the test program resets after every case).
  DisplayTest() {
    // The members are already constructed when this body runs, so the address of shownWindows and
    // the connections in asks are valid from here on.
    UIDisplayFrameworkSeam().Install(std::make_shared<ListedWindowsFramework>(&shownWindows));
    ClientData::SetCurrent(std::make_shared<ClientData>());
    atlas = MakeAtlas();
    UtilWidgetKitSeam().Install(std::make_shared<OneAtlasKit>(atlas));
  }
  // The body of a destructor runs before the members are destroyed, so the reset happens while
  // shownWindows, which the installed framework points to, still exists.
  ~DisplayTest() override { rt::ResetGlobalState(); }
  CDUser& User() { return *ClientData::MyUser(); }
  // Puts the statements that create the tables ahead of the inserts, since a row needs its table.
  // Tables without inserts exist but are empty. A failed ASSERT leaves only this function, so the
  // calling test carries on.
  void OpenFixture(const std::string& inserts) {
    std::string script;
// For ItemData this becomes script += DBC_CreateTableSql(DBC_ItemData::TableInfo()); and the list
// repeats it for each table.
#define QM_SCHEMA_(T) script += DBC_CreateTableSql(DBC_##T::TableInfo());
    QM_DISPLAY_TEST_TABLES(QM_SCHEMA_)
#undef QM_SCHEMA_
    script += inserts;
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
  }

  static std::vector<IconArt> Art() {
    // Tests for a filled circle by squared distance, rim included. For the apple (centre 15.5, 13,
    // radius 11), column 15 is inside at y = 23, as 0.25 + 100 <= 121, but outside at y = 24, as
    // 0.25 + 121 > 121. The stem starts at 24, so the two meet without a gap.
    auto in = [](int x, int y, float cx, float cy, float r) {
      return (static_cast<float>(x) - cx) * (static_cast<float>(x) - cx) +
                 (static_cast<float>(y) - cy) * (static_cast<float>(y) - cy) <= r * r;
    };
    const rt::Color32 none(0, 0, 0, 0), white(255, 255, 255, 255);
    return {
        {"white", [=](int, int) { return white; }},
        {"slot_bg", [=](int x, int y) {
           const bool edge = x < 2 || y < 2 || x > 29 || y > 29;
           return edge ? rt::Color32(150, 120, 90, 255) : rt::Color32(250, 240, 220, 255);
         }},
        {"apple", [=](int x, int y) {
           if (x >= 15 && x <= 17 && y >= 24 && y <= 29) return rt::Color32(110, 70, 30, 255);
           if (in(x, y, 21, 27, 3)) return rt::Color32(70, 170, 60, 255);
           return in(x, y, 15.5f, 13, 11) ? rt::Color32(220, 40, 45, 255) : none;
         }},
        {"chair", [=](int x, int y) {
           const bool back = x >= 7 && x <= 10 && y >= 6 && y <= 28;
           const bool seat = x >= 7 && x <= 25 && y >= 13 && y <= 16;
           const bool legs = (x >= 22 && x <= 24 && y >= 3 && y <= 13) || (x >= 7 && x <= 9 && y >= 3 && y <= 13);
           return back || seat || legs ? rt::Color32(140, 90, 50, 255) : none;
         }},
        {"gem", [=](int x, int y) {
           // The sum of both distances gives a diamond: with a limit of 12 it reaches from 4 to 28
           // on each axis, and x = 16 splits it into a light and a dark half.
           const int d = std::abs(x - 16) + std::abs(y - 16);
           return d <= 12 ? (x < 16 ? rt::Color32(80, 200, 230, 255) : rt::Color32(40, 140, 200, 255)) : none;
         }},
        // A shirt: grey outline as the base icon, its body and collar as white dye layers.
        {"shirt", [=](int x, int y) {
           // Cutting inner (10..21 by 4..23) out of body (9..22 by 3..24) leaves a ring one pixel
           // wide. The sleeves lie outside inner and are painted solid grey; the first dye layer
           // covers most of them.
           const bool body = x >= 9 && x <= 22 && y >= 3 && y <= 24;
           const bool sleeves = y >= 16 && y <= 24 && ((x >= 3 && x < 9) || (x > 22 && x <= 28));
           const bool inner = x >= 10 && x <= 21 && y >= 4 && y <= 23;
           return (body || sleeves) && !inner ? rt::Color32(90, 90, 90, 255) : none;
         }},
        {"shirt_a", [=](int x, int y) {
           // This layer ends at y = 20 and shirt_b starts at 21, so together they fill the inside
           // of the outline without overlapping, and each dye colours pixels of its own.
           const bool inner = x >= 10 && x <= 21 && y >= 4 && y <= 20;
           const bool sleeves = y >= 17 && y <= 23 && ((x >= 4 && x < 9) || (x > 22 && x <= 27));
           return inner || sleeves ? white : none;
         }},
        {"shirt_b", [=](int x, int y) { return x >= 10 && x <= 21 && y >= 21 && y <= 23 ? white : none; }},
        {"coin", [=](int x, int y) {
           if (!in(x, y, 16, 16, 12)) return none;
           return in(x, y, 16, 16, 8) ? rt::Color32(250, 200, 40, 255) : rt::Color32(210, 160, 20, 255);
         }},
    };
  }

  std::shared_ptr<rt::ui::UIAtlas> MakeAtlas() {
    const std::vector<IconArt> art = Art();
    // The atlas is a single row of icons, so its width follows the length of Art and a new entry
    // there needs no change here.
    const int w = 32 * static_cast<int>(art.size());
    std::vector<rt::Color32> px(static_cast<size_t>(w) * 32, rt::Color32(0, 0, 0, 0));
    std::vector<rt::ui::UISpriteData> sprites;
    for (size_t i = 0; i < art.size(); ++i) {
      // Rows run across the whole strip, so a pixel's index is y * w + i * 32 + x. With nine icons
      // w is 288, and pixel (5, 3) of the apple, icon 2, lands at 864 + 64 + 5 = 933.
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) px[static_cast<size_t>(y * w) + i * 32 + static_cast<size_t>(x)] = art[i].pixel(x, y);
      rt::ui::UISpriteData d;
      d.name = art[i].name;
      d.x = static_cast<int>(i) * 32;
      // The strip is exactly one icon high, so the offset is 0 whether it is counted from the top
      // or the bottom.
      d.y = 0;
      d.width = d.height = 32;
      sprites.push_back(d);
    }
    auto tex = std::make_shared<rt::Texture2D>(w, 32, rt::TextureFormat::RGBA32, false);
    tex->SetPixels32(px);
    tex->Apply(false);
    auto a = rt::ui::UIAtlas::Create("icons");
    a->SetTexture(tex);
    a->SetSpriteList(sprites);
    return a;
  }

  template <typename T>
  T* Add(rt::GameObject* parent, const std::string& name, bool active = true) {
    rt::GameObject* go = Child(parent, name);
    // The active state is set before the component is added, so a widget wanted inactive is never
    // attached to an active object here.
    go->SetActive(active);
    return go->AddComponent<T>();
  }
  // Null counts as not shown, so a case can pass a widget that may not have been made. ActiveSelf
  // is the object's own flag.
  static bool Shown(const rt::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }
  static bool Shown(const rt::GameObject* go) { return go && go->ActiveSelf(); }

  // A sprite or label under the test's panel.
  template <typename T>
  T* W(const std::string& name, bool active = true) {
    return Add<T>(panel->GetGameObject(), name, active);
  }

  std::shared_ptr<rt::ui::UIAtlas> atlas;
  std::vector<eQmWindowType> shownWindows;
  std::shared_ptr<DisplayAsks> asks = std::make_shared<DisplayAsks>();
};

}  // namespace kit_test
