#include <X11/Xlib.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <deque>
#include <fstream>
#include <thread>

#include "support/temp_folder.hpp"

extern char** environ;

namespace {

using namespace std::chrono_literals;

/// A virtual X server of the test's own, on a display that it picks.
class XServer {
 public:
  XServer() {
    int pipe[2];
    if (::pipe(pipe) != 0) return;
    process_ = fork();
    if (process_ == 0) {
      close(pipe[0]);
      // What it says of displays that others hold is no concern of the test's.
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDERR_FILENO);
      const std::string fd = std::to_string(pipe[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "800x1000x24", nullptr);
      _exit(127);
    }
    close(pipe[1]);
    // It writes the number of its display once it takes connections, and nothing if it cannot start.
    std::string number;
    pollfd readable{pipe[0], POLLIN, 0};
    for (char digit; poll(&readable, 1, 30'000) == 1 && read(pipe[0], &digit, 1) == 1 && digit != '\n';) {
      number += digit;
    }
    close(pipe[0]);
    if (!number.empty()) display_ = ":" + number;
  }

  ~XServer() { stop(); }

  /// Empty when no server could be started.
  const std::string& display() const { return display_; }

  void stop() {
    if (process_ <= 0) return;
    kill(process_, SIGTERM);
    waitpid(std::exchange(process_, 0), nullptr, 0);
  }

  /// Whether a top-level window of that title is shown within `patience`.
  bool showsWindow(const char* title, std::chrono::seconds patience) const {
    Display* connection = XOpenDisplay(display_.c_str());
    if (!connection) return false;
    bool shown = false;
    for (const auto end = std::chrono::steady_clock::now() + patience; !shown && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(50ms)) {
      Window root, parent, *children = nullptr;
      unsigned count = 0;
      XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count);
      for (unsigned i = 0; i < count && !shown; ++i) {
        XWindowAttributes attributes;
        char* name = nullptr;
        shown = XGetWindowAttributes(connection, children[i], &attributes) && attributes.map_state == IsViewable &&
                XFetchName(connection, children[i], &name) && std::string_view(name) == title;
        if (name) XFree(name);
      }
      if (children) XFree(children);
    }
    XCloseDisplay(connection);
    return shown;
  }

 private:
  pid_t process_ = -1;
  std::string display_;
};

struct Ending {
  int status;
  std::string lastLine;
  std::string output;  ///< Its last lines.
};

/// The game as a player starts it, on `display`, with `variables` added to the test's environment.
class Game {
 public:
  static constexpr std::size_t kLinesShown = 12;

  Game(const std::string& display, std::vector<std::string> variables) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pourhouse";
    // Under the address sanitizer, the graphics driver and the desktop's message bus keep what they allocated until
    // the process ends, which is no concern of these tests.
    variables.insert(variables.end(), {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    for (char** variable = environ; *variable; ++variable) {
      const std::string_view name = std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
      if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "SDL_VIDEODRIVER" && name != "ASAN_OPTIONS") {
        variables.push_back(*variable);
      }
    }
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    const std::string data = folder_.path() / "data", output = folder_ / "output";
    std::filesystem::create_directory(data);

    process_ = fork();
    if (process_ == 0) {
      FILE* log = std::freopen(output.c_str(), "w", stderr);
      if (!log || dup2(fileno(log), STDOUT_FILENO) < 0) _exit(126);
      execle(program.c_str(), "pourhouse", "--data", data.c_str(), nullptr, environment.data());
      _exit(127);
    }
  }

  ~Game() {
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }

  /// How it ended; a game still running after `patience` is ended and counts as hung.
  Ending ending(std::chrono::seconds patience) {
    int status = 0;
    for (const auto end = std::chrono::steady_clock::now() + patience;
         waitpid(process_, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < end;) {
      std::this_thread::sleep_for(10ms);
    }
    if (waitpid(process_, &status, WNOHANG) == 0) {
      kill(process_, SIGKILL);
      waitpid(process_, &status, 0);
      status = -1;
    }
    process_ = 0;

    Ending ending{status, "", ""};
    std::ifstream output(folder_ / "output");
    std::deque<std::string> lines;
    for (std::string line; std::getline(output, line);) {
      if (line.empty()) continue;
      lines.push_back(line);
      if (lines.size() > kLinesShown) lines.pop_front();
    }
    for (const std::string& line : lines) ending.output += line + '\n';
    if (!lines.empty()) ending.lastLine = lines.back();
    return ending;
  }

 private:
  test::TempFolder folder_;
  pid_t process_ = -1;
};

void expectEndsOnItsOwnLine(const Ending& ending, std::string_view line) {
  EXPECT_TRUE(WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 1)
      << (ending.status == -1          ? "hung"
          : WIFSIGNALED(ending.status) ? strsignal(WTERMSIG(ending.status))
                                       : "status " + std::to_string(WEXITSTATUS(ending.status)));
  EXPECT_TRUE(ending.lastLine.starts_with(line)) << ending.output;
}

struct DesktopStart : testing::Test {
  void SetUp() override {
    if (server.display().empty()) GTEST_SKIP() << "no X server can be started";
  }

  XServer server;
};

// The driver loads on a thread of its own while the world builds its first frame and the workers make its pictures;
// however the two meet, a start that cannot open its window ends the same way.
TEST_F(DesktopStart, WithoutAUsableGraphicsDriverEndsOnItsOwnLineEveryTime) {
  for (int start = 0; start < 30; ++start) {
    SCOPED_TRACE(start);
    Game game(server.display(), {"LIBGL_DRIVERS_PATH=/nonexistent"});
    expectEndsOnItsOwnLine(game.ending(120s), "pourhouse: cannot open a window: ");
    if (HasFailure()) break;
  }
}

TEST_F(DesktopStart, AnXServerThatGoesAwayEndsTheGameOnItsOwnLine) {
  Game game(server.display(), {});
  ASSERT_TRUE(server.showsWindow("Pourhouse", 120s));
  server.stop();
  expectEndsOnItsOwnLine(game.ending(120s), "pourhouse: the connection to the X server is lost");
}

}  // namespace
