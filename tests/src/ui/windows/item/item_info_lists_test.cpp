// The item info window's lists as a player sees them: the recipes a material goes into, who ate
// from a placed food, and the NPCs that can be invited to it (or the invitation's cool time).

#include "../item_info_fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "context/affinity/cd_gf_info.h"
#include "context/util/qm_util_widget_kit.h"
#include "context/home/cd_field_object.h"
#include "context/itemslot/cd_item_window_asks.h"
#include "context/home/cd_invite_npc.h"
#include "context/level/cd_level_info.h"
#include "foundation/util/qm_util_time.h"
#include "network/messages/home_records.h"
#include "network/qm_network.h"
#include "runtime/base/clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sample_screen.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui/slots/activity/qm_ui_layout_food_eat_friend_slot.h"
#include "ui/slots/activity/qm_ui_layout_invite_npc_slot.h"
#include "ui/slots/economy/qm_ui_layout_crafting_detail_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_sub_state.h"

namespace items_test {
namespace {

// Wood (1) goes into two listed recipes (a chair, an apple) and one kept for its public station;
// the pet food (3) into none. Item 40 is a food table of three portions. NPCs 1 and 2 can be
// invited (2 sorts first), 3 cannot; affinity level n takes 10 n experience.
constexpr const char* kListRows =
    "INSERT INTO CraftingData (CraftId, CraftType, ReqItemId, ReqItemValue, GetItemId, GetItemValue, IsShow,"
    " ShowItemInfoShotcut, SortIndex) VALUES (401, 1, '1|2', '2|1', '5', '1', 1, 1, 1),"
    " (402, 1, '1', '3', '2', '1', 1, 1, 2), (403, 1, '1', '1', '6', '1', 1, 0, 3);"
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, Eatable, EatableCnt, IsSell, Name_Jpn, InvenTapType) VALUES"
    " (40, 2, 0, 1, 3, 1, 'stew table', 2);"
    "INSERT INTO NpcData (NpcId, NpcIcon, AtlasType, NpcName_Jpn, IsInvitable, SortIndex, IsGFTable) VALUES"
    " (1, 'npc_rovin', 1, 'Rovin', 1, 2, 1), (2, 'npc_hana', 1, 'Hana', 1, 1, 1), (3, 'npc_tom', 1, 'Tom', 0, 3, 1);"
    "INSERT INTO GFTable (GFLv, GFExp) VALUES (0, 0), (1, 10), (2, 20), (3, 30);"
    "INSERT INTO NpcInviteRewTable (NpcRewId, NpcId, NpcGFMinLv, ReqLevel) VALUES (1, 1, 0, 1), (2, 2, 0, 1),"
    " (3, 3, 0, 1);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7293, 1, 0, 0, 'k', 'e', 'No crafting in a room.', '', '',"
    " '');";

// An icon atlas holding the NPCs' faces, so that a row shows the face it was given.
struct FacesKit : QmNoUtilWidgetKit {
  FacesKit() : atlas(rt::ui::UIAtlas::Create("item-info-faces")) {
    atlas->SetSpriteList({ui_test::SpriteRecord("npc_rovin", 0, 0, 16, 16, 0),
                          ui_test::SpriteRecord("npc_hana", 16, 0, 16, 16, 0)});
  }
  rt::ui::UIAtlas* FindAtlas(Type_AtlasType) const override { return atlas.get(); }
  std::shared_ptr<rt::ui::UIAtlas> atlas;
};

class ItemInfoListsTest : public ItemInfoWindowTest {
 protected:
  ItemInfoListsTest() : ItemInfoWindowTest(kListRows) {
    UtilWidgetKitSeam().Install(std::make_shared<FacesKit>());
    QmUtil::ResetTimeState();
    QmNetwork::PacketRecvServerTime = calendar_->UtcNow();
  }
  ~ItemInfoListsTest() override { QmUtil::ResetTimeState(); }

