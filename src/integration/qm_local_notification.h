#pragma once
// Reminders the device shows while the game is in the background: grown farm products, finished
// object upgrades, the NPC shop's restock, a free lucky-box draw and the air balloon's return.
// They are scheduled when the game goes to the background or quits and cancelled when it comes
// back. The device side calls the local-notification plug-in by name and keeps the ids it
// scheduled in "LocalNotification.json", so a later run can cancel what an ended run left.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/base/date_time.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/seam.h"

namespace Quenmar::GameData {
class DBC_PushData;
}

// The registered-id file's record: the ids in decimal, joined by "|", empty when none.
struct QmLocalNotificationXml {
  RT_DESCRIBED(QmLocalNotificationXml);
  std::string ids;
};

struct QmLocalNotificationData {
  int32_t index = 0;
  int32_t group = -1000;
  std::string title;
  std::string message;
  std::string ticker;
  int32_t delaySeconds = 0;
  int32_t badgeNumber = 0;
};

// The free lucky boxes of the lucky-box manager: each box's id and when it is free again.
struct QmFreeLuckyBox {
  int32_t luckyBoxId = 0;
  rt::DateTime freeAgainTime;
};
// Empty: there is no lucky-box manager and no reminder of that kind.
using QmFreeLuckyBoxes = std::function<std::optional<std::vector<QmFreeLuckyBox>>()>;
rt::Seam<QmFreeLuckyBoxes>& FreeLuckyBoxesSeam();

class QmNotificationBridge {
 public:
  static inline std::string iconSmall = "app_icon";
  static inline std::string iconLarge = "app_icon";
  static inline std::string soundName;
  static inline bool enableSound = false;
  static inline bool enableVibrate = false;
  static bool isSupportedNotificationChannel() { return supportedChannel_; }
  static bool isSupportedStackNotification() { return supportedStack_; }
  static bool isSupportedInboxStyle() { return supportedInbox_; }
  static inline const std::string m_FullClassName = "com.dovrel.localnotification.LocalNotificationPlugin";
  static inline const std::string m_MainActivityClassName = "com.dovrel.player.MainActivity";
  static constexpr const char* PREF_SAPERATOR = "|";
  static inline std::set<int32_t> m_register;

  static void Init();
  static void SetNotification(int32_t groupid, int32_t id, int32_t delaySeconds, const std::string& title,
                              const std::string& message, const std::string& ticker);
  static void SetNotification(int32_t groupid, int32_t id, const std::string& channelId, const std::string& channelName,
                              int32_t channelImportance, int32_t delaySeconds, const std::string& title,
                              const std::string& message, const std::string& ticker);
  static void CancelNotification(int32_t id);
  static void CancelAll();

  static std::string FilePath();
  static void LoadRegistered();
  static void SaveRegistered();
  static void Reset();

 private:
  static inline bool supportedChannel_ = false;
  static inline bool supportedStack_ = false;
  static inline bool supportedInbox_ = false;
};

class QmLocalNotification {
 public:
  virtual ~QmLocalNotification() = default;
  virtual bool IsSupportedNotificationChannel() { return false; }
  virtual bool IsSupportedStackNotification() { return false; }
  virtual bool IsSupportedInboxStyle() { return false; }
  virtual void Init() {}
  virtual void Set(const QmLocalNotificationData& data) = 0;
  virtual void Remove(int32_t id) = 0;
  virtual void RemoveAll() = 0;
};

class QmLocalNotificationAndroid final : public QmLocalNotification {
 public:
  bool IsSupportedNotificationChannel() override { return QmNotificationBridge::isSupportedNotificationChannel(); }
  bool IsSupportedStackNotification() override { return QmNotificationBridge::isSupportedStackNotification(); }
  bool IsSupportedInboxStyle() override { return QmNotificationBridge::isSupportedInboxStyle(); }
  void Init() override;
  void Set(const QmLocalNotificationData& data) override;
  void Remove(int32_t id) override;
  void RemoveAll() override;
};

class QmLocalNotificationMgr {
 public:
  static constexpr int32_t nightBegin = 21;
  static constexpr int32_t nightEnd = 8;

  static QmLocalNotificationMgr* Get();
  static bool IsInstancing() { return m_instance != nullptr; }
  static void Reset();

  // Loads the push rows and reads the options; the first call also cancels what an earlier run
  // left scheduled.
  void Init();
  bool IsInitialized() const { return m_initialized; }
  void SetPushAlarm();
  void SetNotificationAll();
  void RemoveNotificationAll();
  // The local hour of now plus the delay is 21:00 to 07:59.
  static bool IsInNight(int32_t delaySeconds);
  QmLocalNotificationData CreateLocalNotificationData();

  const std::string& iconBig() const { return m_iconBig; }
  const std::string& iconSmall() const { return m_iconSmall; }
  const std::string& soundName() const { return m_sound; }
  bool IsSetNoti() const { return m_bSetNoti; }
  bool UsePush() const { return m_bUsePush; }
  bool UsePushAtNight() const { return m_bUsePushAtNight; }

 private:
  QmLocalNotificationMgr() = default;
  void CreateInstance_LocalNoti();
  void CollectFieldObjects();
  void CollectNpcShop();
  void CollectFreeLuckyBoxes();
  void CollectAirBalloon();
  void Add(const Quenmar::GameData::DBC_PushData* row, std::string message, int32_t delaySeconds);

  static inline QmLocalNotificationMgr* m_instance = nullptr;
  const Quenmar::GameData::DBC_PushData* m_dbcPush_Farm = nullptr;
  const Quenmar::GameData::DBC_PushData* m_dbcPush_Upgrade = nullptr;
  const Quenmar::GameData::DBC_PushData* m_dbcPush_NpcShop = nullptr;
  const Quenmar::GameData::DBC_PushData* m_dbcPush_FreeLuckyBox = nullptr;
  const Quenmar::GameData::DBC_PushData* m_dbcPush_AirBalloon = nullptr;
  std::string m_iconBig = "app_icon";
  std::string m_iconSmall = "app_icon";
  std::string m_sound;
  std::unique_ptr<QmLocalNotification> m_localNoti;
  std::vector<QmLocalNotificationData> m_NotificationList;
  int32_t m_index = 0;
  bool m_bUsePush = false;
  bool m_bUsePushAtNight = false;
  bool m_bSetNoti = false;
  bool m_initialized = false;
};
