// A test program that dies of a fault says which case was running and where, on stderr, before it
// dies of the same signal: a crash seen once, in a run elsewhere, is then found by its report.
// Left out of the sanitizer builds, whose own reports say more.

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

#include <execinfo.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

// Written by the test thread as cases start; read only by the fault handler.
char gRunning[512] = "(before the first case)";

void Write(const char* text) {
  ssize_t ignored = write(STDERR_FILENO, text, strlen(text));
  (void)ignored;
}

const char* NameOf(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    default: return "SIGILL";
  }
}

void OnFault(int signal) {
  Write("\n*** the test program died of ");
  Write(NameOf(signal));
  Write(" in ");
  Write(gRunning);
  Write("; the faulting thread's calls:\n");
  void* frames[64];
  backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
  // The handler was installed to run once: the signal raised again ends the program as it would have.
  raise(signal);
}

class RecordsTheRunningCase : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& info) override {
    snprintf(gRunning, sizeof gRunning, "%s.%s", info.test_suite_name(), info.name());
  }
  void OnTestEnd(const testing::TestInfo& info) override {
    snprintf(gRunning, sizeof gRunning, "(between cases, after %s.%s)", info.test_suite_name(), info.name());
  }
};

struct Install {
  Install() {
    // A stack of its own, so an overflow of the main thread's stack is reported too.
    static char altStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = altStack;
    stack.ss_size = sizeof altStack;
    sigaltstack(&stack, nullptr);
    // backtrace loads its unwinder on first use, which is no work for a handler.
    void* warm[1];
    backtrace(warm, 1);
    struct sigaction action {};
    action.sa_handler = OnFault;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) sigaction(signal, &action, nullptr);
    testing::UnitTest::GetInstance()->listeners().Append(new RecordsTheRunningCase);
  }
} gInstall;

}  // namespace

#endif
