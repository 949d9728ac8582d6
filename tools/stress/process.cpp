/*
 * Runs a function in a forked child and brings back its tally or its fault. The constructor forks
 * at once; the child writes a JSON report into a memory file that both processes hold, then exits
 * without leaving the constructor. Wait reaps the child and makes an Outcome from its exit status
 * or, after an orderly end, from the report.
 */
#include "process.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "platform/codec/json.h"
#include "platform/core/files.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool isSanitized = true;
#else
constexpr bool isSanitized = false;
#endif

/// The tally as an object, or the fault as a text.
Json ReportOf(const std::function<Tally()>& work) try {
  const Tally tally = work();
  return Json::Members(tally.begin(), tally.end());
} catch (const std::exception& error) {
  return error.what();
}

void Limit(int resource, rlim_t amount) {
  // The hard limit is one higher so that running out of processor time raises SIGXCPU. With equal
  // limits the kernel would send SIGKILL, which Wait reports as wasKilled.
  const rlimit limit{amount, amount + 1};
  setrlimit(static_cast<__rlimit_resource>(resource), &limit);
}

}  // namespace

void Add(Tally& sum, const Tally& more) {
  for (const auto& [name, count] : more) sum[name] += count;
}

Process::Process(const std::function<Tally()>& work)
    : report(memfd_create("report", 0)), child(fork()) {
  if (report < 0 || child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child > 0) return;
  // Fork does not pass this setting on, so each child asks for itself to die with its parent.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dprintf(report, "%s", ReportOf(work).Dump().c_str());
  // The orderly way is slow, but only it reports leaks.
  isSanitized ? std::exit(0) : std::_Exit(0);
}

Process::~Process() { close(report); }

void Process::Kill() const { kill(child, SIGKILL); }

bool Process::HasEnded() const {
  siginfo_t info{};
  // WNOWAIT leaves an ended child to be reaped by Wait. While it still runs, waitid succeeds and
  // si_pid stays 0.
  return waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

Process::Outcome Process::Wait() const {
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) {
    return {.fault = strsignal(WTERMSIG(status)), .wasKilled = WTERMSIG(status) == SIGKILL};
  }
  if (status != 0) return {.fault = fmt::format("exit code {}", WEXITSTATUS(status))};

  // Opening it through /proc starts reading at offset 0, whereas the shared descriptor stands
  // where the child stopped writing.
  const Json json = Json::Parse(ReadFile(fmt::format("/proc/self/fd/{}", report)));
  if (json.IsString()) return {.fault = json.AsString()};
  Outcome outcome;
  for (const auto& [name, count] : json.AsObject()) outcome.tally[name] = count.AsInt64();
  return outcome;
}

Tally Process::Result() const {
  const Outcome outcome = Wait();
  if (!outcome.fault.empty()) throw std::runtime_error(outcome.fault);
  return outcome.tally;
}

void Process::LimitThisOne() {
  // Processor seconds, which a busy machine does not use up; the alarm is for a deadlock.
  Limit(RLIMIT_CPU, isSanitized ? 200 : 20);
  // A forked child does not inherit the alarm, but dies with this process through
  // PR_SET_PDEATHSIG.
  alarm(600);
  Limit(RLIMIT_CORE, 0);
  // The sanitizers reserve terabytes.
  if (!isSanitized) Limit(RLIMIT_DATA, rlim_t{1} << 30);
}
