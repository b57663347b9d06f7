/*
 * Schedules the player's local reminders on the device: finished farming and upgrades, restocked
 * shop goods, free lucky boxes and the air balloon's arrival. The scheduler cancels the previous
 * batch, lets each collector append to one shared list, sorts it by delay and hands the entries to
 * the device side, which passes them to the static bridge and its plugin. The bridge keeps the set
 * of registered ids in a small JSON file, so a later run can cancel what an earlier one scheduled.
 * Init must run before SetNotificationAll, because it loads the push rows and the player's push
 * options the collectors and the sender rely on.
 */
#include "integration/qm_local_notification.h"


#include <algorithm>
#include <cmath>
#include <map>

#include "assets/qm_reset_stage.h"
#include "context/client_data.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/option/cd_game_option.h"
#include "context/shop/cd_lucky_box.h"
#include "context/shop/cd_shop_npc.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/lucky_box_info.h"
#include "gamedata/tables/push_data.h"
#include "gamedata/world/farm_data.h"
#include "network/json/qm_net_function.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/log.h"
#include "runtime/sdk/device_plugin.h"

using Quenmar::GameData::DBC_FarmData;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_LuckyBoxInfo;
using Quenmar::GameData::DBC_PushData;
using Quenmar::GameData::Ref_PushData;

RT_ROOT_RECORD(QmLocalNotificationXml, RT_FIELD(ids))

namespace {

constexpr const char* kFileName = "LocalNotification.json";

const std::string& PluginClass() { return QmNotificationBridge::m_FullClassName; }

// The arguments are taken by value because GetWithFormat needs a pointer to them; the copy lives
// until the formatted text is returned.
std::string Format(const std::string& text, Quenmar::GameData::QmStringArgs args) {
  return Quenmar::GameData::QmString::GetWithFormat(nullptr, text, &args);
}

}  // namespace

// Built without a fallback, so the function it holds can be empty; CollectFreeLuckyBoxes tests it
// before calling.
rt::Seam<QmFreeLuckyBoxes>& FreeLuckyBoxesSeam() {
  static rt::Seam<QmFreeLuckyBoxes> seam("QmFreeLuckyBoxes", "");
  return seam;
}
RT_SEAM_AT_START(FreeLuckyBoxesSeam);

// ---- the bridge ----

std::string QmNotificationBridge::FilePath() { return QmUtil::pathForDocumentsFile(kFileName); }

// Rebuilds the id set from the file. A missing file is silent, as on a first run, and leaves the
// set empty; so does a file that cannot be read or parsed.
void QmNotificationBridge::LoadRegistered() {
  m_register.clear();
  const std::string path = FilePath();
  if (!rt::FileExists(path)) return;
  std::optional<std::string> text = rt::ReadAllText(path);
  if (!text) {
    rt::Debug::LogWarning("local notifications: the registered ids cannot be read");
    return;
  }
  const std::optional<QmLocalNotificationXml> record =
      Quenmar::Network::QmNetFunction::ToObject<QmLocalNotificationXml>(*text);
  if (!record) return;
  const std::string& ids = record->ids;
  size_t start = 0;
  // A missing separator is clamped to the end of the text, so the last id is read too. For the
  // text "12", end is 2, the piece is "12", and start becomes 3, which ends the loop. An empty
  // text gives one empty piece, which is skipped.
  while (start <= ids.size()) {
    const size_t end = std::min(ids.find(PREF_SAPERATOR[0], start), ids.size());
    const std::string piece = ids.substr(start, end - start);
    if (!piece.empty()) {
      char* stop = nullptr;
      const long long value = std::strtoll(piece.c_str(), &stop, 10);
      // Accepts a piece only when all of it is a number within 32 bits; "12x" stops at the x and
      // is dropped without affecting its neighbours.
      if (stop && *stop == '\0' && value >= INT32_MIN && value <= INT32_MAX) m_register.insert(static_cast<int32_t>(value));
    }
    start = end + 1;
  }
}

