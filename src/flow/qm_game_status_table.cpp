// The allowed status transitions: the game's table and its look-ups.

#include "flow/qm_game_status_table.h"

#include <utility>
#include <vector>

// True when the pair is new. A pair registered before gives false and changes nothing.
bool QmGameStatusTable::Register(eQmGameStatus from, eQmGameStatus to) {
  return m_StatusAllowDic[from].insert(to).second;
}

// Looks up with find, since operator[] would add an empty row. A status without a row allows
// nothing. InitGame to Playing is false: the InitGame row holds GameServerConnect, LoadingPrologue
// and PlayingStart.
bool QmGameStatusTable::IsAllowed(eQmGameStatus from, eQmGameStatus to) const {
  auto it = m_StatusAllowDic.find(from);
  return it != m_StatusAllowDic.end() && it->second.count(to) > 0;
}

// Counts pairs, not starting statuses; the defaults alone give 48.
size_t QmGameStatusTable::Count() const {
  size_t count = 0;
  for (const auto& [from, to] : m_StatusAllowDic) count += to.size();
  return count;
}

// Adds to what is registered without clearing it, so a repeated call leaves the table the same.
void QmGameStatusTable::RegisterDefaults() {
  using S = eQmGameStatus;
  // Each row is one-way. A reconnect during play returns by ReConnect, GameServerConnect,
  // LoadingHome and PlayingStart to Playing; no row leads from GameServerConnect straight to
  // Playing.
  const std::pair<S, std::vector<S>> table[] = {
      {S::None, {S::Splash, S::Login, S::InitGame}},
      {S::Splash, {S::LoadingPlatform, S::LoadingLogin}},
      {S::LoadingPlatform, {S::LoadingLogin}},
      {S::LogOut, {S::LoadingLogin}},
      {S::ReLogin, {S::LoadingLogin}},
      {S::Leave, {S::LoadingLogin}},
      {S::LoadingLogin, {S::Login}},
      {S::Login, {S::Login_Tollo, S::Login_Device, S::VersionCheck, S::LoadingPrologue, S::Login_Failed}},
      {S::Login_Tollo, {S::VersionCheck, S::Login_Failed}},
      {S::Login_Device, {S::VersionCheck, S::Login_Failed}},
      {S::Login_Failed, {S::Login_Tollo, S::Login_Device}},
      {S::VersionCheck, {S::InitGame}},
      {S::InitGame, {S::GameServerConnect, S::LoadingPrologue, S::PlayingStart}},
      {S::GameServerConnect,
       {S::Login, S::LoadingHome, S::LoadingPrologue, S::LogOut, S::ReLogin, S::ReConnect, S::Leave}},
      {S::LoadingPrologue, {S::Prologue}},
      {S::Prologue, {S::ReLogin, S::Prologue_AfterCreateAccount}},
      {S::Prologue_AfterCreateAccount, {S::PlayingStart}},
      {S::LoadingHome, {S::PlayingStart}},
      {S::PlayingStart, {S::PlayingTutorial, S::Playing, S::ReLogin}},
      {S::PlayingTutorial, {S::Playing, S::ReLogin, S::ReConnect}},
      {S::Playing, {S::LogOut, S::ReLogin, S::ReConnect, S::Leave}},
      {S::ReConnect, {S::GameServerConnect}},
  };
  for (const auto& [from, targets] : table)
    for (S to : targets) Register(from, to);
}
