#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// glimmerfen-server on a free port, handing out the baked content of a folder, until this object goes. A limit of files
// holds it to that many handles, as `ulimit -n` would; 0 leaves it this process's.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& content, rlim_t fileLimit = 0);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    pid_t Pid() const { return process; }

    std::string url;

private:
    pid_t process;
};

// Settings that send the game's calls to such a server.
std::string SettingsFor(const std::string& url);

// A port on this machine that takes every connection and never answers.
class SilentServer {
public:
    SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    ~SilentServer();

    // Takes the connections that have come, and counts those that the other side has not yet closed.
    int OpenConnections();
    // How many it has taken so far.
    int TakenConnections() const { return taken; }

    std::string url;

private:
    int port;
    std::vector<int> connections;
    int taken = 0;
};
