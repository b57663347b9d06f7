/*
 * Runs the count bar of buy-and-place: it works out how many copies of the goods the player may
 * place, puts copies on the working field, and keeps slider, price and working wallet in step. The
 * placement circle hands over the goods through CDShopEditAsks, and SetShopEditBottom then fixes
 * the maximum, places the first copies and positions the slider. From there a slider change
 * reaches OnChange_Slider, which adds or removes copies until their number matches the slider. The
 * goods, the maximum and the placed copies live in the shared CDShopEditBottom context, so the
 * goods must be set there before a copy is added. After a purchase the context asks
 * CheckContinueShopEditBuy whether one more can be bought, and the circle reopens or a message
 * says why not.
 */
#include "ui/windows/home_edit/qm_ui_window_shop_edit_bottom.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_slider.h"
#include "context/edit/cd_shop_edit_asks.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_field_object.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_util_placement.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_edit_area_ctrl.h"
#include "field/placement/qm_placement_object.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_steps.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "requests/qm_request_shop.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/home_edit/qm_home_edit_placement.h"
#include "ui/windows/home_edit/qm_ui_window_shop_edit_circle.h"

using namespace Quenmar::GameData;
using namespace home_edit;

RT_RECORD(QmUIWindowShopEditBottom, QmUIWindow, RT_FIELD(m_ShopSlotInfo), RT_FIELD(m_CountSlider))
QM_UI_WINDOW_REGISTER(WindowShopEditBottom, Shop_Edit_Bottom, QmUIWindowShopEditBottom)

#define QM_SHOP_EDIT_BOTTOM_MESSAGES(X) X(OnButton_AddCount) X(OnButton_MinusCount) X(OnChange_Slider)
RT_MESSAGE_NAMES(QmShopEditBottomMessages, QM_SHOP_EDIT_BOTTOM_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_SHOP_EDIT_BOTTOM_MESSAGES)

namespace {

// The reference is made on first use, so there is no dependence on the order in which statics of
// different files are initialised.
rt::Ref<QmUIWindowShopEditBottom>& CurrentBar() {
  static rt::Ref<QmUIWindowShopEditBottom> bar;
  return bar;
}

CDShopEditBottom& Context() { return *CDShopEditBottom::Get(); }

QmPlacementObject* PlacedOf(rt::Object* object) { return QmPlacementObject::Of(object); }

}  // namespace

// Both connections capture this; they are held in ScopedConnection members, so they end with the
// window.
QmUIWindowShopEditBottom::QmUIWindowShopEditBottom() {
  CurrentBar() = this;
  RT_MESSAGE_METHODS(QmShopEditBottomMessages, QM_SHOP_EDIT_BOTTOM_MESSAGES);
  m_ContinueBuyAsk =
      CDShopEditBottom::ContinueBuyAsk().OnAsked().Connect([this](int32_t goodsId) { CheckContinueShopEditBuy(goodsId, true); });
  // The placement circle hands its goods to the bar it reaches.
  m_SetGoodsAsk = CDShopEditAsks::Get().OnSetShopEditBottom().Connect(
      [this](const DBC_ShopGoods* goods, std::optional<bool>& taken) {
        // The first bar to answer wins. When no bar answers, taken stays unset, and the circle
        // reads that as "no bar yet" rather than as a refusal.
        if (taken || Current() != this) return;
        taken = SetShopEditBottom(goods);
      });
}
QmUIWindowShopEditBottom::~QmUIWindowShopEditBottom() {
  // Only the registered bar clears the reference; if a newer bar has already taken the place,
  // destroying the older one leaves it alone.
  if (CurrentBar().Get() == this) CurrentBar() = nullptr;
}

// The registered bar comes first. The lookup through QmUIMode is tried only while the global
// window manager exists, so callers must accept null.
QmUIWindowShopEditBottom* QmUIWindowShopEditBottom::Current() {
  if (QmUIWindowShopEditBottom* bar = CurrentBar().Get()) return bar;
  return QmUIGlobalWindowMgr::IsQmUIGlobalWindowMgrExist() ? QmUIMode::WindowShopEditBottom() : nullptr;
}

