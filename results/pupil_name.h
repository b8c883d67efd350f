#pragma once
#include <cstddef>
#include <string>

// A name from a learning platform is at most this long.
inline constexpr std::size_t kLongestPlatformName = 255;

// A pupil's name as every results line, hand-in sheet and overview holds it, wherever it
// came from (the name page, a learning platform): UTF-8 of printable characters only, each
// other character (a control, a line or paragraph separator, a direction override, a byte
// that is no UTF-8) shown as '?', so that no name breaks a line or steers what shows it;
// blanks at its ends dropped; at most longest characters.
std::string PupilName(const std::string& text, std::size_t longest);

// The pupil a learning platform names (PlatformPupil: its student_name with its student_id
// after it in brackets, or the student_id alone when the name has no letter), as PupilName
// keeps it, of at most kLongestPlatformName characters; empty when it gives neither.
std::string PlatformPupilName(const std::string& name, const std::string& number);
