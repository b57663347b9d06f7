#pragma once
// The static values of the utility class that the whole client reads, with their start values.
// (The crash-report switches live in qm_util_crash.h, the time words in qm_util_time.h.)

#include <string>

enum class eQmPerformanceOption : int {
  BackgroundHide = 1,
  FieldObjectHide = 2,
  SkeletonUpdateStop = 4,
  ObjectMoveStop = 8,
  MaterialRemove = 16,
};

constexpr eQmPerformanceOption operator|(eQmPerformanceOption a, eQmPerformanceOption b) {
  return static_cast<eQmPerformanceOption>(static_cast<int>(a) | static_cast<int>(b));
}

namespace QmUtil {

// Set by the window layer from the performance options of its windows.
inline eQmPerformanceOption PerformanceOption = static_cast<eQmPerformanceOption>(0);
inline const std::string Max = "Max";
inline bool UseOnlySharedMaterial = true;
// Shader property ids, obtained from the engine by name when the program starts.
extern const int PropID_Mirror;
extern const int PropID_WorldPos;
extern const int PropertyID_MainTex;
extern const int PropertyID_MaskTex;
// Axis masks of SetVectorByCalType.
inline constexpr int eX = 1;
inline constexpr int eY = 2;
inline constexpr int eZ = 4;
inline constexpr int eXY = 3;
inline constexpr int eYZ = 6;
inline constexpr int eXZ = 5;
inline constexpr int eXYZ = 7;
inline bool IsParentChangeMode = false;
inline bool AllowTestData = false;
inline std::string lastDocumentsPath;

// The values above back to their start values.
void ResetState();

}  // namespace QmUtil