// Writes the whole set each time, with separators only between ids so that LoadRegistered can
// split it again. A failure is only logged: the set in memory stays right, but the next run may
// not know some ids.
void QmNotificationBridge::SaveRegistered() {
  QmLocalNotificationXml record;
  for (int32_t id : m_register) {
    if (!record.ids.empty()) record.ids += PREF_SAPERATOR;
    record.ids += std::to_string(id);
  }
  std::string failure;
  const std::optional<std::string> text = Quenmar::Network::QmNetFunction::ToJson(record, &failure);
  if (!text) {
    rt::Debug::LogWarning("local notifications: the registered ids were not saved: " + failure);
    return;
  }
  if (rt::FileError error = rt::WriteAllText(FilePath(), *text))
    rt::Debug::LogWarning("local notifications: the registered ids were not saved: " + error.message);
}

// The ids are loaded first so that a following CancelAll reaches reminders of an earlier run. The
// icons, sound and switches are read here and sent to the plugin, so they must be set before this
// call.
void QmNotificationBridge::Init() {
  LoadRegistered();
  supportedChannel_ = rt::sdk::DevicePlugin::CallBool(PluginClass(), "IsSupportedNotificationChannel");
  supportedStack_ = rt::sdk::DevicePlugin::CallBool(PluginClass(), "IsSupportedStackNotification");
  supportedInbox_ = rt::sdk::DevicePlugin::CallBool(PluginClass(), "IsSupportedInboxStyle");
  rt::sdk::DevicePlugin::Call(PluginClass(), "SetMainActivityClassName", {m_MainActivityClassName});
  rt::sdk::DevicePlugin::Call(PluginClass(), "SetStyle",
                              {iconLarge, iconSmall, soundName, int32_t{enableVibrate ? 1 : 0},
                               int32_t{enableSound ? 1 : 0}});
}

void QmNotificationBridge::SetNotification(int32_t groupid, int32_t id, int32_t delaySeconds, const std::string& title,
                                           const std::string& message, const std::string& ticker) {
  // The delay is widened to 64 bits before it becomes milliseconds; a 30-day delay of 2,592,000
  // seconds gives 2,592,000,000, more than a 32-bit integer holds.
  rt::sdk::DevicePlugin::Call(PluginClass(), "SetNotification",
                              {groupid, id, int64_t{delaySeconds} * 1000, title, message, ticker});
  // The file is rewritten only when the id is new; scheduling a known id again leaves the set
  // unchanged.
  if (m_register.insert(id).second) SaveRegistered();
}

void QmNotificationBridge::SetNotification(int32_t groupid, int32_t id, const std::string& channelId,
                                           const std::string& channelName, int32_t channelImportance,
                                           int32_t delaySeconds, const std::string& title, const std::string& message,
                                           const std::string& ticker) {
  // Without channel support the channel arguments are dropped and the plain form is used. The flag
  // is false until Init has asked the plugin.
  if (!supportedChannel_) return SetNotification(groupid, id, delaySeconds, title, message, ticker);
  rt::sdk::DevicePlugin::Call(PluginClass(), "SetNotification",
                              {groupid, id, channelId, channelName, channelImportance, int64_t{delaySeconds} * 1000,
                               title, message, ticker});
  if (m_register.insert(id).second) SaveRegistered();
}

void QmNotificationBridge::CancelNotification(int32_t id) {
  rt::sdk::DevicePlugin::Call(PluginClass(), "CancelNotification", {id});
  if (m_register.erase(id) != 0) SaveRegistered();
}

void QmNotificationBridge::CancelAll() {
  // Calls the plugin directly instead of CancelNotification, which would erase from the set while
  // this loop walks it and rewrite the file for each id.
  for (int32_t id : m_register) rt::sdk::DevicePlugin::Call(PluginClass(), "CancelNotification", {id});
  m_register.clear();
  SaveRegistered();
}

// Restores the defaults in memory only. The file is kept, so the next Init can still find the
// registered ids.
void QmNotificationBridge::Reset() {
  iconSmall = "app_icon";
  iconLarge = "app_icon";
  soundName.clear();
  enableSound = false;
  enableVibrate = false;
  supportedChannel_ = supportedStack_ = supportedInbox_ = false;
  m_register.clear();
}

// ---- the device side ----

void QmLocalNotificationAndroid::Init() {
  rt::Debug::Log("QmLocalNotificationAndroid.Init");
  // Get() returns the manager that is being built at this moment, with the icon and sound names it
  // has set so far.
  if (QmLocalNotificationMgr* mgr = QmLocalNotificationMgr::Get()) {
    QmNotificationBridge::iconLarge = mgr->iconBig();
    QmNotificationBridge::iconSmall = mgr->iconSmall();
    QmNotificationBridge::soundName = mgr->soundName();
  }
  QmNotificationBridge::enableSound = true;
  QmNotificationBridge::enableVibrate = true;
  QmNotificationBridge::Init();
}

