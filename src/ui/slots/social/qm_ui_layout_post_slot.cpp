/*
 * Shows one mail of the post box and handles taking it. Spawning hands the mail to SetSlotInfo,
 * which resets the row, reads the resource map into orvikMailBoxRes, takes the admin or the system
 * sender path and then draws the attachment, while Update keeps the expiry text current. The
 * receive click deletes a mail without items and otherwise checks limits and space before Claim
 * queues the request. Signals shared by all rows tell listeners about clicks, deletions and full
 * inventories, and ReceiveAction starts the flyouts for what a claim brought.
 */
#include "ui/slots/social/qm_ui_layout_post_slot.h"

#include <charconv>

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/postbox/cd_post_box.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "foundation/neighbour_services.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_strings.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/mail_box.h"
#include "gamedata/world/npc_data.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "network/qm_net_orvik_msg_post.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_benefits.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/social/qm_social_row_binding.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutPostSlot, QmUILayoutDrawItem, RT_FIELD(m_ObjectHandler), RT_FIELD(m_ItemSlotInfo), RT_FIELD(m_BgItem),
          RT_FIELD(m_BgNPc), RT_FIELD(m_BigNpcName), RT_FIELD(m_BigNpcIcon), RT_FIELD(m_ItemIconSprite),
          RT_FIELD(m_SkinColorBGLayerA), RT_FIELD(m_SkinColorBGLayerB), RT_FIELD(m_SenderSprite), RT_FIELD(m_SenderName),
          RT_FIELD(m_SenderMsg), RT_FIELD(m_DeleteDate), RT_FIELD(m_ValueCount), RT_FIELD(m_NpcIconBig),
          RT_FIELD(m_NpcIconSmall))
RT_COMPONENT(QmUILayoutPostSlot)

#define QM_POST_SLOT_METHODS(X) X(OnReceivePostClick)
RT_MESSAGE_NAMES(QmPostSlotMessages, QM_POST_SLOT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_POST_SLOT_METHODS)

namespace {

constexpr int32_t kTime_Last = 1038, kDsc_Post_Expired = 1124;
constexpr int32_t kMailBox_Failed_Possession_Limit = 7050, kMailBox_Failed_No_Space = 7051,
                  kMailBox_Failed_No_Dressroom = 7195, kMailBox_Failed_Asset_Limit = 7160;
// Not shown by the row itself: it travels with the inventory-full signal to the listeners.
constexpr int32_t kStore_Failed_Add_Space = 1119;
// A colour tag put in front of body text that is already escaped. Added before the escaping, the
// tag would be escaped as well.
constexpr const char* kBodyColour = "[603930]";

void Text(const rt::Ref<rt::ui::UILabel>& l, const std::string& t) { QmUtil::SetLabelText(l.Get(), t); }
void Show(rt::Component* c, bool on) { QmUtil::SetActive(c, on); }

// Gives a map value as text whichever type it was stored in: 7 as an int64, an int32 or a string
// gives "7". A double loses its fraction, so 7.9 gives "7" too. A missing key or another type
// gives an empty string.
std::string TextOf(const OVDictionary& map, const char* key) {
  // The cast only serves to call Find on a const map; nothing is written through the result.
  const OVValue* v = const_cast<OVDictionary&>(map).Find(key);
  if (!v) return {};
  if (const std::string* s = v->AsString()) return *s;
  if (const int64_t* i = v->AsInt64()) return std::to_string(*i);
  if (const int32_t* i = v->AsInt32()) return std::to_string(*i);
  if (const double* d = v->AsDouble()) return std::to_string(static_cast<int64_t>(*d));
  return {};
}

// The whole text must be a number: "1203" gives 1203, while "12a", an empty text and a value
// beyond int32 give 0. A bad item code therefore becomes a lookup of id 0.
int32_t ToInt(const std::string& t) {
  int32_t v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return ec == std::errc() && end == t.data() + t.size() ? v : 0;
}

// The mail text of the client's language; the Korean one when the server wrote no other.
std::string MailTextOf(const std::map<std::string, std::string>& texts) {
  const std::string key = QmLanguage::Pick(std::string("kor"), std::string("eng"), std::string("jpn"));
  auto it = texts.find(key);
  if (it == texts.end()) it = texts.find("kor");
  return it == texts.end() ? std::string() : it->second;
}

// Used on text that comes with the mail, such as the body and the nickname, so that symbols in it
// are shown and not read as label markup.
std::string Escaped(const std::string& t) { return rt::ui::UIText::EscapeSymbols(t); }

}  // namespace

