#pragma once
// The local user's profile and wallet, as the offline mode keeps it; the player's profile
// context copies it member by member.

#include <cstdint>
#include <string>

#include "offline/qm_db_version.h"
#include "runtime/base/date_time.h"

struct QmDBProfile : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBProfile);
  std::string UserID;
  std::string NickName;
  std::string TodayMessage;
  int32_t MainProfileUrlIdx = 0;
  std::string ProfileUrl;
  std::string Profile2Url;
  std::string Profile3Url;
  std::string Title;
  rt::DateTime Birthday;
  rt::DateTime LastPlayTime;
  bool ShowBirthday = false;
  int64_t Gold = 0;
  int64_t MPoint = 0;
  int32_t Heart = 0;
  int32_t Cash_Free = 0;
  int32_t Cash_Pay = 0;
  int32_t DecoPoint = 0;
  int32_t DecoBonusRate = 0;
  int32_t PlusDecoPoint = 0;
  int32_t MinusDecoPoint = 0;
  int32_t Gender = 0;
  int32_t StarTreeID = 0;
  int32_t Followers = 0;
  int32_t Following = 0;
  int32_t TodayVisited = 0;
  int32_t EquippedPetId = 0;
  int32_t EquippedPetEvolutionStep = 0;
  float DecoPenalty = 0;
  int32_t Rank = 0;  // no counterpart on the profile context
};
