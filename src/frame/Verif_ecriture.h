#ifndef VERIF_ECRITURE_H
#define VERIF_ECRITURE_H

// Checks of the files a run writes. A write that fails (a full disk, a file that can no
// longer be written) leaves its stream failed; the writers call these checks where they
// flush or close a file, not after every write. A failed check prints a message naming
// the file, then stops the run through Sortie(1) or, in the forms that say so, only
// reports it (for destructors and for the closing that follows an earlier stop).

#include <iosfwd>
#include <string>

// True when every write to the stream went through; otherwise prints the message naming
// the file and returns false.
bool Ecriture_reussie(const std::ostream& sort, const std::string& nom);
// Stops the run (message naming the file, then Sortie(1)) when a write to the stream failed.
void Verif_ecriture(const std::ostream& sort, const std::string& nom);
// Flushes the stream; false (after the message) when a write failed. Never stops the run.
bool Vidage_reussi(std::ostream& sort, const std::string& nom);
// Flushes the stream, then Verif_ecriture.
void Verif_vidage(std::ostream& sort, const std::string& nom);
// Closes the file when it is open, then Verif_ecriture: a failed last write or a failed
// close stops the run.
void Fermeture_verifiee(std::ofstream& sort, const std::string& nom);
// Closes the file when it is open; false (after the message) when a write or the close
// failed. Never stops the run.
bool Fermeture_reussie(std::ofstream& sort, const std::string& nom);

#endif
