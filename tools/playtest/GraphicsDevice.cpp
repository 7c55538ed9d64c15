/*
 * Gives the process a /dev of its own: a tmpfs with a few of the machine's nodes bound into it and
 * an empty dri folder, moved over the real one inside a private mount namespace. Other processes
 * keep their /dev. Without root it first enters a new user namespace, which the kernel refuses to
 * a process with several threads, so this has to run before any are started.
 */
#include "tools/playtest/GraphicsDevice.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace playtest {
namespace {

void require(bool done, const std::string& what)
{
    if (!done)
        throw std::system_error(errno, std::generic_category(), "cannot " + what);
}

// Root of a user namespace of its own, as the same user outside it.
void becomeRootOfItsOwn()
{
    // Read before unshare, after which the ids show as unmapped until the maps are written.
    const uid_t user = getuid();
    const gid_t group = getgid();
    require(unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0, "make a user namespace");
    // Without privileges the kernel accepts a gid_map only once setgroups is denied.
    std::ofstream("/proc/self/setgroups") << "deny";
    // For user 1000 this writes "0 1000 1": id 0 inside is 1000 outside, for one id.
    std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
}

// The node or folder of the same name from the machine's /dev, where it has one.
void bringAlong(const std::string& dev, const std::string& name)
{
    const std::string from = "/dev/" + name;
    struct stat found {};
    if (stat(from.c_str(), &found) != 0)
        return;
    const std::string to = dev + '/' + name;
    // A bind mount needs a target of the same kind, a folder for a folder and a file for a node;
    // an empty file will do.
    if (S_ISDIR(found.st_mode))
        require(mkdir(to.c_str(), 0755) == 0, "make " + to);
    else
        std::ofstream{to};
    require(mount(from.c_str(), to.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == 0,
            "bring " + from + " along");
}

} // namespace

void seeAGraphicsDevice()
{
    if (geteuid() == 0)
        require(unshare(CLONE_NEWNS) == 0, "make a mount namespace");
    else
        becomeRootOfItsOwn();
    // What is mounted here stays here.
    require(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0, "keep mounts private");
    std::string dev = std::filesystem::temp_directory_path() / "rokuzane-dev-XXXXXX";
    require(mkdtemp(dev.data()) != nullptr, "make a folder for /dev");
    require(mount("tmpfs", dev.c_str(), "tmpfs", 0, "mode=755") == 0, "mount a tmpfs");
    // Bound before the move below, which hides the machine's own /dev.
    for (const char* name : {"null", "zero", "full", "random", "urandom", "tty", "shm", "pts"})
        bringAlong(dev, name);
    require(mkdir((dev + "/dri").c_str(), 0755) == 0, "make /dev/dri");
    require(mount(dev.c_str(), "/dev", nullptr, MS_MOVE, nullptr) == 0, "put it over /dev");
    rmdir(dev.c_str());
}

} // namespace playtest
