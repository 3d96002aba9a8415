#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

// glimmerfen-server on a free port, handing out the baked content of a folder, until this object goes.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& content);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    std::string url;

private:
    pid_t process;
};

// Settings that send the game's calls to such a server.
std::string SettingsFor(const std::string& url);