// Turns the loosely typed resource map into plain fields in one place. A null map returns the
// record as it was constructed.
orvikMailBoxRes orvikMailBoxRes::Read(const OVDictionaryPtr& resourceMap) {
  orvikMailBoxRes res;
  if (!resourceMap) return res;
  const OVDictionary& map = *resourceMap;
  const OVValue* kind = const_cast<OVDictionary&>(map).Find("mailboxSendingType");
  // Tells only that the key exists. A value of an unreadable type still sets it and leaves
  // mailboxSendingType at its initial value; both sender paths test this flag before they look at
  // the kind.
  res.hasKind = kind != nullptr;
  if (kind) {
    if (const int64_t* i = kind->AsInt64()) res.mailboxSendingType = *i;
    else if (const int32_t* n = kind->AsInt32()) res.mailboxSendingType = *n;
    else if (const double* d = kind->AsDouble()) res.mailboxSendingType = static_cast<int64_t>(*d);
    else if (const std::string* s = kind->AsString()) res.mailboxSendingType = ToInt(*s);
  }
  res.dailyLoopCount = TextOf(map, "dailyLoopCount");
  res.dDayCount = TextOf(map, "dDayCount");
  res.inviteCount = TextOf(map, "inviteCount");
  res.senderProfile = TextOf(map, "senderProfile");
  res.senderNickname = TextOf(map, "senderNickname");
  res.dailyCount = TextOf(map, "dailyCount");
  if (const OVValue* texts = const_cast<OVDictionary&>(map).Find("mailText")) {
    // Set as soon as the key exists, even when the value is no dictionary or holds no strings.
    // Entries that are not strings are skipped.
    res.hasMailText = true;
    if (OVDictionaryPtr dict = texts->AsDictionary())
      for (auto& [lang, value] : *dict)
        if (const std::string* s = value.AsString()) res.mailText[lang] = *s;
  }
  return res;
}

bool QmUILayoutPostSlot::HandlesMessage(std::string_view name) const {
  return name == QmPostSlotMessages::OnReceivePostClick || QmUILayoutDrawItem::HandlesMessage(name);
}

bool QmUILayoutPostSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmPostSlotMessages::OnReceivePostClick) {
    OnReceivePostClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

std::shared_ptr<QmUILayoutPostSlot::ItemSlotData> QmUILayoutPostSlot::Record() const {
  auto data = OwnerDrawData();
  // static_pointer_cast checks nothing, so the exact type is compared first. A row with other draw
  // data counts as having no record, and the callers test for null.
  if (!data || typeid(*data) != typeid(ItemSlotData)) return nullptr;
  return std::static_pointer_cast<ItemSlotData>(data);
}

eQmLayoutSpawnResult QmUILayoutPostSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  QmSlotPhoto::ChildLoader(UserPhoto, *GetGameObject(), "UserPhoto");
  // Has to come before SetSlotInfo, because ShowAttachment uses the handler to show a model.
  if (!m_ObjectHandler) m_ObjectHandler = QmSocialRowBinding::FindObjectHandler(GetGameObject(), "ObjectHandler");
  auto rec = Record();
  if (rec && rec->OVPost()) SetSlotInfo(*rec->OVPost());
  return result;
}

void QmUILayoutPostSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // Keeps Update from refreshing the expiry text of a row that has gone back to the pool.
  m_Counting = false;
  Show(m_NpcIconBig.Get(), false);
  Show(m_NpcIconSmall.Get(), false);
  QmSlotPhoto::Release(UserPhoto.Get());
}

