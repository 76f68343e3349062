// The program's command line: the game's own options (--help, --version), answered before
// anything talks to a display, and Qt's standard options, which are passed on to Qt. Anything
// else is refused with the usage.
#pragma once

#include <QtGlobal>
#include <string>
#include <string_view>
#include <vector>

namespace command_line {

enum class Action {
    Play,    // no option of the game's own: start the game (Qt takes its options)
    Help,    // print the usage on standard output, exit 0
    Version, // print the version on standard output, exit 0
    Refuse,  // print `message` and the usage on standard error, exit 2
};

struct Request {
    Action action = Action::Play;
    std::string message; // why the command line was refused
};

// Reads the arguments after the program's name. Qt's own options with their values are
// accepted as Qt reads them (one dash or two, the value in the next argument, or after "="
// where Qt allows that); the first --help or --version decides, even after Qt's options.
Request parse(const std::vector<std::string_view>& arguments);

// The usage text, with the program's name as it was started.
std::string usage(std::string_view program);
// "Marblix 5.0" and the licence line.
std::string versionText();

// Answers --help, --version and a refused command line. Returns the exit status, or -1 when
// the game is to start.
int answer(int argc, char** argv);

// Qt's start on a display that cannot be opened ends in one clear line on standard error and
// exit status 1, instead of Qt's several lines and an abort. Construct before the application
// object and destroy right after it: messages Qt gave on the way that were not fatal are
// passed on then, unchanged.
class DisplayGuard {
  public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The line said when no display could be opened, from the environment of the moment.
    static std::string noDisplayLine();

  private:
    QtMessageHandler previous_;
};

} // namespace command_line
