#include "platform/ov_main_thread_queue.h"

#include "runtime/engine/main_thread_dispatcher.h"

void OVDispatcherQueue::QueueOnMainThread(std::function<void()> action) {
  dispatcher_.Post(std::move(action));
}
