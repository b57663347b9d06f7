#pragma once
// The sample catalogue's expedition objects of the own home, the air balloon and the ship: block
// bodies that carry an edge pointer while they are off screen, and whose tap opens their
// expedition's window.

// The placed templates' names, as the catalogue's items name them.
inline constexpr const char* kSampleAirBalloonTemplate = "obj_066";
inline constexpr const char* kSampleShipTemplate = "obj_074";

void RegisterSampleExpeditionTemplates();
