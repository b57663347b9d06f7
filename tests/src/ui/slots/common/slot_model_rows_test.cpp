// The model view on the rows that show an item's model beside other things (recipes, reform
// stock, rewards, login bonus days, request picks and NPC request rewards, shop sets and their
// bonus, invite rewards, mail attachments, expedition rewards, treasure contents):
// each real template carries the same view,
// a furniture record shows its model fitted into the row's icon and clipped by the list, one whose
// model cannot be made shows its icon, and the same pooled row refilled with an icon-only record
// keeps no model. Rows with no model view (pet buffs, ampoules, farming, the dye and ampoule
// shop goods) show a furniture item's icon. The expedition crew rows show a pet or an avatar preset's body the same way. A
// recipe dragged out of its list under the drag-drop root keeps its product model visible past
// the list's edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_drag_drop_root.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/sprites/collection_asset.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "skeletal/skeleton/attachment_loader.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_json.h"
#include "gamedata/items/animation_tables.h"
#include "src/character_field_fixture.h"
#include "context/character/cd_avatar.h"
#include "context/pet/cd_pet.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_npc.h"
#include "context/trade/cd_request.h"
#include "gamedata/pets_shops/season_shop_set_item.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/pets_shops/hab_season_reward.h"
#include "gamedata/pets_shops/voy_season_reward.h"
#include "gamedata/world/request_data.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "context/crafting/cd_crafting_detail.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_prefab_pool.h"
#include "gamedata/items/crafting_tables.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_renderer_clipping.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"
#include "ui/slots/activity/qm_ui_layout_ampoule_slot.h"
#include "ui/slots/activity/qm_ui_layout_explore_count_reward_slot.h"
#include "ui/slots/activity/qm_ui_layout_explore_pet_slot.h"
#include "ui/slots/activity/qm_ui_layout_explore_reward_info_slot.h"
#include "ui/slots/activity/qm_ui_layout_farming_slot.h"
#include "ui/slots/activity/qm_ui_layout_item_farming_slot.h"
#include "ui/slots/activity/qm_ui_layout_login_bonus_slot.h"
#include "ui/slots/activity/qm_ui_layout_pet_buff_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_npc_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_select_item_slot.h"
#include "ui/slots/activity/qm_ui_layout_reward_slot.h"
#include "ui/slots/activity/qm_ui_layout_voy_explore_pet_slot.h"
#include "ui/slots/economy/qm_ui_layout_crafting_detail_slot.h"
#include "ui/slots/economy/qm_ui_layout_reform_detail_slot.h"
#include "ui/slots/economy/qm_ui_layout_season_off_slots.h"
#include "ui/slots/economy/qm_ui_layout_shop_cash_slot.h"
#include "ui/slots/economy/qm_ui_layout_shop_set_buy_slots.h"
#include "ui/slots/economy/qm_ui_layout_shop_set_main_slot.h"
#include "ui/slots/economy/qm_ui_layout_shop_npc_slot.h"
#include "ui/slots/economy/qm_ui_layout_shop_slot.h"
#include "ui/slots/economy/qm_ui_layout_treasure_item_slot.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "platform/ov_json.h"
#include "ui/slots/social/qm_ui_layout_invite_reward_slot.h"
#include "ui/slots/social/qm_ui_layout_post_slot.h"
#include "bench/bench_placed_blocks.h"
#include "src/ui/slots/counted_bodies.h"
#include "src/ui/slots/slot_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;

// 6 a chair with a template; 7 a stool whose template is missing; 1 an apple (an icon only);
// NPC requests and expedition rewards 6, 7 and 1 give one of them; the NPC shop's goods and the
// season set's items 6, 7 and 1 are them.
const char* kItems = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, UseType, UseAloneType, BoxId, IconId, IconId_ColorA, IconId_ColorB,
  AtlasType, IsUnique, UseSlot, IsSkinColorA, SkinColorAId, IsSkinColorB, SkinColorBId, PlaceWidth, PlaceHeight, ResId,
  Name_Kor, Name_Eng, Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (1, 0, 0, 0, 0, 0, 'apple', '', '', 1, 0, 1, 0, 0, 0, 0, 1, 1, '', 'Apple', 'Apple', 'Apple', '', '', ''),
  (6, 2, 0, 0, 0, 0, 'chair', '', '', 1, 0, 1, 0, 0, 0, 0, 1, 1, 'test_chair', 'Chair', 'Chair', 'Chair', '', '', ''),
  (7, 2, 0, 0, 0, 0, 'coin', '', '', 1, 0, 1, 0, 0, 0, 0, 1, 1, 'no_such_stool', 'Stool', 'Stool', 'Stool', '', '', '');
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn) VALUES (0, 'Gold', 'Gold', 'Gold');
INSERT INTO ShopGoods (ShopID, ItemId, ItemValue, BuyMethodType, StockTime, IsPass, PassPriceType, PassPriceValue)
  VALUES (1, 1, 1, 0, 1000, 1, 0, 100), (6, 6, 1, 0, 1000, 1, 0, 100), (7, 7, 1, 0, 1000, 1, 0, 100);
