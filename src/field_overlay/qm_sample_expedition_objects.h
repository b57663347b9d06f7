#pragma once
// The sample catalogue's expedition object: the air balloon of the own home, a block body that
// carries an edge pointer while it is off screen.

// The placed template's name, as the catalogue's item names it.
inline constexpr const char* kSampleAirBalloonTemplate = "obj_066";

void RegisterSampleExpeditionTemplates();
