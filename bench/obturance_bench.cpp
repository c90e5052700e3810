// Measures from the outside how long a Qt program takes from its start to the first paint of its
// window, and how much memory it holds at its peak, beside two plain Qt windows of its size: an
// empty one, and one that draws text (a caption, a field and a button), which loads fonts as the
// program does and is the fair yardstick. Prints the medians and the program's figures divided by
// the windows'; with --goals, adds whether the program meets its goals to FILE (bench/report.h).
// Run it on an X display without a window manager (bench/run.sh does).
//
//   obturance_bench [--runs N] [--goals FILE] PROGRAM EMPTY_WINDOW TEXT_WINDOW
//
// Start-to-first-paint: the clock starts just before fork(); the window counts as painted when the
// X server reports the first drawing inside the program's top-level window once it is mapped
// (DAMAGE extension on the root window: without a compositor every window draws into the screen).
// Qt windows have no background of their own, so mapping alone draws nothing. Peak memory is the
// child's maximum resident set size, read by wait4() after it was asked to close like a window
// manager does. Runs alternate between the programs after one warm-up run of each.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/report.h"
#include "tests/support/x11_close_request.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double mappedMs;
  double paintedMs;
  double peakMiB;
  double cpuMs;  // user + system time over the whole run: less sensitive to a busy machine
};

double msSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

class Probe {
 public:
  Probe(Display* dpy, int damageEventBase) : dpy_(dpy), damageNotify_(damageEventBase) {
    root_ = DefaultRootWindow(dpy_);
    XSelectInput(dpy_, root_, SubstructureNotifyMask);
    XDamageCreate(dpy_, root_, XDamageReportRawRectangles);
    fcntl(ConnectionNumber(dpy_), F_SETFD, FD_CLOEXEC);
    XSync(dpy_, False);
  }

  std::optional<Sample> run(const char* program) {
    drain();
    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
      execl(program, program, static_cast<char*>(nullptr));
      _exit(127);
    }
    Sample s{};
    Window window = None;
    XWindowAttributes at{};
    bool painted = false;
    const Clock::time_point deadline = t0 + std::chrono::seconds(30);
    while (!painted && Clock::now() < deadline) {
      if (!XPending(dpy_)) {
        pollfd fd{ConnectionNumber(dpy_), POLLIN, 0};
        poll(&fd, 1, 20);
        if (waitpid(pid, nullptr, WNOHANG) == pid) return std::nullopt;
        continue;
      }
      XEvent e;
      XNextEvent(dpy_, &e);
      if (e.type == MapNotify && window == None && e.xmap.event == root_ &&
          !e.xmap.override_redirect) {
        s.mappedMs = msSince(t0);
        window = e.xmap.window;
        XGetWindowAttributes(dpy_, window, &at);
      } else if (e.type == damageNotify_ + XDamageNotify && window != None) {
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
        painted = d.area.x < at.x + at.width && at.x < d.area.x + d.area.width &&
                  d.area.y < at.y + at.height && at.y < d.area.y + d.area.height;
        if (painted) s.paintedMs = msSince(t0);
      }
    }
    if (painted) {
      // Let it settle (late paints, idle work) before asking it to close.
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      askToClose(dpy_, window);
    }
    rusage usage{};
    int status = 0;
    const Clock::time_point endDeadline = Clock::now() + std::chrono::seconds(10);
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
      if (Clock::now() > endDeadline) {
        std::fprintf(stderr, "%s did not end when asked to close\n", program);
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
        return std::nullopt;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!painted) return std::nullopt;
    s.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    s.cpuMs = 1e3 * static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              1e-3 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    return s;
  }

 private:
  void drain() {
    XSync(dpy_, False);
    while (XPending(dpy_)) {
      XEvent e;
      XNextEvent(dpy_, &e);
    }
  }

  Display* dpy_;
  Window root_;
  int damageNotify_;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

struct Series {
  std::string name;
  std::vector<double> mapped, painted, peak, cpu;
  void add(const Sample& s) {
    mapped.push_back(s.mappedMs);
    painted.push_back(s.paintedMs);
    peak.push_back(s.peakMiB);
    cpu.push_back(s.cpuMs);
  }
  void print() const {
    const auto [lo, hi] = std::minmax_element(painted.begin(), painted.end());
    const std::string range = figure("(%.1f", *lo) + figure("..%.1f ms)", *hi);
    std::printf("%-20s %7.1f ms   %7.1f ms %-21s %7.1f MiB %7.1f ms\n", name.c_str(),
                median(mapped), median(painted), range.c_str(), median(peak), median(cpu));
  }
};