INSERT INTO SeasonShopSetItem (SetItemIndex, SeasonSetId, ItemId) VALUES (1, 5, 1), (6, 5, 6), (7, 5, 7);
INSERT INTO RequestData (RequestId, NpcId, RequestItemId, RequestItemValue, AnimName,
  RewType1, RewStatusValue1, RewItemId1, RewItemCnt1, RewGfValue1,
  RewType2, RewStatusValue2, RewItemId2, RewItemCnt2, RewGfValue2,
  RewType3, RewStatusValue3, RewItemId3, RewItemCnt3, RewGfValue3) VALUES
  (1, 5, 1, 3, NULL, 5, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (6, 5, 1, 3, NULL, 5, 0, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (7, 5, 1, 3, NULL, 5, 0, 7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO HabSeasonReward (Id, CriteriaValue1, GetItemIds, GetItemCount, "Desc") VALUES
  (1, 10, '1', '1', 'Ten'), (6, 10, '6', '1', 'Ten'), (7, 10, '7', '1', 'Ten');
INSERT INTO VoySeasonReward (RewardId, CriteriaValue1, GetItemIds, GetItemCount, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (1, 20, '1', '1', 'Twenty', 'Twenty', 'Twenty'), (6, 20, '6', '1', 'Twenty', 'Twenty', 'Twenty'),
  (7, 20, '7', '1', 'Twenty', 'Twenty', 'Twenty');
INSERT INTO AnimationLists (AnimName, AnimLoopType, DefaultNextAnim, RndMinTime, RndMaxTime, RndAnimLists,
  ExistFrontAnim, ExistBackAnim) VALUES ('stand01', 1, '', 0, 0, NULL, 1, 1);
)";

// The same number serves as item id, shop goods id, set item index, request id and season reward
// id in the rows above, so a record maker needs only the item id to find its table row.
constexpr int32_t kChair = 6;
constexpr int32_t kApple = 1;
constexpr int32_t kStool = 7;
constexpr int32_t kSet = 10;
// Must satisfy Blue below at full strength: 255 is at least 100, 40 * 4 = 160 is at most 275, and
// 110 * 3 = 330 is at least 255.
const rt::Color32 kChairBlue(40, 110, 220, 255);

// Compares the channels with one another, so a darker shade of the chair still counts: (20, 55,
// 128) gives 80 <= 148 and 165 >= 128. White fails since 1020 is more than 275, and pure blue
// fails for want of green.
bool Blue(rt::Color32 c) { return c.b >= 100 && c.r * 4 <= c.b + 20 && c.g * 3 >= c.b; }

// Adds to the list fixture the tables, the shop set and the one placement template that the rows
// need. Its helpers are public because the callbacks of RowCase are not members and call them from
// outside.
class SlotModelRowsTest : public SlotListTest {
 public:
  // Wide enough for the mail row, whose attachment sits far left.
  SlotModelRowsTest() : SlotListTest(560, 300) {
    // The CREATE statements stand before kItems because its inserts need the tables to exist by
    // the time they run.
    OpenFixture(DBC_CreateTableSql(DBC_SeasonShopSetItem::TableInfo()) + DBC_CreateTableSql(DBC_RequestData::TableInfo()) +
                DBC_CreateTableSql(DBC_HabSeasonReward::TableInfo()) + DBC_CreateTableSql(DBC_VoySeasonReward::TableInfo()) +
                DBC_CreateTableSql(DBC_AnimationLists::TableInfo()) + kItems);
    // The set the set rows' items belong to.
    auto set = std::make_shared<UserShopSetInfo>();
    set->shopSetId = kSet;
    // The one set is entered under its id in the dictionary and also in the list, so a lookup by
    // id and a walk over the sets reach the same object.
    CDShop::Get()->shopSetInfoDict[kSet] = set;
    CDShop::Get()->shopSetInfos = std::vector<std::shared_ptr<UserShopSetInfo>>{set};
    // Only test_chair gets a template. The stool's ResId, no_such_stool, is deliberately left
    // without one, which is what makes its model impossible to make. The chair's colour is the one
    // the pixel checks look for.
    QmPlacementTemplates::Register(
        "test_chair", [] { return bench_support::BlockTemplate("test_chair", kChairBlue, 0.9f); });
  }
  // Defined further down, because it uses Recipes, which is declared after the class.
  ~SlotModelRowsTest() override;

  template <class Row>
  Row* Load(const std::string& file) { return LoadRow<Row>(file); }
  template <class Row>
  Row* First() { return RowAt<Row>(0); }

  // The rows declare their views with a more general type. The cast gives null both for an empty
  // field and for a component of another kind, so one check at the caller covers both.
  static QmObjectHandler* Handler(rt::Component* view) { return dynamic_cast<QmObjectHandler*>(view); }
  // Returns null for a missing model, a model without a child named Draw, or a child without a
  // renderer, so callers assert the result before they read its bounds.
  static rt::Renderer* DrawOf(QmFieldObject* copy) {
    rt::Transform* t = copy ? copy->GetTransform()->Find("Draw") : nullptr;
    return t ? t->GetGameObject()->GetComponent<rt::Renderer>() : nullptr;
  }
  // Brings a world point into the root's space and then moves the origin to pixel (640, 360): a
  // local point of (-100, 50) reads pixel (540, 410). The voyage crew test below uses the same
  // offsets.
  rt::Color32 Pixel(const rt::Texture2D& shot, rt::Vector3 world) const {
    const rt::Vector3 p = rootObject->GetTransform()->InverseTransformPoint(world);
    return shot.GetPixel32(static_cast<int>(640 + p.x), static_cast<int>(360 + p.y));
  }
};

// One row template of the table: how to load it, make a record for an item, and find the
// model view and the icon the model is fitted into.
struct RowCase {
  // Names the template to load and also labels failures, as the loops pass it to SCOPED_TRACE.
  const char* file;
  std::function<QmUILayoutDrawItem*(SlotModelRowsTest&)> load;
  // Takes the list panel as well, because the reward record wants it in its constructor; the other
  // record makers ignore it.
  std::function<std::shared_ptr<QmUILayoutItem::DrawData>(int32_t item, rt::ui::UIPanel* list)> record;
  std::function<QmUILayoutDrawItem*(SlotModelRowsTest&)> first;  // the row of the first record
  // May return null, which is the expected answer for rows that have no model view.
  std::function<rt::Component*(QmUILayoutDrawItem*)> view;
  // Works on a template as well as on a spawned row: the first test compares the template's icon
  // with the rectangle its handler fits models into.
  std::function<rt::ui::UIWidget*(QmUILayoutDrawItem*)> icon;
};

// Wraps callbacks written for one row class into a RowCase, so that rows of unrelated classes can
// share one table and one loop.
template <class Row>
RowCase Case(const char* file, std::function<std::shared_ptr<QmUILayoutItem::DrawData>(int32_t, rt::ui::UIPanel*)> record,
             std::function<rt::ui::UIWidget*(Row*)> icon, std::function<rt::Component*(Row*)> view = nullptr) {
  // A row class that has an m_ObjectHandler field gets its view from there by default. A class
  // without that field must pass a view, as calling an empty std::function throws.
  if constexpr (requires(Row* r) { r->m_ObjectHandler.Get(); }) {
    if (!view) view = [](Row* r) -> rt::Component* { return r->m_ObjectHandler.Get(); };
  }
  // The static_cast in the last two callbacks holds because they are given rows that came from
  // load or first of the same case, and so are of type Row.
  return {file,
          [file](SlotModelRowsTest& t) -> QmUILayoutDrawItem* { return t.template Load<Row>(file); },
          std::move(record),
          [](SlotModelRowsTest& t) -> QmUILayoutDrawItem* { return t.template First<Row>(); },
          [view](QmUILayoutDrawItem* r) { return view(static_cast<Row*>(r)); },
          [icon](QmUILayoutDrawItem* r) { return icon(static_cast<Row*>(r)); }};
}

// Keeps the recipes alive: CDCraftingDetailSlot is given a bare pointer to its recipe, so
// something else must own it while rows show it. Growing the vector moves the shared pointers, not
// the recipes they point to.
std::vector<std::shared_ptr<DBC_CraftingData>>& Recipes() {
  static std::vector<std::shared_ptr<DBC_CraftingData>> recipes;
  return recipes;
}

// Makes an open recipe for a single product: the chair gives craft id 26, the apple 21. The
// recipe's icon is coin for every product, the same as the stool's own icon, so the stool test can
// expect one sprite name from all templates.
std::shared_ptr<CDCraftingDetailSlot> Recipe(int32_t product) {
  auto recipe = std::make_shared<DBC_CraftingData>();
  recipe->SetCraftId(20 + product);
  recipe->SetIconId("coin");
  recipe->AtlasType = Type_AtlasType::ICONATLAS;
  recipe->GetItemIdArray = {product};
  // Must happen before the function returns, or the recipe would die with the local pointer and
  // leave the entry pointing at nothing.
  Recipes().push_back(recipe);
  auto entry = std::make_shared<CDCraftingDetailSlot>(recipe.get());
  entry->SetIsOpenCrafting(true);
  return entry;
}

// The recipe store is static and would otherwise carry its entries into the next test; the timers
// are cleared here for the same reason.
SlotModelRowsTest::~SlotModelRowsTest() {
  Recipes().clear();
  CDTimer::ClearTimers();
}

// Uses the item id as the index too, which matches the season table, where index 6 holds item 6.
// The set id is the one registered by the fixture, so the set can be found from the item.
std::shared_ptr<UserShopSetItem> SetItem(int32_t item) {
  auto setItem = std::make_shared<UserShopSetItem>();
  setItem->shopSetItemIndex = item;
  setItem->shopSetId = kSet;
  setItem->itemId = item;
  setItem->itemValue = 1;
  return setItem;
}

// The table behind the two tests that follow: a row with a model view joins both of them by one
// entry here. An entry must be able to build a record for the chair, the stool and the apple.
std::vector<RowCase> Cases() {
  using Crafting = QmUILayoutCraftingDetailSlot;
  using Reform = QmUILayoutReformDetailSlot;
  using Reward = QmUILayoutRewardSlot;
  using Monthly = QmUILayoutLoginBonusMonthlySlot;
  using Retention = QmUILayoutLoginBonusRetentionSlot;
  using Pick = QmUILayoutRequestSelectItemSlot;
  using NpcShop = QmUILayoutShopNpcSlot;
  using SeasonOff = QmUILayoutShopSeasonOffItemSlot;
  using SetBuy = QmUILayoutShopSetBuySlot;
  using SetBonus = QmUILayoutShopSetBonusSlot;
  using SetMain = QmUILayoutShopSetMainSlot;
  using NpcRequest = QmUILayoutRequestNpcSlot;
  using Invite = QmUILayoutInviteRewardSlot;
  using Post = QmUILayoutPostSlot;
  using Count = QmUILayoutExploreCountRewardSlot;
  using VoyCount = QmUILayoutVoyExploreCountRewardSlot;
  using Band = QmUILayoutExploreRewardInfoSlot;
  using VoyBand = QmUILayoutVoyExploreRewardInfoSlot;
  using Treasure = QmUILayoutTreasureItemSlot;
  // Also used for the voyage row, whose class converts to this one. The null test covers a row
  // without its base item, so a broken template fails an assertion instead of crashing.
  auto countIcon = [](Count* r) { return r->m_baseItem ? r->m_baseItem->m_ItemIconSprite.Get() : nullptr; };
  // These rows hold arrays of item slots and handlers. The checks look at the first entry of each,
  // and an empty array gives null instead of an access out of range.
  auto bandIcon = [](Band* r) {
    return r->m_itemSlots.empty() || !r->m_itemSlots[0] ? nullptr : r->m_itemSlots[0]->m_ItemIconSprite.Get();
  };
  auto bandView = [](Band* r) { return r->m_objectHandler.empty() ? nullptr : r->m_objectHandler[0].Get(); };
  // The item id is the only value that changes between the records made here, so any difference
  // between two refills comes from the item shown.
  auto bonus = [](int32_t item) {
    return std::make_shared<CDLoginBonusRewardInfo>(Ref_RewardType::ITEM, 0, item, 1, 0, 0, "", false, false);
  };
  return {
      Case<Crafting>(
          "CraftingDetailSlot",
          [](int32_t item, rt::ui::UIPanel*) { return std::make_shared<Crafting::ItemSlotData>(Recipe(item), nullptr); },
          [](Crafting* r) { return r->m_ItemIconSprite.Get(); }),
      Case<Reform>(
          "ReformDetailSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            // The stack has a count of one and the other two arguments stay empty, as the test
            // looks only at the picture of the stock item.
            auto entry = std::make_shared<CDReformDetailSlot>(std::make_shared<CDInventoryStackItem>(item, 1), nullptr, nullptr);
            return std::make_shared<Reform::ItemSlotData>(entry, nullptr);
          },
          [](Reform* r) { return r->m_ItemIconSprite.Get(); }),
      Case<Reward>(
          "RewardSlot",
          [](int32_t item, rt::ui::UIPanel* list) {
            // The one record in this table that is handed the list panel itself, which is why
            // every record callback has that second parameter.
            auto stack = std::make_shared<UserStackItem>();
            stack->itemId = item;
            stack->count = 1;
            return std::make_shared<Reward::ItemSlotData>(0, 0, stack, nullptr, 0, list, 0, 0.0f, 0, false);
          },
          [](Reward* r) { return r->ItemIcon ? r->ItemIcon->m_ItemIconSprite.Get() : nullptr; }),
      Case<Monthly>(
          "LoginBonusMonthlySlot",
          [bonus](int32_t item, rt::ui::UIPanel*) { return std::make_shared<Monthly::RewardSlotData>(bonus(item), 0); },
          [](Monthly* r) { return r->m_RewardIcon.Get(); }),
      Case<Retention>(
          "LoginBonusRetentionSlot",
          [bonus](int32_t item, rt::ui::UIPanel*) { return std::make_shared<Retention::RewardSlotData>(bonus(item), 0); },
          [](Retention* r) { return r->m_RewardIcon.Get(); }),
      Case<Pick>(
          "RequestSelectItemSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            return std::make_shared<Pick::RequestSelectSlotData>(DBC_ItemData::GetData(item, false));
          },
          [](Pick* r) { return r->m_ItemIconSprite.Get(); }),
      Case<NpcShop>(
          "economy/ShopNpcSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            auto entry = std::make_shared<CDShopNpcItem>();
            entry->Init(item, 1000);  // the goods id is the item's here
            return std::make_shared<NpcShop::ItemSlotData>(std::move(entry), 2, 2);
          },
          [](NpcShop* r) { return r->m_ShopSlotInfo ? r->m_ShopSlotInfo->m_ItemIconSprite.Get() : nullptr; }),
      Case<SeasonOff>(
          "economy/ShopSeasonOffItemSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            // The index passed to the season table equals the item id, so index 7 brings the
            // stool.
            return std::make_shared<SeasonOff::ItemSlotData>(DBC_SeasonShopSetItem::GetData(item, false), 0);
          },
          [](SeasonOff* r) { return r->m_ItemIconSprite.Get(); }),
      Case<SetBuy>(
          "economy/ShopSetBuySlot",
          [](int32_t item, rt::ui::UIPanel*) { return std::make_shared<SetBuy::ItemSlotData>(SetItem(item)); },
          [](SetBuy* r) { return r->m_ShopSlotInfo ? r->m_ShopSlotInfo->m_ItemIconSprite.Get() : nullptr; }),
      Case<SetBonus>(
          "economy/ShopSetBonusSlot",
          [](int32_t item, rt::ui::UIPanel*) { return std::make_shared<SetBonus::ItemSlotData>(SetItem(item)); },
          [](SetBonus* r) { return r->m_ShopSlotInfo ? r->m_ShopSlotInfo->m_ItemIconSprite.Get() : nullptr; }),
      Case<SetMain>(
          "economy/ShopSetMainSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            // Builds a set of its own instead of using the registered one. The reward is passed
            // beside it as an item, and the row keeps its icon and view in reward fields, so the
            // entry has to name its view explicitly.
            auto set = std::make_shared<UserShopSetInfo>();
            set->shopSetId = kSet;
            set->name_Kor = set->name_Eng = set->name_Jpn = std::string("Picnic set");
            set->buyPriceValue = 1000;
            return std::make_shared<SetMain::ItemSlotData>(set, DBC_ItemData::GetData(item, false));
          },
          [](SetMain* r) { return r->m_RewardItemIconSprite.Get(); },
          [](SetMain* r) { return r->m_RewardObjectHandler.Get(); }),
      Case<NpcRequest>(
          "RequestNpcSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            // The wanted item is always three apples, which have no model. A model on this row can
            // therefore only come from the reward, which the request table sets to the item under
            // test: request 6 rewards the chair.
            auto request = std::make_shared<CDRequestItem>();
            request->UniqueKey = item;
            request->RequestType = eRequestType::Npc;
            request->RequestState = eOtherRequestState::Normal;
            request->m_ItemId = kApple;
            request->m_ItemCount = 3;
            return std::make_shared<NpcRequest::RequestNpcSlotData>(request, DBC_RequestData::GetData(item, false));
          },
          [](NpcRequest* r) { return r->m_RewardItemSprite.empty() ? nullptr : r->m_RewardItemSprite[0].Get(); },
          [](NpcRequest* r) {
            // The request rows in kItems fill only the first of their three rewards, so the first
            // handler is the one to look at.
            return r->m_RewardItemObjectHandler.empty() ? nullptr : r->m_RewardItemObjectHandler[0].Get();
          }),
      Case<Invite>(
          "social/InviteRewardSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            auto reward = std::make_shared<PromotionReward>();
            reward->rewardItemId = item;
            reward->rewardAmount = 1;
            reward->rewardCondition = std::string("3");
            return std::make_shared<Invite::InviteRewardData>(reward, 1);
          },
          [](Invite* r) { return r->m_ItemIconSprite.Get(); }),
      Case<Post>(
          "social/PostSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            // The mail is built from JSON text. For the chair it has messageId m6 and one
            // attachment with itemCode "6" and quantity 1; the code is written as a string and the
            // quantity as a number.
            OVDictionaryPtr mail = OVJson::JsonToDictionary(
                R"({"messageId":"m)" + std::to_string(item) + R"(","messageBoxId":"systemMailBox","items":[{"itemCode":")" +
                std::to_string(item) + R"(","quantity":1}]})");
            return std::make_shared<Post::ItemSlotData>(OVMessage(mail));
          },
          [](Post* r) { return r->m_ItemIconSprite.Get(); }),
      Case<Count>(
          "ExploreCountRewardSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            // The reward row has the same id as its item: id 6 lists '6' in GetItemIds with a
            // count of '1'.
            return std::make_shared<Count::SlotData>(DBC_HabSeasonReward::GetData(item, false), Count::Reward_State::disable);
          },
          countIcon, [](Count* r) { return r->m_objHandler.Get(); }),
      Case<VoyCount>(
          "VoyExploreCountRewardSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            // The state type is reached through the other count row's class, so both kinds of row
            // are shown in the same state.
            return std::make_shared<VoyCount::SlotData>(DBC_VoySeasonReward::GetData(item, false),
                                                        Count::Reward_State::disable);
          },
          [countIcon](VoyCount* r) { return countIcon(r); }, [](VoyCount* r) { return r->m_objHandler.Get(); }),
      Case<Band>(
          "ExploreRewardInfoSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            return std::make_shared<Band::SlotData>(DBC_HabSeasonReward::GetData(item, false), nullptr);
          },
          bandIcon, bandView),
      Case<VoyBand>(
          "VoyExploreRewardInfoSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            return std::make_shared<VoyBand::SlotData>(DBC_VoySeasonReward::GetData(item, false), nullptr);
          },
          [bandIcon](VoyBand* r) { return bandIcon(r); }, [bandView](VoyBand* r) { return bandView(r); }),
      Case<Treasure>(
          "economy/TreasureItemSlot",
          [](int32_t item, rt::ui::UIPanel*) { return std::make_shared<Treasure::ItemSlotData>(item, 1, nullptr); },
          [](Treasure* r) { return r->m_BaseItemInfo ? r->m_BaseItemInfo->m_ItemIconSprite.Get() : nullptr; }),
  };
}


