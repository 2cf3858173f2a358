#pragma once

namespace sorbix {

// A program built for the window system has no console of its own on Windows: this makes its
// standard output and error that of the console it was started from, if any, so that a command
// line's messages show there. Elsewhere the streams are the terminal's already.
void UseParentConsole();

} // namespace sorbix
