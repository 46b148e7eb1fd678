/*
 * Runs a program as a child process through posix_spawn, with standard input from /dev/null and
 * standard output sent to a file in a scratch folder. Standard error goes to a second file or, for
 * terminal runs, to a pseudo-terminal whose master side is read while the child runs. The child's
 * environment is the test's own, with XDG_DATA_HOME and XDG_DATA_DIRS pointed into the scratch
 * folder and then the caller's overrides laid on top. After the child exits, its exit status and
 * both captured streams are gathered into one ProcessResult.
 */
#include "TidemarkProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <cstdlib>

#include "../builder/BuilderFakes.h"

extern char** environ;

namespace vell::test {

namespace {

// Copies every entry of environ whose name is not overridden, then appends the overrides, so an
// overridden name appears exactly once with the new value; an entry with no '=' is matched on its
// whole text.
std::vector<std::string> EnvironmentWith(Environment overrides) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (!overrides.count(name)) entries.push_back(text);
    }
    for (const auto& [name, value] : overrides) entries.push_back(name + "=" + value);
    return entries;
}

// The pointers point into the strings' own buffers, so texts must outlive the result and must not
// be changed in size meanwhile; the trailing nullptr ends the list as argv and envp require.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Reads what is waiting on fd (non-blocking) into text.
void Drain(int fd, std::string& text) {
    char buffer[4096];
    // Stops at end of file (0) or at -1, which on the non-blocking terminal master means nothing
    // more is waiting right now.
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
}

/// Runs the program with standard error on terminalPath when it is given; while waiting, reads the
/// terminal's other side (terminalReader) so the program never blocks on a full terminal buffer.
ProcessResult Run(const std::string& program, const std::vector<std::string>& args, const Environment& overrides,
                  const std::string& terminalPath = {}, int terminalReader = -1) {
    // The capture folder holds both output files; they are read only after the child has exited.
    ScratchDir capture;
    const std::string outPath = capture / "out";
    const std::string errPath = capture / "err";
    // Neither the tester's registration nor a package's system-wide one takes part.
    Environment environment{{"XDG_DATA_HOME", capture / "data"}, {"XDG_DATA_DIRS", capture / "system"}};
    // Overrides go in after the defaults, so a caller may also replace XDG_DATA_HOME or
    // XDG_DATA_DIRS.
    for (const auto& [name, value] : overrides) environment[name] = value;
    std::vector<std::string> envTexts = EnvironmentWith(environment);
    std::vector<std::string> argTexts{program};
    argTexts.insert(argTexts.end(), args.begin(), args.end());
    std::vector<char*> argv = Pointers(argTexts);
    std::vector<char*> envp = Pointers(envTexts);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (terminalPath.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, terminalPath.c_str(), O_RDWR | O_NOCTTY, 0);
    ProcessResult result;
    std::string terminalText;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        // With no terminal reader, the flag is 0, waitpid blocks until exit and the loop body
        // never runs; with a reader, WNOHANG returns 0 while the child lives, and each pass polls
        // up to 50 ms and drains the master so the child never stalls on a full buffer.
        while (::waitpid(pid, &status, terminalReader < 0 ? 0 : WNOHANG) == 0) {
            pollfd ready{terminalReader, POLLIN, 0};
            if (::poll(&ready, 1, 50) > 0) Drain(terminalReader, terminalText);
        }
        // One more drain after the exit picks up text written just before the child ended.
        if (terminalReader >= 0) Drain(terminalReader, terminalText);
        // A child killed by a signal is reported as 128 plus the signal number, e.g. 137 for
        // SIGKILL; if the spawn itself fails, exitCode keeps its default of -1.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = ReadFile(outPath);
    result.err = terminalPath.empty() ? ReadFile(errPath) : terminalText;
    return result;
}

}  // namespace

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const Environment& overrides) {
    return Run(program, args, overrides);
}

ProcessResult RunTidemarkOnTerminal(const std::vector<std::string>& args) {
    // The master is non-blocking so Drain returns as soon as nothing is waiting.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        if (master >= 0) ::close(master);
        // When no pseudo-terminal can be had, the result is a default ProcessResult, exitCode -1,
        // with nothing run.
        return {};
    }
    const std::string terminalPath = ::ptsname(master);
    // Held open here too, so the terminal keeps its buffered text after the program has exited.
    const int terminal = ::open(terminalPath.c_str(), O_RDWR | O_NOCTTY);
    // Raw mode turns off output processing, so a "\n" the program writes is not turned into "\r\n"
    // and err holds exactly the bytes written.
    termios mode{};
    if (terminal >= 0 && ::tcgetattr(terminal, &mode) == 0) {
        ::cfmakeraw(&mode);
        ::tcsetattr(terminal, TCSANOW, &mode);
    }
    ProcessResult result = Run(TIDEMARK_EXE, args, {}, terminalPath, master);
    if (terminal >= 0) ::close(terminal);
    ::close(master);
    return result;
}

ProcessResult RunTidemark(const std::vector<std::string>& args, const Environment& overrides) {
    return RunProgram(TIDEMARK_EXE, args, overrides);
}

}  // namespace vell::test
