/*
 * Times one check of a wrong code in several ways: the program's stretched and salted forms,
 * OpenSSL's bare call and the openssl command. The bare call and the command get a salt of the
 * same length and the same rounds, so their times can be set side by side. Each figure is a median
 * of five.
 */
#include "bench/code_check_cost.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "settings/teacher_code.h"
#include "tests/support/clocks.h"

namespace {

// Processor time, not wall time: the guesser's cost is a core's work.
template <typename Check>
double medianSeconds(int runs, Check check) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = cpuSeconds();
        check();
        times.push_back(cpuSeconds() - start);
    }
    return median(times);
}

// The command's wall time: it runs as a process of its own.
double commandSeconds(const std::string& command) {
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        const double start = wallSeconds();
        // One failed run gives up the whole measurement; -1 cannot be mistaken for a time.
        if (std::system(command.c_str()) != 0) return -1;
        times.push_back(wallSeconds() - start);
    }
    return median(times);
}

std::string kdfCommand(std::uint32_t rounds) {
    // Two hexadecimal digits make one byte, hence twice the salt's length in digits.
    return "openssl kdf -keylen 32 -kdfopt digest:SHA256 -kdfopt pass:KRAAL -kdfopt hexsalt:" +
           std::string(2 * kCodeSaltBytes, '0') + " -kdfopt iter:" + std::to_string(rounds) + " PBKDF2 >/dev/null 2>&1";
}

}  // namespace

CodeCheckCost codeCheckSeconds() {
    // Both hashes are made before the clock starts, so only the checking is timed.
    const std::string stretched = StretchedCodeHash("MOTOR");
    const std::string salted = TeacherCodeHash("MOTOR");
    // Volatile, so the compiler must store each result and cannot drop the checks as unused.
    volatile bool matched = false;
    const double stretchedSeconds = medianSeconds(5, [&] { matched = MatchesTeacherCode(stretched, "KRAAL"); });
    const std::string salt(kCodeSaltBytes, '\0');
    unsigned char key[32];
    const double bareSeconds = medianSeconds(5, [&] {
        PKCS5_PBKDF2_HMAC("KRAAL", 5, reinterpret_cast<const unsigned char*>(salt.data()),
                          static_cast<int>(salt.size()), static_cast<int>(kCodeHashIterations), EVP_sha256(),
                          sizeof key, key);
    });
    // The command's own start is measured with one round and taken off.
    const double commandWhole = commandSeconds(kdfCommand(kCodeHashIterations));
    const double commandStart = commandSeconds(kdfCommand(1));
    // If 0.30 s goes to all the rounds and 0.01 s to a single one, 0.29 s is left; a failure of
    // either run is passed on as -1.
    const double command = commandWhole < 0 || commandStart < 0 ? -1 : commandWhole - commandStart;
    // A salted check is far too quick to time alone.
    constexpr int kSaltedChecks = 100000;
    // Each run times the whole batch, and the division brings it back to one check: 0.05 s for
    // 100000 is half a microsecond.
    const double saltedSeconds = medianSeconds(5,
                                               [&] {
                                                   for (int i = 0; i < kSaltedChecks; ++i)
                                                       matched = MatchesTeacherCode(salted, "KRAAL");
                                               }) /
                                 kSaltedChecks;
    return {stretchedSeconds, bareSeconds, command, saltedSeconds};
}
