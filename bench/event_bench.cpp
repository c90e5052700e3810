// What one user event costs the real program, measured from the outside on an X display without
// a window manager (bench/run.sh runs it): the CPU time it takes, the pixels it sends to the
// display, and, under callgrind, the instructions it executes.
//
//   obturance_event_bench [--callgrind DIR] [--events N] [--goals FILE] PROGRAM
//
// Each row is written as the program's own user events (main_window/user_event.h), which the
// bench makes with the XTEST extension, as a real mouse makes them, at places taken from the main
// window's design. What a row needs before each event (the drawing cleared with "Tout
// effacer", a seal chosen, the pointer brought somewhere) is done outside the measure, and so is
// the look, after the event, at what it did: the bench stops when a row's event would not do what
// the row names, so that no row measures an event that does nothing. After each event the bench
// waits until the program is idle again, then reads the CPU time of all its threads
// (/proc/PID/task/*/schedstat), the area of the drawing reported by the DAMAGE extension on the
// root window (without a compositor every window draws into the screen; the pointer is hidden with
// XFIXES so that its sprite draws nothing), and, with --callgrind, the instructions counted since
// the previous event (callgrind_control --dump, which also resets the counters). Natively it
// judges the goals on pixels, under callgrind those on instructions (with --goals, into FILE:
// bench/report.h); the times under callgrind are many times the native ones and judge nothing.
// The design first: Xlib's macros (None, ...) clash with its names.
#include "main_window/controls.h"
#include "main_window/form1_design.h"
#include "main_window/twips.h"
#include "main_window/user_event.h"
// clang-format off
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

#include "bench/report.h"
#include "tests/support/x11_close_request.h"
// clang-format on
#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Point {
  int x, y;
};

// A point of the main window's client area given in twips, on the screen: without a window manager
// the client area stands at its design place.
Point onScreen(int xTwips, int yTwips) {
  return {obt::px(obt::kForm1Left + xTwips), obt::px(obt::kForm1Top + yTwips)};
}

// The pointer over a drawing control, at twips relative to it (as its handlers see the pointer),
// with no button held.
obt::PointerMoved over(obt::Ctl drawing, int x, int y) {
  const obt::ControlDesign& d = obt::design(drawing);
  return {static_cast<float>(d.left + x), static_cast<float>(d.top + y), 0};
}

// A click there: the press and its release.
std::vector<obt::UserEvent> clickAt(const obt::PointerMoved& at) {
  return {obt::PointerPressed{at.x, at.y}, obt::PointerReleased{at.x, at.y, 0}};
}

