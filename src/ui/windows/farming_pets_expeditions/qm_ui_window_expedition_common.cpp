/*
 * Turns expedition data into what the expedition windows display, and runs their cash prompts and
 * reward fly-outs. The display helpers push values straight into widgets the caller passes in and
 * skip null ones, so a window may supply only part of the set. Nothing is kept between calls: the
 * caller holds the message box that AskCash returns and can later test it with IsBoxOpen, and it
 * also owns the running index handed to FlyReward. The player's wallet and inventory are read
 * through ClientData at the moment they are needed.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_common.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_checked_number.h"
#include "foundation/util/qm_util_time.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "gamedata/access/qm_string.h"
#include "network/messages/shared_records.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/engine/physics/collider_2d.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_reward_gauge.h"

using namespace Quenmar::GameData;

namespace QmExpeditionWindow {

namespace {
std::string KstDate(int64_t unixMs) {
  const rt::DateTime t = QmUtil::UnixTimeStampToKstTime(unixMs);
  return rt::Format("{0}.{1}.{2}", {t.Year(), t.Month(), t.Day()});
}
void Show(rt::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

std::string PeriodText(int64_t startMs, int64_t endMs) { return KstDate(startMs) + " ~ " + KstDate(endMs); }

void ShowDevelopProgress(rt::ui::UILabel* percent, rt::ui::UIProgressBar* bar, int64_t current, int64_t target) {
  // Both values become float before dividing, since integer division would drop the fraction: 1234
  // of 5000 gives 0.2468, which is cut, not rounded, to 24%.
  const float ratio = target != 0 ? static_cast<float>(current) / static_cast<float>(target) : 0.0f;
  // The server's points may lie far past the goal or below 0: the percentage is kept to 0..100
  // before it becomes a whole number.
  const float whole = std::clamp(std::trunc(ratio * 100.0f), 0.0f, 100.0f);
  const int32_t shown = QmUtil::CheckedToInt32(whole, 0, "QmExpeditionWindow develop percent");
  if (percent) percent->SetText(rt::Format("{0}%", {shown}));
  // The bar receives the unclamped ratio: at 150 of 100 the label reads 100% while SetValue is
  // given 1.5.
  if (bar) bar->SetValue(ratio);
}

void ShowRewardChances(const std::vector<rt::Ref<QmUIExploreRewardSlot>>& gauges, const std::vector<int32_t>* rates) {
  // Every non-null gauge is written, so a percentage left from an earlier party drops to 0 when
  // its rate is gone. The division is integral: a rate of 2550 shows as 25.
  for (size_t i = 0; i < gauges.size(); ++i)
    if (QmUIExploreRewardSlot* gauge = gauges[i].Get()) gauge->SetPercent(rates && i < rates->size() ? (*rates)[i] / 100 : 0);
}

void ShowState(const CDExpeditionBase& expedition, const StateWidgets& w) {
  using State = CDExpeditionBase::eExploreState;
  // Read once, so that the texts, buttons and sprites below all follow the same state.
  const State state = expedition.GetCurrentExploreState();
  // The label counts starts left, not starts used: with one made today it reads "2/3".
  if (state == State::FreeExplorable && w.freeCount)
    w.freeCount->SetText(
        rt::Format("{0}/{1}", {TodayLimitCount - expedition.seasonExploreTodayCount(), TodayLimitCount}));
  if (state == State::CashExplorable && w.cashPrice) w.cashPrice->SetText(rt::Format("{0}", {ExpeditionCashPrice}));
  Show(w.free, state == State::FreeExplorable);
  Show(w.cash, state == State::CashExplorable);
  Show(w.exploring, state == State::Exploring);
  Show(w.complete, state == State::Complete);
  const std::pair<rt::ui::UISprite*, State> sprites[] = {
      {w.exploringSprite, State::Exploring}, {w.completeSprite, State::Complete}, {w.seasonOffSprite, State::SeasonEnd}};
  for (const auto& [sprite, own] : sprites) {
    if (!sprite) continue;
    sprite->GetGameObject()->SetActive(state == own);
    if (state != own) continue;
    // Only the sprite just activated has its collider resized; a sprite without a BoxCollider2D is
    // still shown.
    if (auto* box = sprite->GetGameObject()->GetComponent<rt::BoxCollider2D>())
      box->SetSize({static_cast<float>(sprite->width()), static_cast<float>(sprite->height())});
  }
}

std::shared_ptr<QmMsgBox> AskCash(Ref_MessageBox id, int32_t price, std::function<void()> send) {
  return QmString::MsgBox(
      id,
      [price, send = std::move(send)](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer != QmMsgBoxAnswer::OkYes) return;
        // The user is looked up when the answer arrives, not when the box opens, so a balance that
        // changed in between is what counts. A missing user or profile ends in the same not-enough
        // box as a short wallet.
        CDUser* user = ClientData::MyUser();
        if (!user || !user->Profile || !user->Profile->PaymentPrice(Ref_PriceType::CASH, price, true)) {
          QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::CASH);
          return;
        }
        if (send) send();
      },
      {price});
}

bool IsBoxOpen(const std::shared_ptr<QmMsgBox>& box, Ref_MessageBox id) {
  // textId is a bare number, so the source must match too before it can be compared with a
  // Ref_MessageBox id.
  return box && !box->IsClosed() && !box->IsRefused() && box->Spec().source == QmMsgBoxSource::MessageBox &&
         box->Spec().textId == static_cast<int32_t>(id);
}

void Notice(Ref_MessageBox id) { QmString::Notice(QmString::Get(id).value_or("")); }

namespace {
int64_t CashOf(const UserMoney& m) {
  // The sum is made in 64 bits and then capped: 2,000,000,000 free plus 500,000,000 paid gives
  // 2,147,483,647 instead of wrapping.
  return std::min<int64_t>(static_cast<int64_t>(m.cashFree) + m.cashPay, std::numeric_limits<int32_t>::max());
}
}  // namespace

void FlyReward(int32_t itemId, int32_t count, const UserMoney* adjust, const UserMoney* wallet, rt::GameObject* from,
               int32_t& index) {
  QmUIPanelResultObjMgr* flyer = QmUIPanelResultObjMgr::Get();
  // Leaving here does not touch index, so the caller's numbering stays as it was.
  if (!flyer || !from) return;
  const CDUser* me = ClientData::MyUser();
  const CDProfile* profile = me ? me->Profile.get() : nullptr;
  const UserMoney none;
  const UserMoney& diff = adjust ? *adjust : none;
  // With adjust but no wallet, the totals come from the empty record, not from the profile.
  const UserMoney& total = wallet ? *wallet : none;
  const rt::Vector3 at = from->GetTransform()->Position();
  switch (QmUtil::GetRewardTypeByItemID(itemId)) {
    case Ref_RewardType::GOLD:
      flyer->AddPrice(Ref_PriceType::GOLD, adjust ? diff.gold : count,
                      adjust ? total.gold : (profile ? profile->Gold() : 0), index, false, at);
      break;
    case Ref_RewardType::HEART:
      flyer->AddPrice(Ref_PriceType::HEART, adjust ? diff.heart : count,
                      adjust ? total.heart : (profile ? profile->Heart() : 0), index, false, at);
      break;
    case Ref_RewardType::CASH:
      flyer->AddPrice(Ref_PriceType::CASH, adjust ? CashOf(diff) : count,
                      adjust ? CashOf(total) : (profile ? profile->Cash() : 0), index, false, at);
      break;
    case Ref_RewardType::ITEM:
      // Items use count even when adjust is given, and their total is the inventory's stack at
      // this moment, or 0 without a user or inventory.
      flyer->AddItem(itemId, count, me && me->Inventory ? me->Inventory->GetStackItemCount(itemId) : 0, index, false,
                     at);
      break;
    default: break;  // no fly-out for other kinds; what follows the fly-outs still runs
  }
}

}  // namespace QmExpeditionWindow
