#pragma once
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

// A new, empty folder under the system's temporary folder, removed with all it holds when
// it goes. mkdtemp picks a name nobody else has, so other builds on the machine running the
// same test at the same time never share or remove it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "schroefmaat") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // A test may have taken its own permissions away to see a write fail.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A scratch folder that is the working directory while it lives.
class WorkingScratchFolder {
public:
    explicit WorkingScratchFolder(const std::string& prefix = "schroefmaat")
        : previous_(std::filesystem::current_path()), folder_(prefix) {
        std::filesystem::current_path(folder_.path());
    }
    ~WorkingScratchFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    WorkingScratchFolder(const WorkingScratchFolder&) = delete;
    WorkingScratchFolder& operator=(const WorkingScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }

private:
    std::filesystem::path previous_;
    ScratchFolder folder_;
};