TEST_F(SlotModelRowsTest, EachTemplateShowsAFurnitureModelInItsIconClippedByTheListAndNoneAfterAnIconRefill) {
  for (const RowCase& c : Cases()) {
    SCOPED_TRACE(c.file);
    QmUILayoutDrawItem* tmpl = c.load(*this);
    // Checked before any record is shown, so a mistake in the template is reported as such and not
    // as a model that fails to appear.
    ASSERT_TRUE(tmpl);
    // The view is the item rows' one: a UI-layer handler spawning field objects into the small
    // icon rectangle, drawn after a widget of its row.
    QmObjectHandler* templ = Handler(c.view(tmpl));
    ASSERT_TRUE(templ) << "the template carries the model view";
    EXPECT_EQ(templ->GetGameObject()->Name(), "Model");
    EXPECT_EQ(templ->GetGameObject()->Layer(), rt::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(templ->SpawnOption, 71);
    // The rectangle must be the icon of the same template. If it pointed anywhere else, the model
    // would be fitted to the wrong place or size.
    EXPECT_EQ(templ->TransformRect.Get(), c.icon(tmpl));
    auto* sorting = templ->GetGameObject()->GetComponent<QmUISortingOrderSetting>();
    ASSERT_TRUE(sorting);
    EXPECT_TRUE(sorting->m_Widget);

    auto chair = c.record(kChair, list);
    Show(tmpl, {chair});
    QmUILayoutDrawItem* row = c.first(*this);
    ASSERT_TRUE(row);
    // The view is asked for again on the spawned row, because the handler above belongs to the
    // template and is a different object.
    QmObjectHandler* handler = Handler(c.view(row));
    ASSERT_TRUE(handler);
    QmFieldObject* copy = handler->FieldObj();
    ASSERT_TRUE(copy) << "a furniture record shows its model";
    // As a child of the row's handler the model moves with the row when the list scrolls.
    EXPECT_EQ(copy->GetTransform()->Parent(), handler->GetTransform());
    EXPECT_EQ(copy->GetGameObject()->Layer(), rt::LayerMask::NameToLayer("UI"));
    rt::Renderer* draw = DrawOf(copy);
    ASSERT_TRUE(draw);
    const rt::Bounds b = draw->GetBounds();
    const auto icon = c.icon(row)->worldCorners();
    // Corners 0 and 2 lie opposite each other, so the difference of their x values is the icon's
    // width.
    const float side = icon[2].x - icon[0].x;
    // The longer side of the model must match the icon's width within five percent: for an icon 60
    // wide, anything from 57 to 63 passes. The centre may be off by the same share of the width.
    EXPECT_NEAR(std::max(b.Size().x, b.Size().y) / side, 1.0f, 0.05f) << "fitted into the icon";
    EXPECT_NEAR(b.center.x, (icon[0].x + icon[2].x) / 2, side * 0.05f);
    EXPECT_NEAR(b.center.y, (icon[0].y + icon[2].y) / 2, side * 0.05f);
    const auto& clips = copy->GetClippingByNGUIs(false);
    ASSERT_FALSE(clips.empty());
    // A single clipper with another rectangle would let a part of the model show outside the list,
    // so each one is checked.
    for (QmRendererClippingByNGUI* clip : clips) EXPECT_EQ(clip->FirstRect.Get(), list) << "clipped by the list";
    // Frames must pass before the capture, so that the picture includes the model that was just
    // made.
    h.Step(2);
    auto shot = rt::ui::UIRenderer::CaptureScreen();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Blue(Pixel(*shot, draw->GetBounds().center))) << "the model is drawn";

    // The same pooled row refilled with an apple: no model left, back in the pool.
    const int32_t used = QmPrefabPool::Get()->UsedCount();
    auto apple = c.record(kApple, list);
    Show(tmpl, {apple});
    ASSERT_EQ(c.first(*this), row) << "the same pooled row";
    EXPECT_EQ(handler->FieldObj(), nullptr);
    // Asks the same question through the interface, so that its answer cannot drift from what
    // FieldObj says.
    EXPECT_FALSE(IQmUIObjectHandler::Of(handler)->HasFieldObject());
    EXPECT_EQ(QmPrefabPool::Get()->UsedCount(), used - 1) << "the copy went back to the pool";
    // Empties the list before the next template is loaded, and the step gives the rows a frame to
    // go, so that First cannot find a row of an earlier case.
    sv->ClearLayout(false);
    h.Step();
  }
}

