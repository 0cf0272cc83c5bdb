#pragma once

// Starts other programs as though from where the server itself was started. A child gets the three standard
// descriptors and none of the server's sockets or files, the environment and the limit of open files that the server
// was started with (not what it set for itself since), the signals as a new program expects them, and a process group
// of its own, so that it and all it starts can be ended together.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace Velquor::Server {

/// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    int Get() const { return _fd; }
    void Close();

private:
    int _fd;
};

class ChildProcess {
public:
    /// Keeps the environment that children are given, and this process's limit of open files as it is now. Called at
    /// most once, before the process raises its limit and before it has other threads. Until it is, a child gets the
    /// environment and the limit that this process has when the child starts.
    static void KeepOrigin(std::vector<std::string> environment);

    /// Starts `arguments[0]`, looked up on the PATH of the environment that children get unless it names a folder,
    /// reading `input` and writing `output`, with its errors dropped. `variables` ("NAME=value") take the place of any
    /// of the same name. Nothing when the program is missing or cannot be started.
    static std::optional<pid_t> Start(const std::vector<std::string>& arguments, int input, int output,
                                      const std::vector<std::string>& variables = {});
};

}  // namespace Velquor::Server
