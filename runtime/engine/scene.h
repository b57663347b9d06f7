#pragma once
// A scene: a value handle to a loaded (or once loaded) scene of the engine. Reads as invalid
// and empty once the scene is unloaded.

#include <string>
#include <vector>

namespace rt {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int Handle() const { return handle_; }
  bool IsValid() const;
  bool IsLoaded() const;
  std::string Name() const;
  int RootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;

  bool operator==(const Scene& o) const { return handle_ == o.handle_; }

 private:
  int handle_ = 0;
};

}  // namespace rt