// A furniture item whose model cannot be made (no template) shows its icon instead, in every
// row: the same pooled row goes from the chair's model to the stool.
TEST_F(SlotModelRowsTest, EachTemplateShowsTheIconOfAFurnitureWhoseModelCannotBeMade) {
  for (const RowCase& c : Cases()) {
    SCOPED_TRACE(c.file);
    QmUILayoutDrawItem* tmpl = c.load(*this);
    ASSERT_TRUE(tmpl);
    // Starting with the chair matters: the row must first hold a model and a hidden icon, or the
    // stool test would pass on a row that never changed.
    auto chair = c.record(kChair, list);
    Show(tmpl, {chair});
    QmUILayoutDrawItem* row = c.first(*this);
    ASSERT_TRUE(row);
    QmObjectHandler* handler = Handler(c.view(row));
    ASSERT_TRUE(handler);
    ASSERT_TRUE(handler->FieldObj());
    ASSERT_TRUE(c.icon(row));
    // Reads the icon's own active flag, so the row itself must have switched it off; an inactive
    // parent would not satisfy this check.
    EXPECT_FALSE(c.icon(row)->GetGameObject()->ActiveSelf()) << "the model hides the icon";
    const int32_t used = QmPrefabPool::Get()->UsedCount();
    auto stool = c.record(kStool, list);
    Show(tmpl, {stool});
    ASSERT_EQ(c.first(*this), row) << "the same pooled row";
    EXPECT_EQ(handler->FieldObj(), nullptr);
    // The chair's copy went back and the failed attempt for the stool took nothing from the pool,
    // so the count falls by exactly one.
    EXPECT_EQ(QmPrefabPool::Get()->UsedCount(), used - 1);
    auto* icon = dynamic_cast<rt::ui::UISprite*>(c.icon(row));
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->GetGameObject()->ActiveInHierarchy()) << "the icon shows instead";
    // Holds for every template: coin is the IconId of the stool, and it is also the fixed icon
    // that Recipe gives to the crafting row.
    EXPECT_EQ(icon->spriteName(), "coin");
    sv->ClearLayout(false);
    h.Step();
  }
}

