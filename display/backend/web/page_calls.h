#pragma once
#include <cstdint>

#include <emscripten/em_macros.h>

// The web backend's calls into the page: defined by EM_JS in web_backend.cpp and
// canvas_picture.cpp, each calling schroefmaat.webPage (web_page.js). They are part of the
// page's boundary (web/page_boundary.h), declared here because a backend includes only the
// backend's own headers.
extern "C" {

// Copies the oldest queued key text as UTF-8 (at most four bytes: one character, or
// character 0 and a scan character) into buffer; -1 when none is queued.
int webNextKey(char* buffer) EM_IMPORT(webNextKey);
// Copies the oldest pointer event into event[4] (kind, x and y as fractions of the picture,
// wheel steps); 0 when none is queued.
int webNextPointer(double* event) EM_IMPORT(webNextPointer);
// Suspends the program (ASYNCIFY) until input arrives or the time is up.
void webWaitForKey(double milliseconds) EM_IMPORT(__asyncjs__webWaitForKey);
// The local time of day, in seconds.
double webSecondsSinceMidnight() EM_IMPORT(webSecondsSinceMidnight);
// Sounds the bell.
void webBeep() EM_IMPORT(webBeep);
// The screen's text changed: whether it is a graphics page, its lines in reading order as
// "ROW COLUMN TEXT" a line each, and the control the arrow points at when pointing is 1.
void webShowText(int picture, const char* lines, int pointing, const char* control) EM_IMPORT(webShowText);
// Whether blinking text blinks: not for a user who asked the browser for less motion.
int webBlinks() EM_IMPORT(webBlinks);
// The program has ended with this exit status, and a reason (or "") to show by its last frame.
void webProgramEnded(int status, const char* reason) EM_IMPORT(webProgramEnded);
// The size in device pixels the picture should have now.
int webCanvasWidth() EM_IMPORT(webCanvasWidth);
int webCanvasHeight() EM_IMPORT(webCanvasHeight);
// Gives the canvas this size (which clears it).
void webCanvasResize(int width, int height) EM_IMPORT(webCanvasResize);
// Paints width x height RGBA pixels at (x, y) of the canvas.
void webCanvasPut(const std::uint8_t* rgba, int x, int y, int width, int height) EM_IMPORT(webCanvasPut);
// The frame now on show, RGBA at the mode's size, living in the program's memory until the next.
void webPictureShown(const std::uint8_t* rgba, int width, int height) EM_IMPORT(webPictureShown);
}
