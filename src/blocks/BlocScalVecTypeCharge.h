#ifndef BLOCSCALVECTYPECHARGE_H
#define BLOCSCALVECTYPECHARGE_H

// Value block of a force or pressure load: one value (vector or real) for every entry of
// a reference, or a field of values, one per entry of the reference in the order of its
// list. BlocForces holds vectors (point, surface, directional pressure, line and volume
// forces), BlocIntensite reals (uniform pressure).

#include <iosfwd>
#include <string>

#include "blocks/Bloc.h"

class UtilLecture;

// Reads ‹reference› ‹keyword› then, for each vector of b its components, then its reals,
// each item a number or "nom_Xi_" / "nom_VAL_" followed by a name. A word that is not a
// number where a number is expected is a reading error (message, buffer shown with
// message, UtilLecture::ErrNouvelleDonnee(-1)); nothing of b is changed then.
void Lecture_bloc_verifiee(BlocGeneEtVecMultType& b, UtilLecture& entreePrinc, const std::string& message);

class BlocScalVecTypeCharge : public BlocGeneEtVecMultType
{
 public:
  // No vector and one real; one value for the whole reference.
  BlocScalVecTypeCharge();
  // n vectors and m reals; one value for the whole reference.
  BlocScalVecTypeCharge(int n, int m);

  // 0: one value for the whole reference; 1: a field of values, one per entry.
  int Champ() const { return champ; }

  // Reads the block from the current record; a field ("champ_de_valeurs:") goes on over
  // the following records up to the one holding "fin_champ_de_valeurs:", which stays
  // current. A field of functions ("champ_de_fonctions:") is refused as a reading error.
  void Lecture(UtilLecture& entreePrinc);
  // Reads the items of a field of values: those after the keyword on the current record,
  // then those of the following records (a field may also open and close on one record).
  void Lecture_champ_de_valeurs(UtilLecture& entreePrinc);
  // Refuses a field of functions: message and reading error.
  void Lecture_champ_de_fonctions(UtilLecture& entreePrinc);
  // Prints the block on standard output.
  void Affiche() const;

  bool operator==(const BlocScalVecTypeCharge& a) const
  {
    return BlocGeneEtVecMultType::operator==(a) && champ == a.champ;
  }
  bool operator!=(const BlocScalVecTypeCharge& a) const { return !(*this == a); }

  // Restart form: the base's, then "\n champ: " and the kind.
  friend std::ostream& operator<<(std::ostream& sort, const BlocScalVecTypeCharge& a);
  friend std::istream& operator>>(std::istream& ent, BlocScalVecTypeCharge& a);

 protected:
  int champ;  // 0 one value for the whole reference, 1 field of values
};

// One vector per value.
class BlocForces : public BlocScalVecTypeCharge
{
 public:
  BlocForces() : BlocScalVecTypeCharge(1, 0) {}
};

// One real per value.
class BlocIntensite : public BlocScalVecTypeCharge
{
 public:
  BlocIntensite() : BlocScalVecTypeCharge(0, 1) {}
};

#endif