void QmUIWindowShopEditBottom::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  // An empty owner combined with a raw pointer gives a shared_ptr that does not own its target:
  // releasing it never deletes the shared CDShopEditBottom object.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDShopEditBottom::Get()));
}

float QmUIWindowShopEditBottom::SliderValue() const { return m_CountSlider ? m_CountSlider->value() : 0.0f; }
void QmUIWindowShopEditBottom::SetSliderValue(float value) {
  if (m_CountSlider) m_CountSlider->SetValue(value);
}

// Returns false for missing goods or a missing item row, and when the deco penalty or the deco
// points rule out even one copy. On the deco refusals the message is shown and the edit mode ended
// here, so the caller only has its own flags to reset.
bool QmUIWindowShopEditBottom::SetShopEditBottom(const DBC_ShopGoods* goods) {
  const DBC_ItemData* row = goods ? DBC_ItemData::GetData(goods->ItemId(), false) : nullptr;
  if (!row) return false;
  if (m_ShopSlotInfo) m_ShopSlotInfo->SetShopSlot(row, goods->ItemValue(), false, goods->BuyMethodType);
  CDUser* user = ClientData::MyUser();
  CDEditMode* edit = CDEditMode::Get();

  // A limit shared by a group of items is divided by the group's count. With a limit of 10, 3
  // already owned and a group count of 2, 7 / 2 leaves 3 copies.
  int32_t group = 1;
  if (row->LimitShareGroupId() > 0)
    group = QmNetGameData::Get()->GetLimitShareGroupCount(row->LimitShareGroupId(), row->ItemId());
  int32_t remaining = user ? user->GetItemLimitCount(row->LimitCntLevelArray, row->LimitCntArray) -
                                 user->GetItemCurrentCount(row->ItemId(), false, false, false)
                           : 0;
  if (group > 1) remaining /= group;
  // At least 1 even when nothing remains or there is no user, so the slider arithmetic below never
  // works with a zero or negative maximum.
  int32_t maxCount = std::max(remaining, 1);

  ObjectManager* registry = ObjectManager::instance();
  float penalty = 0;
  const int32_t possible = edit->GetCalculateDecoPenaltyPossibleCount(row->ItemId(), penalty, maxCount);
  // The penalty count matters only while the registry uses the deco penalty: below 1 the goods are
  // refused, otherwise it lowers the maximum.
  if (registry && registry->UseDecoPenalty()) {
    if (possible < 1) {
      ShowMessage(kItem_Put_Deco_Penalty_Failed);
      edit->End(eEditKind::ShopEdit);
      return false;
    }
    maxCount = std::min(maxCount, possible);
  }
  // Only goods that take deco points away are capped, which also keeps the divisor above zero.
  // With deco at 25 and perCopy at -10, k is 2: two copies leave 5, a third would leave -5.
  const int32_t perCopy = row->DecoPoint();
  if (perCopy < 0) {
    int32_t deco = 0, plus = 0, minus = 0, wrong = 0;
    edit->GetCalculateDecoPoint(0, deco, plus, minus, wrong);
    if (deco - wrong < 0) {
      ShowMessage(kItem_Put_Deco_Failed);
      edit->End(eEditKind::ShopEdit);
      return false;
    }
    // The largest k with deco + k * perCopy >= 0.
    const int32_t k = deco / -perCopy;
    // The first copy is placed even when it is the last one the deco points allow.
    maxCount = std::max(1, std::min(maxCount, k));
  }

  // The order matters: the goods must be in the context and the earlier copies cleared before
  // StartCheckPrevHarvestInfo, because AddAttachObject reads the goods and the number already
  // placed from there.
  Context().m_ShopGoodsData = goods;
  Context().ClearAllBuyItem();
  Context().SetSliderMaxCount(maxCount);
  const int32_t count = StartCheckPrevHarvestInfo(maxCount);
  if (m_CountSlider) m_CountSlider->numberOfSteps = maxCount;
  // The copies already stand, so the slider move below must not place more. The flag makes
  // OnChange_Slider refresh the figures only, and it is cleared afterwards in case the value did
  // not change and no message came.
  IsOnlyValueChange = true;
  // The first count sits at 0 and the last at 1, so there are maxCount - 1 gaps. With maxCount 5 a
  // step is 0.25 and count 3 stands at 0.5. A single copy has no gap to divide by and is shown as
  // a full slider.
  if (maxCount >= 2) {
    SliderValuePerCount = 1.0f / static_cast<float>(maxCount - 1);
    SetSliderValue(static_cast<float>(count - 1) * SliderValuePerCount);
  } else {
    SetSliderValue(1.0f);
  }
  IsOnlyValueChange = false;
  UpdateEditInfo(count);
  Context().SetByShopGoods(goods, maxCount, count);
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDShopEditBottom::Get()));
  return true;
}

