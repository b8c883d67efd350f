#pragma once

// The choices of settings the panel asks to make, as bits of webNextAskedSettings's answer
// (web/page_boundary.h); the page has them from shared_constants.js.
inline constexpr int kFixedSettings = 1;
inline constexpr int kAsksPupilName = 2;
