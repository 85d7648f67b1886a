#ifndef GRANDEUR_DEFAUT_H
#define GRANDEUR_DEFAUT_H

// Placeholder value of a typed quantity whose value is not chosen yet. Arithmetic and
// assignment from a real value stop the run; numbering, raw output, zeroing and text
// warn on standard output and go on without effect.

#include <iosfwd>

#include "quantities/TypeQuelconque.h"

class Grandeur_defaut : public TypeQuelconque::Grandeur
{
 public:
  Grandeur_defaut() {}
  Grandeur_defaut(const Grandeur_defaut&) : TypeQuelconque::Grandeur() {}
  Grandeur_defaut& operator=(const Grandeur_defaut&) { return *this; }

  TypeQuelconque::Grandeur* New_idem_grandeur() const override { return new Grandeur_defaut; }
  // Accepts only another default value (nothing to copy).
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  // The five arithmetic operations stop the run.
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  // Warns, returns 0.
  double GrandeurNumOrdre(int n) const override;
  // Warns, changes nothing.
  void Change_GrandeurNumOrdre(int n, const double& x) override;
  // Warns, returns 0.
  int NbMaxiNumeroOrdre() const override;
  // Warns, writes nothing.
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return RIEN_TYPEGRANDEUR; }
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TYPE_SIMPLE; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return RIEN_TYPE_QUELCONQUE_PARTICULIER; }
  // Nothing to change.
  void Change_repere(const Mat_pleine&, const Mat_pleine&) override {}
  // Warns, reads nothing.
  void Lecture_grandeur(std::istream& ent) override;
  // Warns, writes nothing to the stream.
  void Ecriture_grandeur(std::ostream& sort) const override;
  // Warns.
  void InitParDefaut() override;
};

#endif