// Looks up the recorded tile of the copy with this zero-based index. An index below zero or past
// the last record gives nullopt, which lets OnChange_Slider ask for the tile before the first one
// without a check of its own.
std::optional<QmHarvestEntity> QmUIWindowShopEditBottom::GetPrevHarverstInfoByIdx(int32_t idx) const {
  if (!Context().m_ShopGoodsData || idx < 0) return std::nullopt;
  const CDShopEditBottom::HarvestMap* entries = Context().GetPrevHarvestInfoByItemId(Context().m_ShopGoodsData->ItemId());
  if (!entries) return std::nullopt;
  // In the order they were recorded.
  std::vector<QmHarvestEntity> ordered;
  for (const auto& [key, entry] : *entries) ordered.push_back(entry);
  // The map's own order is by key, so the entries are sorted by clientTime; the stable sort keeps
  // map order for equal times, and the same index gives the same tile on each call while the
  // records are unchanged.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const QmHarvestEntity& a, const QmHarvestEntity& b) { return a.clientTime < b.clientTime; });
  if (static_cast<size_t>(idx) >= ordered.size()) return std::nullopt;
  return ordered[static_cast<size_t>(idx)];
}

// Places the opening copies and returns the count that the slider starts from. Without recorded
// tiles that is one copy on a searched tile; with them, one copy per tile up to maxBuyCount.
int32_t QmUIWindowShopEditBottom::StartCheckPrevHarvestInfo(int32_t maxBuyCount) {
  if (!Context().m_ShopGoodsData) return 1;
  const CDShopEditBottom::HarvestMap* entries = Context().GetPrevHarvestInfoByItemId(Context().m_ShopGoodsData->ItemId());
  if (!entries || entries->empty()) {
    AddAttachObject(true, false, 0, 0);
    return 1;
  }
  const int32_t n = std::max(1, std::min(static_cast<int32_t>(entries->size()), maxBuyCount));
  for (int32_t i = 0; i < n; ++i) {
    const std::optional<QmHarvestEntity> entry = GetPrevHarverstInfoByIdx(i);
    // A false result ends the run with this copy included in the count. With three recorded tiles
    // and the second one taken, the result is 2 and the third tile is not tried.
    if (!entry || !AddAttachObject(true, true, entry->baseTileCoord_X, entry->baseTileCoord_Y)) {
      // The tile is taken: the copy stands on the nearest free tile and the tiles are forgotten.
      Context().ClearHarvestItem(Context().m_ShopGoodsData->ItemId());
      return i + 1;
    }
  }
  return n;
}

