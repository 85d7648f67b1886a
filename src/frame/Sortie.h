#ifndef SORTIE_H
#define SORTIE_H

// The error exit of the program.
//
// Sortie(n) never returns: the first call of the run with n > 0 throws ErrSortie,
// every later call, and every call with n <= 0, throws ErrSortieFinale.

// Thrown by the first error exit of the run (recoverable by whoever catches it).
class ErrSortie {};

// Thrown by a requested stop and by every error exit after the first one.
class ErrSortieFinale {};

// Prints its notice on standard output and throws; never returns.
[[noreturn]] void Sortie(int n);

// Number of calls of Sortie so far in this process.
int Nombre_appels_Sortie();

// True once a call with n > 0 (an error exit) has been made in this process.
bool Sortie_sur_erreur();

// To be called inside a catch-all handler: rethrows the current exception when it is
// ErrSortieFinale, and also when it is ErrSortie unless laisser_ErrSortie is false
// (the handler then takes care of ErrSortie itself). Returns for any other exception.
void RelanceSiSortie(bool laisser_ErrSortie = true);

// ---- console dialogues that recover from an error exit
// State of the error exit (calls so far, error flag) taken when built; Restaure() puts it
// back. A console dialogue that catches the ErrSortie of one of its steps and asks again
// restores the state taken before that step, so that an error corrected at the console
// does not use up the run's one recoverable exit.
class EtatSortie
{
 public:
  EtatSortie();
  void Restaure() const;

 private:
  int nombre_appels;  // calls of Sortie when taken
  bool sur_erreur;    // error flag when taken
};

#endif
