#pragma once
// One shape for every place where code reaches a subsystem that another folder fills: a typed
// slot that is installed once by the client's wiring, read through Get, asked with Has and put
// back by the global reset. Every seam is listed in one registry, which the wiring test walks
// (a seam left empty after wiring must name the subsystem it waits for) and which
// rt::ResetGlobalState empties after the stage resets have run.
//
//   // declared where the asker lives, beside the interface it asks for:
//   rt::Seam<IQmFieldWorld>& FieldWorldSeam();
//   // defined once in a .cpp:
//   rt::Seam<IQmFieldWorld>& FieldWorldSeam() {
//     static rt::Seam<IQmFieldWorld> seam("IQmFieldWorld", "field world",
//                                         [] { return std::make_shared<NoFieldWorld>(); });
//     return seam;
//   }
//   RT_SEAM_AT_START(FieldWorldSeam);  // listed before main, even if nothing ever asks
//
// T may be an interface (installed as a shared_ptr) or a plain value such as a std::function
// (installed by value). Without an install, Get answers the fallback: the least behaviour the
// asker needs until the subsystem lands (a default-made T when no fallback is given).

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace rt {

// The base of a seam's fallback class, beside its interface: the wiring test asks whether what
// was installed is, or is made from, a fallback (so that some calls still reach its empty
// bodies). A fallback is a class of its own, so an answering class derives from the interface.
class SeamFallback {
 public:
  virtual ~SeamFallback() = default;
};

class SeamBase {
 public:
  // waitsFor: the subsystem that fills the seam while the client does not yet have it
  // ("field world"); empty when the client's wiring must fill it.
  SeamBase(const char* name, const char* waitsFor);
  SeamBase(const SeamBase&) = delete;
  SeamBase& operator=(const SeamBase&) = delete;

  const char* Name() const { return name_; }
  const char* WaitsFor() const { return waitsFor_; }
  virtual bool Has() const = 0;
  // How many times something was installed since the last reset: the wiring test holds each
  // seam to one install, so no install can hide or wrap another.
  virtual int InstallCount() const = 0;
  // Whether the installed object derives from a fallback (SeamFallback).
  virtual bool InstalledIsFallback() const = 0;
  // Back to the state of a fresh process: nothing installed.
  virtual void Reset() = 0;

 protected:
  ~SeamBase() = default;

 private:
  const char* name_;
  const char* waitsFor_;
};

// An interface seam without install or fallback was read: a wiring fault, reported and fatal.
[[noreturn]] void MissingInstall(const char* seamName);

// Every seam made so far, in the order they were made.
std::vector<SeamBase*> Seams();
// Empties every seam (rt::ResetGlobalState calls it last).
void ResetSeams();

template <class T>
class Seam final : public SeamBase {
 public:
  using Fallback = std::shared_ptr<T> (*)();

  Seam(const char* name, const char* waitsFor = "", Fallback fallback = nullptr)
      : SeamBase(name, waitsFor), fallback_(fallback) {}

  void Install(std::shared_ptr<T> impl) {
    std::lock_guard<std::mutex> lock(mutex_);
    answer_.store(nullptr, std::memory_order_release);
    installed_ = std::move(impl);
    ++installCount_;
  }
  // A value seam (a std::function, a record of values) takes its value directly.
  template <class U, class = std::enable_if_t<std::is_constructible_v<T, U&&> &&
                                              !std::is_convertible_v<U&&, std::shared_ptr<T>>>>
  void Install(U&& value) {
    Install(std::make_shared<T>(std::forward<U>(value)));
  }

  bool Has() const override {
    std::lock_guard<std::mutex> lock(mutex_);
    return installed_ != nullptr;
  }

  int InstallCount() const override {
    std::lock_guard<std::mutex> lock(mutex_);
    return installCount_;
  }

  bool InstalledIsFallback() const override {
    std::lock_guard<std::mutex> lock(mutex_);
    if constexpr (std::is_polymorphic_v<T>)
      return dynamic_cast<const SeamFallback*>(installed_.get()) != nullptr;
    else
      return false;
  }

  // The installed implementation, else the fallback (made once, on first use). The reference
  // stays good until the next Install or Reset. The answer is kept until then, so only the
  // first Get after one of them takes the lock (seams are asked every frame, installed once).
  T& Get() {
    if (T* answer = answer_.load(std::memory_order_acquire)) return *answer;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!installed_ && !fallback_made_) fallback_made_ = fallback_ ? fallback_() : MakeDefault();
    T* answer = installed_ ? installed_.get() : fallback_made_.get();
    if (!answer) MissingInstall(Name());
    answer_.store(answer, std::memory_order_release);
    return *answer;
  }
  T* operator->() { return &Get(); }

  // The installed implementation only (nullptr when none): for askers that act differently when
  // the subsystem is missing.
  std::shared_ptr<T> Installed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return installed_;
  }

  void Reset() override {
    std::lock_guard<std::mutex> lock(mutex_);
    answer_.store(nullptr, std::memory_order_release);
    installed_.reset();
    fallback_made_.reset();
    installCount_ = 0;
  }

 private:
  static std::shared_ptr<T> MakeDefault() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      return std::make_shared<T>();
    else
      return nullptr;  // an interface seam without a fallback must be installed before use
  }

  Fallback fallback_;
  mutable std::mutex mutex_;
  std::shared_ptr<T> installed_;
  std::shared_ptr<T> fallback_made_;
  int installCount_ = 0;
  // What Get answers, until the next Install or Reset (null: not asked since).
  std::atomic<T*> answer_{nullptr};
};

}  // namespace rt

// Placed after a seam's accessor (in its .cpp, at namespace scope): the seam joins the registry
// when the program starts, so the wiring check sees seams that nothing has touched yet.
#define RT_SEAM_CONCAT_INNER(a, b) a##b
#define RT_SEAM_CONCAT(a, b) RT_SEAM_CONCAT_INNER(a, b)
#define RT_SEAM_AT_START(accessor)                                                        \
  [[maybe_unused]] static const bool RT_SEAM_CONCAT(rtSeamAtStart_, __COUNTER__) = \
      (static_cast<void>(accessor()), true)
