/*
 * Draws the npc shop's stock as a block grid beside its keeper and plays a delivery bar when a
 * paid restock arrives. The stock is held by CDShopNpc; the window requests it and redraws when
 * CDShopUpdates signals a change. Opening with outdated stock sends a request and leaves the draw
 * to those signals, while current stock is drawn at once. The delivery is a routine that starts
 * the bar and waits, and OnUpdateUI empties it; the two talk through IsStockProgress and
 * IsEndStockProgress.
 */
#include "ui/windows/shop/qm_ui_window_shop_npc.h"

#include "foundation/task/qm_task_group.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

#include <algorithm>
#include <string>

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_character_util.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop_npc.h"
#include "context/shop/cd_shop_updates.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/shop_script_data.h"
#include "gamedata/world/npc_data.h"
#include "network/qm_net_random.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_shop_stock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/activity/qm_ui_layout_empty_slot.h"
#include "ui/slots/economy/qm_ui_layout_shop_npc_slot.h"
#include "ui/windows/home_edit/qm_ui_window_shop_edit_circle.h"
#include "ui_base/framework/qm_borrowed_context.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowShopNpc, QmUIWindow, RT_FIELD(ShopItemLayout), RT_FIELD(m_ObjectHandler), RT_FIELD(StockSubState),
          RT_FIELD(m_StockProgressbar))
QM_UI_WINDOW_REGISTER(WindowShopNpc, Shop_Npc, QmUIWindowShopNpc)

#define QM_UI_SHOP_NPC_METHODS(X) X(OnButton_ForceUpdateGoods) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIShopNpcMessages, QM_UI_SHOP_NPC_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_SHOP_NPC_METHODS)

namespace {

constexpr int kBlockMaxHeight = 10;
constexpr const char* kKeeperStandAnimation = "stand01";
// Percent of the bar emptied per second. Were StockProgressTime 5 seconds, this would be 20 and
// the bar would run out after 5 seconds.
constexpr float kDeliveryPercentPerSecond = 100.0f / QmUIWindowShopNpc::StockProgressTime;
// Three seconds longer than the bar needs, so at normal speed the bar ends the wait and this limit
// only catches a clock that is slowed or stopped.
constexpr float kDeliveryTimeOutSeconds = QmUIWindowShopNpc::StockProgressTime + 3.0f;

// The back button blocked for as long as the delivery runs, whichever way it ends.
struct BackButtonBlock {
  // The flag is a plain on/off value, not a count: the first block destroyed opens the back button
  // again, even if a second one still lives. Only one may exist at a time.
  BackButtonBlock() { QmUIBackButtonHandler::BlockExecuteBackButtonHandler = true; }
  ~BackButtonBlock() { QmUIBackButtonHandler::BlockExecuteBackButtonHandler = false; }
  // A copy would clear the flag in its own destructor while the original still needs it set.
  BackButtonBlock(const BackButtonBlock&) = delete;
  BackButtonBlock& operator=(const BackButtonBlock&) = delete;
};

}  // namespace

QmUIWindowShopNpc::QmUIWindowShopNpc() {
  RT_MESSAGE_METHODS(QmUIShopNpcMessages, QM_UI_SHOP_NPC_METHODS);
  // These three connections are made with the window, not on show, so a focus or a stock change
  // that arrives while the shop is hidden still reaches it.
  m_GoodsFocused = CDShopUpdates::OnNpcGoodsFocused().Connect(
      [this](int32_t goodsId) { FocusSlotByShopGoodsId(goodsId, eQmIndicatorOption::DespawnByTouch); });
  m_GoodsChanged = CDShopUpdates::OnNpcGoodsChanged().Connect([this] { UpdateShopNpcWindow(true); });
  // A corrected stock redraws the grid alone, without highlight; the keeper keeps the current
  // animation.
  m_StockCorrected = CDShopUpdates::OnNpcStockCorrected().Connect([this] { UpdateLayoutScroll(false); });
}

QmUIWindowShopNpc* QmUIWindowShopNpc::Existing() {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Shop_Npc) ? QmUIMode::WindowShopNpc() : nullptr;
}

void QmUIWindowShopNpc::Open(int32_t shopId, eQmIndicatorOption option) {
  QmUIWindowShopNpc* shop = QmUIMode::WindowShopNpc();
  if (!shop) return;
  // The focus must be stored before the mode begins, because the first layout of the opening uses
  // it up. With shopId 0 a focus set earlier is left alone.
  if (shopId != 0) shop->FocusSlotByShopGoodsId(shopId, option);
  QmUIMode::Begin(eQmUIMode::Shop_NPC, QmUIMode::useWindowTask);
}

