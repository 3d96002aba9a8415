#include "support/server_process.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

ServerProcess::ServerProcess(const std::filesystem::path& content) {
    const auto program = std::filesystem::canonical("/proc/self/exe").replace_filename("glimmerfen-server");
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    process = fork();
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--port", "0", "--content", content.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    std::string line;
    for (char c = 0; read(ends[0], &c, 1) == 1 && c != '\n';)
        line += c;
    close(ends[0]);
    url = line.substr(line.rfind(' ') + 1);
}

ServerProcess::~ServerProcess() {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
}

std::string SettingsFor(const std::string& url) {
    setenv("no_proxy", "127.0.0.1", true);
    return fmt::format(R"({{"service_url": "{}"}})", url);
}
