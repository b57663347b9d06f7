#pragma once
// The bridge to the player-analytics service (its client package is the runtime/sdk stand-in
// player_analytics.h): the identity attached to every event, the account events (join, app
// login, first character, level-up), the pending-record dictionary that carries request data to
// the response handler, and the upload. Fire-and-forget on the main thread: nothing waits on it
// and no game logic reads its results.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "network/json/qm_net_function.h"
#include "runtime/engine/component.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}

class ZozazPlayManager : public rt::Component {
 public:
  static constexpr const char* kTypeName = "ZozazPlayManager";
  static constexpr const char* ZOZAZ_GET_CHARACTER = "ZOZAZ_GT";

  enum class ItemType : int32_t {
    Equipment = 0, Consumable = 1, Cosmetic = 2, Token = 3, Material = 4,
    Infrastructure = 5, RandomBox = 6, Currency = 7, Etc = 8,
  };

  // The scene's manager (never made here); Find without the error line.
  static ZozazPlayManager* Instance();
  static ZozazPlayManager* Find();

  // ---- Item kinds and their entity values ----
  static ItemType GetTPItemType(const Quenmar::GameData::DBC_ItemData* itemData);
  static const char* GetTPGetItemEntity(ItemType type);
  static const char* GetTPDismissItemEntity(ItemType type);
  static const char* GetTPEquipEntity(const Quenmar::GameData::DBC_ItemData* itemData);
  static const char* GetTPItemLevelUpEntity(const Quenmar::GameData::DBC_ItemData* itemData);
  static bool GetTPIsUsableItemType(ItemType type);

  // ---- Identity ----
  std::string player_uuid() const;
  std::string character_uuid() const;
  std::string app_version() const;
  int32_t character_level() const;

  // ---- Account events ----
  void Join();
  void LoginApp();
  void GetCharacter(int32_t avatarId, const std::string& from_category_slug);
  void TPStashMail_LevelUp(int32_t newLevel, std::optional<int32_t> oldLevel = std::nullopt);
  void UploadData();

  // ---- Pending records ----
  void AddZozazDictionary(const std::string& name, const std::string& value);
  std::string GetZozazDictionary(const std::string& name) const;
  void RemoveZozazDictionary(const std::string& name);
  template <class T>
  void AddZozazDictionary(const T& record) {
    if (auto json = Quenmar::Network::QmNetFunction::ToJson(record, nullptr))
      AddZozazDictionary(ShortName(rt::TypeOf<T>().Name()), *json);
  }
  template <class T>
  std::optional<T> GetZozazDictionary(bool removeFlag) {
    const std::string name = ShortName(rt::TypeOf<T>().Name());
    const std::string text = GetZozazDictionary(name);
    if (text.empty()) return std::nullopt;
    std::optional<T> record = Quenmar::Network::QmNetFunction::ToObject<T>(text);
    if (removeFlag) RemoveZozazDictionary(name);
    return record;
  }
  template <class T>
  void RemoveZozazDictionary() {
    RemoveZozazDictionary(ShortName(rt::TypeOf<T>().Name()));
  }
  static std::string ShortName(const std::string& typeName);

  // The upload clock (seconds of real time); tests set it.
  static inline double (*UploadClock)() = nullptr;

  // Slugs the account events send.
  static constexpr const char* first_select_category_slug = "최초 선택";

  std::map<std::string, std::string> m_zozazDict;

  void Awake() override;
  void Start() override;
  bool IsRecorderReady() const { return recorderReady_; }

 private:
  void Record(const char* kind, std::vector<std::pair<std::string, std::string>> parameters);
  bool recorderReady_ = false;
};