void QmUIWindowShopNpc::OnAwakeUI() {
  if (QmObjectHandler* handler = m_ObjectHandler.Get()) handler->DisplayType = QmObjectHandler::eDisplay::CustomCharWithID;
  CDShopNpc::Get()->SetForceUpdateGoodsInfo();
}

void QmUIWindowShopNpc::OnShowBefore() {
  // The restock the player paid for came: its delivery plays.
  ListenWhileShown(CDShopUpdates::OnNpcRestockCame().Connect([this] { UpdateStockProcess(); }));
  CDShopNpc* shop = CDShopNpc::Get();
  // IsUpdateList carries the outcome to OpenProcess: true means a reply is awaited and drawing now
  // would show the outdated goods.
  if (shop->CheckIsUpdateNow()) {
    QmRequest::Request("QmRequest._GetShopNpc_GoodsList", QmRequestShopStock::_GetShopNpc_GoodsList(false, false, false));
    shop->IsUpdateList = true;
  } else {
    shop->IsUpdateList = false;
  }
}

void QmUIWindowShopNpc::OnShowAfter() {
  // On the first opening the work waits for the show action to finish; later openings do it here.
  // Either way OpenProcess runs once per opening.
  if (!FirstOpen) OpenProcess();
  SetStockSubState(false);
}

void QmUIWindowShopNpc::OnShowActionFinish() {
  if (!FirstOpen) return;
  // Cleared before the work, so from the next opening on OnShowAfter takes over and this method
  // returns at once.
  FirstOpen = false;
  OpenProcess();
}

// Opening counts as having seen the new goods: their mark is cleared even while the reply is still
// awaited and nothing has been drawn.
void QmUIWindowShopNpc::OpenProcess() {
  CDShopNpc* shop = CDShopNpc::Get();
  if (!shop->IsUpdateList) UpdateShopNpcWindow(true);
  shop->ShopNpcEtcData().ClearShopNpcEtc();
  SetNewGoodsStocked(false);
}

void QmUIWindowShopNpc::UpdateShopNpcWindow(bool withIndicator) {
  UpdateLayoutScroll(withIndicator);
  UpdateShopNpcScript();
}

// Rebuilds the grid and uses up the pending focus. withIndicator decides only whether the focused
// goods are highlighted; the scroll to them happens in both cases.
void QmUIWindowShopNpc::UpdateLayoutScroll(bool withIndicator) {
  QmUILayoutScrollView* layout = ShopItemLayout.Get();
  CDShopNpc::GoodsMap* goods = CDShopNpc::Get()->GetShopNpcGoods();
  // No stock held (failed or still under way): the grid stays as it was.
  if (!layout || !goods || goods->Count() == 0) return;
  // At least one cell per line, so a layout set to 0 still gives the grid a valid width.
  const int lineCells = std::max(1, layout->AutoLayoutItemCountForLine);
  QmUILayoutScrollView::Records rows;
  for (const auto& [id, entry] : *goods) {
    auto record = std::make_shared<QmUILayoutShopNpcSlot::ItemSlotData>(entry, lineCells, kBlockMaxHeight);
    // The slot starts placing goods through this callback, which keeps it independent of the edit
    // window.
    record->OnPlaceInEdit = &QmUIWindowShopEditCircle::StartPlacing;
    rows.push_back(std::move(record));
  }
  std::optional<QmUILayoutScrollView::Items> items =
      layout->SetBlockLayoutView(&typeid(QmUILayoutShopNpcSlot), &typeid(QmUILayoutEmptySlot), rows, lineCells,
                                 eQmLayoutDir::Vertical, eQmLayoutAlign::TopLeft);
  ItemDatas = items ? std::move(*items) : std::vector<std::shared_ptr<QmUILayoutItem>>{};
  // No focus waits, so scroll position and indicators are not touched. The return above for
  // missing stock comes before the reset at the end, so a focus set before the goods arrive lasts
  // until the first real grid.
  if (FocusShopID < 1) return;
  std::vector<std::shared_ptr<QmUILayoutItem>> matches;
  for (const auto& item : ItemDatas) {
    auto data = item ? item->GetDrawData<QmUILayoutShopNpcSlot::ItemSlotData>() : nullptr;
    if (!data) continue;
    const bool match = data->m_ShopNpcItem && data->m_ShopNpcItem->ShopGoodsID() == FocusShopID;
    // Items that do not match are set to none as well, which leaves at most the focused goods
    // highlighted.
    data->m_IndicatorOption = match && withIndicator ? FocusIndicatorOption : eQmIndicatorOption::None;
    if (match) matches.push_back(item);
  }
  // One match is centred; with more, the first goes to the top so that the following ones can be
  // seen below it.
  if (!matches.empty())
    layout->FocusLayoutRect(matches.front(), matches.size() == 1 ? eQmLayoutAlign::Center : eQmLayoutAlign::Top, 0);
  for (QmUILayoutShopNpcSlot* row : layout->FindDrawItems<QmUILayoutShopNpcSlot>(true, false)) row->UpdateIndicator();
  // The focus serves one layout only. Otherwise each later purchase or correction would scroll the
  // player back to the same goods.
  FocusShopID = 0;
  FocusIndicatorOption = eQmIndicatorOption::None;
}