void QmLocalNotificationAndroid::Set(const QmLocalNotificationData& data) {
  rt::Debug::Log("QmLocalNotificationAndroid.Set id=" + std::to_string(data.index));
  QmNotificationBridge::SetNotification(data.group, data.index, data.delaySeconds, data.title, data.message,
                                        data.ticker);
}

void QmLocalNotificationAndroid::Remove(int32_t id) {
  rt::Debug::Log("QmLocalNotificationAndroid.Remove id=" + std::to_string(id));
  QmNotificationBridge::CancelNotification(id);
}

void QmLocalNotificationAndroid::RemoveAll() {
  rt::Debug::Log("QmLocalNotificationAndroid.RemoveAll");
  QmNotificationBridge::CancelAll();
}

// ---- the scheduler ----

QmLocalNotificationMgr* QmLocalNotificationMgr::Get() {
  if (m_instance) return m_instance;
  // The pointer must be set before CreateInstance_LocalNoti, whose device Init calls Get() again;
  // otherwise that call would build another manager, and so on without end.
  m_instance = new QmLocalNotificationMgr();
  m_instance->CreateInstance_LocalNoti();
  return m_instance;
}

void QmLocalNotificationMgr::Reset() {
  delete m_instance;
  m_instance = nullptr;
  QmNotificationBridge::Reset();
}
RT_GLOBAL_RESET(kQmResetStageRequests, "QmLocalNotificationMgr::Reset", &QmLocalNotificationMgr::Reset)

void QmLocalNotificationMgr::CreateInstance_LocalNoti() {
  m_localNoti = std::make_unique<QmLocalNotificationAndroid>();
  // The names are set before the device side's Init because that call copies them into the bridge.
  m_iconSmall = "ic_dovrelnoti";
  m_sound = "push";
  m_localNoti->Init();
}

void QmLocalNotificationMgr::Init() {
  // A row can be null; each collector checks its own row and adds nothing without it.
  m_dbcPush_Farm = DBC_PushData::GetData(Ref_PushData::FARMING_PUSH, false);
  m_dbcPush_Upgrade = DBC_PushData::GetData(Ref_PushData::UPGRADE_PUSH, false);
  m_dbcPush_NpcShop = DBC_PushData::GetData(Ref_PushData::NPCSHOP_PUSH, false);
  m_dbcPush_FreeLuckyBox = DBC_PushData::GetData(Ref_PushData::GACHA_PUSH, false);
  m_dbcPush_AirBalloon = DBC_PushData::GetData(Ref_PushData::ARRIVAL_HAB_NOTICE, false);
  // Reminders an earlier run scheduled and never cancelled (it ended in the background).
  if (!m_initialized) RemoveNotificationAll();
  // Limits the cancelling above to the first Init. Later calls refresh the rows and options and
  // leave scheduled reminders in place.
  m_initialized = true;
  SetPushAlarm();
}

// Copies the two options, so a change the player makes counts only after this runs again and the
// reminders are next scheduled.
void QmLocalNotificationMgr::SetPushAlarm() {
  const CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  m_bUsePush = option.Push_Alarm_ON();
  m_bUsePushAtNight = option.Push_Night_ON();
}

// The index may restart only together with the cancelling, because the ids of the next batch begin
// at 1 again and would otherwise meet those still registered.
void QmLocalNotificationMgr::RemoveNotificationAll() {
  if (m_localNoti) m_localNoti->RemoveAll();
  m_bSetNoti = false;
  m_index = 0;
}

// Judges the local hour at which the reminder would appear, not the present one. The two tests are
// joined by "or" for a span across midnight: with a night from 22 to 8, hour 23 passes the first
// and hour 3 the second.
bool QmLocalNotificationMgr::IsInNight(int32_t delaySeconds) {
  const int hour = rt::DateTime::Now().AddSeconds(delaySeconds).Hour();
  return hour >= nightBegin || hour < nightEnd;
}

QmLocalNotificationData QmLocalNotificationMgr::CreateLocalNotificationData() {
  QmLocalNotificationData data;
  data.index = ++m_index;
  return data;
}

