/*
 * Runs a private X display, the game on it and one long-lived xdotool as child processes, and
 * reads the display's pixels over an Xlib connection. The constructor brings up the server, learns
 * its display number through a pipe, then connects and starts xdotool, because each step needs
 * that number. `Launch` and `Quit` handle the game, commands go down xdotool's pipe as lines of
 * text, and `Grab` copies the screen into a buffer that `Pixel` and `Save` read. The destructor
 * takes it all down in an order that matters.
 */
#include "game_window.h"

#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kServerStart = std::chrono::seconds(10);
constexpr auto kQuitGrace = std::chrono::seconds(10);
constexpr auto kPoll = std::chrono::milliseconds(20);

/// Starts a program with these arguments and extra environment lines; -1 when it cannot start.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment,
            const posix_spawn_file_actions_t* actions = nullptr) {
  std::vector<std::string> environment = extraEnvironment;
  for (char** line = environ; *line; ++line) {
    const std::string entry = *line;
    // The key keeps its "=", so an extra "DISPLAY=:5" displaces an inherited "DISPLAY=:0" but no
    // variable whose name merely begins the same way.
    const std::string key = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& extra : extraEnvironment) replaced = replaced || extra.starts_with(key);
    if (!replaced) environment.push_back(entry);
  }
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // These pointers lead into the strings of `environment`, so they are gathered after its last
  // `push_back`, which could move the strings.
  std::vector<char*> envp;
  for (const std::string& line : environment) envp.push_back(const_cast<char*>(line.c_str()));
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

/// Waits for a child to end within `limit`; its exit status, or -1 if it is still running.
int WaitFor(pid_t pid, Clock::duration limit) {
  const Clock::time_point until = Clock::now() + limit;
  // The child is looked at once even when the limit is zero.
  do {
    int status = 0;
    // A child ended by a signal has no exit status; 128 stands in for it, so it never passes for a
    // clean 0. This call also collects the child, after which its pid is no longer ours.
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(kPoll);
  } while (Clock::now() < until);
  return -1;
}

// The check on the pid matters, because `kill` with 0 or -1 would signal a whole group of
// processes. Setting the caller's pid to -1 makes a second `Stop` do nothing.
void Stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (WaitFor(pid, kQuitGrace) < 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  pid = -1;
}

}  // namespace

