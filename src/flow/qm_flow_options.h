#pragma once
// The remote platform options the flow applies at the version check (live mode): memory class,
// frame rates, the network core's retry settings, crash-report switches, texture quality and
// the first run's quality defaults. Options come from the info desk's app options, each with
// its built-in default when the desk does not name it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QmFlowOptions {
 public:
  // The option's value as a number or a flag (true 1, false 0); none when not given.
  using Source = std::function<std::optional<double>(const std::string& name)>;
  // none: the current info desk's app options.
  static void SetSource(Source source);
  static double Number(const std::string& name, double fallback);
  static bool Flag(const std::string& name, bool fallback) { return Number(name, fallback ? 1 : 0) != 0; }

  // eQmMemory: Low 1 at or below SystemMemory_Low, Mid 2 below SystemMemory_High, High 3.
  static int32_t MemoryClass(int deviceMegabytes);
  // Applies everything; `memoryKind` receives the class. Returns the frame rates chosen
  // (FpsLow, FpsHigh) through the time manager.
  static void SettingPlatformOption(int deviceMegabytes, int32_t* memoryKind);
};