// The row must not be null. A delay of zero or less is dropped before an index is taken, so ids
// stay consecutive; callers rely on this for times already past.
void QmLocalNotificationMgr::Add(const DBC_PushData* row, std::string message, int32_t delaySeconds) {
  if (delaySeconds <= 0) return;
  QmLocalNotificationData data = CreateLocalNotificationData();
  data.title = row->PushTitle();
  // Copied here first, because the next line moves the text away.
  data.message = message;
  data.ticker = std::move(message);
  data.delaySeconds = delaySeconds;
  m_NotificationList.push_back(std::move(data));
}

// Replaces the whole schedule. The old batch is cancelled even when push is off, so switching the
// option off and calling this clears the device.
void QmLocalNotificationMgr::SetNotificationAll() {
  RemoveNotificationAll();
  rt::Debug::Log(std::string("QmLocalNotificationMgr.SetNotificationAll push=") + (m_bUsePush ? "on" : "off"));
  if (!m_bUsePush || !m_localNoti) return;
  CollectFieldObjects();
  CollectNpcShop();
  CollectFreeLuckyBoxes();
  CollectAirBalloon();
  // Soonest first, which the merged texts below depend on; reminders with equal delays keep the
  // order in which they were collected.
  std::stable_sort(m_NotificationList.begin(), m_NotificationList.end(),
                   [](const auto& a, const auto& b) { return a.delaySeconds < b.delaySeconds; });
  // Where the device has the inbox style but cannot stack notifications, each reminder also
  // carries the texts of those before it. With A after 60 seconds, B after 120 and C after 180,
  // the messages are "A", "B\nA" and "C\nB\nA".
  const bool inbox = m_localNoti->IsSupportedInboxStyle() && !m_localNoti->IsSupportedStackNotification();
  std::string running;
  bool first = true;
  for (QmLocalNotificationData& data : m_NotificationList) {
    // A reminder skipped for the night also stays out of the running text, and the next one sent
    // can still count as the first.
    if (!m_bUsePushAtNight && IsInNight(data.delaySeconds)) continue;
    if (inbox) {
      if (first) {
        running = data.message;
      } else {
        data.message = data.message + "\n" + running;
        running = data.message;
      }
    }
    first = false;
    data.badgeNumber = 1;
    m_localNoti->Set(data);
  }
  // The collectors only append, so the list must be empty before the next call.
  m_NotificationList.clear();
  m_bSetNoti = true;
}

// Walks the player's fields once and groups what it finds, so that many objects of one kind give a
// single reminder: farms by farm id, upgrades by item id.
void QmLocalNotificationMgr::CollectFieldObjects() {
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Home) return;
  struct FarmRecord {
    float m_remain = 0;
    const DBC_FarmData* m_dbcFarm = nullptr;
  };
  struct UpgradeRecord {
    float m_remain = 0;
    int32_t m_grade = 0;
    const DBC_ItemData* m_dbcItem = nullptr;
  };
  std::map<int32_t, FarmRecord> farms;
  // Keeps the order in which keys were first met, since the map would give them sorted by id.
  std::vector<int32_t> farmOrder;
  std::map<int32_t, UpgradeRecord> upgrades;
  std::vector<int32_t> upgradeOrder;
  const rt::DateTime now = QmTimeSystem::UtcNow();
  for (const std::shared_ptr<CDField>& field : user->Home->FieldDic.Values()) {
    if (!field) continue;
    for (const std::shared_ptr<CDFieldObject>& object : field->FieldObjectDic.Values()) {
      if (!object) continue;
      std::shared_ptr<CDFarm> farm = object->HeldFarm();
      if (farm && object->FarmingKind() == eFarmingKind::BaseFarming &&
          (farm->CurrentStatus() == CDFarm::eStatus::Produce1 || farm->CurrentStatus() == CDFarm::eStatus::Produce2)) {
        const int32_t key = farm->Farm_ID();
        const float remain = farm->RemainSeconds();
        // Keeps the shortest remaining time per farm id: with 300 seconds stored, a second farm at
        // 120 lowers it to 120, while one at 400 changes nothing.
        auto [it, added] = farms.try_emplace(key, FarmRecord{remain, farm->FarmData()});
        if (added) {
          farmOrder.push_back(key);
        } else {
          it->second.m_remain = std::min(it->second.m_remain, remain);
          it->second.m_dbcFarm = farm->FarmData();
        }
      }
      if (object->UpgradeState() == UpgradeProgress) {
        const DBC_ItemData* item = object->ItemData();
        const int32_t key = object->Item_ID;
        if (!upgrades.count(key)) upgradeOrder.push_back(key);
        // The reminder names the grade being reached, so an item now at grade 2 is announced as 3.
        // Without item data the record is skipped further down.
        upgrades[key] = UpgradeRecord{static_cast<float>((object->UpgradeTime - now).TotalSeconds()),
                                      item ? item->Grade() + 1 : 0, item};
      }
    }
  }
  if (m_dbcPush_Farm)
    for (int32_t key : farmOrder) {
      const FarmRecord& r = farms[key];
      if (r.m_remain <= 0 || !r.m_dbcFarm) continue;
      // Adding 0.5 before the cast rounds to the nearest second: 89.6 becomes 90. A remainder of
      // 0.3 becomes 0, which Add drops.
      Add(m_dbcPush_Farm, Format(m_dbcPush_Farm->PushDesc(), {r.m_dbcFarm->Name()}),
          static_cast<int32_t>(r.m_remain + 0.5f));
    }
  if (m_dbcPush_Upgrade)
    for (int32_t key : upgradeOrder) {
      const UpgradeRecord& r = upgrades[key];
      if (r.m_remain <= 0 || !r.m_dbcItem) continue;
      Add(m_dbcPush_Upgrade, Format(m_dbcPush_Upgrade->PushDesc(), {r.m_dbcItem->Name(), r.m_grade}),
          static_cast<int32_t>(r.m_remain + 0.5f));
    }
}

