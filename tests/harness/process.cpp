// Starts, watches, measures and ends a child process, the Linux way.
#include "tests/harness/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

namespace skyclash::test {
namespace {

// Runs a command as a forked child that appends both output streams to a file in the Process's own
// scratch folder, which the parent rereads to follow it. The exit is collected once, in running(),
// and kept in `status_`; waiting and ending are built on polling that. The destructor asks with
// SIGTERM first and forces the end after ten seconds.
constexpr int notFound = 127;
constexpr int killedBySignal = 128;

// `env` makes the changes, because a forked child of a threaded program can do little but exec.
Words throughEnv(const Words& command, const Environment& environment) {
    // Options must come before assignments, and the command last. With A set to 1 and B empty,
    // this gives: env --unset=A --unset=B A=1 command.
    Words words{"env"};
    for (const auto& [name, value] : environment) words.push_back("--unset=" + name);
    for (const auto& [name, value] : environment) {
        if (!value.empty()) words.push_back(std::string(name).append("=").append(value));
    }
    words.insert(words.end(), command.begin(), command.end());
    return words;
}

pid_t spawn(Words words, const std::filesystem::path& outputFile) {
    // The argument list is finished before the fork, because the child should not allocate. Its
    // pointers lead into `words`, which must not change from here on.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t id = ::fork();
    if (id < 0) throw std::system_error(errno, std::generic_category());
    if (id > 0) return id;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // O_CLOEXEC closes this descriptor at exec, while the two copies made by dup2 lack the flag
    // and stay open for the command.
    const int output =
        ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    ::execvp(arguments.front(), arguments.data());
    ::_exit(notFound);
}

}  // namespace

// `folder_` is declared before `id_`, so the folder exists by the time the child opens its output
// there.
Process::Process(const Words& command, const Environment& environment)
    : id_(spawn(throughEnv(command, environment), folder_ / "output")) {}

Process::~Process() {
    if (!running()) return;
    ::kill(id_, SIGTERM);
    if (eventually([this] { return !running(); }, Seconds(10))) return;
    ::kill(id_, SIGKILL);
    ::waitpid(id_, nullptr, 0);
}

bool Process::hasSaid(std::string_view text) {
    // The search starts after the last match, and a miss leaves `heard_` alone, so text that is
    // only half written can be found by a later call.
    const std::size_t place = output().find(text, heard_);
    if (place == std::string::npos) return false;
    heard_ = place + text.size();
    return true;
}

void Process::awaitOutput(std::string_view text) {
    bool said = false;
    eventually([&] {
        // This is asked before the output is read. The other way round, a child that wrote the
        // text and ended in between would seem to have said nothing.
        const bool ended = !running();
        said = hasSaid(text);
        return said || ended;
    });
    if (!said) throw std::runtime_error("waited in vain for \"" + std::string(text) + "\" in:\n" + output());
}

bool Process::running() {
    int status = 0;
    // Once collected, the id may be given to another process, so a known status stops any further
    // waitpid. A child killed by SIGTERM, signal 15, yields 143.
    if (!status_ && ::waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : killedBySignal + WTERMSIG(status);
    }
    return !status_;
}

int Process::wait() {
    if (!eventually([this] { return !running(); })) throw std::runtime_error("still running:\n" + output());
    return *status_;
}

int Process::terminate() {
    if (running()) ::kill(id_, SIGTERM);
    return wait();
}

Seconds Process::processorTime() const {
    clockid_t clock{};
    timespec spent{};
    if (::clock_getcpuclockid(id_, &clock) != 0 || ::clock_gettime(clock, &spent) != 0) {
        throw std::runtime_error("the process has ended:\n" + output());
    }
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

double Process::megabytesOf(std::string_view field) const {
    constexpr double bytesPerKibibyte = 1024;
    const std::string status = contentsOf("/proc/" + std::to_string(id_) + "/status");
    const std::size_t place = status.find(field);
    // A child that has ended but is not yet collected still has a status file, but without memory
    // fields.
    if (place == std::string::npos) throw std::runtime_error("the process has ended:\n" + output());
    // The kernel's kB are 1024 bytes, so a field of 2000 kB comes to 2.048 megabytes. The number's
    // parsing skips leading blanks and stops at the unit.
    return std::stod(status.substr(place + field.size())) * bytesPerKibibyte / 1e6;
}

}  // namespace skyclash::test
