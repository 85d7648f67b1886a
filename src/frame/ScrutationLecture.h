#ifndef SCRUTATIONLECTURE_H
#define SCRUTATIONLECTURE_H

// Polling point of the command-file reader: the function set here is called before each
// record is read, so that a pending interrupt is dealt with between two records.

// Function called at the polling point; it may throw the error exit.
using FonctionScrutation = void (*)();

// Sets the function called at the polling point (null: nothing is called).
void DefinirScrutationLecture(FonctionScrutation f);

// The function called at the polling point, null when none.
FonctionScrutation ScrutationLecture();

#endif
