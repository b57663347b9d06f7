/*
 * Turns account moments into named analytics events and sorts item rows into the kinds those
 * events are labelled with. Each account reporter gathers its parameters, passes them through
 * Record to the static recorder, then calls UploadData. The pending dictionary is the state kept
 * here between calls: a record is added under a name, read back by that name and removed
 * separately. The item functions are stateless: a row becomes an ItemType first, and the entity
 * text is chosen from that kind.
 */
#include "integration/zozaz_play_manager.h"

#include <chrono>

#include "context/client_data.h"
#include "context/social/cd_social.h"
#include "context/user/cd_user.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "integration/qm_scene_instance.h"
#include "network/qm_network.h"
#include "platform/ov_application.h"
#include "platform/ov_configuration.h"
#include "runtime/engine/log.h"
#include "runtime/sdk/player_analytics.h"

namespace {

// UploadClock is looked up on each call, so a replaced clock takes effect at once. The fallback is
// monotonic, so a change of the wall clock cannot move it backwards; its epoch is arbitrary, which
// makes only the difference between two readings meaningful.
double RealSeconds() {
  if (ZozazPlayManager::UploadClock) return ZozazPlayManager::UploadClock();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ZozazPlayManager* ZozazPlayManager::Instance() { return QmSceneInstance<ZozazPlayManager>::Instance(); }
ZozazPlayManager* ZozazPlayManager::Find() { return QmSceneInstance<ZozazPlayManager>::Find(); }

void ZozazPlayManager::Awake() { rt::Debug::Log("ZozazPlayManager: created"); }

void ZozazPlayManager::Start() {
  rt::Debug::Log("ZozazPlayManager: started");
  // The flag only feeds IsRecorderReady; Record does not test it, so events are accepted before
  // Start as well.
  recorderReady_ = true;
}

// Gives an empty string while there is no network object, and the event is still recorded with
// that empty id.
std::string ZozazPlayManager::player_uuid() const {
  QmNetwork* network = QmNetwork::Get();
  return network ? network->UserID() : std::string();
}

// "0" covers both a missing user and a user without an avatar, so the parameter is never empty.
std::string ZozazPlayManager::character_uuid() const {
  CDUser* user = ClientData::MyUser();
  return user && user->Avatar ? std::to_string(user->Avatar->AvatarId) : "0";
}

std::string ZozazPlayManager::app_version() const {
  auto config = OVApplication::configuration();
  if (!config) return {};
  return config->appVersion().value_or("");
}

int32_t ZozazPlayManager::character_level() const { return ClientData::MyLevel(); }

void ZozazPlayManager::Record(const char* kind,
                              std::vector<std::pair<std::string, std::string>> parameters) {
  // Events given before the recorder exists (the first frame) are still kept by the package.
  rt::sdk::PlayerAnalytics::Record({kind, std::move(parameters)});
}

void ZozazPlayManager::UploadData() { rt::sdk::PlayerAnalytics::Upload(true, RealSeconds()); }

void ZozazPlayManager::Join() {
  rt::Debug::Log("ZozazPlay:Join");
  Record("Join", {{"player_uuid", player_uuid()}});
  UploadData();
}

void ZozazPlayManager::LoginApp() {
  rt::Debug::Log("ZozazPlay:LoginApp");
  Record("LoginApp", {{"player_uuid", player_uuid()}, {"app_version", app_version()}});
  UploadData();
}

// The character is identified by the avatarId passed in, not by character_uuid(), so the event
// does not depend on which avatar the client currently holds. The slot's default name serves as
// both archetype and source slug; an id without a row sends "DUMMY_CHARACTER" in both.
void ZozazPlayManager::GetCharacter(int32_t avatarId, const std::string& from_category_slug) {
  rt::Debug::Log("ZOZAZ : GetCharacter : " + std::to_string(avatarId) + " : " + from_category_slug);
  const auto* slot = Quenmar::GameData::DBC_AvatarInventoryExpandData::GetData(avatarId, false);
  const std::string archetype = slot ? slot->SlotDefaultName() : "DUMMY_CHARACTER";
  rt::Debug::Log("ZozazPlay:LoginAsCharacter");
  Record("GetCharacter", {{"player_uuid", player_uuid()},
                          {"character_uuid", std::to_string(avatarId)},
                          {"characterarchetype_slug", archetype},
                          {"from_entity", "GetCharacter"},
                          {"from_category_slug", from_category_slug},
                          {"from_slug", archetype}});
  UploadData();
}

void ZozazPlayManager::TPStashMail_LevelUp(int32_t newLevel, std::optional<int32_t> oldLevel) {
  std::vector<std::pair<std::string, std::string>> parameters{
      {"player_uuid", player_uuid()},
      {"character_uuid", rt::sdk::PlayerAnalytics::kPlaceholderCharacterId},
      {"level_to", std::to_string(newLevel)}};
  // The test is for presence, not value: an old level of 0 is sent as "0", while an absent one
  // leaves the parameter out entirely.
  if (oldLevel) parameters.emplace_back("level_from", std::to_string(*oldLevel));
  Record("LevelUpCharacter", std::move(parameters));
  UploadData();
}

void ZozazPlayManager::AddZozazDictionary(const std::string& name, const std::string& value) {
  // Names only: the values carry what the player bought or sold.
  rt::Debug::Log("ZOZAZ : AddZozazDictionary : " + name);
  // try_emplace leaves an existing entry untouched, so the duplicate branch has to assign the
  // value itself. The newest record wins, and the error line is the only trace of the one it
  // replaced.
  auto [entry, added] = m_zozazDict.try_emplace(name, value);
  if (!added) {
    rt::Debug::LogError("ZozazData Dictionary has already that value : " + name);
    entry->second = value;
  }
}

// A missing name and a stored empty text look the same to the caller; the typed overload treats
// both as no record. Reading does not remove the entry.
std::string ZozazPlayManager::GetZozazDictionary(const std::string& name) const {
  rt::Debug::Log("ZOZAZ : GetZozazDictionary : " + name);
  auto found = m_zozazDict.find(name);
  return found == m_zozazDict.end() ? std::string() : found->second;
}

void ZozazPlayManager::RemoveZozazDictionary(const std::string& name) {
  rt::Debug::Log("ZOZAZ : RemoveZozazDictionary : " + name);
  m_zozazDict.erase(name);
}

// Keeps what follows the last ':' or '.', so "Outer::Inner.Leaf" gives "Leaf" and a name without
// either is returned whole. The typed dictionary calls use this as their key, so two types with
// the same last part would share one entry.
std::string ZozazPlayManager::ShortName(const std::string& typeName) {
  const size_t cut = typeName.find_last_of(":.");
  return cut == std::string::npos ? typeName : typeName.substr(cut + 1);
}

// ---- Item kinds ----

ZozazPlayManager::ItemType ZozazPlayManager::GetTPItemType(
    const Quenmar::GameData::DBC_ItemData* item) {
  using namespace Quenmar::GameData;
  // A null row counts as Etc, which lets the entity functions below take a missing item without a
  // check of their own.
  if (!item) return ItemType::Etc;
  switch (item->ItemType) {
    case Ref_ItemType::MATERIALITEM: return ItemType::Material;
    case Ref_ItemType::USEITEM:
      if (item->UseAloneType == Type_ItemUseAloneType::TICKET) return ItemType::Token;
      if (item->UseAloneType == Type_ItemUseAloneType::BOXITEM) return ItemType::RandomBox;
      return ItemType::Consumable;
    case Ref_ItemType::PLACEITEM:
      // The order decides the kind: an eatable placed item is Consumable even if it also has a
      // craft type or can be sold.
      if (item->Eatable()) return ItemType::Consumable;
      // A craft type other than NONE settles the kind here, except the value 12, which goes on to
      // the place and sale tests: with PRODUCETYPE or a sellable row it ends as Equipment,
      // otherwise as Infrastructure.
      if (item->CraftObjType != Ref_CraftType::NONE && static_cast<int32_t>(item->CraftObjType) != 12)
        return ItemType::Infrastructure;
      if (item->PlaceType == Type_ItemPlaceType::PRODUCETYPE) return ItemType::Equipment;
      if (item->IsSell()) return ItemType::Equipment;
      return ItemType::Infrastructure;
    case Ref_ItemType::CLOTHITEM:
      // Clothing counts as Equipment as soon as it carries one buff id.
      return item->BuffIDArray.empty() ? ItemType::Cosmetic : ItemType::Equipment;
    case Ref_ItemType::MONEYITEM:
    case Ref_ItemType::GETGOLDITEM:
    case Ref_ItemType::GETCASHITEM:
    case Ref_ItemType::GETHEARTITEM: return ItemType::Currency;
    case Ref_ItemType::GETMPOINTITEM:
    case Ref_ItemType::GETDBADGEITEM: return ItemType::Token;
    default: return ItemType::Etc;
  }
}

const char* ZozazPlayManager::GetTPGetItemEntity(ItemType type) {
  switch (type) {
    case ItemType::Equipment: return "GetEquipment";
    case ItemType::Consumable: return "GetConsumable";
    case ItemType::Cosmetic: return "GetCosmetic";
    case ItemType::Token: return "GetToken";
    case ItemType::Material: return "GetMaterial";
    case ItemType::Infrastructure: return "GetInfrastructure";
    case ItemType::RandomBox: return "GetRandomBox";
    case ItemType::Currency: return "GetCurrency";
    default: return "Etc";
  }
}

// Currency has no dismiss entity and falls to "Etc", unlike in GetTPGetItemEntity.
const char* ZozazPlayManager::GetTPDismissItemEntity(ItemType type) {
  switch (type) {
    case ItemType::Equipment: return "DismissEquipment";
    case ItemType::Consumable: return "DismissConsumable";
    case ItemType::Cosmetic: return "DismissCosmetic";
    case ItemType::Token: return "DismissToken";
    case ItemType::Material: return "DismissMaterial";
    case ItemType::Infrastructure: return "DismissInfrastructure";
    case ItemType::RandomBox: return "DismissRandomBox";
    default: return "Etc";
  }
}

const char* ZozazPlayManager::GetTPEquipEntity(const Quenmar::GameData::DBC_ItemData* item) {
  switch (GetTPItemType(item)) {
    case ItemType::Equipment: return "EquipEquipment";
    case ItemType::Cosmetic: return "EquipCosmetic";
    case ItemType::Infrastructure: return "EquipInfrastructure";
    default: return "Etc";
  }
}

// Token, RandomBox and Currency items give "Etc", as does a null row.
const char* ZozazPlayManager::GetTPItemLevelUpEntity(const Quenmar::GameData::DBC_ItemData* item) {
  switch (GetTPItemType(item)) {
    case ItemType::Equipment: return "LevelUpEquipment";
    case ItemType::Consumable: return "LevelUpConsumable";
    case ItemType::Cosmetic: return "LevelUpCosmetic";
    case ItemType::Material: return "LevelUpMaterial";
    case ItemType::Infrastructure: return "LevelUpInfrastructure";
    default: return "Etc";
  }
}

bool ZozazPlayManager::GetTPIsUsableItemType(ItemType type) {
  return type == ItemType::Consumable || type == ItemType::Token || type == ItemType::Material;
}
