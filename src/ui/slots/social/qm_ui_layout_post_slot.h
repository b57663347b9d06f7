#pragma once
// One platform mail in the post box: its sender (an NPC, an operator or a player), its text, the
// attached item or value with its count, and the time left until it expires, counted down every
// 0.1 s. The receive button deletes a mail without attachment, checks limits, room and wallet
// caps, then claims it; after a granted claim the window asks the row for the reward fly-outs.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ov_message.h"
#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui/slots/common/qm_slot_time.h"

class CDPost;
class QmUIUrlImageLoader;
struct GetAttachedBenefitRes;
struct UserMoney;
namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui

// The resource map of a mail, by field name (texts and numbers as the server sends them).
struct orvikMailBoxRes {
  int64_t mailboxSendingType = 0;
  std::string dailyLoopCount;
  std::string dDayCount;
  std::string inviteCount;
  std::string senderProfile;
  std::map<std::string, std::string> mailText;
  std::string senderNickname;
  std::string dailyCount;
  bool hasKind = false;
  bool hasMailText = false;
  static orvikMailBoxRes Read(const OVDictionaryPtr& resourceMap);
};

class QmUILayoutPostSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutPostSlot);
  // The sender of mails that name no other.
  static constexpr int32_t kDefaultSenderNpc = 3;

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(const Quenmar::GameData::DBC_ItemData* item) : m_ItemData(item) {}
    explicit ItemSlotData(std::shared_ptr<CDPost> post) : m_Post(std::move(post)) {}
    explicit ItemSlotData(OVMessage message) : mOVPost(std::move(message)) {}
    const Quenmar::GameData::DBC_ItemData* ItemData() const { return m_ItemData; }
    const std::shared_ptr<CDPost>& Post() const { return m_Post; }
    const std::optional<OVMessage>& OVPost() const { return mOVPost; }

   private:
    const Quenmar::GameData::DBC_ItemData* m_ItemData = nullptr;
    std::shared_ptr<CDPost> m_Post;
    std::optional<OVMessage> mOVPost;
  };

  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::Component> m_ItemSlotInfo;
  rt::Ref<rt::GameObject> m_BgItem, m_BgNPc;
  rt::Ref<rt::ui::UILabel> m_BigNpcName;
  rt::Ref<rt::ui::UISprite> m_BigNpcIcon, m_ItemIconSprite, m_SkinColorBGLayerA, m_SkinColorBGLayerB, m_SenderSprite;
  rt::Ref<rt::ui::UILabel> m_SenderName, m_SenderMsg, m_DeleteDate, m_ValueCount;
  rt::Ref<rt::ui::UISprite> m_NpcIconBig, m_NpcIconSmall;
  rt::Ref<QmUIUrlImageLoader> UserPhoto;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnUpdateDrawItem(QmUILayoutItem*) override {}
  void OnClick() override;
  void OnReceivePostClick();
  // What the rows tell the post box that lists them (it listens while it shows): a tap on an
  // attachment, a mail deleted unclaimed, and a claim that needs the dress room's or the
  // inventory's extension (the latter with the notice's game string).
  static rt::Sink<void(int32_t itemId)> OnShowItemInfo();
  static rt::Sink<void(const std::string& messageId)> OnMessageDeleted();
  static rt::Sink<void()> OnDressRoomFull();
  static rt::Sink<void(int32_t gameStringId)> OnInventoryFull();
  // After a granted claim: the fly-outs from the row towards the HUD.
  void ReceiveAction(const OVMessage* message, const GetAttachedBenefitRes* benefit, const UserMoney* prevMoney,
                     int64_t& prevExp);
  void UpdateExpireTime(int64_t expiryTime);
  // The shown expiry text is refreshed (every 0.1 s of game time while counting).
  bool IsCounting() const { return m_Counting; }

  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

 protected:
  void Update() override;

 private:
  std::shared_ptr<ItemSlotData> Record() const;
  void SetSlotInfo(const OVMessage& message);
  void SetAdminSender(const OVMessage& message, const orvikMailBoxRes& res);
  void SetSystemSender(const OVMessage& message, const orvikMailBoxRes& res);
  void ShowNpc(int32_t npcId, bool bothNames, bool small);
  void ShowAttachment(const OVMessage& message);
  bool ShowPhoto(const std::string& url);
  void RefreshExpireText();
  // Box answers outlive the row (it may be pooled for another mail): they reach only these.
  static void Claim(const std::string& messageId, int32_t itemId, int32_t quantity);
  static void DeleteUnclaimed(const OVMessage& message);

  QmSlotCountdown m_Beat;
  int64_t m_ExpiryTime = 0;
  bool m_Counting = false;
};
