#pragma once
// The platform scene object: one persistent object "PyrelPlatform" carrying the platform
// layer's components (sign-in front and adapter, the providers, the mobile back-end, the
// attribution and support managers and the analytics manager), wired to each other. The
// login scene makes it before the first sign-in; the scene lookups then find its components.

namespace rt {
class GameObject;
}

class QmPlatformScene {
 public:
  static constexpr const char* kObjectName = "PyrelPlatform";
  // Makes it when it does not exist; the existing one otherwise.
  static rt::GameObject* Ensure();
};
