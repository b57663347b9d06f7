#pragma once
// Scenes of the current engine. A scene is made by a builder function registered under its
// name; loading runs the builder with the new scene as the place where new objects go.
// Loads are carried out at the start of the next frame (the safe point for a tree change of
// that size); an asynchronous load reports progress 0.9 one frame and is done the frame after
// (or when scene activation is allowed again).
// A single load destroys every object of the loaded scenes except those kept across loads
// (Object::DontDestroyOnLoad) and resets the time since level load.

#include <functional>
#include <string>
#include <string_view>

#include "runtime/base/signal.h"
#include "runtime/engine/async_operation.h"
#include "runtime/engine/scene.h"

namespace rt {

using SceneBuilder = std::function<void(Scene)>;

class SceneManager {
 public:
  static void RegisterScene(std::string name, SceneBuilder builder);
  static bool HasScene(std::string_view name);
  // False (and an error logged) for a name without a builder.
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Null (and an error logged) for a name without a builder.
  static AsyncOperationPtr LoadSceneAsync(std::string_view name,
                                          LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys the scene's objects now and forgets the scene. The last loaded scene stays.
  static bool UnloadScene(Scene scene);

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  static int SceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(std::string_view name);

  static Sink<void(Scene, LoadSceneMode)> SceneLoaded();
  static Sink<void(Scene)> SceneUnloaded();
};

}  // namespace rt