void QmUILayoutPostSlot::SetSlotInfo(const OVMessage& message) {
  UpdateExpireTime(message.expiryTime());
  // Every fill starts from the same state: no photo, no NPC, no generic sender.
  QmSlotPhoto::Release(UserPhoto.Get());
  Show(UserPhoto.Get(), false);
  Show(m_NpcIconBig.Get(), false);
  Show(m_NpcIconSmall.Get(), false);
  Show(m_BigNpcIcon.Get(), false);
  Show(m_SenderSprite.Get(), false);
  Text(m_SenderMsg, "");
  Text(m_SenderName, "");
  Text(m_BigNpcName, "");
  // The sender functions write only the parts their mail needs and rely on the clearing above. A
  // name, text or icon that is not reset there would stay from the mail the row showed before.
  const orvikMailBoxRes res = orvikMailBoxRes::Read(message.resourceMap());
  // Only the server's box id makes a mail an operator's: a sender id can be chosen by whoever
  // sent the mail.
  if (message.messageBoxId().value_or("") == QmNetOrvikMsg_Post::AdminMessageBoxId)
    SetAdminSender(message, res);
  else
    SetSystemSender(message, res);
  ShowAttachment(message);
}

// The result says that a photo was asked for, not that it has loaded. SetAdminSender uses it to
// decide whether the default NPC is still needed.
bool QmUILayoutPostSlot::ShowPhoto(const std::string& url) {
  if (url.empty() || !UserPhoto) return false;
  Show(UserPhoto.Get(), true);
  QmSlotPhoto::ShowThumb(UserPhoto.Get(), url);
  return true;
}

// Draws a table NPC as the sender. An unknown id changes nothing, so names written earlier stay.
// The small flag picks m_NpcIconSmall over m_BigNpcIcon, and bothNames fills the big name as well.
void QmUILayoutPostSlot::ShowNpc(int32_t npcId, bool bothNames, bool small) {
  const DBC_NpcData* npc = DBC_NpcData::GetData(npcId, false);
  if (!npc) return;
  Text(m_SenderName, npc->NpcName());
  if (bothNames) Text(m_BigNpcName, npc->NpcName());
  rt::ui::UISprite* icon = small ? m_NpcIconSmall.Get() : m_BigNpcIcon.Get();
  if (icon) {
    Show(icon, true);
    QmUtil::SetSpriteInfo(icon, npc->AtlasType, std::string(npc->NpcIcon()));
  }
}

void QmUILayoutPostSlot::SetAdminSender(const OVMessage& message, const orvikMailBoxRes& res) {
  const bool hasItems = !message.items().empty();
  const std::string body = Escaped(message.body().value_or(""));
  // A mail without a kind shows its body. With a kind, only the two friend-present kinds below
  // write a message; for others the text stays empty and the default NPC is shown.
  if (!res.hasKind) {
    Text(m_SenderMsg, kBodyColour + body);
  } else if (const DBC_MailBox* row = DBC_MailBox::GetData(static_cast<int32_t>(res.mailboxSendingType), false)) {
    if (res.mailboxSendingType == static_cast<int64_t>(Ref_MailBox::Mailbox_FriendPresent_Bonus_Get)) {
      Text(m_SenderMsg, row->Name());
    } else if (res.mailboxSendingType == static_cast<int64_t>(Ref_MailBox::Mailbox_FriendPresent_Get)) {
      std::string itemName;
      // Only the first item is named; with no item or an unknown code the name stays empty.
      if (hasItems)
        if (const DBC_ItemData* item = DBC_ItemData::GetData(ToInt(message.items()[0].itemCode().value_or("")), false))
          itemName = item->Name();
      // A written body wins over the table text. Otherwise {0} in the table text takes the
      // nickname and {1} the item name. The nickname is escaped before it goes in, so the
      // pattern's own markup still works.
      Text(m_SenderMsg, body.empty() ? rt::Format(row->Name(), {Escaped(res.senderNickname), itemName}) : kBodyColour + body);
      const bool photo = ShowPhoto(res.senderProfile);
      if (!res.senderNickname.empty()) {
        Text(m_BigNpcName, Escaped(res.senderNickname));
        Text(m_SenderName, Escaped(res.senderNickname));
      }
      // With a photo the friend is the sender and the default NPC is left out. Without one, the
      // call below writes the NPC's name over the nickname just set.
      if (photo) return;
    }
  }
  // A mail with items gets the small icon and one without gets the big one, the same test by which
  // ShowAttachment chooses between m_BgItem and m_BgNPc.
  ShowNpc(kDefaultSenderNpc, true, hasItems);
}

