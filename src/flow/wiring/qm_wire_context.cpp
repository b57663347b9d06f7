#include "flow/wiring/qm_client_wiring.h"

#include "context/guild/cd_guild_office.h"
#include "context/social/cd_popup_profile.h"

// The seams src/context declares whose answers exist today: the contexts answering each other
// across the feature folders.
void QmWireContext() {
  GuildMarkUrlSeam().Install(QmGuildMarkUrl([] { return CDGuildOffince::Get()->GuildMarkURL().value_or(""); }));
}