// Rows with no model view show a furniture item as its icon, as any other item: a chair whose
// model could be made, a stool whose model could not, and an apple in turn in the same pooled
// row, no model made for any of them.
TEST_F(SlotModelRowsTest, RowsWithoutAModelViewShowTheIconOfEveryItem) {
  using Buff = QmUILayoutPetBuffSlot;
  using Ampoule = QmUILayoutAmpouleSlot;
  using Farming = QmUILayoutFarmingSlot;
  using ItemFarming = QmUILayoutItemFarmingSlot;
  using Shop = QmUILayoutShopSlot;
  auto slotIcon = [](QmUIBaseItemSlotInfo* slot) { return slot ? slot->m_ItemIconSprite.Get() : nullptr; };
  // The goods id equals the item id in kItems, so one number finds both table rows. The return
  // type is spelled out so that the lambda gives the base record type that RowCase stores.
  auto shopRecord = [](int32_t item, rt::ui::UIPanel*) -> std::shared_ptr<QmUILayoutItem::DrawData> {
    return std::make_shared<Shop::ItemSlotData>(DBC_ItemData::GetData(item, false), DBC_ShopGoods::GetData(item, false));
  };
  // Generic, as several shop row classes keep their picture in a field of the same name; the
  // declared return type lets null and a sprite pointer come back as one widget type.
  auto shopIcon = [](auto* r) -> rt::ui::UIWidget* { return r->m_ShopSlotInfo ? r->m_ShopSlotInfo->m_ItemIconSprite.Get() : nullptr; };
  // Given to rows that have no handler to name. The dye and ampoule shop rows pass none and so use
  // the default of Case, which means that their handler field must turn out empty.
  auto noView = [](auto*) -> rt::Component* { return nullptr; };
  const std::vector<RowCase> cases = {
      Case<Buff>(
          "PetBuffSlot", [](int32_t item, rt::ui::UIPanel*) { return std::make_shared<Buff::SlotData>(item, 2, 0, false); },
          [slotIcon](Buff* r) { return slotIcon(r->m_ItemSlotInfo.Get()); }, noView),
      Case<Ampoule>(
          "AmpouleSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            return std::make_shared<Ampoule::SlotData>(DBC_ItemData::GetData(item, false), nullptr,
                                                       eQmIndicatorOption::None);
          },
          [slotIcon](Ampoule* r) { return slotIcon(r->m_ItemSlotInfo.Get()); }, noView),
      Case<Farming>(
          "FarmingSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            return std::make_shared<Farming::SlotData>(DBC_ItemData::GetData(item, false), nullptr);
          },
          [slotIcon](Farming* r) { return slotIcon(r->m_ItemSlotInfo.Get()); }, noView),
      Case<ItemFarming>(
          "ItemFarmingSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            return std::make_shared<ItemFarming::SlotData>(0, item, nullptr, eQmIndicatorOption::None);
          },
          [slotIcon](ItemFarming* r) { return slotIcon(r->m_ItemSlotInfo.Get()); }, noView),
      Case<QmUILayoutShopDyeSlot>("economy/ShopDyeSlot", shopRecord, shopIcon),
      Case<QmUILayoutShopAmpouleSlot>("economy/ShopAmpouleSlot", shopRecord, shopIcon),
      Case<QmUILayoutShopCashSlot>(
          "economy/ShopCashSlot",
          [](int32_t item, rt::ui::UIPanel*) {
            return std::make_shared<QmUILayoutShopCashSlot::ItemSlotData>(DBC_ShopGoods::GetData(item, false));
          },
          shopIcon, noView),
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.file);
    QmUILayoutDrawItem* tmpl = c.load(*this);
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(Handler(c.view(tmpl)), nullptr) << "a row without a model view";
    // Taken before the first record is shown. As no row here may make a model, the count must stay
    // the same through all three items, unlike in the tests above.
    const int32_t used = QmPrefabPool::Get()->UsedCount();
    QmUILayoutDrawItem* row = nullptr;
    // The chair comes first because its model could be made: if the row made one after all, the
    // pool count would show it at once.
    for (auto [item, sprite] : {std::pair{kChair, "chair"}, std::pair{kStool, "coin"}, std::pair{kApple, "apple"}}) {
      SCOPED_TRACE(sprite);
      auto record = c.record(item, list);
      Show(tmpl, {record});
      QmUILayoutDrawItem* shown = c.first(*this);
      ASSERT_TRUE(shown);
      // The first record has no earlier row to compare with, so the comparison begins with the
      // second one.
      if (row) {
        EXPECT_EQ(shown, row) << "the same pooled row";
      }
      row = shown;
      auto* icon = dynamic_cast<rt::ui::UISprite*>(c.icon(row));
      ASSERT_TRUE(icon);
      EXPECT_TRUE(icon->GetGameObject()->ActiveInHierarchy()) << "the icon shows";
      EXPECT_EQ(icon->spriteName(), sprite);
      EXPECT_EQ(QmPrefabPool::Get()->UsedCount(), used) << "no model made";
    }
    sv->ClearLayout(false);
    h.Step();
  }
}

