#ifndef SORTIE_H
#define SORTIE_H

#include <string>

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

// A reading error: prints that the keyword `attendu` was expected and `lu` read instead
// (or nothing), then Sortie(1).
[[noreturn]] void SortieMotInattendu(const std::string& lu, const char* attendu);

// Number of calls of Sortie so far in this process.
int Nombre_appels_Sortie();

// True once a call with n > 0 (an error exit) has been made in this process.
bool Sortie_sur_erreur();

// To be called inside a catch-all handler: rethrows the current exception when it is
// ErrSortieFinale, and also when it is ErrSortie unless laisser_ErrSortie is false
// (the handler then takes care of ErrSortie itself). Returns for any other exception.
void RelanceSiSortie(bool laisser_ErrSortie = true);

// ---- error exits recovered by a console dialogue
// The state of the error exit when the object is built; Restaure() puts it back once a
// dialogue has recovered from an error exit (the question is asked again), so that such
// an error neither uses up the run's one recoverable error exit nor counts as an error
// of the run.
class EtatSortie
{
 public:
  EtatSortie();
  void Restaure() const;

 private:
  int nombre_appels_;
  bool sur_erreur_;
};

// ---- a stop inside an increment whose data cannot go on
// Called just before the Sortie(1) of such a stop (its message printed): the calculation
// that catches the exit then gives the results of its last converged increment.
void Marque_arret_dans_l_increment();
// True once such a stop was marked, until Sortie_remise_a_zero.
bool Arret_dans_l_increment_marque();

// ---- restore hook, for tests and for a new run in the same process
// Forgets the earlier calls: the count goes back to 0, the error flag is lowered and the
// next error exit is again the first one; a stop marked within an increment is forgotten.
void Sortie_remise_a_zero();

#endif
