#pragma once
// The post box: the mails of the platform's admin and system boxes, kept to the slot limit and
// cleared of expired mails on each load, claimed one by one from their rows or all at once.
// A mail leaves the list only once every attachment it carries has been claimed. The list and
// what was claimed of it are the post box context's (CDPostBox::Mails); the window writes them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ov_message.h"
#include "runtime/base/date_time.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UIProgressBar;
}
class QmUILayoutScrollView;
struct CDPostClaim;
struct GetAttachedBenefitRes;
struct GetAttachedBenefitsRes;
struct UserMoney;

class QmUIWindowPostBox : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPostBox);
  QmUIWindowPostBox();

  rt::Ref<QmUILayoutScrollView> PostSlotLayout;
  rt::Ref<rt::ui::UIProgressBar> m_PostSlotProgressBar;

  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> m_ItemDatas;

  // The window, made on first use; none without the window manager.
  static QmUIWindowPostBox* Get();

  void OnClickRefresh();
  void OnClickAllReceive();
  // Ends the mode it was opened by (the mailbox, its balloon, a shortcut), so the home comes back.
  void OnClickClose();

  // The mailbox client's pages and the end of its loading.
  void AddMessage(const std::vector<OVMessage>& page);
  void LoadMessageComplate(const std::string& messageBoxId, bool complete);

  // A receive-all its request applied: each served attachment reported, the mails whose every
  // attachment was served taken off, the boxes loaded again.
  void Res_GetAttachedBenefits_Orvik(const GetAttachedBenefitsRes& res);
  // A claim of one attachment its request applied: reported, then the row plays it and the mail
  // leaves once all its attachments are claimed.
  void BenefitReceived(const CDPostClaim& claim);
  // Takes the mail off the list and plays its row's receive result (no reply: an item-less mail).
  void OrvikDeleteMessage(const std::string& messageId, const GetAttachedBenefitRes* benefitRes,
                          const UserMoney* prevMoney, int64_t prevExp);
  void ShowItemInfo(int32_t itemId);

  // Attachments of a mail claimed so far (its first ones, in order).
  int32_t ClaimedCount(const std::string& messageId) const;

  // The load's check: which mails stay (in order), which are deleted, which to mark read.
  struct StateCheck {
    std::vector<OVMessage> kept, dropped, unread;
    int32_t systemKept = 0;
  };
  static StateCheck CheckStates(const std::vector<OVMessage>& loaded, int32_t limit, rt::DateTime serverNow);
  // What a receive-all asks for (index-aligned) and the mails with nothing to claim.
  struct Claims {
    std::vector<std::string> messageIds;
    std::vector<int32_t> itemIds, amounts;
    std::vector<OVMessage> itemless;
  };
  Claims ReceiveAllClaims() const;

 protected:
  void OnShowBefore() override;
  void OnHideBefore() override;

 private:
  // The applied claims, heard from the window's making on (the list outlives a hiding).
  rt::ScopedConnection benefitHeard_, benefitsHeard_;
  void Load();
  void UpdataPostlistInfo(bool keepPosition);
  void RemoveMessages(const std::vector<std::string>& ids);
};
