/*
 * Draws one promotion from a record it shares with the list and answers taps on it. Spawning takes
 * the offer out of the ItemSlotData and draws everything once; after that Update renews only the
 * remaining time, measured against the server clock. A click arrives through OnMessage and passes
 * the link, sold-out and ended checks in that order before the promotion window receives the
 * offer.
 */
#include "ui/slots/economy/qm_ui_layout_cash_promotion.h"

#include <string>

#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "network/qm_network.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutCashPromotion, QmUILayoutDrawItem, RT_FIELD(m_BaseRoot), RT_FIELD(m_EmptyRoot),
          RT_FIELD(m_BuyCountRoot), RT_FIELD(m_ExpireDateRoot), RT_FIELD(m_DecoRoot), RT_FIELD(m_BuyCountLabel),
          RT_FIELD(m_ExpireDateLabel), RT_FIELD(m_UrlImageLoader))
RT_COMPONENT(QmUILayoutCashPromotion)

#define QM_CASH_PROMOTION_MESSAGES(X) X(OnSlotItemClick)
RT_MESSAGE_NAMES(QmCashPromotionMessages, QM_CASH_PROMOTION_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_CASH_PROMOTION_MESSAGES)

namespace {

// Message box ids, cast to Ref_MessageBox where a tap is refused.
constexpr int32_t kPromotionSoldOut = 7236;
constexpr int32_t kPromotionEnded = 7221;

void SetActive(const rt::Ref<rt::GameObject>& o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

eQmLayoutSpawnResult QmUILayoutCashPromotion::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  if (const auto data = QmSlotRecord::Derived<ItemSlotData>(*this)) {
    m_PromotionData = data->m_PromotionData;
    Draw();
  }
  EventExecuteUpdateInfo();
  return result;
}

void QmUILayoutCashPromotion::Draw() {
  SetActive(m_BaseRoot, m_PromotionData != nullptr);
  SetActive(m_EmptyRoot, m_PromotionData == nullptr);
  // An empty row also drops its banner, and leaves before the offer is dereferenced below.
  if (!m_PromotionData) {
    if (m_UrlImageLoader) m_UrlImageLoader->SetProfileTexture(nullptr, false);
    return;
  }
  const QmCashPromotionData& offer = *m_PromotionData;
  QmUtil::SetProfileImage(offer.m_BannerUrl, m_UrlImageLoader.Get(), nullptr, false, true, nullptr, false);
  // The decoration fills the place of the two limits and shows only when the offer has neither. An
  // offer limited by count alone shows its count, with the date and the decoration hidden.
  if (!offer.m_UseBuyCount && !offer.m_UseExpireDate) {
    SetActive(m_BuyCountRoot, false);
    SetActive(m_ExpireDateRoot, false);
    SetActive(m_DecoRoot, true);
  } else {
    SetActive(m_BuyCountRoot, offer.m_UseBuyCount);
    SetActive(m_ExpireDateRoot, offer.m_UseExpireDate);
    SetActive(m_DecoRoot, false);
  }
  // Written even while its root is hidden; 2 bought of 5 reads "2/5".
  if (m_BuyCountLabel) m_BuyCountLabel->SetText(rt::Format("{0}/{1}", {offer.m_BuyCount, offer.m_BuyMaxCount}));
  DrawExpiry();
}

void QmUILayoutCashPromotion::DrawExpiry() {
  if (!m_PromotionData || !m_ExpireDateLabel) return;
  // An expiry equal to the current server time already counts as ended.
  const bool ended = !(m_PromotionData->m_ExpireDate > QmNetwork::CalculateServerUtcNow());
  m_ExpireDateLabel->SetText(ended ? QmString::Get(Ref_GameString::Time_Expired).value_or("")
                                   : QmUtil::GetRemainTime(m_PromotionData->m_ExpireDate));
}

void QmUILayoutCashPromotion::Update() {
  // m_PromotionData is kept after a despawn, so the draw data check is what stops the countdown on
  // a row that has no record.
  if (m_PromotionData && m_PromotionData->m_UseExpireDate && OwnerDrawData()) DrawExpiry();
}

void QmUILayoutCashPromotion::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // Lets go of the banner, so the next offer drawn on this row does not begin with the old
  // picture.
  if (m_UrlImageLoader) m_UrlImageLoader->SetProfileTexture(nullptr, false);
}

void QmUILayoutCashPromotion::OnSlotItemClick() {
  if (!m_PromotionData) return;
  // A copy of the shared pointer keeps the offer alive to the end of the handler, even if a call
  // below leads to the row getting another one.
  const QmCashPromotionPtr offer = m_PromotionData;
  // Tested first, so a link offer opens its link whatever its count or date says. An offer both
  // sold out and ended gets the sold-out box.
  if (offer->IsLink()) {
    QmOpenPromotionLink(offer->m_LinkUrl);
    return;
  }
  if (offer->IsSoldOut()) {
    QmString::MsgBox(static_cast<Ref_MessageBox>(kPromotionSoldOut));
    return;
  }
  if (offer->IsEnded(QmNetwork::CalculateServerUtcNow())) {
    QmString::MsgBox(static_cast<Ref_MessageBox>(kPromotionEnded));
    return;
  }
  if (QmCashPromotionMgr* manager = QmCashPromotionMgr::Get()) manager->ShowWindowCashPromotion(offer);
}

bool QmUILayoutCashPromotion::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmCashPromotionMessages::OnSlotItemClick) {
    OnSlotItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Must accept the same names that OnMessage handles, so a message added there belongs here too.
bool QmUILayoutCashPromotion::HandlesMessage(std::string_view name) const {
  return name == QmCashPromotionMessages::OnSlotItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}
