#pragma once
// Every window context of the item screens back to a new one (the game's reset at login, and
// tests).
void ResetItemContextSingletons();