TEST_F(SlotModelRowsTest, PetRowsShowABodyInTheirPictureRectangleClippedByTheListAndNoneAfterAnEmptyRefill) {
  auto bodies = std::make_shared<CountedBodies>();
  // Installed before the templates are loaded and the rows shown, so that the bodies they ask for
  // come from the counting source.
  CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies));
  using Explore = QmUILayoutExplorePetSlot;
  using Voyage = QmUILayoutVoyExplorePetSlot;
  // Works like RowCase, but a record either has a body or is empty, and the expected body is
  // described by its kind and id instead of by an icon.
  struct BodyCase {
    const char* file;
    QmObjectHandler::eDisplay display;  // the template's kind of view
    eQmCharKind kind;                   // the body asked for
    int32_t id;                         // and its id
    std::function<QmUILayoutDrawItem*(SlotModelRowsTest&)> load;
    std::function<std::shared_ptr<QmUILayoutItem::DrawData>(bool withBody)> record;
    std::function<QmUILayoutDrawItem*(SlotModelRowsTest&)> first;
    std::function<rt::Component*(QmUILayoutDrawItem*)> view;
  };
  const std::vector<BodyCase> cases = {
      {"ExplorePetSlot", QmObjectHandler::eDisplay::Pet, eQmCharKind::Pet, 31,
       [](SlotModelRowsTest& t) { return t.Load<Explore>("ExplorePetSlot"); },
       [](bool withBody) {
         // Left null for the empty record: the row then has a record but no pet in it, which must
         // clear the view just as a new pet would replace it.
         std::shared_ptr<CDPet> pet;
         if (withBody) {
           pet = std::make_shared<CDPet>();
           pet->PetId = 31;
           pet->SetPetEvolutionStep(2);
         }
         return std::make_shared<Explore::SlotData>(pet, false);
       },
       [](SlotModelRowsTest& t) { return t.First<Explore>(); },
       [](QmUILayoutDrawItem* r) { return static_cast<Explore*>(r)->m_petHandler.Get(); }},
      // The crew row shows an avatar preset in its own look: the body is the preset's body type
      // (a preset without one has no body to show).
      {"VoyExplorePetSlot", QmObjectHandler::eDisplay::CustomCharWithID, eQmCharKind::Player, 2,
       [](SlotModelRowsTest& t) { return t.Load<Voyage>("VoyExplorePetSlot"); },
       [](bool withBody) {
         std::shared_ptr<CDAvatar> avatar;
         if (withBody) {
           avatar = std::make_shared<CDAvatar>();
           // The avatar id differs from the character id on purpose. The expected body id is 2, so
           // a row that passed on the avatar's own id 4 would be caught.
           avatar->AvatarId = 4;
           avatar->SetAvatarName(std::string("Mira"));
           avatar->SetCharacterId(2);
           avatar->SetFaceSkinId(5);
         }
         return std::make_shared<Voyage::SlotData>(avatar, false);
       },
       [](SlotModelRowsTest& t) { return t.First<Voyage>(); },
       [](QmUILayoutDrawItem* r) { return static_cast<Voyage*>(r)->m_petHandler.Get(); }},
  };
  // Runs on over both cases because they share one counter: it must read 1 after the first row and
  // 2 after the second, so a body asked for twice would fail.
  int spawned = 0;
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.file);
    QmUILayoutDrawItem* tmpl = c.load(*this);
    ASSERT_TRUE(tmpl);
    QmObjectHandler* templ = Handler(c.view(tmpl));
    ASSERT_TRUE(templ) << "the template carries the body view";
    EXPECT_EQ(templ->GetGameObject()->Name(), "Model");
    EXPECT_EQ(templ->GetGameObject()->Layer(), rt::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(templ->DisplayType, c.display);
    EXPECT_EQ(templ->SpawnOption, 71);
    ASSERT_TRUE(templ->TransformRect) << "a picture rectangle to fit the body into";
    EXPECT_EQ(templ->TransformRect->GetGameObject()->Name(), "PetRect");

    Show(tmpl, {c.record(true)});
    QmUILayoutDrawItem* row = c.first(*this);
    ASSERT_TRUE(row);
    QmObjectHandler* handler = Handler(c.view(row));
    ASSERT_TRUE(handler);
    QmObjectChar* body = handler->CharObj();
    // Must be asserted before the lines below, which read the body's id, parent and skeleton.
    ASSERT_TRUE(body) << "the record's body shows";
    ++spawned;
    EXPECT_EQ(static_cast<int>(bodies->kinds.size()), spawned);
    EXPECT_EQ(bodies->kinds.back(), c.kind);
    EXPECT_EQ(body->Char_ID, c.id);
    EXPECT_EQ(body->GetTransform()->Parent(), handler->GetTransform());
    // The handler must know the list before its body can be clipped; the checks on the body's own
    // clippers follow one frame later.
    EXPECT_EQ(handler->ClippingRectFirst.Get(), list);
    h.Step();
    const auto& clips = body->GetClippingByNGUIs(false);
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.front()->FirstRect.Get(), list) << "clipped by the list";
    auto* skeleton = body->GetGameObject()->GetComponentInChildren<QmSpine::SkeletonRenderer>(true);
    ASSERT_TRUE(skeleton);
    EXPECT_TRUE(skeleton->clipping) << "the skeleton writes the list's rectangle";

    // The same pooled row refilled with an empty record: the body goes back, none is left.
    const int returned = bodies->returned;
    Show(tmpl, {c.record(false)});
    ASSERT_EQ(c.first(*this), row) << "the same pooled row";
    EXPECT_EQ(handler->CharObj(), nullptr);
    EXPECT_EQ(bodies->returned, returned + 1);
    // A cleared pointer alone would not prove that the body has left: it could still hang under
    // the handler and be drawn.
    EXPECT_EQ(handler->GetTransform()->ChildCount(), 0);
    sv->ClearLayout(false);
    h.Step();
  }
}

