/*
 * Times a whole run of the program driven by a replay script instead of a pupil. The session reads
 * the script and is called through the backend's two hooks whenever the program polls without a
 * key or idles. The run happens inside a scratch copy of the fixture, which is removed again on
 * every way out of the function, exceptions included.
 */
#include "bench/lesson_replay.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/program.h"
#include "tests/support/clocks.h"
#include "tools/replay/replay_session.h"

namespace {

// The fixture's files in a folder of their own, the working directory while it lives.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& fixture) : previous_(std::filesystem::current_path()) {
        folder_ = std::filesystem::temp_directory_path() / ("schroefmaat-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        std::filesystem::copy(fixture, folder_, std::filesystem::copy_options::recursive);
        std::filesystem::current_path(folder_);
    }
    ~ScratchFolder() {
        // The working directory must be put back before the folder it points to is removed.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

}  // namespace

double replaySeconds(const std::string& scriptPath, const std::string& fixtureFolder) {
    // Opened before the scratch folder becomes the working directory, so a relative script path
    // still counts from the caller's folder.
    std::ifstream script(scriptPath);
    if (!script) throw std::runtime_error("cannot read " + scriptPath);
    ScratchFolder folder(fixtureFolder);
    std::ostringstream replies;
    HeadlessBackend backend;
    Display display(backend);
    ReplaySession session(script, replies, backend, display);
    backend.onEmptyPoll = [&session] { session.onEmptyPoll(); };
    backend.onIdle = [&session] { session.onIdle(); };

    const double start = wallSeconds();
    // Stays -1 when QuitReplay breaks out of RunProgram, so the check at the end reports that run
    // as failed.
    int status = -1;
    try {
        status = RunProgram(display, Settings{});
        backend.onEmptyPoll = nullptr;
        backend.onIdle = nullptr;
        session.finish(status);
    } catch (const QuitReplay&) {
    }
    const double seconds = wallSeconds() - start;
    if (session.failed() || status != 0)
        throw std::runtime_error("the replay of " + scriptPath + " did not end the program:\n" + replies.str());
    return seconds;
}