// Adds one copy, makes it the held object and records it in the context. The result is true only
// when the copy went to the requested previous tile; a copy put on a searched tile also returns
// false, so false does not mean that nothing was placed.
bool QmUIWindowShopEditBottom::AddAttachObject(bool isStart, bool isSetPrevCoord, int32_t coordX, int32_t coordY) {
  if (!Context().m_ShopGoodsData) return false;
  const int32_t placed = Context().GetContinuousBuyGoodsCount(Context().m_ShopGoodsData);
  // The opening copies skip this check because StartCheckPrevHarvestInfo has already bounded their
  // number.
  if (!isStart && placed >= Context().SliderMaxCount()) return false;
  CDEditMode* edit = CDEditMode::Get();
  ObjectManager* registry = ObjectManager::instance();
  if (!edit->EditField || !registry) return false;
  // The object is created at the camera's centre tile and moved to its final tile further down,
  // once the registry holds it and a placement can be tested.
  const TileCoord start = CameraCentreTile();
  std::shared_ptr<CDFieldObject> object = edit->EditField->AddFieldObject(Context().m_ShopGoodsData->ItemId(), 0, false, start.x, start.y);
  if (!object) return false;
  registry->AddFurniture(object, true, true);
  QmPlacementObject* held = registry->attachObject();
  if (!held) return false;
  m_CurrentAttachObject = held->GetGameObject();
  PlacementSearchObject search(*held);
  // OnChange_Slider reads IsFindNearCoord right after this call to learn whether a free tile was
  // found.
  const TileCoord free = QmUtil::FindObjectPlacementTileCoord(*edit->EditField, search, placed == 0, IsFindNearCoord);
  TileCoord target = free;
  bool ok = false;
  if (isSetPrevCoord) {
    // The recorded tile replaces the searched one only if the held copy may stand there; otherwise
    // the search result is kept.
    ok = held->CheckFieldObjectMove({coordX, coordY}, false);
    if (ok) target = {coordX, coordY};
  }
  held->SetMyCoord(target);
  if (QmFieldTileMgr* tiles = QmFieldTileMgr::Get())
    held->SetPosition(tiles->GetWorldPosByTileCoord(target, eQmFieldZValue::Object));
  held->EditModeOn();
  // From here on the copy counts in GetContinuousBuyGoodsCount, and ClearAllBuyItem can remove it.
  Context().AddBuyItem(held->GetGameObject());
  return isSetPrevCoord && ok;
}

// Each call starts from the real profile and writes to the edit profile, so repeated calls do not
// add up. With 1000 gold a total of 600 shows 400, and a later total of 900 shows 100.
void QmUIWindowShopEditBottom::UpdateEditInfo(int32_t count) {
  if (m_ShopSlotInfo) m_ShopSlotInfo->UpdatePriceValue(count);
  CDEditMode* edit = CDEditMode::Get();
  edit->EditMode_CalculateDecoPoint();
  CDUser* user = ClientData::MyUser();
  if (!m_ShopSlotInfo || !user || !user->Profile || !edit->EditProfile) return;
  // The working wallet shows what is left once the copies are paid.
  const int64_t total = m_ShopSlotInfo->GetTotalPrice(count);
  switch (m_ShopSlotInfo->GetPriceType()) {
    case Ref_PriceType::GOLD: edit->EditProfile->SetGold(user->Profile->Gold() - total); break;
    case Ref_PriceType::CASH: edit->EditProfile->SetCash(user->Profile->Cash() - total); break;
    case Ref_PriceType::HEART:
      edit->EditProfile->SetHeart(static_cast<int32_t>(user->Profile->Heart() - total));
      break;
    default: break;
  }
}

// Turns the slider position back into a count. With 5 steps, 0.5 gives int(2.5) + 1 = 3, the
// inverse of the position set for count 3; the two ends are handled apart because 1.0 would
// otherwise give 6.
int32_t QmUIWindowShopEditBottom::GetCurrentBuyCount() const {
  if (!m_CountSlider) return 1;
  const float value = SliderValue();
  const int32_t steps = m_CountSlider->numberOfSteps;
  if (value <= 0) return 1;
  if (value >= 1) return steps;
  return static_cast<int32_t>(value * static_cast<float>(steps)) + 1;
}

// Returns whether the slider really moved, which tells the caller whether to expect a change
// message. The two ends are set to exactly 0 and 1 so that rounding in the product cannot miss
// them; with a maximum of 1 the value is 1.
bool QmUIWindowShopEditBottom::SetSliderValueByCount(int32_t count) {
  float value = static_cast<float>(count - 1) * SliderValuePerCount;
  if (count == 1) value = 0;
  if (count == Context().SliderMaxCount()) value = 1;
  const float before = SliderValue();
  SetSliderValue(value);
  return SliderValue() != before;
}

