/*
 * Runs the ring of buy-and-place from opening to purchase or cancel. ShowCircleUI starts the
 * ShopEdit edit mode, has the bottom bar place the first copies, and enters the Shop_Edit UI mode
 * only if the bar accepts the goods. While the ring is open it follows the held copy on screen. A
 * purchase confirms the price first and then sends one entry per placed copy in a single request;
 * a cancel removes the copies and leaves the mode. The copies are kept in the shared
 * CDShopEditBottom context, which can also ask this window to end.
 */
#include "ui/windows/home_edit/qm_ui_window_shop_edit_circle.h"

#include <optional>

#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "assets/qm_reset_stage.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_camera.h"
#include "context/edit/cd_shop_edit_asks.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_shop_edit_bottom.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/constants.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/shop_messages.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_shop.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/home_edit/qm_home_edit_item_windows.h"
#include "ui/windows/home_edit/qm_ui_window_room_edit_deco_penalty.h"

using Quenmar::GameData::DBC_ShopGoods;

RT_RECORD(QmUIWindowShopEditCircle, QmUIWindow, RT_FIELD(FlipButton), RT_FIELD(InfoButton), RT_FIELD(ConfirmButton),
          RT_FIELD(CancelButton))
QM_UI_WINDOW_REGISTER(WindowShopEditCircle, Menu_Focus_Edit_4B, QmUIWindowShopEditCircle)

#define QM_SHOP_EDIT_CIRCLE_MESSAGES(X) X(OnButton_ShowItemInfo) X(OnButton_Cancel) X(OnButton_Flip) X(OnButton_Purchase)
RT_MESSAGE_NAMES(QmShopEditCircleMessages, QM_SHOP_EDIT_CIRCLE_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_SHOP_EDIT_CIRCLE_MESSAGES)
RT_GLOBAL_RESET(kQmResetStageFeatures, "QmUIWindowShopEditCircle::IsShopEdit", [] { QmUIWindowShopEditCircle::IsShopEdit = false; })

namespace {

// Holds the circle made last; the destructor clears it only if it still points to the window being
// destroyed.
rt::Ref<QmUIWindowShopEditCircle>& CurrentCircle() {
  static rt::Ref<QmUIWindowShopEditCircle> circle;
  return circle;
}

void Enable(const rt::Ref<rt::ui::UIButton>& button, bool on) {
  if (button) button->SetIsEnabled(on);
}

// OnShowBefore sets the wandering lock under this key and HideCircleUI releases it, so both must
// use the same value.
constexpr int32_t kShopEditLock = static_cast<int32_t>(eQmWanderingLock::ShopEdit);

// The player's own avatar in the room and the visitors stand aside while copies are placed.
void ShowAvatars(bool show) {
  if (QmObjectHandler* own = QmObjectHandler::UniqueRoomCharHandler()) own->SetIsObjectActive(show);
  if (QmFriendAvatarManager* friends = QmFriendAvatarManager::GET()) friends->SetActiveAll(show);
}

}  // namespace

QmUIWindowShopEditCircle::QmUIWindowShopEditCircle() {
  CurrentCircle() = this;
  RT_MESSAGE_METHODS(QmShopEditCircleMessages, QM_SHOP_EDIT_CIRCLE_MESSAGES);
  // Cancel takes the full way out, including the UI mode and the field depth. Any other end only
  // clears the placement and leaves the UI mode to whoever asked.
  m_EndAsk = CDShopEditBottom::EndAsk().OnAsked().Connect([this](eShopEditEnd end) {
    if (end == eShopEditEnd::Cancel) OnButton_Cancel();
    else HideCircleUI();
  });
}
QmUIWindowShopEditCircle::~QmUIWindowShopEditCircle() {
  if (CurrentCircle().Get() == this) CurrentCircle() = nullptr;
}

QmUIWindowShopEditCircle* QmUIWindowShopEditCircle::Current() {
  if (QmUIWindowShopEditCircle* circle = CurrentCircle().Get()) return circle;
  return QmUIGlobalWindowMgr::IsQmUIGlobalWindowMgrExist() ? QmUIMode::WindowShopEditCircle() : nullptr;
}

void QmUIWindowShopEditCircle::StartPlacing(const DBC_ShopGoods* goods, Goods_BuyPlaceType buyPlaceType) {
  if (QmUIWindowShopEditCircle* circle = Current()) circle->ShowCircleUI(goods, buyPlaceType, true);
}

