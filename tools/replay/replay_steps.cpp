/*
 * Streams a script's commands as a JSON array, writing each object as soon as readCommand() has
 * parsed its line. Refused lines go to the error stream and only raise the status, so the array
 * stays well formed.
 */
#include "tools/replay/replay_steps.h"

#include <cstdio>
#include <string>

#include "tools/replay/replay_command.h"

namespace {

// Bytes past ASCII as code points 128-255: a script is bytes, JSON text is Unicode.
std::string jsonString(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        // Plain char may be signed; without the cast, bytes from 0x80 up would test as below 0x20
        // and be escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + '"';
}

void printStep(const ReplayCommand& command, std::ostream& out) {
    out << "{\"line\":" << jsonString(command.line) << ",\"command\":" << jsonString(command.row->name)
        << ",\"runsOn\":" << (command.row->runsOn ? "true" : "false");
    // numbers holds only the numeric arguments, so its index advances separately from the rules.
    size_t number = 0;
    for (const ArgumentRule& rule : command.row->arguments) {
        out << ",\"" << rule.name << "\":";
        if (rule.kind == ArgumentKind::kNumber) {
            out << command.numbers[number++];
        } else if (rule.kind == ArgumentKind::kKeys) {
            out << '[';
            for (size_t i = 0; i < command.keys.size(); ++i) out << (i ? "," : "") << jsonString(command.keys[i]);
            out << ']';
        } else {
            out << jsonString(command.text);
        }
    }
    out << '}';
}

}  // namespace

int printSteps(std::istream& script, std::ostream& out, std::ostream& errors) {
    int status = 0;
    const auto failed = [&](const std::string& message) {
        errors << "error " << message << '\n';
        status = 1;
    };
    out << '[';
    bool first = true;
    while (const auto command = readCommand(script, failed)) {
        // The separator goes before each object, so no comma trails after the last, and a script
        // without commands still gives an empty array.
        out << (first ? "\n" : ",\n");
        printStep(*command, out);
        first = false;
    }
    out << "\n]" << std::endl;
    return status;
}
