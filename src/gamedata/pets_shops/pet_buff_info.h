#pragma once
// Table PetBuffInfo: the buff kind of a pet and the buff preset it grants at each evolution step.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/pets_shops/pet_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_PetBuffInfo(C)     \
  C(INT, PetBuffId, _)                    \
  C(ENUM, PetBuffType, Type_PetBuffType)  \
  C(INT, PetBuffGrade, _)                 \
  C(INT, PetBuffEv1, _)                   \
  C(INT, PetBuffEv2, _)                   \
  C(INT, PetBuffEv3, _)                   \
  C(INT, PetBuffEv4, _)                   \
  C(INT, PetBuffEv5, _)                   \
  C(BOOL, PetRandomBuff, _)               \
  C(BOOL, IsTestData, _)                  \
  C(BOOL, IsShow, _)

QM_DBC_DECLARE_TABLE(PetBuffInfo, INT, QM_DBC_COLUMNS_PetBuffInfo, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
