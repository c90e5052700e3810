// Obturance: a teaching tool for sealing a bore in a housing wall.
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QApplication>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/program_view.h"
#include "main_window/look_view.h"

namespace {

// The command line. The program has two options of its own, which need no display; every other
// argument must be one of the options that Qt takes for itself (QGuiApplication's,
// QApplication's and its X11 platform's, with one dash or two), which Qt then reads as it starts.
struct QtOption {
  std::string_view name;  // without its dash
  bool takesValue;        // the next argument is its value
  bool joinable = false;  // its value may also follow an equals sign: -style=fusion
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"style", true, true},
    {"stylesheet", true, true},
    {"session", true},
    {"qmljsdebugger", true, true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"testability", false},
    {"qdevel", false},
};

constexpr std::string_view kHelp =
    "Utilisation : obturance [OPTION DE QT]...\n"
    "         ou : obturance --help | --version\n"
    "Sans option, ouvre la fenêtre principale d'Obturance.\n"
    "\n"
    "  -h, --help     afficher cette aide et quitter\n"
    "      --version  afficher la version et quitter\n"
    "\n"
    "Les options communes des programmes Qt sont acceptées, comme -platform NOM,\n"
    "-display AFFICHAGE ou -style STYLE : voir obturance(1).\n";
constexpr std::string_view kVersion = "Obturance " OBTURANCE_VERSION "\n";
constexpr int kUsageError = 2, kNoDisplay = 1;

// Says what is wrong with the command line, and where to look, on the error output.
int usageError(const std::string& what) {
  std::fprintf(stderr, "obturance : %s\nSaisissez « obturance --help » pour plus d'informations.\n",
               what.c_str());
  return kUsageError;
}

// The status to end with at once, or nothing when the main window is to open.
std::optional<int> answerCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::fwrite(kHelp.data(), 1, kHelp.size(), stdout);
      return 0;
    }
    if (arg == "--version") {
      std::fwrite(kVersion.data(), 1, kVersion.size(), stdout);
      return 0;
    }
    if (arg.size() < 2 || arg[0] != '-')
      return usageError("argument inattendu « " + std::string(arg) + " »");
    std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
    const std::size_t equals = name.find('=');
    const bool joined = equals != std::string_view::npos;
    if (joined) name = name.substr(0, equals);
    const QtOption* option = nullptr;
    for (const QtOption& o : kQtOptions)
      if (o.name == name) option = &o;
    if (!option || (joined && !option->joinable))
      return usageError("option inconnue « " + std::string(arg) + " »");
    if (option->takesValue && !joined && ++i == argc)
      return usageError("l'option « " + std::string(arg) + " » demande une valeur");
  }
  return std::nullopt;
}

// What Qt says while it connects to the display is held back: should it find no display, one
// French line says so in place of its own words and its abort, and the program ends with status
// 1. Once connected, what was held back goes on to Qt's handler as it would have.
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;  // a logging category's name, which lives as long as the program
  QString text;
};
std::mutex heldMutex;
std::vector<HeldMessage> held;

void holdWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(
        "obturance : aucun affichage graphique n'est accessible, la fenêtre ne peut pas "
        "s'ouvrir.\n",
        stderr);
    std::_Exit(kNoDisplay);
  }
  const std::lock_guard lock(heldMutex);
  held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = answerCommandLine(argc, argv)) return *status;
  // Reading the system's font configuration is a good part of the start, and nothing needs it
  // before the first text: it is read while the program connects to the display. What the reading
  // used and let go is given back at once.
  std::thread fontConfiguration([] { FcInit(); });
  const QtMessageHandler qtHandler = qInstallMessageHandler(holdWhileConnecting);
  QApplication app(argc, argv);
  qInstallMessageHandler(qtHandler);
  {
    const std::lock_guard lock(heldMutex);
    for (const HeldMessage& m : held)
      qtHandler(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    held = {};
  }
  fontConfiguration.join();
  malloc_trim(0);
  // Qt spreads large fills and conversions over a pool of threads, one per processor; for a window
  // this size one helper thread does as well, and the others would only be made and kept.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // Desktops match the windows to the installed desktop entry by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(OBTURANCE_APP_ID));
  QApplication::setQuitOnLastWindowClosed(false);
  obt::translateQtTexts();
  obt::applyLook();
  obt::ProgramView program;
  program.start();
  return QApplication::exec();
}