// The middle of a windowed control of the main window.
Point middleOf(std::string_view name) {
  for (const obt::WidgetDesign& w : obt::kForm1Widgets) {
    if (w.name != name) continue;
    int left = w.left, top = w.top;
    for (const obt::WidgetDesign& frame : obt::kForm1Widgets)
      if (frame.name == w.container) left += frame.left, top += frame.top;
    return onScreen(left + w.width / 2, top + w.height / 2);
  }
  std::fprintf(stderr, "obturance_event_bench: no control %.*s\n", static_cast<int>(name.size()),
               name.data());
  std::exit(2);
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

class Bench {
 public:
  Bench(Display* dpy, int damageEventBase) : dpy_(dpy), damageNotify_(damageEventBase) {
    root_ = DefaultRootWindow(dpy_);
    XSelectInput(dpy_, root_, SubstructureNotifyMask);
    damage_ = XDamageCreate(dpy_, root_, XDamageReportRawRectangles);
    XFixesHideCursor(dpy_, root_);
    fcntl(ConnectionNumber(dpy_), F_SETFD, FD_CLOEXEC);
    XSync(dpy_, False);
  }
  ~Bench() {
    XDamageDestroy(dpy_, damage_);
    XSync(dpy_, False);
  }
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;

  bool start(const std::vector<std::string>& command, bool slow) {
    slow_ = slow;
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      std::vector<char*> argv;
      for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      const int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, STDERR_FILENO);
      execvp(argv[0], argv.data());
      _exit(127);
    }
    // The main window is mapped, then painted; wait until it is idle.
    const Clock::time_point deadline = Clock::now() + (slow ? 120s : 30s);
    while (!window_ && Clock::now() < deadline) {
      while (XPending(dpy_)) {
        XEvent e;
        XNextEvent(dpy_, &e);
        if (e.type == MapNotify && e.xmap.event == root_ && !e.xmap.override_redirect)
          window_ = e.xmap.window;
      }
      std::this_thread::sleep_for(10ms);
    }
    if (!window_) return false;
    XWindowAttributes at{};
    XGetWindowAttributes(dpy_, window_, &at);
    windowLeft_ = at.x;
    windowTop_ = at.y;
    settle();
    return true;
  }

  void stop() {
    if (pid_ <= 0) return;
    askToClose(dpy_, window_);
    int status = 0;
    const Clock::time_point deadline = Clock::now() + (slow_ ? 60s : 10s);
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (Clock::now() > deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(10ms);
    }
    pid_ = -1;
  }

  // Makes the user events with the mouse, as a hand does, then waits until the program is idle.
  void play(const std::vector<obt::UserEvent>& events) {
    for (const obt::UserEvent& e : events) std::visit(Mouse{*this}, e);
    settle();
  }

  // The pixels that an unmeasured action draws.
  double pixelsOf(const std::function<void()>& action) {
    pixels_ = 0;
    action();
    const double drawn = pixels_;
    pixels_ = 0;
    return drawn;
  }

  // What one user event is with a mouse on the screen.
  struct Mouse {
    Bench& b;
    void moveTo(Point p) const { XTestFakeMotionEvent(b.dpy_, DefaultScreen(b.dpy_), p.x, p.y, 0); }
    void moveTo(float xTwips, float yTwips) const {
      moveTo(onScreen(static_cast<int>(xTwips), static_cast<int>(yTwips)));
    }
    void click(Point p) const {
      moveTo(p);
      XTestFakeButtonEvent(b.dpy_, 1, True, 0);
      XTestFakeButtonEvent(b.dpy_, 1, False, 0);
    }
    void operator()(const obt::PointerPressed& e) const {
      moveTo(e.x, e.y);
      XTestFakeButtonEvent(b.dpy_, 1, True, 0);
    }
    void operator()(const obt::PointerMoved& e) const { moveTo(e.x, e.y); }
    void operator()(const obt::PointerReleased& e) const {
      moveTo(e.x, e.y);
      XTestFakeButtonEvent(b.dpy_, 1, False, 0);
    }
    void operator()(const obt::ButtonClicked& e) const {
      if (e.form != obt::Form::Form1) unsupported(e);
      click(middleOf(obt::name(e.button)));
    }
    // "Tout effacer", the first item of the menu bar, which lies above the client area; the
    // others' places depend on the font.
    void operator()(const obt::MenuClicked& e) const {
      if (e.item != obt::Menu::eff) unsupported(e);
      click({b.windowLeft_ + 20, (b.windowTop_ + obt::px(obt::kForm1Top)) / 2});
    }
    void operator()(const auto& e) const { unsupported(e); }
    [[noreturn]] static void unsupported(const obt::UserEvent& e) {
      std::fprintf(stderr, "obturance_event_bench: cannot make \"%s\"\n", obt::describe(e).c_str());
      std::exit(2);
    }
  };

  // What one event cost.
  struct Cost {
    double cpuMicroseconds;
    double pixels;
    std::optional<double> instructions;
  };

  // Starts counting: what happened since the last event is dropped.
  void resetCounters() {
    pixels_ = 0;
    cpuAtLastRead_ = cpuNanoseconds();
    if (!callgrindDir_.empty()) dumpInstructions();
  }

  Cost read() {
    const double cpu = cpuNanoseconds();
    Cost c{(cpu - cpuAtLastRead_) / 1e3, pixels_, std::nullopt};
    cpuAtLastRead_ = cpu;
    pixels_ = 0;
    if (!callgrindDir_.empty()) c.instructions = dumpInstructions();
    return c;
  }

  void countInstructionsIn(const std::string& dir) { callgrindDir_ = dir; }

 private:
  // Waits until the program has used no CPU for a while, collecting the damage it reports.
  void settle() {
    XSync(dpy_, False);
    const auto quiet = slow_ ? 400ms : 60ms;
    double last = cpuNanoseconds();
    Clock::time_point since = Clock::now();
    while (Clock::now() - since < quiet) {
      std::this_thread::sleep_for(slow_ ? 50ms : 5ms);
      collectDamage();
      const double now = cpuNanoseconds();
      if (now != last) {
        last = now;
        since = Clock::now();
      }
    }
    collectDamage();
  }

  void collectDamage() {
    XSync(dpy_, False);
    while (XPending(dpy_)) {
      XEvent e;
      XNextEvent(dpy_, &e);
      if (e.type == damageNotify_ + XDamageNotify) {
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
        pixels_ += static_cast<double>(d.area.width) * d.area.height;
      }
    }
  }

  // The CPU time of every thread of the program, in nanoseconds.
  double cpuNanoseconds() const {
    double total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return total;
    while (const dirent* t = readdir(dir)) {
      if (t->d_name[0] == '.') continue;
      std::ifstream in(tasks + "/" + t->d_name + "/schedstat");
      double ns = 0;
      if (in >> ns) total += ns;
    }
    closedir(dir);
    return total;
  }

  // Has callgrind write out what it counted since the last dump; returns its instruction total.
  double dumpInstructions() {
    const std::string command =
        "callgrind_control --dump " + std::to_string(pid_) + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return 0;
    // The newest dump file of the program holds the count.
    ++dumps_;
    const std::string file = callgrindDir_ + "/callgrind.out." + std::to_string(dumps_);
    for (int i = 0; i < 200; ++i) {
      std::ifstream in(file);
      std::string line;
      while (std::getline(in, line))
        if (line.rfind("summary:", 0) == 0) return std::strtod(line.c_str() + 8, nullptr);
      std::this_thread::sleep_for(50ms);
    }
    return 0;
  }

  Display* dpy_;
  Window root_;
  Damage damage_;
  int damageNotify_;
  pid_t pid_ = -1;
  Window window_ = None;
  int windowLeft_ = 0, windowTop_ = 0;
  bool slow_ = false;
  double pixels_ = 0;
  double cpuAtLastRead_ = 0;
  std::string callgrindDir_;
  int dumps_ = 0;
};