// Fills the sender of a mail from outside the admin box. The kind's table row gives the text and
// the NPC first; the photo and nickname from the resource map are then laid over them, so this
// order decides which name remains.
void QmUILayoutPostSlot::SetSystemSender(const OVMessage& message, const orvikMailBoxRes& res) {
  const bool hasItems = !message.items().empty();
  const std::string body = Escaped(message.body().value_or(""));
  if (!res.hasKind) {
    Text(m_SenderMsg, kBodyColour + body);
    ShowNpc(kDefaultSenderNpc, true, true);
    return;
  }
  const DBC_MailBox* row = DBC_MailBox::GetData(static_cast<int32_t>(res.mailboxSendingType), false);
  bool npcFound = false;
  if (row) {
    const std::string name = row->Name();
    // The table name serves as a pattern, and each kind fills it from its own field: "Day {0}"
    // with a dailyLoopCount of "7" would read "Day 7". The counts are kept as text and go in as
    // they came.
    switch (static_cast<Ref_MailBox>(res.mailboxSendingType)) {
      case Ref_MailBox::Mailbox_DailyReward:
      case Ref_MailBox::Mailbox_MonthlyReward:
      case Ref_MailBox::Mailbox_RetentionReward: Text(m_SenderMsg, rt::Format(name, {res.dailyLoopCount})); break;
      case Ref_MailBox::Mailbox_FriendInvite: Text(m_SenderMsg, rt::Format(name, {res.inviteCount})); break;
      case Ref_MailBox::Mailbox_dDay:
      case Ref_MailBox::Mailbox_LaunchingPromotion:
        // These kinds bring their text in the mail itself. The table name is no fallback here, so
        // without mailText the message stays empty.
        if (res.hasMailText) Text(m_SenderMsg, Escaped(MailTextOf(res.mailText)));
        break;
      case Ref_MailBox::Mailbox_Square01_LuckyBoxReward:
        Text(m_SenderMsg, rt::Format(name, {Escaped(res.senderNickname)}));
        break;
      case Ref_MailBox::Mailbox_WelcomeReward: Text(m_SenderMsg, rt::Format(name, {res.dailyCount})); break;
      default:
        // Kind 12 puts the first item's name into the pattern and writes nothing when there is no
        // item or its code is unknown. The remaining kinds show the table name as it stands.
        if (res.mailboxSendingType == 12) {
          if (hasItems)
            if (const DBC_ItemData* item = DBC_ItemData::GetData(ToInt(message.items()[0].itemCode().value_or("")), false))
              Text(m_SenderMsg, rt::Format(name, {item->Name()}));
        } else {
          Text(m_SenderMsg, name);
        }
        break;
    }
    // npcFound later keeps the sender id from being tried as an NPC id. The generic sprite appears
    // only when the row's NPC is unknown and the mail does name a sender.
    if (DBC_NpcData::GetData(row->NpcId(), false)) {
      ShowNpc(row->NpcId(), false, true);
      npcFound = true;
    } else if (!message.senderId().value_or("").empty()) {
      Show(m_SenderSprite.Get(), true);
    }
  }
  ShowPhoto(res.senderProfile);
  // A nickname replaces the NPC's name. The sender id is read as an NPC id only when there is
  // neither a nickname nor a table NPC; an id that is no number is looked up as 0, and ShowNpc
  // ignores an id it can't find.
  if (!res.senderNickname.empty()) {
    Text(m_BigNpcName, Escaped(res.senderNickname));
    Text(m_SenderName, Escaped(res.senderNickname));
  } else if (!npcFound && !message.senderId().value_or("").empty()) {
    ShowNpc(ToInt(message.senderId().value_or("")), true, true);
  }
}

