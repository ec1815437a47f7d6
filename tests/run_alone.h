// A piece of a test run in a process of its own: what the program keeps for
// the rest of a run (a refused score file) starts fresh each time, a read
// that waits for ever fails the case instead of holding up the suite, and a
// case can run as another user, whom permissions shut out where they do not
// shut out the superuser the tests may run as.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace alone {

// What the piece did.
struct Run {
  int status = -1;  // the child's wait status
  int result = 0;   // what the body returned
  std::string err;  // everything it printed on the error stream
  bool Finished() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
  bool CouldNotDrop() const;
  std::string How() const {
    if (!WIFSIGNALED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    return std::string("stopped by ") + ::strsignal(WTERMSIG(status)) +
           (WTERMSIG(status) == SIGALRM ? " (it hung)" : "");
  }
};

// The user a case runs as when it must be shut out, and the child's exit
// status when it could not become that user.
constexpr uid_t kNobody = 65534;
constexpr int kCannotDrop = 3;

inline bool Run::CouldNotDrop() const { return WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop; }

// Whether a case that needs the user shut out must run as kNobody: the
// superuser reads and lists whatever it likes.
inline bool MustDrop() { return ::geteuid() == 0; }

inline Run RunAlone(const std::function<int()>& body, bool asNobody = false) {
  Run run;
  int result[2], err[2];
  if (::pipe(result) != 0 || ::pipe(err) != 0) return run;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(err[1], 2);
    ::close(err[0]);
    ::close(result[0]);
    ::alarm(60);
    if (asNobody && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(kCannotDrop);
    const int value = body();
    const bool sent = ::write(result[1], &value, sizeof value) == static_cast<ssize_t>(sizeof value);
    ::_exit(sent ? 0 : 1);
  }
  ::close(err[1]);
  ::close(result[1]);
  char chunk[512];
  for (ssize_t n; (n = ::read(err[0], chunk, sizeof chunk)) > 0;) run.err.append(chunk, static_cast<size_t>(n));
  if (::read(result[0], &run.result, sizeof run.result) != static_cast<ssize_t>(sizeof run.result)) run.result = -1;
  ::close(err[0]);
  ::close(result[0]);
  if (pid > 0) ::waitpid(pid, &run.status, 0);
  return run;
}

}  // namespace alone
