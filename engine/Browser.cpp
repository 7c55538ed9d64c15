/*
 * Checks addresses by scheme and characters, and opens one by starting `xdg-open` as a process of
 * its own, with the address as its single argument.
 */
#include "engine/Browser.h"

#include "engine/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <thread>

namespace engine {

bool isOpenable(std::string_view url)
{
    constexpr std::array kSchemes{"http://", "https://", "market://"};
    // Taking `unsigned char` matters: `iscntrl` is undefined for negative values, which plain
    // chars of UTF-8 text can have.
    return std::ranges::any_of(kSchemes, [url](auto scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

bool openInBrowser(std::string url)
{
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments{opener.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        log("cannot run " + opener + " to open " + url);
        return false;
    }
    // A finished child stays a zombie until it is waited for, so a detached thread does the
    // waiting.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace engine
