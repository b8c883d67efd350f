#pragma once

// A school's file that the service worker gives from its own copy, because the server did
// not give it, carries this header with the server's status (0: no answer came).
inline constexpr const char* kKeptCopyHeader = "Schroefmaat-Kept-Copy";