// The voyage crew list with the sample character's skeletons for bodies: each preset stands in
// its row's picture rectangle, drawn over the row's frame. QM_VOYAGE_CREW_PNG=FILE keeps the
// picture (docs/voyage-crew-rows.png).
TEST_F(SlotModelRowsTest, TheVoyageCrewRowsDrawTheirAvatarsInTheirPictureRectangles) {
  auto sample = std::make_shared<bench_support::SampleSkeletons>();
  // Stops with the loader's own message when the skeletons cannot be read, as nothing below could
  // be judged without them.
  ASSERT_TRUE(sample->Load()) << sample->error;
  CharacterBodiesSeam().Install(std::make_shared<bench_support::SampleBodies>(sample));
  using Row = QmUILayoutVoyExplorePetSlot;
  Row* tmpl = Load<Row>("VoyExplorePetSlot");
  ASSERT_TRUE(tmpl);
  Records crew;
  for (int32_t id : {1, 2, 3}) {
    auto avatar = std::make_shared<CDAvatar>();
    avatar->AvatarId = id;
    avatar->SetAvatarName("crew " + std::to_string(id));
    // All three presets use the same character, so Char_ID must read 100 in every row although the
    // avatar ids run from 1 to 3.
    avatar->SetCharacterId(100);
    // Only the second record has the flag set, so a flagged row stands between two plain ones and
    // must show its body in the same way.
    crew.push_back(std::make_shared<Row::SlotData>(avatar, id == 2));
  }
  Show(tmpl, crew, 3);
  h.Step(3);
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Row* row = RowAt<Row>(i);
    ASSERT_TRUE(row);
    QmObjectHandler* handler = Handler(row->m_petHandler.Get());
    ASSERT_TRUE(handler && handler->CharObj()) << "the preset's body";
    EXPECT_EQ(handler->CharObj()->Char_ID, 100);
    // Fitted as the item models are: centred on its rectangle, its longer side the rectangle's width.
    const auto c = handler->TransformRect->worldCorners();
    rt::Bounds drawn;
    bool any = false;
    // A body may be made of several renderers, so its size is the union of their bounds. The first
    // one replaces the empty box instead of being added to it, as that would pull the origin into
    // the result.
    for (rt::Renderer* r : handler->CharObj()->GetComponentsInChildren<rt::Renderer>(false)) {
      if (!any) drawn = r->GetBounds();
      else drawn.Encapsulate(r->GetBounds());
      any = true;
    }
    ASSERT_TRUE(any);
    const float side = c[2].x - c[0].x;
    EXPECT_NEAR(std::max(drawn.Size().x, drawn.Size().y) / side, 1.0f, 0.05f) << "fitted into its rectangle";
    EXPECT_NEAR(drawn.center.x, (c[0].x + c[2].x) / 2, side * 0.05f);
    // The vertical centre is allowed twice the error of the horizontal one: for a rectangle 60
    // wide that is 6 units against 3.
    EXPECT_NEAR(drawn.center.y, (c[0].y + c[2].y) / 2, side * 0.1f);
    // The frame's inside is cream (red well above blue); the body's pale grey is not.
    const rt::Vector3 lo = rootObject->GetTransform()->InverseTransformPoint(c[0]);
    const rt::Vector3 hi = rootObject->GetTransform()->InverseTransformPoint(c[2]);
    int body = 0, seen = 0;
    // Every second pixel in both directions is enough: a rectangle of 60 by 60 gives 900 samples.
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); y += 2)
      for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); x += 2) {
        const rt::Color32 p = shot->GetPixel32(640 + x, 360 + y);
        ++seen;
        // A cream pixel such as (250, 240, 215) gives 35 and is not counted; a grey one such as
        // (200, 200, 200) gives 0 and is. A bluish pixel gives a negative number and counts too.
        if (p.r - p.b < 12) ++body;
      }
    // Asks for more than a tenth of the samples, so a few stray pixels do not pass as a body: with
    // 900 samples it takes at least 91.
    EXPECT_GT(body, seen / 10) << "the body is drawn in its rectangle";
  }
  // The picture is written only when the variable is set; a normal run leaves no file behind, and
  // a failed write fails the test.
  if (const char* keep = std::getenv("QM_VOYAGE_CREW_PNG")) {
    EXPECT_TRUE(rt::ui::UIRenderer::WriteScreenPng(keep));
  }
}