  // The rows of a list a player sees, in their order on the screen (top to bottom, left to right).
  template <class Row>
  std::vector<Row*> ShownRows(QmUILayoutScrollView* list) {
    std::vector<Row*> out;
    if (!list || !list->GetGameObject()->ActiveInHierarchy()) return out;
    for (Row* row : list->FindDrawItems<Row>(true, false))
      if (row->GetGameObject()->ActiveInHierarchy()) out.push_back(row);
    std::stable_sort(out.begin(), out.end(), [](Row* a, Row* b) {
      const rt::Vector3 pa = a->GetTransform()->Position(), pb = b->GetTransform()->Position();
      return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    return out;
  }
  static std::string Text(rt::GameObject* row, const char* path) {
    rt::GameObject* go = row->FindChild(path);
    rt::ui::UILabel* label = go ? go->GetComponent<rt::ui::UILabel>() : nullptr;
    return label && go->ActiveInHierarchy() ? label->text() : std::string("<none>");
  }
  bool ActiveAt(const char* path) {
    rt::GameObject* go = Window()->GetGameObject()->FindChild(path);
    return go && go->ActiveInHierarchy();
  }
  // A touch on the object's place in the window (the window stands at the screen's centre).
  void TapOn(rt::GameObject* go) {
    const rt::Vector3 p = Window()->GetTransform()->InverseTransformPoint(go->GetTransform()->Position());
    Tap(p.x, p.y);
    h.Step(2);
  }
  // The player met NPCs 1 to 3, at these affinity levels.
  void MeetNpcs(int32_t rovin, int32_t hana, int32_t tom) {
    CDGFInfo& info = *User().GFInfo;
    const std::pair<int32_t, int32_t> levels[] = {{1, rovin}, {2, hana}, {3, tom}};
    for (const auto& [npc, level] : levels) {
      auto met = std::make_shared<UserGFInfo>();
      met->npcId = npc;
      met->haveGotten = true;
      info.UserGFInfoDic[npc] = met;
      info.SetGFExp(npc, level * 10);
    }
    User().LevelInfo->SetUserLevel(5);
  }
  std::shared_ptr<CDFieldObject> Plate(int32_t remain, std::vector<CDFoodEaterSlot> eaters = {}) {
    auto plate = std::make_shared<CDFieldObject>();
    plate->Item_ID = 40;
    plate->RemainCount = remain;
    plate->EatingUserSlotList = std::move(eaters);
    return plate;
  }
  int64_t MsFromNow(double seconds) const {
    return QmUtil::DateTimeToUnixTimeStamp(calendar_->UtcNow() + rt::TimeSpan::FromSeconds(seconds));
  }

  // Drawn rects in the window's own pixels.
  struct Box {
    float left, bottom, right, top;
  };
  static bool Overlap(Box a, Box b) { return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top; }
  Box InWindow(rt::GameObject* go, rt::Vector3 lo, rt::Vector3 hi) {
    rt::Transform* space = Window()->GetTransform();
    rt::Transform* t = go->GetTransform();
    const rt::Vector3 a = space->InverseTransformPoint(t->TransformPoint(lo));
    const rt::Vector3 b = space->InverseTransformPoint(t->TransformPoint(hi));
    return Box{a.x, a.y, b.x, b.y};
  }
  Box WidgetBox(rt::GameObject* go) {
    auto* widget = go ? go->GetComponent<rt::ui::UIWidget>() : nullptr;
    EXPECT_NE(widget, nullptr);
    if (!widget) return Box{0, 0, 0, 0};
    const auto c = widget->localCorners();
    return InWindow(go, c[0], c[2]);
  }
  // A label by its printed text, placed in its rect as its pivot aligns it.
  Box TextBox(rt::GameObject* go) {
    auto* l = go ? go->GetComponent<rt::ui::UILabel>() : nullptr;
    EXPECT_NE(l, nullptr);
    if (!l) return Box{0, 0, 0, 0};
    const auto c = l->localCorners();
    const rt::Vector2 size = l->printedSize(), p = l->pivotOffset();
    const float left = c[0].x + (c[2].x - c[0].x - size.x) * p.x, bottom = c[0].y + (c[2].y - c[0].y - size.y) * p.y;
    return InWindow(go, {left, bottom, 0}, {left + size.x, bottom + size.y, 0});
  }

  std::shared_ptr<rt::ManualClock> calendar_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{calendar_};
};

// A material lists the recipes it goes into, each with its product's name; a tap on one goes to
// its crafting (refused in a room, where nothing is crafted). An item used in none lists nothing.
TEST_F(ItemInfoListsTest, AMaterialListsTheRecipesItGoesIntoAndATapGoesToTheirCrafting) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->CraftingSelectLayout.Get(), nullptr) << "the window has no recipe list";
  w->ShowItemInfo(Stack(1, 12), nullptr, nullptr, true);
  Settle();
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(ActiveAt("Body/Recipes"));
  auto rows = ShownRows<QmUILayoutCraftingDetailSlot>(w->CraftingSelectLayout.Get());
  ASSERT_EQ(rows.size(), 2u) << "the recipe kept for its public station is not listed";
  EXPECT_EQ(Text(rows[0]->GetGameObject(), "Product/Name"), "chair");
  EXPECT_EQ(Text(rows[1]->GetGameObject(), "Product/Name"), "apple");

  objects_->SetCurFieldType(FieldType::Room);
  TapOn(rows[1]->GetGameObject());
  EXPECT_EQ(Boxes(), std::vector<std::string>{"No crafting in a room."}) << "the tap reaches the recipe's crafting";
  Answer(true);

