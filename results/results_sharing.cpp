/*
 * Builds the Dutch lines on who else may write at a results place, judged from the owner, group
 * and mode bits that stat reports. A class folder and a single file go separate ways, since making
 * a file in a folder takes write and search permission together, while an existing file takes
 * write alone. The advice text follows when others are shut out, when stat finds no file, or when
 * a writable folder can be read by everyone.
 */
#include "results/results_sharing.h"

#include <grp.h>
#include <sys/stat.h>

namespace {

// A group without an entry in the group database is shown by its number.
std::string groupName(gid_t gid) {
    const group* found = ::getgrgid(gid);
    return found != nullptr && found->gr_name != nullptr ? found->gr_name : std::to_string(gid);
}

// Who else may write at a place with these permissions; empty: nobody.
std::string othersWhoMayWrite(const struct stat& info, mode_t write, mode_t groupWrite) {
    // Every bit of the mask must be set: a folder of mode 3773 gives others write and search, so
    // all accounts; 0730 gives them to the group alone.
    if ((info.st_mode & write) == write) return "alle accounts";
    if ((info.st_mode & groupWrite) == groupWrite) return "de accounts van de groep " + groupName(info.st_gid);
    return "";
}

const char* const kUseAFolder =
    "  Voor een klas: geef een map op (resultaten = MAP/) waarin iedereen mag schrijven maar\n"
    "  alleen de leraren lezen (chgrp leraren MAP; chmod 3773 MAP); dan schrijft elke\n"
    "  account er een eigen bestand.\n";

}  // namespace

std::string OtherAccountsAtPlace(const ResultsPlace& place) {
    if (place.path.empty()) return "";
    struct stat info {};
    if (place.classFolder) {
        // A folder that stat cannot examine yields no text at all, whereas a file gets the
        // first-lesson message below.
        if (::stat(place.path.c_str(), &info) != 0) return "";
        const std::string others = othersWhoMayWrite(info, S_IWOTH | S_IXOTH, S_IWGRP | S_IXGRP);
        if (others.empty()) return "  Andere accounts kunnen in deze map niet schrijven.\n" + std::string(kUseAFolder);
        std::string said = "  Ook " + others + " kunnen in deze map schrijven, elk in een eigen bestand.\n";
        // Each pupil's file may be read by whoever may read the folder.
        if ((info.st_mode & S_IROTH) != 0)
            said +=
                "  Let op: alle accounts kunnen de map lezen, dus ook elke leerling de resultaten van de\n"
                "  anderen.\n" +
                std::string(kUseAFolder);
        return said;
    }
    if (::stat(place.path.c_str(), &info) != 0)
        return "  Het bestand komt er bij de eerste les; de account die het maakt, is dan meestal\n"
               "  de enige die erin kan schrijven.\n" +
               std::string(kUseAFolder);
    const std::string others = othersWhoMayWrite(info, S_IWOTH, S_IWGRP);
    if (others.empty()) return "  Andere accounts kunnen niet in dit bestand schrijven.\n" + std::string(kUseAFolder);
    return "  Ook " + others + " kunnen in dit bestand schrijven.\n";
}
