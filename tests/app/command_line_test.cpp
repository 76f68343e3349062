// The command line: the game's own options, Qt's options passed through, anything else refused.
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

using command_line::Action;

// One command line and the decision expected for it. The arguments are views, not copies, so they
// must point at text that outlives the case, as the string literals below do.
struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    const char* refusal = ""; // part of the message of a refused command line
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// A failing case is then shown by its arguments instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    for (std::string_view a : c.arguments)
        *out << a << ' ';
}

class CommandLineTest : public ::testing::TestWithParam<Case> {};

// The arguments start after the program's name: parse() gets the list exactly as the case spells
// it, and an empty list means play.
TEST_P(CommandLineTest, Decides) {
    const Case& c = GetParam();
    const command_line::Request request = command_line::parse(c.arguments);
    EXPECT_EQ(request.action, c.action);
    EXPECT_NE(request.message.find(c.refusal), std::string::npos) << request.message;
}

// Two mirrored cases pin down the reading order, the first deciding argument winning: "--version
// --bogus" is Version, while "--bogus --help" is refused over "--bogus".
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(Case{{}, Action::Play}, Case{{"--help"}, Action::Help},
                      Case{{"-h"}, Action::Help}, Case{{"--version"}, Action::Version},
                      // Qt's options, with their values, one dash or two, or joined by "="
                      Case{{"-platform", "offscreen"}, Action::Play},
                      Case{{"--platform", "wayland", "-reverse", "-style=Fusion"}, Action::Play},
                      Case{{"-display", ":5", "-qwindowgeometry", "100x100+0+0", "-session", "x"},
                           Action::Play},
                      // A value that looks like an option is still the value.
                      Case{{"-qwindowtitle", "--help"}, Action::Play},
                      // Our own option decides wherever it stands.
                      Case{{"-platform", "xcb", "--version"}, Action::Version},
                      Case{{"--version", "--bogus"}, Action::Version},
                      // refused
                      Case{{"--bogus"}, Action::Refuse, "unknown option '--bogus'"},
                      Case{{"-v"}, Action::Refuse, "unknown option '-v'"},
                      Case{{"-"}, Action::Refuse, "unexpected argument '-'"},
                      Case{{"save.game"}, Action::Refuse, "unexpected argument 'save.game'"},
                      Case{{"-platform"}, Action::Refuse, "needs a value"},
                      Case{{"-platform=wayland"}, Action::Refuse, "unknown option"},
                      Case{{"--bogus", "--help"}, Action::Refuse, "--bogus"}));

TEST(CommandLineText, UsageNamesTheProgramAndEveryOwnOption) {
    const std::string text = command_line::usage("/usr/bin/marblix");
    // rfind with position 0 can match only at the very start, so this is a "starts with" check.
    EXPECT_EQ(text.rfind("Usage: /usr/bin/marblix ", 0), 0u) << text;
    for (const char* option : {"--help", "--version", "-platform"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
    EXPECT_EQ(command_line::versionText().rfind("Marblix 5.0\n", 0), 0u);
}

TEST(CommandLineText, NoDisplayIsOneLineNamingWhatWasTried) {
    // Called anew for each check, because the line depends on the environment at that moment.
    const auto line = [] { return command_line::DisplayGuard::noDisplayLine(); };
    // Cleared first, so that the result doesn't depend on the session the tests run in.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("DISPLAY");
    EXPECT_NE(line().find("DISPLAY and WAYLAND_DISPLAY are not set"), std::string::npos);
    setenv("DISPLAY", ":77", 1);
    EXPECT_NE(line().find("DISPLAY=:77"), std::string::npos) << line();
    EXPECT_EQ(line().find('\n'), std::string::npos);
    // Environment changes outlast the test: offscreen is left set for Qt code that runs later in
    // this process.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

} // namespace
