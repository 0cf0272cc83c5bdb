#include "server/text/MachineTranslator.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

#include "server/ChildProcess.h"

namespace Velquor::Server {
namespace {

using Clock = std::chrono::steady_clock;

/// A sentence or two comes out at about its own length; far more means something went wrong.
constexpr size_t LARGEST_OUTPUT = 8 * MachineTranslator::LONGEST_TEXT;
static_assert(MachineTranslator::LONGEST_TEXT + 1 <= PIPE_BUF);

struct Pair {
    const char* from;
    const char* to;
    const char* mode;
};

/// The pairs of the packages that setup installs.
constexpr Pair PAIRS[] = {{"en", "es", "eng-spa"}, {"es", "en", "spa-eng"}};

const Pair* FindPair(const std::string& from, const std::string& to) {
    for (const Pair& pair : PAIRS) {
        if (from == pair.from && to == pair.to) return &pair;
    }
    return nullptr;
}

/// Control characters would end a line or a block in the command's stream; they say nothing in a sentence.
std::string OneLine(const std::string& text) {
    std::string line = text;
    for (char& character : line) {
        if (static_cast<unsigned char>(character) < ' ' || character == '\x7F') character = ' ';
    }
    return line;
}

std::string SingleSpaced(const std::string& text) {
    std::string spaced;
    for (const char character : text) {
        const bool isSpace = character == ' ' || character == '\n' || character == '\t' || character == '\r';
        if (!isSpace) {
            spaced += character;
        } else if (!spaced.empty() && spaced.back() != ' ') {
            spaced += ' ';
        }
    }
    if (!spaced.empty() && spaced.back() == ' ') spaced.pop_back();
    return spaced;
}

/// The translator sets a mark apart from its sentence where the source had a contraction ("I'm a student." comes back
/// as "Soy un estudiante ."), and a sentence takes no space before a closing mark or after an opening one.
std::string Punctuated(const std::string& text) {
    static constexpr std::string_view CLOSING[] = {".", ",", ";", ":", "!", "?", "…", ")", "»"};
    static constexpr std::string_view OPENING[] = {"¿", "¡", "(", "«"};
    std::string punctuated;
    for (size_t index = 0; index < text.size(); ++index) {
        const std::string_view rest = std::string_view(text).substr(index);
        const auto begins = [&](std::string_view mark) { return rest.starts_with(" " + std::string(mark)); };
        const bool closes = text[index] == ' ' && std::ranges::any_of(CLOSING, begins);
        const bool opened = text[index] == ' ' && std::ranges::any_of(OPENING, [&](std::string_view mark) {
                                return std::string_view(punctuated).ends_with(mark);
                            });
        if (!closes && !opened) punctuated += text[index];
    }
    return punctuated;
}

/// A command that ends before it reads its input makes the write fail rather than raise SIGPIPE in this process.
bool WriteQuietly(int fd, const std::string& bytes) {
    sigset_t pipeSignal, before;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    ssize_t count = -1;
    do {
        count = ::write(fd, bytes.data(), bytes.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0 && errno == EPIPE) {
        const timespec now{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return count == static_cast<ssize_t>(bytes.size());
}

/// Whether the child ended with success before the deadline. It and everything it started are killed otherwise.
bool Finish(pid_t child, Clock::time_point deadline, bool giveUp) {
    int status = 0;
    while (!giveUp) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0 && errno != EINTR) return false;
        if (Clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::kill(-child, SIGKILL);
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return false;
}

}  // namespace

MachineTranslator::MachineTranslator(std::string program, std::chrono::milliseconds timeout)
    : _program(std::move(program)), _timeout(timeout) {}

std::optional<std::string> MachineTranslator::Translate(const std::string& text, const std::string& from,
                                                        const std::string& to) const {
    const Pair* pair = FindPair(from, to);
    if (!pair || text.size() > LONGEST_TEXT || SingleSpaced(text).empty()) return std::nullopt;
    const std::string input = OneLine(text) + '\n';

    std::array<int, 2> toChild{-1, -1}, fromChild{-1, -1};
    if (::pipe2(toChild.data(), O_CLOEXEC) != 0) return std::nullopt;
    Descriptor childInput(toChild[0]), writing(toChild[1]);
    if (::pipe2(fromChild.data(), O_CLOEXEC) != 0) return std::nullopt;
    Descriptor reading(fromChild[0]), childOutput(fromChild[1]);

    // A locale that reads UTF-8, whatever the server was started in.
    const auto child =
        ChildProcess::Start({_program, "-u", pair->mode}, childInput.Get(), childOutput.Get(), {"LC_ALL=C.UTF-8"});
    if (!child) return std::nullopt;
    childInput.Close();
    childOutput.Close();

    const Clock::time_point deadline = Clock::now() + _timeout;
    // The input is shorter than a pipe holds, so it goes in whole without waiting.
    bool failed = !WriteQuietly(writing.Get(), input);
    writing.Close();
    std::string output;
    while (!failed) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd watched{reading.Get(), POLLIN, 0};
        const int ready = left > 0 ? ::poll(&watched, 1, static_cast<int>(left)) : 0;
        if (ready == 0 || (ready < 0 && errno != EINTR)) failed = true;
        if (ready <= 0) continue;

        std::array<char, 4096> buffer;
        const ssize_t count = ::read(reading.Get(), buffer.data(), buffer.size());
        if (count == 0) break;
        if (count > 0) output.append(buffer.data(), static_cast<size_t>(count));
        if ((count < 0 && errno != EINTR) || output.size() > LARGEST_OUTPUT) failed = true;
    }
    writing.Close();
    reading.Close();
    if (!Finish(*child, deadline, failed)) return std::nullopt;

    std::string translation = Punctuated(SingleSpaced(output));
    if (translation.empty()) return std::nullopt;
    return translation;
}

}  // namespace Velquor::Server
