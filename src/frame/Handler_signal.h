#ifndef HANDLER_SIGNAL_H
#define HANDLER_SIGNAL_H

// Interrupts of a run.
//
// SIGINT ends the run by the orderly stop of Sortie(0); SIGTERM opens a console menu
// (stop, continue, or requests that the algorithms and the project driver read at their
// next check). The handler installed for the two signals only records them; the stop and
// the menu run at the next polling point, where the main flow calls
// Traite_signal_en_attente() (each record read, each console question, each increment,
// each iteration, each pass of a long loop). The handler is installed without SA_RESTART,
// so that a blocking read (the console, a pipe) returns on a signal and can poll.

// The handler. SIGINT and SIGTERM are recorded for the next polling point; a second one
// while the first still waits ends the process at once (_exit with 128 + its number:
// 130 or 143), so that a loop that never polls cannot make the program unkillable.
// 0 (a pause asked for by the command file) opens the menu at once.
void Handler_signal(int sig);

// Polling point: a recorded SIGINT stops the run through Sortie(0); a recorded SIGTERM
// opens the menu, which stops the run or returns (while the menu is already open, a new
// SIGTERM is only dropped). Does nothing when no signal is waiting: two loads and a test,
// cheap enough for any loop.
void Traite_signal_en_attente();

// True when a signal waits for the next polling point.
bool Signal_en_attente();

#endif
