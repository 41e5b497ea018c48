// Start-up of the windowed program.
#pragma once

namespace velmora {

// Reads the coefficient file (error box "Error" and the end on failure),
// gives the run state its defaults, creates the windows in order and runs
// the message loop. Returns the exit status.
int AnwendungStarten(int argc, char** argv);

}  // namespace velmora
