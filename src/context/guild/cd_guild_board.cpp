/*
 * Builds the shared instance on the first Get and returns that same one afterwards.
 */
#include "context/guild/cd_guild_board.h"

CDGuildBoardLists* CDGuildBoardLists::Get() {
  static CDGuildBoardLists instance;
  return &instance;
}