void QmUILayoutPostSlot::ShowAttachment(const OVMessage& message) {
  const bool hasItems = !message.items().empty();
  // The two backgrounds are opposites, so both are set on each fill.
  QmUtil::SetActive(m_BgNPc.Get(), !hasItems);
  QmUtil::SetActive(m_BgItem.Get(), hasItems);
  if (!hasItems) {
    Show(m_ValueCount.Get(), false);
    return;
  }
  // Only the first item is drawn and counted, and OnReceivePostClick claims that same one.
  const OVItem& first = message.items()[0];
  const int64_t quantity = first.quantity();
  const DBC_ItemData* item = DBC_ItemData::GetData(ToInt(first.itemCode().value_or("")), false);
  IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_ObjectHandler.Get());
  if (item) {
    // Removes a model left from the row's last mail before anything new is drawn.
    if (handler) handler->DespawnObject();
    bool model = false;
    if (handler && QmUIDisplayUtil::IsModelItem(item)) {
      QmUILayoutScrollView* view = GetGameObject()->GetComponentInParent<QmUILayoutScrollView>();
      // Clips the model to the scroll view's panel; the panel is null when the row is in no scroll
      // view.
      handler->SetClippingRectFirst(view ? view->GetGameObject()->GetComponent<rt::ui::UIPanel>() : nullptr);
      model = handler->SpawnFieldObjectInUI(item->ItemId());
    }
    // The flat icon covers three cases: an item that is no model, a row without a handler, and a
    // model that failed to spawn.
    if (!model) {
      if (handler) handler->DespawnObject();
      Show(m_ItemIconSprite.Get(), true);
      if (m_ItemIconSprite) QmUtil::SetSpriteInfo(m_ItemIconSprite.Get(), Type_AtlasType::ICONATLAS, std::string(item->IconId()));
      // Draws one tinted layer of the icon. Colour id 0 hides the sprite, so that a layer from an
      // earlier item does not stay visible.
      const auto layer = [](rt::ui::UISprite* sprite, int32_t colour, const std::string& name) {
        if (!sprite) return;
        QmUtil::SetActive(static_cast<rt::Component*>(sprite), colour != 0);
        if (colour == 0) return;
        QmUtil::SetSpriteInfo(sprite, Type_AtlasType::ICONATLAS, name);
        sprite->SetColor(QmUtil::GetColorById(colour, 0));
      };
      layer(m_SkinColorBGLayerA.Get(), item->SkinColorAId(), std::string(item->IconId_ColorA()));
      layer(m_SkinColorBGLayerB.Get(), item->SkinColorBId(), std::string(item->IconId_ColorB()));
    } else {
      // The model replaces the flat icon, so the icon and both of its colour layers are hidden.
      Show(m_ItemIconSprite.Get(), false);
      Show(m_SkinColorBGLayerA.Get(), false);
      Show(m_SkinColorBGLayerB.Get(), false);
    }
  }
  // A single item shows no number; a quantity of 5 shows "5".
  Show(m_ValueCount.Get(), quantity > 1);
  if (quantity > 1) Text(m_ValueCount, std::to_string(quantity));
}

// Starts the countdown for a new mail. The beat restarts and the text is drawn at once, so the row
// does not show the former mail's time until the first tick.
void QmUILayoutPostSlot::UpdateExpireTime(int64_t expiryTime) {
  m_ExpiryTime = expiryTime;
  m_Counting = true;
  m_Beat.Restart();
  RefreshExpireText();
}

