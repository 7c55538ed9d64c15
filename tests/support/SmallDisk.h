// A small disk of its own, in memory, which a test may fill or make read-only. Mounting one takes
// root, so a test that needs one is skipped elsewhere.
#pragma once

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>

class SmallDisk {
public:
    explicit SmallDisk(std::string path, int kibibytes = 256)
        : path_(std::move(path)), size_("size=" + std::to_string(kibibytes) + "k"),
          isMounted_(mount("tmpfs", path_.c_str(), "tmpfs", 0, size_.c_str()) == 0)
    {}
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk()
    {
        if (isMounted_)
            umount2(path_.c_str(), MNT_DETACH);
    }

    bool isMounted() const { return isMounted_; }

    // Fills nothing but a disk of its own, never the one that it would stand on.
    void fill() const
    {
        if (!isMounted_)
            return;
        std::ofstream filler(path_ + "/filler", std::ios::binary);
        const std::string block(4096, '\0');
        while (filler.write(block.data(), block.size()).flush())
            ;
    }

    void makeReadOnly() const
    {
        ASSERT_EQ(mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, size_.c_str()), 0);
    }

    void makeRoom() const { std::filesystem::remove(path_ + "/filler"); }

private:
    std::string path_;
    std::string size_;
    bool isMounted_;
};
