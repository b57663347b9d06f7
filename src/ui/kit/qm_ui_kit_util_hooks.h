#pragma once
// The widget side of the utility helpers below the UI (atlas lookup, child alignment, colour
// groups): installed once the window framework comes up.

void QmUIKitInstallUtilHooks();
