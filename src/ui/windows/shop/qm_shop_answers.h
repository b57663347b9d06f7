#pragma once
// What the item and NPC shop windows answer to the places that ask for them from below: the
// shop context's active-tab question, the shop deep link's tab, the tab buttons and the rows'
// buy-condition tooltip. Each window install sits over what was installed before, so the other
// families' windows keep their answers. Installed by the shop windows' wiring.

void QmInstallShopWindows();
