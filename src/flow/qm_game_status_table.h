#pragma once
// QmGameStatusTable: the allowed status transitions. It only decides what is reported: the
// status manager makes a change outside it all the same.

#include <cstddef>
#include <map>
#include <set>

#include "flow/qm_game_status.h"

class QmGameStatusTable {
 public:
  // False (nothing changed) for a pair already registered.
  bool Register(eQmGameStatus from, eQmGameStatus to);
  bool IsAllowed(eQmGameStatus from, eQmGameStatus to) const;
  size_t Count() const;
  // The game's 48 pairs.
  void RegisterDefaults();

 private:
  std::map<eQmGameStatus, std::set<eQmGameStatus>> m_StatusAllowDic;
};
