/*
 * Decides from the raw argument list whether the game starts, and reduces a fatal Qt start to one
 * line of error text. answer() hands the arguments to parse() and prints what the resulting
 * Request asks for, or returns -1 so that the caller goes on. DisplayGuard works later, around the
 * building of the application object: its constructor routes Qt's messages to holdMessage(), which
 * queues them in `held`, and its destructor restores the earlier handler and replays the queue in
 * order. `held` and its lock belong to the whole process, not to one guard.
 */
#include "app/command_line.h"

#include <QMessageLogContext>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "core/game.h"

namespace command_line {

namespace {

// The options QGuiApplication, QApplication and the X11 and Wayland platforms read, without
// their leading dash. Qt takes them with one dash or two.
using namespace std::string_view_literals;
constexpr std::array QtOptionsWithValue{
    "platform"sv,
    "platformpluginpath"sv,
    "platformtheme"sv,
    "plugin"sv,
    "qwindowgeometry"sv,
    "qwindowicon"sv,
    "qwindowtitle"sv,
    "session"sv,
    "display"sv,
    "geometry"sv,
    "title"sv,
    "icon"sv,
    "name"sv,
    "style"sv,
    "stylesheet"sv,
    "visual"sv,
};
// These stand alone. Listed among the options with a value, "-reverse" would make parse() swallow
// the argument after it.
constexpr std::array QtFlags{
    "reverse"sv, "nograb"sv, "dograb"sv, "sync"sv, "widgetcount"sv, "testability"sv,
};
// Options Qt also reads in the form -option=value.
constexpr std::array QtOptionsWithJoinedValue{"style"sv, "stylesheet"sv, "qmljsdebugger"sv};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

Request refuse(std::string message) {
    return {Action::Refuse, std::move(message)};
}

} // namespace

Request parse(const std::vector<std::string_view>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") return {Action::Help, {}};
        if (argument == "--version") return {Action::Version, {}};
        // The length is tested first, so an empty argument never has its first character read; a
        // lone "-" is refused here too.
        if (argument.size() < 2 || argument[0] != '-')
            return refuse("unexpected argument '" + std::string(argument) + "'");
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        if (contains(QtFlags, name)) continue;
        if (contains(QtOptionsWithValue, name)) {
            // Steps over the value without looking at it: in "-title --help" the second word is
            // the title, and the game starts. As the last argument, "-title" moves i up to the
            // size and is refused.
            if (++i == arguments.size())
                return refuse("option '" + std::string(argument) + "' needs a value");
            continue;
        }
        // For "-style=fusion" the name is "style=fusion" and equals is 5, so "style" is looked up.
        // "-platform=xcb" is refused, as "platform" is not in the joined table.
        if (const std::size_t equals = name.find('=');
            equals != std::string_view::npos &&
            contains(QtOptionsWithJoinedValue, name.substr(0, equals)))
            continue;
        return refuse("unknown option '" + std::string(argument) + "'");
    }
    return {};
}

std::string usage(std::string_view program) {
    std::string text = "Usage: " + std::string(program) + " [Qt options]\n";
    text += R"(Marblix, a ball puzzle: line up five marbles of one colour on a 9 x 9 board.

Options:
  -h, --help         show this help and exit
  --version          show the version and exit

Qt options (see the Qt documentation), among them:
  -platform NAME     the display platform, for example xcb or wayland
  -display DISPLAY   the X display to use
  -style NAME        the widget style of the message boxes and dialogs
  -reverse           lay the dialogs out from right to left

The manual page (man 6 marblix) tells the mouse and keys, the files and settings.
)";
    return text;
}

std::string versionText() {
    return "Marblix " + std::string(marblix::Game::Version) +
           "\nFree software under the GNU General Public License, version 3 or later.\n";
}

int answer(int argc, char** argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    const Request request = parse(arguments);
    // A program can be started with no argv[0] or an empty one; the usage still needs a name to
    // show.
    const std::string program = argc > 0 && argv[0] && *argv[0] ? argv[0] : "marblix";
    switch (request.action) {
    case Action::Play:
        return -1;
    case Action::Help:
        std::fputs(usage(program).c_str(), stdout);
        break;
    case Action::Version:
        std::fputs(versionText().c_str(), stdout);
        break;
    case Action::Refuse:
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), request.message.c_str(),
                     usage(program).c_str());
        return 2;
    }
    // Output is buffered, so a full disk or closed pipe may show only at the flush; the status
    // then tells a script that the text did not arrive.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

namespace {

// What Qt said while the application object was being built, to be passed on once it stands.
struct HeldMessage {
    QtMsgType type;
    // A copy, because the context's pointer is only lent for the duration of the handler's call.
    std::string category;
    QString text;
};
// Qt may call a message handler from any thread, so `held` is touched only under this lock.
std::mutex heldLock;
std::vector<HeldMessage> held;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt found no display to open a window on: nothing of the game has started yet, so
        // there is nothing to save or close, and Qt's own abort would only add a core dump.
        std::fprintf(stderr, "%s\n", DisplayGuard::noDisplayLine().c_str());
        std::fflush(stderr);
        // _Exit runs no destructors or exit handlers and need not flush streams, hence the
        // explicit flush before it.
        std::_Exit(1);
    }
    const std::lock_guard guard(heldLock);
    held.push_back({type, context.category ? context.category : "", text});
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

DisplayGuard::DisplayGuard() : previous_(qInstallMessageHandler(holdMessage)) {}

DisplayGuard::~DisplayGuard() {
    // Restored before the replay, so that nothing replayed lands in holdMessage() again.
    qInstallMessageHandler(previous_);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard guard(heldLock);
        // Taking the whole queue at once lets the earlier handler run without the lock held.
        messages.swap(held);
    }
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        if (previous_)
            previous_(m.type, context, m.text);
        else
            qt_message_output(m.type, context, m.text);
    }
}

// An unset variable and an empty one count alike. With only DISPLAY=:0 and QT_QPA_PLATFORM=xcb
// set, the middle reads "(DISPLAY=:0) with the platform xcb".
std::string DisplayGuard::noDisplayLine() {
    const std::string x11 = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    const std::string platform = environment("QT_QPA_PLATFORM");
    std::string line = "marblix: cannot open a display to show the game on";
    if (x11.empty() && wayland.empty())
        line += " (DISPLAY and WAYLAND_DISPLAY are not set)";
    else {
        line += " (";
        if (!x11.empty()) line += "DISPLAY=" + x11;
        if (!x11.empty() && !wayland.empty()) line += ", ";
        if (!wayland.empty()) line += "WAYLAND_DISPLAY=" + wayland;
        line += ")";
    }
    if (!platform.empty()) line += " with the platform " + platform;
    return line + "; start it in a desktop session";
}

} // namespace command_line
