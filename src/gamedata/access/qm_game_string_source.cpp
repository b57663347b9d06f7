/*
 * Supplies a callback that turns a row number into its game string, or "" without one.
 */
#include "gamedata/access/qm_game_string_source.h"

#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_game_string.h"

QmGameStringSource MakeQmGameStringSource() {
  return [](int row) {
    return Quenmar::GameData::QmString::Get(static_cast<Quenmar::GameData::Ref_GameString>(row)).value_or("");
  };
}
