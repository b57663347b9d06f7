#pragma once
// The animation a placed object's template names for each placement animation state: the object
// in the inventory or a shop, the phases of produce, and the player's character farming or eating
// at the object. A component on the object's template, which the object reads its names from.

#include <cstdint>
#include <string>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

enum class eQmPlacementAnimState : int32_t {
  None = 0,
  UI_Inventory = 1,
  UI_Shop = 2,
  Produce_Normal_Ready = 3,
  Produce_Select_Ready = 4,
  Produce_Start = 5,
  Produce_Walk = 6,
  Produce_Normal_Doing1 = 7,
  Produce_Normal_Doing2 = 8,
  Produce_Normal_Complete = 9,
  Produce_Select_Doing1 = 10,
  Produce_Select_Doing2 = 11,
  Produce_Select_Complete = 12,
  Produce_Select_Remove = 13,
  Char_Farming_Start = 14,
  Char_Farming_Select = 15,
  Char_Farming_Complete = 16,
  Char_Eat_Food = 17,
};

class QmPlacementAnimInfo : public rt::Component {
 public:
  RT_DESCRIBED(QmPlacementAnimInfo);
  std::string UI_Inventory;
  bool UI_InventoryIsLoop = false;
  std::string UI_Shop;
  bool UI_ShopIsLoop = false;
  std::string Produce_Normal_Ready;
  std::string Produce_Select_Ready;
  std::string Produce_Start;
  std::string Produce_Walk;
  std::string Produce_Normal_Doing1;
  std::string Produce_Normal_Doing2;
  std::string Produce_Normal_Complete;
  std::string Produce_Select_Doing1;
  std::string Produce_Select_Doing2;
  std::string Produce_Select_Complete;
  std::string Produce_Select_Remove;
  std::string Char_Farming_Start;
  bool Char_Farming_Start_ForceAni = true;
  std::string Char_Farming_Start_AttachedSkin;
  std::string Char_Farming_Select;
  bool Char_Farming_Select_ForceAni = true;
  std::string Char_Farming_Select_AttachedSkin;
  std::string Char_Farming_Complete;
  bool Char_Farming_Complete_ForceAni = true;
  std::string Char_Farming_Complete_AttachedSkin;
  std::string Char_EatFood;
  bool Char_EatFood_ForceAni = true;
  std::string Char_EatFood_AttachedSkin;

  // Empty for None and for any value outside the states.
  const std::string& GetAniName(eQmPlacementAnimState state) const;
};