GameWindow::GameWindow() {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    m_problem = "no pipe";
    return;
  }
  // The server picks a free display and writes its number to the pipe when it is ready.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The server keeps the write end under the same number, which it is given as text after
  // -displayfd.
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  m_server = Spawn({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0",
                    std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24", "-nolisten", "tcp"},
                   {}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // With our copy of the write end closed, `read` gives 0 once the server has gone, and the loop
  // below can stop before its deadline.
  close(pipeEnds[1]);
  if (m_server < 0) {
    close(pipeEnds[0]);
    m_problem = "Xvfb does not start";
    return;
  }
  // A blocking read could outlast the deadline. Now a read with nothing to fetch gives -1, and the
  // loop sleeps and tries again.
  fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
  std::string number;
  const Clock::time_point until = Clock::now() + kServerStart;
  // The number may come in pieces, so the newline is what marks it whole: "1" and then "2\n" give
  // display ":12".
  while (Clock::now() < until && number.find('\n') == std::string::npos) {
    char text[16];
    const ssize_t read = ::read(pipeEnds[0], text, sizeof text);
    if (read > 0) number.append(text, static_cast<std::size_t>(read));
    if (read == 0) break;
    std::this_thread::sleep_for(kPoll);
  }
  close(pipeEnds[0]);
  if (number.find('\n') == std::string::npos) {
    m_problem = "Xvfb did not say its display";
    return;
  }
  m_display = ":" + number.substr(0, number.find('\n'));
  m_connection = XOpenDisplay(m_display.c_str());
  if (!m_connection) m_problem = "cannot open display " + m_display;

  // One xdotool for the whole run, reading a command a line: starting one per command costs 30 to 50 ms, too
  // uneven for a route's jumps.
  int commands[2];
  if (pipe(commands) != 0) {
    m_problem = "no pipe";
    return;
  }
  posix_spawn_file_actions_t input;
  posix_spawn_file_actions_init(&input);
  posix_spawn_file_actions_adddup2(&input, commands[0], STDIN_FILENO);
  // xdotool must not hold the write end of its own input, or it would never see that input end
  // when the destructor closes ours.
  posix_spawn_file_actions_addclose(&input, commands[1]);
  m_xdotool = Spawn({"xdotool", "-"}, {"DISPLAY=" + m_display}, &input);
  posix_spawn_file_actions_destroy(&input);
  close(commands[0]);
  m_xdotoolInput = commands[1];
  if (m_xdotool < 0) m_problem = "xdotool does not start";
  // Its first key reads the keyboard's layout, some 50 ms: let that happen before the game needs one on time.
  Xdotool({"keyup", "shift"});
}

// The game goes first, while its display is still up. Closing xdotool's input lets it end by
// itself, and it is stopped only if it has not done so in time. The X connection closes before the
// server stops, because Xlib by default exits the whole process when its server is lost.
GameWindow::~GameWindow() {
  Stop(m_game);
  if (m_xdotoolInput >= 0) close(m_xdotoolInput);
  if (m_xdotool > 0 && WaitFor(m_xdotool, kQuitGrace) < 0) Stop(m_xdotool);
  if (m_connection) XCloseDisplay(m_connection);
  Stop(m_server);
}

bool GameWindow::Launch(const std::string& game, const std::string& dataHome) {
  if (!m_problem.empty()) return false;
  // The dummy driver lets SDL run without a sound device.
  m_game = Spawn({game}, {"DISPLAY=" + m_display, "XDG_DATA_HOME=" + dataHome, "SDL_AUDIODRIVER=dummy"});
  if (m_game < 0) return false;
  // With no window manager, keys go to the window under the pointer: rest it in the middle of the game.
  return Xdotool({"mousemove", std::to_string(kWidth / 2), std::to_string(kHeight / 2)});
}

bool GameWindow::Quit() {
  if (m_game <= 0) return true;
  kill(m_game, SIGTERM);
  // An exit with any status but 0 counts as unclean, as does still running after ten seconds.
  const bool clean = WaitFor(m_game, kQuitGrace) == 0;
  if (!clean) Stop(m_game);
  m_game = -1;
  return clean;
}

bool GameWindow::GameRunning() { return m_game > 0 && waitpid(m_game, nullptr, WNOHANG) == 0; }

// The words are joined with spaces and not quoted, so an argument must not contain one. True means
// that the line went into the pipe, not that xdotool has carried it out.
bool GameWindow::Xdotool(const std::vector<std::string>& args) {
  if (m_xdotoolInput < 0) return false;
  std::string line;
  for (const std::string& arg : args) line += (line.empty() ? "" : " ") + arg;
  line += "\n";
  return write(m_xdotoolInput, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

bool GameWindow::Grab() {
  if (!m_connection) return false;
  XImage* image = XGetImage(m_connection, DefaultRootWindow(m_connection), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
  if (!image) return false;
  m_picture.resize(static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The shifts expect red in the top byte of a 24-bit pixel: 0x336699 gives 0x33, 0x66 and
      // 0x99.
      const unsigned long pixel = XGetPixel(image, x, y);
      m_picture[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] = {
          static_cast<std::uint8_t>((pixel & image->red_mask) >> 16),
          static_cast<std::uint8_t>((pixel & image->green_mask) >> 8),
          static_cast<std::uint8_t>(pixel & image->blue_mask)};
    }
  }
  XDestroyImage(image);
  return true;
}

GameWindow::Rgb GameWindow::Pixel(int x, int y) const {
  // A point off the display, or any point before the first picture, reads as black.
  if (m_picture.empty() || x < 0 || y < 0 || x >= kWidth || y >= kHeight) return {0, 0, 0};
  return m_picture[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
}

bool GameWindow::Save(const std::string& file) const {
  if (m_picture.empty()) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) return false;
  for (int y = 0; y < kHeight; ++y) {
    // Rows are copied one by one because the surface may pad them: a row holds 1280 * 3 = 3840
    // bytes, but the next one starts `pitch` bytes on.
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                &m_picture[static_cast<std::size_t>(y) * kWidth], kWidth * sizeof(Rgb));
  }
  const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}