void QmUILayoutPostSlot::RefreshExpireText() {
  if (QmSlotTime::IsRemaining(m_ExpiryTime)) {
    Text(m_DeleteDate, rt::Format("{0} {1}", {QmNeighbourServices::GameString(kTime_Last), QmSlotTime::RemainText(m_ExpiryTime)}));
    return;
  }
  Text(m_DeleteDate, QmNeighbourServices::GameString(kDsc_Post_Expired));
  // The expired text no longer changes, so Update rests until UpdateExpireTime starts the counting
  // again.
  m_Counting = false;
}

void QmUILayoutPostSlot::Update() {
  // The text is rebuilt when the beat ticks, not on each frame, and the beat advances only while
  // the row is counting.
  if (m_Counting && m_Beat.Tick(rt::Time::DeltaTime())) RefreshExpireText();
}

namespace {
// One set of signals serves all rows, so a listener subscribes once and learns from the argument
// which item or mail is meant, not which row raised it.
rt::Signal<void(int32_t)> g_ShowItemInfo;
rt::Signal<void(const std::string&)> g_MessageDeleted;
rt::Signal<void()> g_DressRoomFull;
rt::Signal<void(int32_t)> g_InventoryFull;
}  // namespace

// Other code gets only the sinks; the signals themselves are raised from within this code.
rt::Sink<void(int32_t)> QmUILayoutPostSlot::OnShowItemInfo() { return g_ShowItemInfo.GetSink(); }
rt::Sink<void(const std::string&)> QmUILayoutPostSlot::OnMessageDeleted() { return g_MessageDeleted.GetSink(); }
rt::Sink<void()> QmUILayoutPostSlot::OnDressRoomFull() { return g_DressRoomFull.GetSink(); }
rt::Sink<void(int32_t)> QmUILayoutPostSlot::OnInventoryFull() { return g_InventoryFull.GetSink(); }

void QmUILayoutPostSlot::OnClick() {
  auto rec = Record();
  if (!rec || !rec->OVPost() || rec->OVPost()->items().empty()) return;
  const int32_t itemId = ToInt(rec->OVPost()->items()[0].itemCode().value_or(""));
  g_ShowItemInfo.Raise(itemId);
}

// Sends the deletion and tells the listeners straight away, without looking at a result. It serves
// mails without items and the player's consent in the possession-limit box.
void QmUILayoutPostSlot::DeleteUnclaimed(const OVMessage& message) {
  QmNetOrvikMsg_Post::PostDelete({message});
  g_MessageDeleted.Raise(message.messageId().value_or(""));
}

// Makes no checks of its own: item type, space and caps must be settled by the caller. The confirm
// box for the wallet cap calls it too, so it works from plain values and needs no row.
void QmUILayoutPostSlot::Claim(const std::string& messageId, int32_t itemId, int32_t quantity) {
  QmTask::Get()->Request(QmNamedRoutine{"_GetAttachedBenefitReq", QmRequestBenefits::_GetAttachedBenefitReq(messageId, itemId, quantity)},
                         false, {}, 100, 0);
}

