/*
 * Gives the status values their text names from one static table, built on the first call and
 * shared by later ones.
 */
#include "flow/qm_game_status.h"

const rt::EnumInfo& RtEnumInfo(eQmGameStatus) {
  // The numbers are written out by hand, so renumbering the enum means changing them here too.
  static const rt::EnumMember kMembers[] = {
      {"None", 0},          {"Splash", 1},          {"LoadingLogin", 2},
      {"Login", 3},         {"Login_Tollo", 4},     {"Login_Device", 5},
      {"Login_Failed", 6},  {"VersionCheck", 7},    {"InitGame", 8},
      {"GameServerConnect", 9}, {"LoadingPrologue", 10}, {"Prologue", 11},
      {"Prologue_AfterCreateAccount", 12}, {"LoadingHome", 13}, {"PlayingStart", 14},
      {"PlayingTutorial", 15}, {"Playing", 16},     {"LogOut", 17},
      {"ReLogin", 18},      {"ReConnect", 19},      {"Leave", 20},
      {"LoadingPlatform", 21},
  };
  // The count comes from the array's size and follows added rows.
  static const rt::EnumInfo info("eQmGameStatus", sizeof(eQmGameStatus), true, false, kMembers,
                                 sizeof(kMembers) / sizeof(kMembers[0]));
  return info;
}
