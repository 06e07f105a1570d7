// Reads the program and the game's resources into the system's file cache on a thread of its own,
// from the launch on, so that the scenes find their files there. After a reboot the cache holds
// none of them, and each file that a scene opens as it is built, or that a worker decodes while
// content waits to appear, would otherwise be read from the disk as it is needed. Nothing of what
// is read stays in the process: the system keeps it, and lets it go if it needs the memory.
#pragma once

namespace wardrun {

// Starts the reading once a process; later calls do nothing. The program comes first, then what
// the launch opens itself, then the pictures. The thread stops at exit, between two reads.
void startReadingAhead();

// Waits until every file has been read once. For tests.
void awaitReadingAhead();

}  // namespace wardrun
