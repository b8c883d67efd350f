/*
 * Finds the cause by elimination: the path's group read bit, then the groups this process runs
 * with, then the group database. The last two can differ, because a process keeps the groups it
 * got at login while the database already shows later additions; that difference leads to the
 * advice to log in again.
 */
#include "results/read_permission.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool inForceFor(gid_t gid) {
    // Tested apart, as getgroups need not list the effective group.
    if (gid == ::getegid()) return true;
    // Asked with size 0, getgroups only tells the count; a failure (-1) becomes an empty list.
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
    const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
    return count >= 0 && std::find(groups.begin(), groups.begin() + count, gid) != groups.begin() + count;
}

bool listedIn(const group& found) {
    const passwd* user = ::getpwuid(::geteuid());
    if (user == nullptr || user->pw_name == nullptr || found.gr_mem == nullptr) return false;
    for (char** member = found.gr_mem; *member != nullptr; ++member) {
        if (std::strcmp(*member, user->pw_name) == 0) return true;
    }
    return false;
}

}  // namespace

std::string ReadPermissionCause(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return "";
    const group* found = ::getgrgid(info.st_gid);
    const std::string name =
        found != nullptr && found->gr_name != nullptr ? found->gr_name : std::to_string(info.st_gid);
    if ((info.st_mode & S_IRGRP) == 0) return "alleen de eigenaar mag het lezen";
    // Group membership already gives read access here, so it cannot be the cause.
    if (inForceFor(info.st_gid)) return "";
    if (found != nullptr && listedIn(*found))
        return "u bent aan de groep " + name +
               " toegevoegd, maar dat geldt pas bij een nieuwe aanmelding: log opnieuw in nadat u aan de groep bent "
               "toegevoegd";
    return "alleen de groep " + name +
           " mag het lezen: laat u aan die groep toevoegen en log opnieuw in nadat u aan de groep bent toegevoegd";
}
