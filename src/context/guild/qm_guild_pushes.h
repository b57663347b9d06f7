#pragma once
// The game server's guild members push: the player's guild members replaced. Install puts the
// handler into the push dispatch beside the player state's own (after a reset of the dispatch it
// is installed again).

struct GuildMemberInfosGsm;

class QmGuildPushes {
 public:
  static void Install();

  static void Recv_GuildMemberInfos(const GuildMemberInfosGsm& message);
};