TEST_F(SlotModelRowsTest, ADraggedRecipeKeepsItsProductModelVisibleOutsideTheListUnderTheDragRoot) {
  using Row = QmUILayoutCraftingDetailSlot;
  Row* tmpl = LoadRow<Row>("CraftingDetailSlot");
  ASSERT_TRUE(tmpl);
  rt::ui::UIPanel* rootPanel = Panel(rootObject, "drag root", 20);
  auto* dragRoot = rootPanel->GetGameObject()->AddComponent<rt::ui::UIDragDropRoot>();
  // Does not keep the copy alive: the test reads this reference after the drop to see that the
  // copy is gone.
  rt::Ref<Row> copy;
  // Called with the row that is being dragged, which is the copy under the drag root and not the
  // row left in the list.
  auto onDrag = [&](Row* dragged, Row::ItemSlotData*) { copy = dragged; };
  // The apple stands between two chairs: the first chair is dragged, the second shows that other
  // models in the list are untouched, and the apple that a row with only an icon stays as it was.
  Show(tmpl, {std::make_shared<Row::ItemSlotData>(Recipe(kChair), onDrag),
              std::make_shared<Row::ItemSlotData>(Recipe(kApple), onDrag),
              std::make_shared<Row::ItemSlotData>(Recipe(kChair), onDrag)});
  Row* source = RowAt<Row>(0);
  ASSERT_TRUE(source);
  // The source must have its model before the drag starts, or a copy without one would prove
  // nothing.
  ASSERT_TRUE(Handler(source->m_ObjectHandler.Get())->FieldObj());

  // Pressed and pulled sideways out of the list (the list is 560 wide, centred).
  const float y = 110;
  // The list is 300 high and centred, so its top edge is at 150 and a press at 110 falls on the
  // first row.
  Down(0, y);
  Move(30, y);
  Move(60, y);
  // With a width of 560 the right edge lies at 280, so the last move, to 550, ends 270 units
  // beyond it.
  for (float x = 100; x <= 550; x += 50) Move(x, y);
  h.Step(2);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetGameObject()->Parent(), dragRoot->GetGameObject());
  QmObjectHandler* handler = Handler(copy->m_ObjectHandler.Get());
  // Read from the copy's own field: a handler shared with the source row would have its model
  // inside the list, not under the pointer.
  ASSERT_TRUE(handler) << "the copy carries its own view";
  QmFieldObject* model = handler->FieldObj();
  ASSERT_TRUE(model) << "the copy shows the product model";
  rt::Renderer* draw = DrawOf(model);
  ASSERT_TRUE(draw);
  // This gives the pixel check below its meaning: a model still clipped by the list could not be
  // drawn at this place.
  EXPECT_FALSE(list->IsVisible(draw->GetBounds().center)) << "the model is past the list's edge";
  for (QmRendererClippingByNGUI* clip : model->GetClippingByNGUIs(false)) {
    // The copy's clippers must have moved from the list to the drag root's panel. That panel clips
    // nothing, which the count of 0 confirms, so no edge can cut the model.
    EXPECT_EQ(clip->FirstRect.Get(), rootPanel);
    EXPECT_EQ(clip->ClipCount(), 0);
  }
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Blue(Pixel(*shot, draw->GetBounds().center))) << "and drawn there";
  // The rows left in the list: the other chair recipe shows its model, the apple its icon.
  Row* third = RowAt<Row>(2);
  ASSERT_TRUE(third);
  ASSERT_TRUE(Handler(third->m_ObjectHandler.Get())->FieldObj());
  // Uses the same capture as the copy, which proves that both models are drawn in one frame under
  // their different clipping.
  EXPECT_TRUE(Blue(Pixel(*shot, DrawOf(Handler(third->m_ObjectHandler.Get())->FieldObj())->GetBounds().center)));
  Row* apple = RowAt<Row>(1);
  ASSERT_TRUE(apple);
  // The recipe of a product without a model has a handler too; it must stay empty while the icon
  // is shown.
  EXPECT_EQ(Handler(apple->m_ObjectHandler.Get())->FieldObj(), nullptr);
  EXPECT_TRUE(apple->m_ItemIconSprite->GetGameObject()->ActiveInHierarchy());
  // QM_CRAFTING_ROWS_PNG=FILE keeps the picture (docs/crafting-rows-models.png).
  if (const char* keep = std::getenv("QM_CRAFTING_ROWS_PNG")) {
    EXPECT_TRUE(rt::ui::UIRenderer::WriteScreenPng(keep));
  }
  // The row left in the list still clips its own model to the list.
  for (QmRendererClippingByNGUI* clip : Handler(source->m_ObjectHandler.Get())->FieldObj()->GetClippingByNGUIs(false))
    EXPECT_EQ(clip->FirstRect.Get(), list);
  // Releasing the pointer ends the drag. The checks follow without a frame in between, so the copy
  // has to be gone at once.
  Up();
  EXPECT_FALSE(copy);
  // Looks from the other side: nothing may stay under the drag root, not even an object that the
  // reference above no longer reaches.
  EXPECT_EQ(dragRoot->GetGameObject()->ChildCount(), 0);
}

}  // namespace
}  // namespace slots_test
