#pragma once
// How many of an item the requesting window of a crafting chain still wants: the request info
// window's request, the zone-opening window's materials, the quest or retention-quest window's
// shortcut step (whichever quest mode is on the mode stack).

// Installs the answer of CraftingStepTargetsSeam.
void QmInstallCraftingStepTargets();
