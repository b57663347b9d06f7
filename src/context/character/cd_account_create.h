#pragma once
// What a new player composes at account creation: the look (a CDChar), the star tree and the
// nickname. The creation window edits it; the nickname check and create-user requests read it.
// Made on first use and kept, so a second creation in the same run starts from the last choices.

#include <cstdint>
#include <optional>
#include <string>

#include "context/character/cd_char.h"
#include "context/context_macros.h"
#include "context/property_types.h"

namespace Quenmar::GameData {
class DBC_CharData;
}

class CDAccountCreate : public CDChar {
 public:
  RT_DESCRIBED_VIRTUAL(CDAccountCreate);
  // The star tree id that means none chosen.
  static constexpr int32_t kNoStarTree = 3099;
  static CDAccountCreate* Get();
  // Starts from the new-user preset (InitParts).
  CDAccountCreate();

  // Every write also sets IsTreeSelectOk to whether a real tree is chosen.
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, StarTreeID)
  QM_BINDABLE(PropertyBool, bool, IsTreeSelectOk)
  QM_BINDABLE(PropertyString, std::optional<std::string>, NickName)
  QM_BINDABLE(PropertyBool, bool, ValidNickName)

  // The new-user preset's character row, looked up once and kept.
  const Quenmar::GameData::DBC_CharData* DefaultCharData();
  void InitParts();
  // Wears the preset's clothing of the current body, one item per slot (a later row wins).
  void SettingPresetEquipItem();

 private:
  const Quenmar::GameData::DBC_CharData* mDefaultCharData = nullptr;
};