// Null goods are ignored. The edit mode is started before the bar is asked, because the bar places
// its copies on that mode's working field.
void QmUIWindowShopEditCircle::ShowCircleUI(const DBC_ShopGoods* goods, Goods_BuyPlaceType buyPlaceType, bool) {
  if (!goods) return;
  CDUser* user = ClientData::MyUser();
  if (user) CDEditMode::Get()->Init(*user, eEditKind::ShopEdit, {home_edit::kPlaceItem});
  isShow = true;
  IsShopEdit = true;
  ShopGoodsData = goods;
  BuyPlaceType = buyPlaceType;
  // The bar, made by the window manager when none stands yet.
  std::optional<bool> taken = CDShopEditAsks::Get().SetShopEditBottom(goods);
  // An unset answer means that no bar was listening. Getting the window creates one, whose
  // constructor connects to the ask, so the same question is put again. A bar that answered false
  // is not asked twice.
  if (!taken && QmUIGlobalWindowMgr::IsQmUIGlobalWindowMgrExist()) {
    if (QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get()) mgr->GetWindow(eQmWindowType::Shop_Edit_Bottom);
    taken = CDShopEditAsks::Get().SetShopEditBottom(goods);
  }
  // No bar and a refusal end alike: the flags are taken back, and neither the avatars nor the UI
  // mode have been touched yet.
  if (!taken.value_or(false)) {
    isShow = false;
    IsShopEdit = false;
    return;
  }
  // Runs after the bar has placed its copies, since the flip button depends on the kind of the
  // held one.
  SetButtons();
  IsCheckDecoPenaltyRateMax();
  ShowAvatars(false);
  QmUIMode::Begin(eQmUIMode::Shop_Edit, QmUIMode::useWindowTask);
}

void QmUIWindowShopEditCircle::SetButtons() {
  // During the tutorial all four buttons are off, whatever is held.
  if (UITutorialSeam().Get().IsStartTutorial()) {
    for (const auto* button : {&FlipButton, &InfoButton, &ConfirmButton, &CancelButton}) Enable(*button, false);
    return;
  }
  ObjectManager* registry = ObjectManager::instance();
  if (QmPlacementObject* held = registry ? registry->attachObject() : nullptr)
    Enable(FlipButton, held->ObjectKind != eQmFieldObjectKind::Furniture_Wall);
}

// Besides answering, this switches the purchase button off when the maximum is reached: a rate of
// 30 with a maximum of 30 already counts. It does not switch the button on again, and without a
// user or profile the answer is true.
bool QmUIWindowShopEditCircle::IsCheckDecoPenaltyRateMax() {
  CDUser* user = ClientData::MyUser();
  const bool reached = user && user->Profile && user->Profile->DecoPenaltyRate() >= user->Profile->DecoPenaltyRateMax();
  if (reached) Enable(ConfirmButton, false);
  return !reached;
}

// Despite the name, this removes all the copies of the current purchase, not just the held one.
void QmUIWindowShopEditCircle::DeleteCurrentAttachObject() { CDShopEditBottom::Get()->ClearAllBuyItem(); }

// The copies are removed before the ShopEdit edit mode that they were placed under is ended. The
// UI mode is not ended here; OnButton_Cancel does that itself.
void QmUIWindowShopEditCircle::HideCircleUI() {
  if (ObjectManager* registry = ObjectManager::instance()) {
    registry->EditCancel();
    registry->AllEditComplete();
    registry->SetWanderingLock(kShopEditLock, false);
  }
  isShow = false;
  IsShopEdit = false;
  DeleteCurrentAttachObject();
  CDEditMode::Get()->End(eEditKind::ShopEdit);
}

void QmUIWindowShopEditCircle::OnButton_ShowItemInfo() {
  ObjectManager* registry = ObjectManager::instance();
  QmPlacementObject* held = registry ? registry->attachObject() : nullptr;
  if (held && held->contextData()) HomeEditItemWindowsSeam()->ShowFieldObjectInfo(held->contextData(), false, {});
}

void QmUIWindowShopEditCircle::OnButton_Flip() {
  if (ObjectManager* registry = ObjectManager::instance()) registry->FlipAttatchObject();
}

void QmUIWindowShopEditCircle::OnButton_Cancel() {
  HideCircleUI();
  QmUIMode::End(eQmUIMode::Shop_Edit, QmUIMode::useWindowTask);
  // Puts the depth setting back to the plain field once the placement is over.
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::Field);
}

// With no copy placed there is nothing to price, so no confirmation is opened.
void QmUIWindowShopEditCircle::OnButton_Purchase() {
  const int32_t count = CDShopEditBottom::Get()->GetContinuousBuyGoodsCount(ShopGoodsData);
  if (count == 0) return;
  // The callback may run after this window is gone; the reference is tested first, where a
  // captured this could dangle.
  rt::Ref<QmUIWindowShopEditCircle> self(this);
  QmUtil::CheckShopItemPrice(ShopGoodsData, count, true, [self] {
    if (self) self->OnPurchaseProcess();
  });
}

