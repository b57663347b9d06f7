/*
 * Keeps a player's level and total experience and derives the bar's figures from them. Every entry
 * point writes the level first and then the experience, so a follower told by SetUserExp already
 * sees the matching level. SettingInfo then works out the bar from both values and the level
 * table. The platform report is a separate step that some of the paths take. The late-update
 * signal is shared by all instances and is raised on its own, not by a level change.
 */
#include "context/level/cd_level_info.h"

#include <algorithm>

#include "offline/qm_db_level.h"
#include "context/context_neighbours.h"
#include "gamedata/items/level_curve.h"
#include "gamedata/items/level_tables.h"
#include "network/messages/login_messages.h"
#include "runtime/base/members.h"

using Quenmar::GameData::DBC_LevelTable;
using Quenmar::GameData::QmLevelCurve;

RT_RECORD(CDLevelInfo, rt::binding::Context, QM_BIND_FIELD(UserLevel), QM_BIND_FIELD(UserExp),
          QM_BIND_FIELD(UserMaxExp), QM_BIND_FIELD(UserExp_DisplayCur),
          QM_BIND_FIELD(UserExp_DisplayMax), QM_BIND_FIELD(UserRemainExp),
          QM_BIND_FIELD(IsMaxLevel), RT_GETTER(HudDisplay))

namespace {
// The report is optional: with nothing installed in the seam, the level is simply not reported.
void TellPlatform(int32_t level) {
  if (const QmPlayerLevelReport& report = PlayerLevelReportSeam().Get()) report(level);
}
}  // namespace

// Raises the signal on each call, even when the value equals the old one.
void CDLevelInfo::SetUserExp(int64_t value) {
  _privateUserExpProperty.SetValue(value);
  m_UserExpSet.Raise(value);
}

void CDLevelInfo::SetByDB(const UserGameData* data) {
  if (!data) return;
  SetUserLevel(data->level);
  SetUserExp(data->exp);
  TellPlatform(UserLevel());
  SettingInfo();
}

void CDLevelInfo::SetByDB(int32_t level, int64_t exp) {
  // Has to compare before SetUserLevel overwrites the old level; afterwards the two would be equal
  // and nothing would be reported.
  if (level != UserLevel()) TellPlatform(level);
  SetUserLevel(level);
  SetUserExp(exp);
  SettingInfo();
}

void CDLevelInfo::SetByDB(const QmDBLevelInfo* levelInfo) {
  if (!levelInfo) return;
  SetUserLevel(levelInfo->UserLevel);
  SetUserExp(levelInfo->UserExp);
  SettingInfo();
}

// UserExp is a running total, while the bar shows progress inside the level. If level 5 starts at
// 1000 and level 6 at 1500, a total of 1200 gives a current of 200, a maximum of 500 and a
// remainder of 300.
void CDLevelInfo::SettingInfo() {
  const int32_t level = UserLevel();
  auto atTop = [this] {
    SetUserExp_DisplayCur(0);
    SetUserExp_DisplayMax(0);
    SetUserMaxExp(0);
    SetIsMaxLevel(true);
  };
  if (level < QmLevelCurve::MaxUserLevel()) {
    const DBC_LevelTable* row = DBC_LevelTable::GetData(level, false);
    if (row) {
      const DBC_LevelTable* next = DBC_LevelTable::GetData(level + 1, false);
      if (next) {
        SetUserMaxExp(next->UserExp());
        SetUserExp_DisplayCur(UserExp() - row->UserExp());
        SetUserExp_DisplayMax(next->UserExp() - row->UserExp());
        SetIsMaxLevel(false);
      } else {
        // A level without a following row is treated as the last one, even below the curve's
        // maximum.
        atTop();
      }
    }
  } else {
    atTop();
  }
  // Clamped at 0, because a total beyond the next level's start would make the difference
  // negative.
  SetUserRemainExp(std::max<int64_t>(UserExp_DisplayMax() - UserExp_DisplayCur(), 0));
}

// At the last level the stored values are pinned to the curve's maximum and the added amount is
// dropped. Below it, the curve returns the new level and total together, so one call can cross
// several levels and still reports once.
bool CDLevelInfo::AddUserExp(int32_t addExp) {
  if (UserLevel() >= QmLevelCurve::MaxUserLevel()) {
    SetUserLevel(QmLevelCurve::MaxUserLevel());
    SetUserExp(QmLevelCurve::MaxUserExp());
    return false;
  }
  const QmLevelCurve::ExpResult result = QmLevelCurve::ByExp(UserExp(), addExp);
  if (result.newLevel != UserLevel()) {
    SetUserLevel(result.newLevel);
    TellPlatform(result.newLevel);
  }
  SetUserExp(result.exp);
  SettingInfo();
  return true;
}

namespace {
// Created on first use, so a subscriber can connect during start-up regardless of the order in
// which files are initialised.
rt::Signal<void()>& LevelInfoLateUpdate() {
  static rt::Signal<void()> signal;
  return signal;
}
}  // namespace

rt::Sink<void()> OnLevelInfoLateUpdate() { return LevelInfoLateUpdate().GetSink(); }

void CDLevelInfo::LateUpdateLevelInfo() { LevelInfoLateUpdate().Raise(); }
