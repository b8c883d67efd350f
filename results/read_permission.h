#pragma once
#include <string>

// Why this account may not read the file or folder at path, as far as its permissions tell,
// in Dutch, for after "geen toestemming om het te lezen"; empty when they tell nothing. Most
// often the teacher was added to the teachers' group after logging in.
std::string ReadPermissionCause(const std::string& path);