// A ratio as it is printed, to the hundredth.
double shown(double ratio) {
  return std::round(ratio * 100) / 100;
}

std::string baseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

}  // namespace

int main(int argc, char* argv[]) {
  int runs = 15;
  const char* goalsFile = nullptr;
  int arg = 1;
  for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
    if (std::strcmp(argv[arg], "--runs") == 0)
      runs = std::max(1, std::atoi(argv[arg + 1]));
    else if (std::strcmp(argv[arg], "--goals") == 0)
      goalsFile = argv[arg + 1];
    else
      break;
  }
  if (argc - arg != 3) {
    std::fprintf(stderr,
                 "usage: obturance_bench [--runs N] [--goals FILE] PROGRAM EMPTY_WINDOW "
                 "TEXT_WINDOW\n");
    return 2;
  }
  const char* program = argv[arg];
  const char* empty = argv[arg + 1];
  const char* text = argv[arg + 2];
  Goals goals(goalsFile);
  if (goalsFile && !goals.open()) {
    std::fprintf(stderr, "obturance_bench: cannot write %s\n", goalsFile);
    return 2;
  }

  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "obturance_bench: cannot open the display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
    std::fprintf(stderr, "obturance_bench: the X server has no DAMAGE extension\n");
    return 2;
  }
  Probe probe(dpy, damageEvent);

  Series ours{baseName(program), {}, {}, {}, {}};
  Series emptyWindow{baseName(empty), {}, {}, {}, {}};
  Series textWindow{baseName(text), {}, {}, {}, {}};
  for (int i = -1; i < runs; ++i) {  // run -1 warms the caches and is not counted
    for (auto [path, series] : {std::pair{empty, &emptyWindow}, std::pair{text, &textWindow},
                                std::pair{program, &ours}}) {
      const std::optional<Sample> s = probe.run(path);
      if (!s) {
        std::fprintf(stderr, "obturance_bench: no painted window from %s\n", path);
        return 1;
      }
      if (i >= 0) series->add(*s);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  }
  XCloseDisplay(dpy);

  std::printf(
      "Medians of %d runs of each, after one warm-up run; fastest and slowest: single runs.\n",
      runs);
  std::printf("%-20s %10s   %-32s %11s %10s\n", "", "mapped", "first paint (fastest..slowest)",
              "peak memory", "CPU time");
  emptyWindow.print();
  textWindow.print();
  ours.print();

  // Beside the empty window, what drawing text and pictures may add; beside the window that draws
  // text, what the pictures and the program's own work may add.
  struct Yardstick {
    const char* name;
    const Series& series;
    double startGoal, memoryGoal;
  };
  const Yardstick yardsticks[] = {{"the empty window", emptyWindow, 1.25, 1.25},
                                  {"the window with text", textWindow, 1.20, 1.15}};
  std::printf(
      "\nThe program's medians divided by each plain window's, in times (×); fastest runs: its\n"
      "fastest first paint divided by the window's fastest, less swayed by a busy machine.\n");
  std::printf("%-26s %14s %14s %14s %14s\n", "beside", "first paint", "fastest runs", "peak memory",
              "CPU time");
  for (const Yardstick& y : yardsticks) {
    // Judged as shown, to the hundredth: what one reads is what was judged.
    const double start = shown(median(ours.painted) / median(y.series.painted));
    const double fastest = *std::min_element(ours.painted.begin(), ours.painted.end()) /
                           *std::min_element(y.series.painted.begin(), y.series.painted.end());
    const double memory = shown(median(ours.peak) / median(y.series.peak));
    const double cpu = median(ours.cpu) / median(y.series.cpu);
    std::printf("%-26s %12.2f × %12.2f × %12.2f × %12.2f ×\n", y.name, start, fastest, memory, cpu);
    goals.add(start <= y.startGoal,
              "first paint at most " + figure("%.2f", y.startGoal) + " × " + y.name + "'s",
              figure("%.2f ×", start));
    goals.add(memory <= y.memoryGoal,
              "peak memory at most " + figure("%.2f", y.memoryGoal) + " × " + y.name + "'s",
              figure("%.2f ×", memory));
  }
  return 0;
}
