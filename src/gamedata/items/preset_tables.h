/*
 * Declares four tables from column lists that the source file uses again for their definitions, so
 * both sides keep the same columns. Three of the tables also name a text stem whose _Kor, _Eng and
 * _Jpn columns hold one text in three languages; InvenPreset has no text and passes the empty
 * getter list.
 */
#pragma once
// Tables UserPreset, InvenPreset, UserGender and UserZodiac: a new player's starting values and
// items, and the profile's gender and zodiac choices.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// Values start at 1, so a zero-initialised gender matches none of these names, not even NONE,
// which is 3. Max is one past the last.
#define QM_ENUM_Ref_UserGender(X) \
  X(FEMALE, 1)                    \
  X(MALE, 2)                      \
  X(NONE, 3)                      \
  X(Max, 4)

QM_DECLARE_ENUM(Ref_UserGender, QM_ENUM_Ref_UserGender)

#define QM_DBC_COLUMNS_UserPreset(C) \
  C(INT, UserLevel, _)               \
  C(INT, UserExp, _)                 \
  C(INT, Gold, _)                    \
  C(INT, CashFree, _)                \
  C(INT, CashPay, _)                 \
  C(INT, Heart, _)                   \
  C(INT, DecoPoint, _)               \
  C(INT, CharId, _)                  \
  C(INT, EyeDataID, _)               \
  C(INT, HairDataID, _)              \
  C(INT, BodyDataID, _)              \
  C(INT, GFLv, _)                    \
  C(INT, GFExp, _)                   \
  C(LOC, GuestUserNick_Kor, Kor)     \
  C(LOC, GuestUserNick_Eng, Eng)     \
  C(LOC, GuestUserNick_Jpn, Jpn)     \
  C(INT, GuestUserCharId, _)         \
  C(INT, GuestLevelMax, _)           \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_UserPreset(G) G(LOC3, GuestUserNick)

QM_DBC_DECLARE_TABLE(UserPreset, INT, QM_DBC_COLUMNS_UserPreset, QM_DBC_GETTERS_UserPreset);

// The table is keyed on ItemId alone; CharId and IsEquip are ordinary columns, so a lookup by item
// does not take the character into account.
#define QM_DBC_COLUMNS_InvenPreset(C) \
  C(INT, ItemId, _)                   \
  C(INT, ItemValue, _)                \
  C(INT, CharId, _)                   \
  C(BOOL, IsEquip, _)                 \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(InvenPreset, INT, QM_DBC_COLUMNS_InvenPreset, QM_DBC_NO_GETTERS);

// Value holds the number of a Ref_UserGender entry, 1 for FEMALE for instance, so renumbering the
// enum means changing the rows as well.
#define QM_DBC_COLUMNS_UserGender(C) \
  C(INT, Value, _)                   \
  C(LOC, Name_Kor, Kor)              \
  C(LOC, Name_Eng, Eng)              \
  C(LOC, Name_Jpn, Jpn)              \
  C(TEXT, MediumIcon, _)             \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_UserGender(G) G(LOC3, Name)

// The key type is the enum although the Value column is an INT; UserZodiac below, which has no
// enum, keeps a plain INT key.
QM_DBC_DECLARE_TABLE(UserGender, REF(Ref_UserGender), QM_DBC_COLUMNS_UserGender,
                     QM_DBC_GETTERS_UserGender);

// A row has a single Month and Day pair, so the other bound of a sign's range is not in the row
// itself.
#define QM_DBC_COLUMNS_UserZodiac(C) \
  C(INT, Value, _)                   \
  C(INT, Month, _)                   \
  C(INT, Day, _)                     \
  C(LOC, Name_Kor, Kor)              \
  C(LOC, Name_Eng, Eng)              \
  C(LOC, Name_Jpn, Jpn)              \
  C(TEXT, MediumIcon, _)             \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_UserZodiac(G) G(LOC3, Name)

QM_DBC_DECLARE_TABLE(UserZodiac, INT, QM_DBC_COLUMNS_UserZodiac, QM_DBC_GETTERS_UserZodiac);

}  // namespace Quenmar::GameData
