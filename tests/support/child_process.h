#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// One of the programs beside this one, running. Its standard output and error are read as one.
class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    /// Ends it if it is still running.
    ~ChildProcess();

    int Id() const { return _id; }
    /// With its line feed; none once the output has ended.
    std::optional<std::string> ReadLine();
    /// Waits for the end. -1 when a signal ended it.
    int ExitStatus();

private:
    int _id = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _output{nullptr, &std::fclose};
};

}  // namespace test