void QmUIWindowShopNpc::UpdateShopNpcScript() {
  CDShopNpc* shop = CDShopNpc::Get();
  // Comes first because the binding below and the keeper's data are both read from what the
  // context holds after this call. The binding is done before the null test, so the texts update
  // even when no body can be shown.
  shop->SetShopNpc();
  SetContext(QmBorrowedContext(shop));
  QmObjectHandler* handler = m_ObjectHandler.Get();
  if (!handler || !shop->NpcData || !shop->ShopScriptData) return;
  const auto& animations = shop->ShopScriptData->NpcAnimArray;
  // A line without animations still shows its own keeper, standing: skipping it left the body
  // empty on a first opening, or the previous keeper's body beside this one's name.
  std::string animation = kKeeperStandAnimation;
  if (!animations.empty()) {
    // The number is used directly as an index, so the upper bound has to be exclusive: with three
    // animations the result must be 0, 1 or 2.
    const int32_t index =
        Quenmar::Network::QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(animations.size()));
    animation = animations[static_cast<size_t>(index)];
  }
  QmUtil::SetCharacterAnim(handler->GetGameObject(), eQmCharKind::Npc, shop->NpcData->NpcId(), animation, "");
}

// Stores the focus without drawing; the next UpdateLayoutScroll that finds stock applies it.
void QmUIWindowShopNpc::FocusSlotByShopGoodsId(int32_t shopId, eQmIndicatorOption option) {
  FocusShopID = shopId;
  FocusIndicatorOption = option;
}

void QmUIWindowShopNpc::SetNewGoodsStocked(bool isNewGoodsStocked) {
  CDShopNpc::Get()->SetNewGoodsStocked(isNewGoodsStocked);
}

void QmUIWindowShopNpc::SetStockSubState(bool active) {
  if (QmUISubState* state = StockSubState.Get())
    state->SetState(active ? eQmUISubState::Shop_NPC_Delivery_On : eQmUISubState::Shop_NPC_Delivery_Off, false);
}

void QmUIWindowShopNpc::UpdateStockProcess() {
  // The old routine has to end before the new one starts. In the other order its BackButtonBlock
  // would be destroyed last and open the back button in the middle of the new delivery.
  m_StockRoutine.Stop();
  m_StockRoutine = StartRoutine(_StockProcess(rt::Ref<QmUIWindowShopNpc>(this)));
}

// Static with a counted reference instead of this, since the window can be destroyed during any
// wait; self is therefore tested after each one. The block and the input lock are locals of the
// routine, so every exit releases them, a stop from outside included.
rt::Routine QmUIWindowShopNpc::_StockProcess(rt::Ref<QmUIWindowShopNpc> self) {
  const BackButtonBlock block;
  const QmPacketWaitHold lock = QmUiServices::RaiseInputLock(eQmLock::ShopNpcUpdateStockProcess);
  // Without a progress bar there is nothing to play, and the new stock is drawn straight away.
  if (self && self->m_StockProgressbar) {
    self->PercentValue = 0;
    self->m_StockProgressbar->SetValue(1);
    self->IsEndStockProgress = false;
    self->SetStockSubState(true);
    // The full bar stands briefly before it moves. IsStockProgress is still false during this
    // wait, so OnUpdateUI leaves the bar alone.
    rt::WaitForSecondsRealtime settle{0.05f};
    co_await settle;
    if (!self) co_return;
    self->IsStockProgress = true;
    // The bar empties on scaled time; real time bounds the wait, so a stopped clock cannot keep
    // the lock.
    float waited = 0;
    // Ends when OnUpdateUI reports an empty bar or when the real time runs out, whichever comes
    // first.
    while (self && !self->IsEndStockProgress && waited < kDeliveryTimeOutSeconds) {
      rt::NextFrame frame;
      co_await frame;
      waited += rt::Time::UnscaledDeltaTime();
    }
    if (!self) co_return;
    // Needed for the timeout: there the bar never emptied, and OnUpdateUI would go on moving it
    // after the delivery view is closed.
    self->IsStockProgress = false;
    self->IsEndStockProgress = true;
    self->SetStockSubState(false);
  }
  if (!self) co_return;
  // The restocked goods and the keeper are drawn only now, so the old grid stays up while the bar
  // runs.
  self->UpdateLayoutScroll(true);
  self->UpdateShopNpcScript();
}

