#pragma once
// The game's layers: "Field" 8, "BuildObject" 9, "Character" 10, "UI_Common" 11, "UI_Dialog" 12, and the sorting layers
// Default, Background, CarpetShadow, Carpet, Shadow, FieldFlat, Field, FieldOver, Balloon, UI
// in that order (values 0 to 9). Resets both tables first, so registering twice is harmless.
void RegisterGameLayers();
