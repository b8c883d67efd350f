/*
 * Puts one hash into two setting syntaxes, without checking its form.
 */
#include "settings/code_hash_lines.h"

#include "settings/setting_keys.h"

CodeHashLines CodeHashLinesOf(const std::string& hash) {
    return {std::string(kCodeHashKey) + " = " + hash, std::string(kCodeHashVariable) + ": \"" + hash + "\","};
}
