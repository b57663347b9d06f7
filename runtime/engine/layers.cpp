/*
 * Keeps two name tables, the numbered object layers and the ordered sorting layers, in one
 * process-wide LayerState under one mutex. The public methods reach the tables under that lock and
 * return copies, so no pointer into them outlives it. Registration adds the game's names to the
 * built-in ones, and each table has its own reset that leaves the other alone.
 */
#include "runtime/engine/layers.h"
#include "runtime/base/global_reset.h"

#include <array>
#include <mutex>

namespace rt {
namespace {

constexpr int kBuiltInLayerMax = 7;  // slots 0..7 belong to the engine

struct LayerState {
  std::mutex mutex;
  // An empty string marks an unnamed slot.
  std::array<std::string, LayerMask::kLayerCount> layerNames;
  // Entries are only appended or reset as a whole, so each value equals its index and the last
  // entry is the front-most.
  std::vector<SortingLayerInfo> sorting;  // in drawing order
  int nextSortingId = 1;
};

// The caller holds the mutex, or is State() building an object no other thread can see yet. Slots
// 3, 6 and 7 stay unnamed, yet RegisterLayer still refuses them.
void ResetLayersLocked(LayerState& s) {
  for (auto& name : s.layerNames) name.clear();
  s.layerNames[0] = "Default";
  s.layerNames[1] = "TransparentFX";
  s.layerNames[2] = "Ignore Raycast";
  s.layerNames[4] = "Water";
  s.layerNames[5] = "UI";
}

void ResetSortingLocked(LayerState& s) {
  s.sorting.clear();
  s.sorting.push_back(SortingLayerInfo{0, "Default", 0});
  s.nextSortingId = 1;
}

// Built on first use, once even when threads race for it, and never deleted, so lookups still work
// while the program exits.
LayerState& State() {
  static LayerState* state = [] {
    auto* s = new LayerState();
    ResetLayersLocked(*s);
    ResetSortingLocked(*s);
    return s;
  }();
  return *state;
}

// The result points into s.sorting, so it may be used only while the mutex is held.
const SortingLayerInfo* FindSorting(const LayerState& s, std::string_view name) {
  for (const auto& layer : s.sorting)
    if (layer.name == name) return &layer;
  return nullptr;
}

const SortingLayerInfo* FindSorting(const LayerState& s, int id) {
  for (const auto& layer : s.sorting)
    if (layer.id == id) return &layer;
  return nullptr;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  LayerState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Without this test an empty name would match the first unnamed slot.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (s.layerNames[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  LayerState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.layerNames[layer];
}

// Takes no lock of its own: NameToLayer locks for each name, and the mutex is not recursive.
// "Default" and "UI" give 1 | 32 = 33.
int LayerMask::GetMask(const std::vector<std::string>& names) {
  unsigned mask = 0;
  for (const auto& name : names) {
    int layer = NameToLayer(name);
    // The unsigned shift keeps bit 31 well defined for the last layer.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

bool LayerMask::RegisterLayer(int layer, std::string_view name) {
  // The first comparison turns away negative indices along with the built-in slots.
  if (layer <= kBuiltInLayerMax || layer >= kLayerCount || name.empty()) return false;
  LayerState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Skipping the slot itself lets a layer be registered again under the same name or renamed.
  for (int i = 0; i < kLayerCount; ++i)
    if (i != layer && s.layerNames[i] == name) return false;
  s.layerNames[layer] = std::string(name);
  return true;
}

void LayerMask::Reset() {
  LayerState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  ResetLayersLocked(s);
}
RT_GLOBAL_RESET(rt::kResetStageEngine, "LayerMask::Reset", &LayerMask::Reset)

int SortingLayer::NameToID(std::string_view name) {
  LayerState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  const SortingLayerInfo* layer = FindSorting(s, name);
  return layer ? layer->id : 0;
}

std::string SortingLayer::IDToName(int id) {
  LayerState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  const SortingLayerInfo* layer = FindSorting(s, id);
  // The name is copied into the result before the lock is released.
  return layer ? layer->name : std::string();
}

bool SortingLayer::Exists(std::string_view name) {
  LayerState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return FindSorting(s, name) != nullptr;
}

bool SortingLayer::IsValid(int id) {
  LayerState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return FindSorting(s, id) != nullptr;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  LayerState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  const SortingLayerInfo* layer = FindSorting(s, name);
  return layer ? layer->value : 0;
}

int SortingLayer::GetLayerValueFromID(int id) {
  LayerState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  const SortingLayerInfo* layer = FindSorting(s, id);
  return layer ? layer->value : 0;
}

std::vector<SortingLayerInfo> SortingLayer::Layers() {
  LayerState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.sorting;
}

// The first layer registered after a reset gets id 1 and value 1, the next 2 and 2. Ids start over
// after Reset, so one kept from before may then name a different layer.
int SortingLayer::Register(std::string_view name) {
  if (name.empty()) return -1;
  LayerState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (FindSorting(s, name)) return -1;
  int id = s.nextSortingId++;
  // back() is valid because "Default" is present from construction and after every reset.
  int value = s.sorting.back().value + 1;
  s.sorting.push_back(SortingLayerInfo{id, std::string(name), value});
  return id;
}

void SortingLayer::Reset() {
  LayerState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  ResetSortingLocked(s);
}
RT_GLOBAL_RESET(rt::kResetStageEngine, "SortingLayer::Reset", &SortingLayer::Reset)

}  // namespace rt
