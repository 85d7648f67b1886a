#ifndef HANDLER_SIGNAL_H
#define HANDLER_SIGNAL_H

// Interrupts of a run.
//
// SIGTERM ends the run: the orderly stop of Sortie(0), which saves what a requested stop
// saves, and an exit code that is not 0 (Arret_par_SIGTERM). SIGINT opens a console menu
// (stop, continue, or requests that the algorithms and the project driver read at their
// next check) when standard input is a terminal, and otherwise stops the run as a
// requested stop. The handler installed for the two signals only records them; the stop
// and the menu run at the next polling point, where the main flow calls
// Traite_signal_en_attente() (each record read, each console question, each increment,
// each iteration, each pass of a long loop). The handler is installed without SA_RESTART,
// so that a blocking read (the console, a pipe) returns on a signal and can poll.

// The handler. SIGINT and SIGTERM are recorded for the next polling point; a second one
// while the first still waits ends the process at once (_exit with 128 + its number:
// 130 or 143), so that a loop that never polls cannot make the program unkillable.
// 0 (a pause asked for by the command file) opens the menu at once.
void Handler_signal(int sig);

// Polling point: a recorded SIGTERM stops the run through Sortie(0); a recorded SIGINT
// opens the menu at a terminal, which stops the run or returns, and stops the run when
// standard input is not a terminal or the menu is already open. Does nothing when no
// signal is waiting: two loads and a test, cheap enough for any loop.
void Traite_signal_en_attente();

// True when a signal waits for the next polling point.
bool Signal_en_attente();

// True once a SIGTERM has stopped the run: its end is then no normal one.
bool Arret_par_SIGTERM();

#endif