std::optional<std::vector<std::shared_ptr<ContinuousBuyGoods>>> QmUIWindowShopEditCircle::PurchaseEntries(
    const DBC_ShopGoods* goods) {
  auto entries = CDShopEditBottom::Get()->GetContinuousBuyGoods(goods);
  // A missing or empty list goes back unchanged, which also keeps the division below from having
  // zero copies.
  if (!entries || entries->empty()) return entries;
  // Every copy goes out at the price the player confirmed: the confirmed total split over the
  // copies, so that the request's sum is exactly what the box showed.
  const int64_t n = static_cast<int64_t>(entries->size());
  // The remainder goes to the first copies, one unit each. A total of 100 over 3 copies gives 34,
  // 33 and 33, where equal rounded shares would add up to 99.
  const int64_t confirmed = QmUtil::GetShopItemPayPrice(goods, static_cast<int32_t>(n), nullptr).value_or(0);
  for (int64_t i = 0; i < n; ++i)
    (*entries)[static_cast<size_t>(i)]->totalItemPrice = confirmed / n + (i < confirmed % n ? 1 : 0);
  return entries;
}

// The edit position is saved before the entries are gathered. The price is not checked again here,
// so this must be reached through the confirmation in OnButton_Purchase.
void QmUIWindowShopEditCircle::OnPurchaseProcess() {
  const DBC_ShopGoods* goods = ShopGoodsData;
  if (!goods) return;
  if (ObjectManager* registry = ObjectManager::instance()) registry->SaveEditPosition(false);
  auto entries = PurchaseEntries(goods);
  if (!entries || entries->empty()) return;

  IQmUITutorial& tutorial = UITutorialSeam().Get();
  // Only the farm item is reported to the tutorial, with the number of copies and the held copy's
  // tile, or a default tile when nothing is held.
  if (tutorial.IsStartTutorial() && goods->ItemId() == Constants::Farm_Id) {
    ObjectManager* registry = ObjectManager::instance();
    QmPlacementObject* held = registry ? registry->attachObject() : nullptr;
    const TileCoord tile = held ? held->MyCoord() : TileCoord{};
    tutorial.CheckTutorialFarmBuy(goods->ItemId(), static_cast<int32_t>(entries->size()), tile.x, tile.y);
  }
  if (ZozazPlayManager* analytics = ZozazPlayManager::Instance()) {
    ZozazPlayManager::TPShopBuyInfo info;
    info.shopTabId = goods->TabID();
    info.goodsId = goods->ShopID();
    // The sum of the entry prices equals the confirmed total, because PurchaseEntries split it
    // without loss.
    for (const auto& entry : *entries) {
      info.totalPrice += entry->totalItemPrice;
      info.goodsCount += entry->itemValue;
    }
    analytics->AddZozazDictionary(info);
  }
  // The entries are moved into the request, so whatever reads them, such as the tutorial and the
  // analytics above, has to come before this call.
  QmRequest::Request("_Continuorus_Buy_Goods",
                     QmRequestShop::_Continuorus_Buy_Goods(goods->ShopID(), goods->ItemId(), std::move(*entries)));
}

void QmUIWindowShopEditCircle::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  if (ObjectManager* registry = ObjectManager::instance()) registry->SetWanderingLock(kShopEditLock, true);
}

void QmUIWindowShopEditCircle::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  // The deco penalty talk, if its window exists, is put away while the ring is shown.
  if (QmUIWindowRoomEditDecoPenalty* talk = QmUIWindowRoomEditDecoPenalty::Current()) talk->ShowTalk(false);
}

void QmUIWindowShopEditCircle::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  // Counterpart of ShowAvatars(false) in ShowCircleUI: the avatars come back when the window
  // hides, whichever way the placement ended.
  ShowAvatars(true);
}

void QmUIWindowShopEditCircle::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  ObjectManager* registry = ObjectManager::instance();
  // HideCircleUI clears isShow, so the ring stops following at once, even if the window itself is
  // still visible.
  if (!isShow || !registry || !registry->isEditMode) return;
  QmPlacementObject* held = registry->attachObject();
  rt::Transform* t = MyTransform();
  if (!held || !t) return;
  const rt::Vector3 ui = QmCamera::FieldPos_To_UIPos(held->GetPosition(), true);
  // Only x and y follow the copy; z is kept so that the ring's depth among the other windows does
  // not change.
  t->SetPosition({ui.x, ui.y, t->Position().z});
}