struct Scenario {
  const char* name;
  // Puts the program in the state the events need (not measured).
  std::function<void(Bench&)> prepare;
  // The i-th measured event. Before it, unmeasured, `between` brings the program to the state the
  // event needs and says whether it is there; after it, unmeasured, `done` says whether the event
  // did what the row names.
  std::function<bool(Bench&, int)> between;
  std::function<void(Bench&, int)> event;
  std::function<bool(Bench&, int)> done;
  // The goals, where there is one.
  std::optional<double> maxInstructions = std::nullopt;
  std::optional<double> maxPixels = std::nullopt;
  // Each event in a program of its own, just started: what happens once per run.
  bool firstOfItsRun = false;
};

// A count with its thousands apart: 1,234,567.
std::string grouped(double value) {
  const std::string digits = std::to_string(static_cast<long long>(value + 0.5));
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::string callgrindDir;
  int events = 0;
  const char* goalsFile = nullptr;
  int arg = 1;
  for (; arg < argc - 1; arg += 2) {
    if (std::strcmp(argv[arg], "--callgrind") == 0)
      callgrindDir = argv[arg + 1];
    else if (std::strcmp(argv[arg], "--events") == 0)
      events = std::max(1, std::atoi(argv[arg + 1]));
    else if (std::strcmp(argv[arg], "--goals") == 0)
      goalsFile = argv[arg + 1];
    else
      break;
  }
  if (argc - arg != 1) {
    std::fprintf(stderr,
                 "usage: obturance_event_bench [--callgrind DIR] [--events N] [--goals FILE] "
                 "PROGRAM\n");
    return 2;
  }
  Goals goals(goalsFile);
  if (goalsFile && !goals.open()) {
    std::fprintf(stderr, "obturance_event_bench: cannot write %s\n", goalsFile);
    return 2;
  }
  const bool slow = !callgrindDir.empty();
  if (events == 0) events = slow ? 6 : 40;

  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "obturance_event_bench: cannot open the display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0, xtest = 0, major = 0, minor = 0;
  if (!XDamageQueryExtension(dpy, &damageEvent, &damageError) ||
      !XTestQueryExtension(dpy, &xtest, &xtest, &major, &minor)) {
    std::fprintf(stderr, "obturance_event_bench: the X server lacks DAMAGE or XTEST\n");
    return 2;
  }

  using obt::Ctl;
  using Events = std::vector<obt::UserEvent>;
  // On the bare housing: the empty part of the drawing left of the wall, where no seal answers,
  // and the inner half of the bore, where an O-ring is previewed and a lip seal's lower row lies.
  const obt::PointerMoved empty = over(Ctl::Image1, 1500, 3500);
  const obt::PointerMoved emptyBeside = over(Ctl::Image1, 1530, 3530);
  const obt::PointerMoved innerBand = over(Ctl::Image1, 3600, 3500);
  const obt::PointerMoved innerLip = over(Ctl::Image1, 3600, 5100);
  const obt::PointerMoved outerLip = over(Ctl::Image1, 4300, 5100);
  const auto button = [](obt::Command c) { return obt::ButtonClicked{obt::Form::Form1, c}; };
  const obt::ButtonClicked torique = button(obt::Command::Command3),
                           aLevre = button(obt::Command::Command4),
                           check = button(obt::Command::Command6);
  // The preview of the inner half is the O-ring picture Image13: no more than its pixels.
  const obt::ControlDesign& preview = obt::design(Ctl::Image13);
  const double previewPixels =
      static_cast<double>(obt::px(preview.width)) * obt::px(preview.height);

  // A placement starts from a cleared drawing with the lip seal chosen, and places a seal: the
  // seal stays when the pointer leaves, where a preview would go.
  const Events cleared = {obt::MenuClicked{obt::Menu::eff}, aLevre};
  auto placed = [&](Bench& b, int) { return b.pixelsOf([&] { b.play({empty}); }) == 0; };
  auto lip = [&](int i) { return i % 2 ? outerLip : innerLip; };
  const Scenario scenarios[] = {
      {"a movement that changes nothing",
       [&](Bench& b) {
         b.play({torique, empty});
       },
       nullptr, [&](Bench& b, int i) { b.play({i % 2 ? empty : emptyBeside}); }, nullptr, 50e3, 0},
      {"a movement that shows or hides a preview",
       [&](Bench& b) {
         b.play({torique, empty});
       },
       nullptr, [&](Bench& b, int i) { b.play({i % 2 ? empty : innerBand}); }, nullptr, 0.5e6,
       previewPixels},
      // The pointer comes first and shows the seal's preview (no seal there yet), then presses.
      {"a press that places a seal, its preview shown", nullptr,
       [&](Bench& b, int i) {
         b.play(cleared);
         return b.pixelsOf([&] { b.play({lip(i)}); }) > 0;
       },
       [&](Bench& b, int i) { b.play(clickAt(lip(i))); }, placed},
      {"a press that places a seal as the pointer comes", nullptr,
       [&](Bench& b, int) {
         b.play(cleared);
         b.play({empty});
         return true;
       },
       [&](Bench& b, int i) { b.play(clickAt(lip(i))); }, placed},
      // Its first run creates the analysis window.
      {"\"Vérifier le montage\", the first of a run", nullptr, nullptr,
       [&](Bench& b, int) { b.play({check}); }, nullptr, std::nullopt, std::nullopt, true},
      {"\"Vérifier le montage\" (after the first)", [&](Bench& b) { b.play({check}); }, nullptr,
       [&](Bench& b, int) { b.play({check}); }, nullptr, 2e6},
  };

  // A row's events in one program, or each in a program of its own, just started.
  const int firstOfRunRuns = slow ? 2 : 8;
  std::printf(
      "Medians of %d events, one after another in one run of the program; for the first\n"
      "of a run, of %d runs.\n",
      events, firstOfRunRuns);
  if (slow)
    std::printf("%-46s %28s %26s\n", "event", "instructions", "CPU time under valgrind");
  else
    std::printf("%-46s %18s %15s\n", "event", "CPU time", "pixels drawn");
  int n = 0;
  for (const Scenario& s : scenarios) {
    std::vector<double> cpu, pixels, instructions;
    // A program started once for the row, or once for each of its events.
    const int runs = s.firstOfItsRun ? firstOfRunRuns : 1;
    const int perRun = s.firstOfItsRun ? 1 : events;
    for (int run = 0; run < runs; ++run) {
      Bench bench(dpy, damageEvent);
      std::vector<std::string> command;
      if (slow) {
        // Each program counts into a folder of its own.
        const std::string dir = callgrindDir + "/" + std::to_string(++n);
        std::error_code error;
        if (!std::filesystem::create_directories(dir, error) && error) {
          std::fprintf(stderr, "obturance_event_bench: cannot make %s: %s\n", dir.c_str(),
                       error.message().c_str());
          return 1;
        }
        command = {"valgrind", "--tool=callgrind",
                   "--callgrind-out-file=" + dir + "/callgrind.out"};
        bench.countInstructionsIn(dir);
      }
      command.emplace_back(argv[arg]);
      if (!bench.start(command, slow)) {
        std::fprintf(stderr, "obturance_event_bench: the program showed no window\n");
        return 1;
      }
      if (s.prepare) s.prepare(bench);
      for (int i = 0; i < perRun; ++i) {
        if (s.between && !s.between(bench, i)) {
          std::fprintf(stderr, "obturance_event_bench: \"%s\": not in the state it starts from\n",
                       s.name);
          return 1;
        }
        bench.resetCounters();
        s.event(bench, i);
        const Bench::Cost c = bench.read();
        if (s.done && !s.done(bench, i)) {
          std::fprintf(stderr, "obturance_event_bench: \"%s\" did not do what it names\n", s.name);
          return 1;
        }
        cpu.push_back(c.cpuMicroseconds);
        pixels.push_back(c.pixels);
        if (c.instructions) instructions.push_back(*c.instructions);
      }
      bench.stop();
    }
    // Judged as shown, in whole pixels and instructions.
    const double px = std::round(median(pixels)), ir = std::round(median(instructions));
    // Natively the CPU time and the pixels, each pixel goal judged; under callgrind the
    // instructions, each instruction goal judged, and the time, many times the native one.
    if (slow) {
      std::printf("%s %15s instructions %23.1f ms\n", padded(s.name, 46).c_str(),
                  grouped(ir).c_str(), median(cpu) / 1e3);
      if (s.maxInstructions)
        goals.add(
            ir <= *s.maxInstructions,
            std::string(s.name) + ": at most " + grouped(*s.maxInstructions) + " instructions",
            grouped(ir) + " instructions");
    } else {
      std::printf("%s %15s µs %12s px\n", padded(s.name, 46).c_str(), grouped(median(cpu)).c_str(),
                  grouped(px).c_str());
      if (s.maxPixels)
        goals.add(px <= *s.maxPixels,
                  std::string(s.name) + (*s.maxPixels == 0
                                             ? ": no pixel drawn"
                                             : ": at most " + grouped(*s.maxPixels) + " px drawn"),
                  grouped(px) + " px");
    }
    std::fflush(stdout);
  }
  XCloseDisplay(dpy);
  return 0;
}