  w->ShowItemInfo(Stack(3, 1), nullptr, nullptr, true);
  Settle();
  EXPECT_FALSE(ActiveAt("Body/Recipes"));
  EXPECT_TRUE(ShownRows<QmUILayoutCraftingDetailSlot>(w->CraftingSelectLayout.Get()).empty());
}

// Goods that go into recipes, opened from a shop, list their recipes clear of the price and of Buy:
// nothing a player reads or taps is drawn over by a recipe row.
TEST_F(ItemInfoListsTest, GoodsListTheirRecipesClearOfThePriceAndBuy) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  w->SetShowItemInfo(1, 0, false, false, 1, 0, 501, 0, false, true, true, false);
  Settle();
  ASSERT_TRUE(Shown());
  ASSERT_TRUE(ActiveAt("Buying"));
  auto rows = ShownRows<QmUILayoutCraftingDetailSlot>(w->CraftingSelectLayout.Get());
  ASSERT_FALSE(rows.empty());
  rt::GameObject* root = w->GetGameObject();
  const std::pair<const char*, Box> parts[] = {{"the price", TextBox(root->FindChild("Buying/Price"))},
                                               {"the price's icon", WidgetBox(root->FindChild("Buying/PriceIcon"))},
                                               {"Buy", WidgetBox(root->FindChild("Buying/Btn_Buy"))}};
  for (auto* row : rows) {
    const Box drawn = WidgetBox(row->GetGameObject()->FindChild("Frame"));
    for (const auto& [what, part] : parts) EXPECT_FALSE(Overlap(drawn, part)) << "a recipe row over " << what;
  }
}

// The where-to-get strip has a button for each of the nine places an item may come from, the
// friend visit among them: all nine shown at once stand apart, inside the window, clear of the
// buttons below them; a few shown close up in their order from the strip's first place.
TEST_F(ItemInfoListsTest, TheWhereToGetStripShowsEachOfTheNinePlacesOnItsOwnButton) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  int32_t places = 1 | 2 | 4 | 8 | 16 | 32 | 64 | 128 | 8192;
  rt::ScopedConnection answer = CDItemWindowAsks::Get().OnItemQuickMove().Connect(
      [&places](int32_t, int32_t, int32_t& bits) { bits = places; });
  w->SetShowItemInfo(1, eItemState_IsGetItem, false, true, 0, 0, 0, 0, false, false, false, false);
  Settle();
  ASSERT_TRUE(Shown());
  ASSERT_TRUE(ActiveAt("GetItem"));
  rt::GameObject* root = w->GetGameObject();
  const char* buttons[] = {"Btn_GetShop",    "Btn_GetFarm",        "Btn_GetMarket", "Btn_GetRequest", "Btn_GetCrafting",
                           "Btn_GetShopNpc", "Btn_GetFriendVisit", "Btn_GetInven",  "Btn_GetLuckyBox"};
  std::vector<std::pair<std::string, Box>> shown;
  for (const char* place : buttons) {
    const std::string path = std::string("GetItem/") + place;
    ASSERT_TRUE(ActiveAt(path.c_str())) << place;
    shown.emplace_back(place, WidgetBox(root->FindChild(path)));
  }
  const Box frame = WidgetBox(root->FindChild("Frame"));
  for (size_t i = 0; i < shown.size(); ++i) {
    const Box& b = shown[i].second;
    EXPECT_TRUE(b.left >= frame.left && b.right <= frame.right && b.bottom >= frame.bottom && b.top <= frame.top)
        << shown[i].first << " outside the window";
    for (size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_FALSE(Overlap(b, shown[j].second)) << shown[i].first << " over " << shown[j].first;
    }
    for (const char* below : {"Buttons/Btn_CenterSell", "Buttons/Btn_SmallSell", "Buttons/Btn_Use"}) {
      if (ActiveAt(below)) {
        EXPECT_FALSE(Overlap(b, WidgetBox(root->FindChild(below)))) << shown[i].first << " over " << below;
      }
    }
  }

  // The market, the requests and the NPC shop only: they take the strip's first three places.
  places = 4 | 8 | 32;
  w->SetShowItemInfo(1, eItemState_IsGetItem, false, true, 0, 0, 0, 0, false, false, false, false);
  Settle();
  const char* few[] = {"Btn_GetMarket", "Btn_GetRequest", "Btn_GetShopNpc"};
  for (size_t i = 0; i < 3; ++i) {
    const std::string path = std::string("GetItem/") + few[i];
    ASSERT_TRUE(ActiveAt(path.c_str())) << few[i];
    const Box b = WidgetBox(root->FindChild(path)), place = shown[i].second;
    EXPECT_NEAR(b.left, place.left, 0.5f) << few[i] << " at the place of " << shown[i].first;
    EXPECT_NEAR(b.top, place.top, 0.5f) << few[i] << " at the place of " << shown[i].first;
  }
  EXPECT_FALSE(ActiveAt("GetItem/Btn_GetShop"));
}

