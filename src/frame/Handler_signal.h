#ifndef HANDLER_SIGNAL_H
#define HANDLER_SIGNAL_H

// Interrupts of a run.
//
// SIGINT ends the run by the orderly stop of Sortie(0); SIGTERM opens a console menu
// (stop, continue, or requests that the algorithms and the project driver read at their
// next check). The handler installed for the two signals only records them; the stop and
// the menu run at the next polling point, where the main flow calls
// Traite_signal_en_attente() (each record read, each increment, each iteration).

// The handler. SIGINT and SIGTERM are recorded for the next polling point; 0 (a pause
// asked for by the command file) opens the menu at once.
void Handler_signal(int sig);

// Polling point: a recorded SIGINT stops the run through Sortie(0); a recorded SIGTERM
// opens the menu, which stops the run or returns. Does nothing when no signal is waiting.
void Traite_signal_en_attente();

// True when a signal waits for the next polling point.
bool Signal_en_attente();

#endif
