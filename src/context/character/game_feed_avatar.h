#pragma once
// The compact avatar payload of feed articles, guest books and the plaza's players: the look's
// seven ids and the worn items by slot. Its JSON keys are the field names.

#include <cstdint>

#include "network/messages/protocol_types.h"

struct GameFeed_Equip {
  RT_DESCRIBED(GameFeed_Equip);
  int32_t ID = 0;  // item id
  int32_t CA = 0;  // colour A
  int32_t CB = 0;  // colour B
};

struct GameFeed_Avatar {
  RT_DESCRIBED(GameFeed_Avatar);
  int32_t CI = 0;  // character id
  int32_t EC = 0, HS = 0, HC = 0, CS = 0, BC = 0, FS = 0;  // eye colour, hair skin and colour, cloth skin, body colour, face skin
  // Worn items by equipment slot (its number); made empty.
  proto::Map<int32_t, proto::Obj<GameFeed_Equip>> Equips = proto::Dictionary<int32_t, proto::Obj<GameFeed_Equip>>{};
};