// A placed food lists who ate from it: a player by name (a tap asks for their profile), an NPC by
// its name and face. Another item shows no eaters.
TEST_F(ItemInfoListsTest, APlacedFoodListsWhoAteFromItAndAPlayersRowOpensTheirProfile) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->FoodEatFriendsLayout.Get(), nullptr) << "the window has no eater list";
  w->ShowFoodInfo(Plate(1, {CDFoodEaterSlot{"p1", "", "Mia", false, false}, CDFoodEaterSlot{"npc.1", "", "", false, true}}),
                  true);
  Settle();
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(ActiveAt("Body/Eaters"));
  auto rows = ShownRows<QmUILayoutFoodEatFriendSlot>(w->FoodEatFriendsLayout.Get());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Text(rows[0]->GetGameObject(), "FriendName"), "Mia");
  EXPECT_EQ(Text(rows[1]->GetGameObject(), "FriendName"), "Rovin");
  ASSERT_TRUE(rows[1]->NpcImageSprite);
  EXPECT_TRUE(rows[1]->NpcImageSprite->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(rows[1]->NpcImageSprite->spriteName(), "npc_rovin");

  HoldRequestQueue();
  TapOn(rows[1]->GetGameObject());
  EXPECT_FALSE(Requested("_GetUserProfile")) << "an NPC has no profile";
  TapOn(rows[0]->GetGameObject());
  EXPECT_TRUE(Requested("_GetUserProfile"));

  w->ShowItemInfo(Stack(1, 12), nullptr, nullptr, true);
  Settle();
  EXPECT_FALSE(ActiveAt("Body/Eaters"));
}

// An own placed food with portions left lists the NPCs that can be invited, by face and affinity
// level; a tap asks to invite one. While the invitation cools down the list gives way to the
// remaining time and the cash price of ending it; an empty plate offers no invitation.
TEST_F(ItemInfoListsTest, AnOwnPlacedFoodOffersItsInvitationsOrTheirCoolTime) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->NpcInviteLayout.Get(), nullptr) << "the window has no invitation list";
  MeetNpcs(2, 1, 3);
  CDInviteNPC& invite = *CDInviteNPC::Get();
  invite.InitTimer(0);
  w->ShowFoodInfo(Plate(2), true);
  Settle();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(w->CurrentSubState(), static_cast<int32_t>(eQmUISubState::NPC_List_Open));
  EXPECT_TRUE(ActiveAt("Food/NpcList"));
  EXPECT_FALSE(ActiveAt("Food/CoolTime"));
  auto rows = ShownRows<QmUILayoutInviteNpcSlot>(w->NpcInviteLayout.Get());
  ASSERT_EQ(rows.size(), 2u) << "Tom cannot be invited";
  const std::pair<const char*, const char*> seen[] = {{"npc_hana", "1"}, {"npc_rovin", "2"}};
  for (size_t i = 0; i < rows.size(); ++i) {
    ASSERT_TRUE(rows[i]->m_NpcIconSprite);
    EXPECT_EQ(rows[i]->m_NpcIconSprite->spriteName(), seen[i].first) << i;
    EXPECT_EQ(Text(rows[i]->GetGameObject(), "GFLevel"), seen[i].second) << i;
  }
  TapOn(rows[1]->GetGameObject());
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Invite them?"});
  Answer(false);

  invite.InitTimer(MsFromNow(90 * 60));
  invite.SetByCoolTimeReset(nullptr);
  h.Step(2);
  EXPECT_EQ(w->CurrentSubState(), static_cast<int32_t>(eQmUISubState::NPC_List_Hide));
  EXPECT_FALSE(ActiveAt("Food/NpcList"));
  ASSERT_TRUE(ActiveAt("Food/CoolTime"));
  EXPECT_EQ(Text(w->GetGameObject(), "Food/CoolTime/Time"), invite.RemainTimeText().value_or("?"));
  EXPECT_NE(Text(w->GetGameObject(), "Food/CoolTime/Time"), "");
  EXPECT_EQ(Text(w->GetGameObject(), "Food/CoolTime/Price/Label"), "2") << "two started hours";
  rt::GameObject* mark = w->GetGameObject()->FindChild("Food/CoolTime/Price/Icon");
  rt::ui::UISprite* cash = mark && mark->ActiveInHierarchy() ? mark->GetComponent<rt::ui::UISprite>() : nullptr;
  ASSERT_NE(cash, nullptr) << "the price shows what it is paid in";
  EXPECT_EQ(cash->spriteName(), "icon_cash_s");

  invite.InitTimer(0);
  w->ShowFoodInfo(Plate(0), true);
  Settle();
  EXPECT_FALSE(ActiveAt("Food/NpcList")) << "nothing left to eat";
}

}  // namespace
}  // namespace items_test