void QmUILayoutPostSlot::OnReceivePostClick() {
  auto rec = Record();
  if (!rec || !rec->OVPost()) return;
  // A copy, not a reference: a message box answers later, when the row may already show another
  // mail, and the callbacks below capture this copy or values taken from it.
  const OVMessage message = *rec->OVPost();
  if (message.items().empty()) {
    DeleteUnclaimed(message);
    return;
  }
  const std::string messageId = message.messageId().value_or("");
  const int32_t itemId = ToInt(message.items()[0].itemCode().value_or(""));
  const int32_t quantity = static_cast<int32_t>(message.items()[0].quantity());
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  CDUser* user = ClientData::MyUser();
  if (!item || !user) return;
  // Money items are claimed at once, without the space and cap checks below.
  if (item->ItemType == Ref_ItemType::MONEYITEM) {
    Claim(messageId, itemId, quantity);
    return;
  }
  // Items outside the GET types need room, so the possession limit is tested first and then the
  // slots. The GET types skip this block and are measured against the wallet's caps.
  if (!CDUser::IsItemTypeGET(item->ItemType)) {
    if (!user->IsEnoughLimitCount(itemId, quantity)) {
      const int32_t limit = user->GetItemLimitCount(item->LimitCntLevelArray, item->LimitCntArray);
      QmUiServices::MsgBox(
          QmMsgBoxSource::MessageBox, kMailBox_Failed_Possession_Limit,
          [message](QmMsgBox&, QmMsgBoxAnswer answer) {
            // Saying yes here gives the item up: the mail is deleted, not claimed.
            if (answer == QmMsgBoxAnswer::OkYes) DeleteUnclaimed(message);
          },
          {std::to_string(limit)});
      return;
    }
    int32_t needStack = 0, needUnique = 0;
    // The result is a set of flags, and more than one may be set. The tests below run in order and
    // the first match decides, so a possible expansion is offered before a plain lack of space is
    // reported.
    const int32_t fit = user->IsEnoughItemSlotCount({itemId}, {quantity}, needStack, needUnique);
    if (fit & CDUser::IsCanDressroomExpand) {
      // Listeners take over only when the inventory confirms the expansion; otherwise the player
      // just gets the message.
      if (user->Inventory && user->Inventory->IsDressRoomInvenExpand())
        g_DressRoomFull.Raise();
      else
        QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMailBox_Failed_No_Dressroom);
      return;
    }
    if (fit & CDUser::IsCanInventoryExpand) {
      g_InventoryFull.Raise(kStore_Failed_Add_Space);
      return;
    }
    if (fit & CDUser::StackItemOver) {
      QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMailBox_Failed_No_Space);
      return;
    }
    if (fit & CDUser::UniqueItemOver) {
      QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMailBox_Failed_No_Dressroom);
      return;
    }
    Claim(messageId, itemId, quantity);
    return;
  }
  // Values over the wallet's cap ask first; the claim may still go on.
  QmServerConstants* caps = QmServerConstants::Get();
  const CDProfile* wallet = user->Profile.get();
  // Stays empty for types other than the three below, which are then claimed without a question.
  std::optional<int64_t> cap;
  int64_t have = 0;
  if (item->ItemType == Ref_ItemType::GETGOLDITEM) {
    cap = caps->USER_GOLD_MAX();
    have = wallet ? wallet->Gold() : 0;
  } else if (item->ItemType == Ref_ItemType::GETHEARTITEM) {
    cap = caps->USER_HEART_MAX();
    have = wallet ? wallet->Heart() : 0;
  } else if (item->ItemType == Ref_ItemType::GETCASHITEM) {
    cap = caps->USER_FREE_CASH_MAX();
    have = wallet ? wallet->Cash_Free() : 0;
  }
  // With a cap of 1000 and 950 held, 50 more reaches 1000 and is claimed at once, while 51 asks
  // first. A missing profile counts as 0 held. The sum is made in 64 bits because have is an
  // int64.
  if (cap && have + quantity > *cap) {
    QmUiServices::MsgBox(
        QmMsgBoxSource::MessageBox, kMailBox_Failed_Asset_Limit,
        [messageId, itemId, quantity](QmMsgBox&, QmMsgBoxAnswer answer) {
          if (answer == QmMsgBoxAnswer::OkYes) Claim(messageId, itemId, quantity);
        },
        {QmUtil::GetComma(*cap)});
    return;
  }
  Claim(messageId, itemId, quantity);
}

