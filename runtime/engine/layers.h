#pragma once
// Object layers (32 numbered slots with names) and sorting layers (named, with a drawing
// order: a higher value draws in front). Both start with the engine's built-ins; the game
// registers its own at start-up, before it reads them. Lookups are thread-safe.

#include <string>
#include <string_view>
#include <vector>

namespace rt {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  // -1 when no layer has that name (names are case-sensitive).
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range index.
  static std::string LayerToName(int layer);
  // The mask with the bits of the named layers; unknown names add nothing.
  static int GetMask(const std::vector<std::string>& names);

  // False (and nothing changes) for an index outside 0..31, an empty name, a name another
  // layer has, or a built-in slot.
  static bool RegisterLayer(int layer, std::string_view name);
  // Back to the built-ins: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5.
  static void Reset();
};

struct SortingLayerInfo {
  int id;  // stable id, "Default" is 0
  std::string name;
  int value;  // drawing order: 0 for the back-most ("Default"), then 1, 2, ...
};

class SortingLayer {
 public:
  // 0 ("Default") for an unknown name, as the engine answers; see Exists.
  static int NameToID(std::string_view name);
  // Empty for an unknown id.
  static std::string IDToName(int id);
  static bool Exists(std::string_view name);
  static bool IsValid(int id);
  // The drawing order; 0 for an unknown name or id.
  static int GetLayerValueFromName(std::string_view name);
  static int GetLayerValueFromID(int id);
  // In drawing order, back to front.
  static std::vector<SortingLayerInfo> Layers();

  // Appends a layer in front of all others; its id, or -1 for an empty or taken name.
  static int Register(std::string_view name);
  // Only "Default".
  static void Reset();
};

}  // namespace rt
