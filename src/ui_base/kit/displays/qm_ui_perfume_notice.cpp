/*
 * Shows and closes a notice balloon for one item, with a single tail object picked by slot index.
 * ShowUI fills in the tail and the item first, then switches the object on, through the tween
 * player on the same object if there is one and directly if not. The item goes into a singleton
 * context that the view is bound to without owning it.
 */
#include "ui_base/kit/displays/qm_ui_perfume_notice.h"

#include "context/inventory/cd_perfume.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/shared/qm_ui_game_status.h"
#include "ui_base/shared/qm_ui_sound_manager.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

// The kit's tween player, wherever its namespace ends up.
namespace QmUIKit {}
using namespace QmUIKit;

RT_ROOT_RECORD(QmUIPerfumeNotice, RT_FIELD(m_Tails))
RT_COMPONENT(QmUIPerfumeNotice)

namespace {
// The singleton outlives the balloon within a login; the holder only borrows it.
std::shared_ptr<rt::binding::Context> Borrowed() {
  // Sharing with an empty owner gives a pointer with no reference count behind it, so dropping the
  // last copy never deletes the singleton.
  return std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDPerfumeNoticeData::Get());
}
}  // namespace

void QmUIPerfumeNotice::Awake() { SetContext(Borrowed()); }

rt::Component* QmUIPerfumeNotice::Player() {
  // Looked up on first use and then kept. While the object has no player the field stays null and
  // each call searches again.
  if (!m_AnimPlyer) m_AnimPlyer = GetGameObject()->GetComponent<QmUITweenAnimPlayer>();
  return m_AnimPlyer.Get();
}

float QmUIPerfumeNotice::ShowDuration() {
  auto* p = static_cast<QmUITweenAnimPlayer*>(Player());
  return p ? p->SelfEnableTotalDuration() : 0;
}

float QmUIPerfumeNotice::CloseDuration() {
  auto* p = static_cast<QmUITweenAnimPlayer*>(Player());
  return p ? p->SelfDisableTotalDuration() : 0;
}

void QmUIPerfumeNotice::ShowUI(int32_t itemId, int32_t slotIndex) {
  SetInfo(slotIndex, itemId);
  if (auto* p = static_cast<QmUITweenAnimPlayer*>(Player())) p->SetActiveWithTween(true, false, false);
  else GetGameObject()->SetActive(true);
}

void QmUIPerfumeNotice::CloseUI() {
  if (auto* p = static_cast<QmUITweenAnimPlayer*>(Player())) p->SetActiveWithTween(false, false, false);
  else GetGameObject()->SetActive(false);
}

// The tail is set before the early returns, so it changes even when the status test fails or the
// item is unknown; the context and the message are then left alone.
void QmUIPerfumeNotice::SetInfo(int32_t slotIndex, int32_t itemId) {
  HideTails();
  ShowTail(slotIndex, true);
  if (!UIGameStatusSeam()->CurrentStatusIsAssetBundleAfter()) return;
  const Quenmar::GameData::DBC_ItemData* item = Quenmar::GameData::DBC_ItemData::GetData(itemId, false);
  if (!item) return;
  // A new login makes the singleton again: bind the current one before filling it.
  if (GetContext().get() != CDPerfumeNoticeData::Get()) SetContext(Borrowed());
  CDPerfumeNoticeData::Get()->InitData(item);
  Quenmar::GameData::QmString::MsgBox(Quenmar::GameData::Ref_MessageBox::UseItemTimeOut_Noti, {}, {item->Name()});
}

void QmUIPerfumeNotice::HideTails() {
  for (const auto& t : m_Tails)
    if (t) t->SetActive(false);
}

void QmUIPerfumeNotice::ShowTail(int32_t index, bool show) {
  // The range is tested before the cast to size_t. A bad index shows no tail at all, since SetInfo
  // has just hidden them.
  if (index < 0 || index >= static_cast<int32_t>(m_Tails.size()) || !m_Tails[static_cast<size_t>(index)]) return;
  m_Tails[static_cast<size_t>(index)]->SetActive(show);
}
