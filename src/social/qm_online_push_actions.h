#pragma once
// What each kind of the platform's online notifications does to the player's state: a food of
// the home eaten, a post, guest-book entries and notices, timeline notices, being blocked,
// unblocked, followed or unfollowed, and the guild's answers. Windows that show what changed
// hear it from the contexts. The market sale and the filled request are installed by their
// windows' families.

void QmInstallOnlinePushActions();