// Gives at most one reminder for the whole shop, at the shortest wait among goods waiting for
// stock: with waits of 500 and 200 seconds it is set for 200.
void QmLocalNotificationMgr::CollectNpcShop() {
  CDShopNpc* shop = CDShopNpc::Get();
  if (!m_dbcPush_NpcShop || !shop || !shop->ShopNpcGoods) return;
  std::optional<float> soonest;
  for (const auto& goods : shop->ShopNpcGoods->Values()) {
    if (!goods || goods->ShopNpcItemState != eShopNpcItemState::WaitStock) continue;
    const float remain = goods->RemainSeconds();
    if (!soonest || remain < *soonest) soonest = remain;
  }
  if (!soonest) return;
  Add(m_dbcPush_NpcShop, m_dbcPush_NpcShop->PushDesc(), static_cast<int32_t>(*soonest + 0.5f));
}

void QmLocalNotificationMgr::CollectFreeLuckyBoxes() {
  const QmFreeLuckyBoxes& boxes = FreeLuckyBoxesSeam().Get();
  if (!m_dbcPush_FreeLuckyBox || !boxes) return;
  std::optional<std::vector<QmFreeLuckyBox>> list = boxes();
  CDLuckyBoxInfo* info = CDLuckyBoxInfo::Get();
  if (!list || !info) return;
  const int32_t remain = info->FreeLBRemainCount();
  const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
  for (const QmFreeLuckyBox& box : *list) {
    const DBC_LuckyBoxInfo* row = DBC_LuckyBoxInfo::GetData(box.luckyBoxId, false);
    const int32_t daily = row ? row->LBFreeCnt() : 0;
    // Lets a box through only when some but not all of its daily free openings are used: with 3 a
    // day, a remainder of 1 or 2 passes, 0 or 3 does not. A box without a row has a daily count of
    // 0 and is always skipped.
    if (remain < 1 || remain >= daily) continue;
    // The cast cuts off the fraction, so 59.9 seconds becomes 59, and a time already past is
    // dropped by Add.
    Add(m_dbcPush_FreeLuckyBox, Quenmar::GameData::QmString::GetWithFormat(m_dbcPush_FreeLuckyBox->PushDesc()),
        static_cast<int32_t>((box.freeAgainTime - now).TotalSeconds()));
  }
}

void QmLocalNotificationMgr::CollectAirBalloon() {
  CDAirBalloon* balloon = CDAirBalloon::Get();
  // The timer is read only while the balloon is exploring; otherwise no arrival is pending and
  // nothing is added.
  if (!m_dbcPush_AirBalloon || !balloon || !balloon->isExploring()) return;
  Add(m_dbcPush_AirBalloon, Quenmar::GameData::QmString::GetWithFormat(m_dbcPush_AirBalloon->PushDesc()),
      static_cast<int32_t>(balloon->expeditionTimer()->RemainSeconds()));
}
