/*
 * Turns a placement animation state into the animation name stored for it in the component's
 * matching string field. Only names go through this lookup; the loop, force and attached-skin
 * settings are read from their own fields.
 */
#include "field/objects/qm_placement_anim_info.h"

#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

RT_ROOT_RECORD(QmPlacementAnimInfo, RT_FIELD(UI_Inventory), RT_FIELD(UI_InventoryIsLoop), RT_FIELD(UI_Shop),
               RT_FIELD(UI_ShopIsLoop), RT_FIELD(Produce_Normal_Ready), RT_FIELD(Produce_Select_Ready),
               RT_FIELD(Produce_Start), RT_FIELD(Produce_Walk), RT_FIELD(Produce_Normal_Doing1),
               RT_FIELD(Produce_Normal_Doing2), RT_FIELD(Produce_Normal_Complete), RT_FIELD(Produce_Select_Doing1),
               RT_FIELD(Produce_Select_Doing2), RT_FIELD(Produce_Select_Complete), RT_FIELD(Produce_Select_Remove),
               RT_FIELD(Char_Farming_Start), RT_FIELD(Char_Farming_Start_ForceAni),
               RT_FIELD(Char_Farming_Start_AttachedSkin), RT_FIELD(Char_Farming_Select),
               RT_FIELD(Char_Farming_Select_ForceAni), RT_FIELD(Char_Farming_Select_AttachedSkin),
               RT_FIELD(Char_Farming_Complete), RT_FIELD(Char_Farming_Complete_ForceAni),
               RT_FIELD(Char_Farming_Complete_AttachedSkin), RT_FIELD(Char_EatFood), RT_FIELD(Char_EatFood_ForceAni),
               RT_FIELD(Char_EatFood_AttachedSkin))
RT_COMPONENT(QmPlacementAnimInfo)

const std::string& QmPlacementAnimInfo::GetAniName(eQmPlacementAnimState state) const {
  // Static, because the function returns a reference and the empty result must outlive the call.
  // The other results refer to the component's own strings, so they last only as long as the
  // component and show later changes to it.
  static const std::string none;
  using S = eQmPlacementAnimState;
  // A state added to the enum needs its own case here, or it silently yields the empty name.
  switch (state) {
    case S::UI_Inventory: return UI_Inventory;
    case S::UI_Shop: return UI_Shop;
    case S::Produce_Normal_Ready: return Produce_Normal_Ready;
    case S::Produce_Select_Ready: return Produce_Select_Ready;
    case S::Produce_Start: return Produce_Start;
    case S::Produce_Walk: return Produce_Walk;
    case S::Produce_Normal_Doing1: return Produce_Normal_Doing1;
    case S::Produce_Normal_Doing2: return Produce_Normal_Doing2;
    case S::Produce_Normal_Complete: return Produce_Normal_Complete;
    case S::Produce_Select_Doing1: return Produce_Select_Doing1;
    case S::Produce_Select_Doing2: return Produce_Select_Doing2;
    case S::Produce_Select_Complete: return Produce_Select_Complete;
    case S::Produce_Select_Remove: return Produce_Select_Remove;
    case S::Char_Farming_Start: return Char_Farming_Start;
    case S::Char_Farming_Select: return Char_Farming_Select;
    case S::Char_Farming_Complete: return Char_Farming_Complete;
    // The state and its field are spelled differently here, so a search for one does not find the
    // other.
    case S::Char_Eat_Food: return Char_EatFood;
    // Reached by None (0) and by values past the last state, such as 18. Callers cannot tell this
    // from a known state whose name was left empty.
    default: return none;
  }
}