// The buttons only move the slider by one step, held within 0 and 1; the copies follow in
// OnChange_Slider.
void QmUIWindowShopEditBottom::OnButton_AddCount() { SetSliderValue(std::min(1.0f, SliderValue() + SliderValuePerCount)); }
void QmUIWindowShopEditBottom::OnButton_MinusCount() {
  SetSliderValue(std::max(0.0f, SliderValue() - SliderValuePerCount));
}

void QmUIWindowShopEditBottom::OnChange_Slider() {
  // The flag serves for one change: the slider was moved to match copies that already stand, so
  // only the figures are refreshed.
  if (IsOnlyValueChange) {
    IsOnlyValueChange = false;
    UpdateShopInfo();
    return;
  }
  // With a single copy allowed there is nothing to add or remove, so the slider is pushed back to
  // its full position.
  if (Context().SliderMaxCount() == 1) {
    SetSliderValue(1.0f);
    return;
  }
  const int32_t placed = Context().GetContinuousBuyGoodsCount(Context().m_ShopGoodsData);
  const int32_t wanted = GetCurrentBuyCount();
  if (wanted > placed) {
    if (EditAreaCtrl::isItemOnImpossible()) {
      // The held copy stands where it may not: no more copies until it moves.
      SetSliderValueByCount(placed);
      return;
    }
    for (int32_t k = 0; k < wanted - placed; ++k) {
      // Indexes start at zero, so with 2 copies placed the next tile is index 2 and the last
      // copy's tile is index 1. The recorded tiles are followed only while the last copy still
      // stands on its own; once it has been moved, the new copy gets a searched tile.
      const std::optional<QmHarvestEntity> next = GetPrevHarverstInfoByIdx(placed + k);
      const std::optional<QmHarvestEntity> last = GetPrevHarverstInfoByIdx(placed + k - 1);
      QmPlacementObject* lastCopy = PlacedOf(m_CurrentAttachObject.Get());
      const bool onLastTile = lastCopy && last && lastCopy->MyCoord().x == last->baseTileCoord_X &&
                              lastCopy->MyCoord().y == last->baseTileCoord_Y;
      if (onLastTile && next)
        AddAttachObject(false, true, next->baseTileCoord_X, next->baseTileCoord_Y);
      else
        AddAttachObject(false, false, 0, 0);
      if (!IsFindNearCoord) {
        // No free tile for this copy: it stays where it was put and the count stops with it.
        QmPlacementObject* copy = PlacedOf(m_CurrentAttachObject.Get());
        QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
        if (ObjectManager* registry = ObjectManager::instance(); registry && copy && tiles)
          registry->isItemOnImpossible = !tiles->CheckFieldObjectMove(copy, false);
        // The slider is set back to the copies that stand: with 2 placed, 6 wanted and no tile for
        // the second new copy, k is 1 and the count becomes 4. If the slider moves, its change
        // message refreshes the figures; if not, the flag is cleared and the refresh below does
        // it.
        IsOnlyValueChange = true;
        if (SetSliderValueByCount(placed + k + 1)) return;
        IsOnlyValueChange = false;
        break;
      }
    }
  } else if (wanted < placed) {
    // One copy is taken back per surplus count. The held object changes with that, so
    // m_CurrentAttachObject is set again from the registry for the tile comparison of the next
    // increase.
    for (int32_t i = 0; i < placed - wanted; ++i) Context().SetPrevBuyItem();
    if (ObjectManager* registry = ObjectManager::instance(); registry && registry->attachObject())
      m_CurrentAttachObject = registry->attachObject()->GetGameObject();
  }
  UpdateShopInfo();
}

// The count comes from the slider, not from the placed copies, so it must run after the two have
// been brought into line.
void QmUIWindowShopEditBottom::UpdateShopInfo() {
  const int32_t count = GetCurrentBuyCount();
  UpdateEditInfo(count);
  Context().UpdateShopEditBottomInfo(count);
}