// Moves the bar while a delivery runs. At 20 percent per second a frame of 0.1 seconds adds 2 to
// PercentValue, and a bar at 1.0 drops to 0.98.
void QmUIWindowShopNpc::OnUpdateUI() {
  if (!IsStockProgress) return;
  PercentValue += rt::Time::DeltaTime() * kDeliveryPercentPerSecond;
  // Held at 0, since the last frame usually carries PercentValue past 100.
  const float bar = std::max(0.0f, 1.0f - PercentValue / 100.0f);
  if (rt::ui::UIProgressBar* progress = m_StockProgressbar.Get()) progress->SetValue(bar);
  if (bar <= 0) {
    // The waiting routine sees this flag after its next frame and finishes the delivery; clearing
    // the other one stops this method at once.
    IsEndStockProgress = true;
    IsStockProgress = false;
  }
}

bool QmUIWindowShopNpc::IsRestockAskOpen() const { return m_RestockAsk && !m_RestockAsk->IsClosed(); }

void QmUIWindowShopNpc::OnButton_ForceUpdateGoods() {
  CDShopNpc* shop = CDShopNpc::Get();
  // The tests run before the question, so the player is asked to confirm only a restock that is
  // possible and affordable.
  if (!shop->IsChangePossibleNpcItem()) {
    QmString::MsgBox(Ref_MessageBox::Npcshop_Refresh_Failed);
    return;
  }
  const int64_t price = QmServerConstants::Get()->SHOPNPC_GOODSLIST_IMMEDIATELY_UPDATE_PRICE();
  CDUser* user = ClientData::MyUser();
  // A missing user or profile counts as being unable to pay.
  if (!user || !user->Profile || !user->Profile->PaymentPrice(shop->ForceUpdateGoodsPriceType, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(shop->ForceUpdateGoodsPriceType);
    return;
  }
  // A second press while the question is open does nothing; two open questions could each send a
  // paid request.
  if (IsRestockAskOpen()) return;
  m_RestockAsk = QmString::MsgBox(Ref_MessageBox::Npcshop_Refresh_Ask,
                                  [self = rt::Ref<QmUIWindowShopNpc>(this)](QmMsgBox&, QmMsgBoxAnswer answer) {
                                    // Released on any answer, yes or no, so that the button can
                                    // ask again.
                                    if (self) self->m_RestockAsk.reset();
                                    if (answer != QmMsgBoxAnswer::OkYes) return;
                                    // The first argument is true here and false in OnShowBefore:
                                    // this is the restock paid for, the other the ordinary
                                    // refresh.
                                    QmRequest::Request("QmRequest._GetShopNpc_GoodsList",
                                                       QmRequestShopStock::_GetShopNpc_GoodsList(true, false, false));
                                  });
}

void QmUIWindowShopNpc::OnButton_Close() { QmUIMode::End(eQmUIMode::Shop_NPC, QmUIMode::useWindowTask); }

void QmUIWindowShopNpc::OnHideBefore() {
  // A delivery ends with the shop: its lock and the back button go with its routine.
  if (m_StockRoutine.IsRunning()) {
    // A stopped routine does not reach its own closing steps, so the progress flag and the
    // delivery view are put back by hand here.
    m_StockRoutine.Stop();
    IsStockProgress = false;
    SetStockSubState(false);
  }
  // An unanswered question closes with the shop, so no restock can be confirmed after the player
  // has left.
  if (m_RestockAsk && !m_RestockAsk->IsClosed()) m_RestockAsk->Dismiss();
  m_RestockAsk.reset();
}

void QmUIWindowShopNpc::OnHideAfter() {
  CDShopNpc::Get()->ShopNpcEtcData().CheckShopNpcSetEtcData();
  // While the mode still exists the window is only covered, and the grid is kept for its return.
  if (QmUtil::IsExistModeNow({eQmUIMode::Shop_NPC})) return;
  ItemDatas.clear();
  if (QmUILayoutScrollView* layout = ShopItemLayout.Get()) layout->ClearLayout(false);
}
