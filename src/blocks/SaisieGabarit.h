#ifndef SAISIEGABARIT_H
#define SAISIEGABARIT_H

// Console questions shared by the command templates of the conditions, the element data
// and the loads. Each one reads whole console lines; none loops at the end of input: a
// question that gets nothing usable there returns false and the caller gives the item up.

#include <iosfwd>
#include <string>

class Coordonnee;

namespace SaisieGabarit {

// One word: the first word of the next console line. False (nom unchanged) on a blank
// line or at the end of input: a word written into a record is never empty.
bool Lit_nom(std::string& nom);
// A real typed on the next console line; a line that is not a number asks again. False
// (x unchanged) at the end of input.
bool Lit_reel(double& x);
// The point's dimension of reals typed on one console line; false (v unchanged) when the
// input ends before they were all given.
bool Lit_point(Coordonnee& v);
// A real as text, with the fewest digits that read back to the same value.
std::string Texte_reel(double x);
// Writes Texte_reel(x) on sort.
void Ecrit_reel(std::ostream& sort, double x);
// Inside a catch-all handler: rethrows the program's stops (ErrSortie, ErrSortieFinale).
// Returns true when the input has ended: the caller then leaves its loop.
bool Traite_exception();

}  // namespace SaisieGabarit

#endif
