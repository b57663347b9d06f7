/*
 * Carries the shared half of a promotion window. LoadBanner starts the banner download and waits
 * frame by frame, and PutBanner then puts the picture up with the buy count, the end time and the
 * price. The picture and the address counted in the picture cache are held together, and
 * ReleaseTexture gives up both when the window hides or a banner cannot be put up.
 */
#include "ui/windows/shop/qm_promotion_window.h"

#include <utility>

#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/item_data.h"
#include "network/qm_network.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

using namespace Quenmar::GameData;

#define QM_UI_PROMOTION_METHODS(X) X(OnClick_Buy) X(OnClick_Close) X(OnClick_SkipToday)
RT_MESSAGE_NAMES(QmUIPromotionMessages, QM_UI_PROMOTION_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PROMOTION_METHODS)

QmPromotionWindow::QmPromotionWindow() {
  // The buy and skip handlers are pure virtual here. The lambdas only run on a click, after the
  // derived window is complete, so the calls reach its versions.
  RegisterMessage(std::string(QmUIPromotionMessages::OnClick_Buy), [this](const std::any&) { OnClick_Buy(); });
  RegisterMessage(std::string(QmUIPromotionMessages::OnClick_Close), [this](const std::any&) { OnClick_Close(); });
  RegisterMessage(std::string(QmUIPromotionMessages::OnClick_SkipToday),
                  [this](const std::any&) { OnClick_SkipToday(); });
}

void QmPromotionWindow::SetActive(const rt::Ref<rt::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The address is emptied by the release, so a second call gives nothing back twice.
void QmPromotionWindow::ReleaseTexture() {
  if (m_Texture) m_Texture->SetMainTexture(nullptr);
  m_LoadedTexture.reset();
  QmReleasePromotionBanner(m_ImageUrl);
}

rt::Routine QmPromotionWindow::LoadBanner(std::string url, std::shared_ptr<rt::Texture2D>* texture) {
  // The window may go while the picture downloads.
  rt::Ref<QmPromotionWindow> self(this);
  // Kept outside the window: once self is empty the members are gone, and this copy is what gives
  // the counted use back.
  std::string held;
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_CashPromotionTextureDownload);
  std::shared_ptr<QmPromotionBannerLoad> load = QmLoadPromotionBanner(url, &held);
  m_ImageUrl = held;
  m_bLoading = !load->done;
  while (!load->done) {
    rt::NextFrame next;
    co_await next;
    if (!self) {
      QmReleasePromotionBanner(held);
      co_return;
    }
  }
  m_bLoading = false;
  *texture = load->texture;
}

bool QmPromotionWindow::PutBanner(std::shared_ptr<rt::Texture2D> texture, bool goods, int32_t itemId, bool expires) {
  // Banners and links skip the lookup, so item stays null and no price is written for them.
  const DBC_ItemData* item = goods ? DBC_ItemData::GetData(itemId, false) : nullptr;
  if (!texture || (goods && !item)) {
    ReleaseTexture();
    return false;
  }
  m_LoadedTexture = std::move(texture);
  if (m_Texture) {
    m_Texture->SetMainTexture(m_LoadedTexture);
    if (m_TextureMakePixelPerfect) m_Texture->MakePixelPerfect();
  }
  RefreshBuyCount();
  SetActive(m_ExpireDateRoot, expires);
  // The window is used again for other records, so the watch starts afresh before the new end is
  // written.
  timeLeftWatch_.Reset();
  RefreshExpireDate();
  if (item) QmShowPromotionPrice(*item, m_LabelPrice.Get(), m_SpritePrice.Get());
  return true;
}

void QmPromotionWindow::PutBuyCount(int32_t bought, int32_t most) {
  if (m_BuyCountLabel) m_BuyCountLabel->SetText(rt::Format("{0}/{1}", {bought, most}));
}

void QmPromotionWindow::PutTimeLeft(rt::DateTime end) {
  // Made again only when the whole seconds left move, or the end itself is reached.
  const bool moved = timeLeftWatch_.Moved(end);
  // An end equal to the server's now counts as reached. With an end at 12:00:00, ended is false at
  // 11:59:59 and true from 12:00:00 on, and that change alone is enough to write the text again.
  const bool ended = !(end > QmNetwork::CalculateServerUtcNow());
  if (!moved && ended == timeLeftEnded_) return;
  timeLeftEnded_ = ended;
  if (m_ExpireDateLabel) m_ExpireDateLabel->SetText(QmPromotionTimeLeftText(end));
}

void QmPromotionWindow::OnUpdateUI() { RefreshExpireDate(); }

void QmPromotionWindow::OnClick_Close() { CloseWindow(); }

void QmPromotionWindow::OnHideAfter() { ReleaseTexture(); }