// Shows what a claim brought. It must run after the wallet has been updated, with prevMoney
// holding the amounts from before, because the gold, cash and heart cases show the difference
// between the two. Nothing is shown without a mail, old amounts, items or a profile.
void QmUILayoutPostSlot::ReceiveAction(const OVMessage* message, const GetAttachedBenefitRes* benefit,
                                       const UserMoney* prevMoney, int64_t& prevExp) {
  if (!message || !prevMoney || message->items().empty()) return;
  QmUIPanelResultObjMgr* flyouts = QmUIPanelResultObjMgr::Get();
  CDUser* user = ClientData::MyUser();
  if (!flyouts || !user || !user->Profile) return;
  const CDProfile& wallet = *user->Profile;
  const int32_t itemId = ToInt(message->items()[0].itemCode().value_or(""));
  const int32_t quantity = static_cast<int32_t>(message->items()[0].quantity());
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  if (!item) return;
  // The flyouts start at the item background, or at the row itself when that is not set.
  const rt::Vector3 from = m_BgItem ? m_BgItem->GetTransform()->Position() : GetGameObject()->GetTransform()->Position();
  int32_t index = 0;
  // Uses the wallet's real growth, not the mail's quantity: gold that went from 100 to 150 shows
  // 50 with a total of 150. An unchanged or smaller amount shows nothing.
  const auto money = [&](Ref_PriceType kind, int64_t before, int64_t now) {
    if (now > before) flyouts->AddPrice(kind, now - before, now, index, false, from);
  };
  switch (item->ItemType) {
    case Ref_ItemType::GETGOLDITEM: money(Ref_PriceType::GOLD, prevMoney->gold, wallet.Gold()); break;
    case Ref_ItemType::GETCASHITEM:
      // Free and paid cash are shown as one sum, widened to 64 bits before the addition.
      money(Ref_PriceType::CASH, int64_t{prevMoney->cashFree} + prevMoney->cashPay,
            int64_t{wallet.Cash_Free()} + wallet.Cash_Pay());
      break;
    case Ref_ItemType::GETHEARTITEM: money(Ref_PriceType::HEART, prevMoney->heart, wallet.Heart()); break;
    case Ref_ItemType::GETEXPITEM:
      // The running total belongs to the caller: from 200, a quantity of 30 makes it 230, and the
      // next mail goes on from there.
      prevExp += quantity;
      flyouts->AddExp(quantity, prevExp, index, false, from);
      break;
    case Ref_ItemType::GETGFITEM: break;
    case Ref_ItemType::MONEYITEM: {
      // What a money item held is known only from the server's answer, so nothing is shown without
      // it.
      if (!benefit || !benefit->attachedBenefit) break;
      const auto& added = benefit->attachedBenefit->addingUserItemResult;
      if (added && added->resourceResult && added->resourceResult->changingMoneyInfoMap)
        for (const auto& [kind, change] : *added->resourceResult->changingMoneyInfoMap) {
          if (!change) continue;
          switch (kind) {
            case Ref_PriceType::GOLD:
              // The total is worked out from the old amount plus the change, not read from the
              // wallet.
              flyouts->AddPrice(Ref_PriceType::GOLD, change->delta, prevMoney->gold + change->delta, index, false, from);
              break;
            case Ref_PriceType::HEART:
              flyouts->AddPrice(Ref_PriceType::HEART, change->delta, prevMoney->heart + change->delta, index, false, from);
              break;
            case Ref_PriceType::CASH:
            case Ref_PriceType::REALCASH:
              // Both cash kinds are shown as CASH on top of the old sum: 30 free and 20 paid with
              // a change of 10 give a total of 60.
              flyouts->AddPrice(Ref_PriceType::CASH, change->delta,
                                int64_t{prevMoney->cashFree} + prevMoney->cashPay + change->delta, index, false, from);
              break;
            default: break;
          }
        }
      // Stack items bring their own count, while each dressroom entry below counts as one. Null
      // entries are skipped.
      if (benefit->additionalUserStackItem)
        for (const auto& [key, stack] : *benefit->additionalUserStackItem)
          if (stack) flyouts->AddItem(stack->itemId, stack->count, stack->count, index, false, from);
      if (benefit->additionalUserDressroomItem)
        for (const auto& [key, dress] : *benefit->additionalUserDressroomItem)
          if (dress) flyouts->AddItem(dress->itemId, 1, 1, index, false, from);
      break;
    }
    // Other types fly as the item itself, with the mail's quantity.
    default: flyouts->AddItem(itemId, quantity, quantity, index, false, from); break;
  }
}