// Tests whether one more unit passes the purchase limit, deco points, price and deco penalty. With
// isAfterBuy false a failure is silent; with it true the shop modes are closed and the reason is
// shown.
bool QmUIWindowShopEditBottom::CheckContinueShopEditBuy(int32_t shopId, bool isAfterBuy) {
  const DBC_ShopGoods* goods = DBC_ShopGoods::GetData(shopId, false);
  const DBC_ItemData* row = goods ? DBC_ItemData::GetData(goods->ItemId(), false) : nullptr;
  CDUser* user = ClientData::MyUser();
  ObjectManager* registry = ObjectManager::instance();
  // The three conditions start as false, so missing goods, item row or user end in the failure
  // branch.
  bool limitOk = false, decoOk = false, priceOk = false, penaltyOver = false;
  Ref_PriceType priceKind = row ? row->BuyPriceType : Ref_PriceType::GOLD;
  if (goods && user) {
    limitOk = user->IsEnoughLimitCount(goods->ItemId(), 1);
    if (row) {
      decoOk = row->DecoPoint() >= 0 || user->GetCalculateDecoPoint(row->ItemId(), nullptr, nullptr, nullptr) >= 0;
      // This call also sets priceKind to the currency of the price, which the not-enough message
      // further down uses.
      const std::optional<int64_t> price = QmUtil::GetShopItemPayPrice(goods, 1, &priceKind);
      priceOk = price && user->Profile && user->Profile->PaymentPrice(priceKind, *price, true);
      penaltyOver = registry && registry->UseDecoPenalty() && user->IsCheckDecoPenalty(row->ItemId(), nullptr, nullptr, nullptr);
    }
  }
  if (row && limitOk && decoOk && priceOk && !penaltyOver) {
    if (isAfterBuy) {
      // After a purchase the circle is opened by a queued task rather than inside the ask that is
      // still running.
      QmTask::Get()->AddTaskAtNext(std::make_shared<QmTask_EnumeratorFunc>(std::vector<QmTask_Base::Enumerator_Func>{
          [goods](std::shared_ptr<QmProgressPrint>) { return _ShowCircleUI(goods, Goods_BuyPlaceType::NormalShop_Edit, false); }}));
    } else if (QmUIWindowShopEditCircle* circle = QmUIWindowShopEditCircle::Current()) {
      circle->ShowCircleUI(goods, Goods_BuyPlaceType::NormalShop_Edit, false);
    }
    return true;
  }
  if (!isAfterBuy) return false;
  // Both modes end before the message is chosen. Within the limit, deco points are reported first,
  // then the penalty, then the missing currency.
  QmUIMode::EndList(QmUIMode::useWindowTask, {eQmUIMode::Shop_Edit, eQmUIMode::Shop_Main});
  if (limitOk) {
    if (!row || !decoOk)
      ShowMessage(kShop_Buy_Limit_Deco);
    else if (penaltyOver)
      ShowMessage(kItem_Put_Deco_Penalty_Failed);
    else
      QmUtil::ShowNotEnoughValueMsgBox(priceKind);
  } else {
    // If the item is still below its own limit but the purchase limit failed, the other items of
    // its group used up the shared allowance, so the shared message is chosen.
    const bool shared = row && row->LimitShareGroupId() > 0 &&
                        QmNetGameData::Get()->GetLimitShareGroupCount(row->LimitShareGroupId(), row->ItemId()) > 1;
    const bool belowLimit = row && user &&
                            user->GetItemCurrentCount(row->ItemId(), false, false, false) <
                                user->GetItemLimitCount(row->LimitCntLevelArray, row->LimitCntArray);
    ShowMessage(shared && belowLimit ? kShop_Buy_Limit_Share : kShop_Buy_Limit_Over);
  }
  return false;
}

// The circle is looked up when the task runs, not when it is queued, so a circle destroyed in
// between is not touched.
rt::Routine QmUIWindowShopEditBottom::_ShowCircleUI(const DBC_ShopGoods* goods, Goods_BuyPlaceType buyPlaceType, bool) {
  if (QmUIWindowShopEditCircle* circle = QmUIWindowShopEditCircle::Current()) circle->ShowCircleUI(goods, buyPlaceType, false);
  co_return;
}

void QmUIWindowShopEditBottom::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  Context().CheckButton();
}
