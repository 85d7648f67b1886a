#ifndef TABLEAU_GRANDEUR_QUELCONQUE_H
#define TABLEAU_GRANDEUR_QUELCONQUE_H

// A table of values of any classes, applying the value operations element by element.
// It has no creation text: the factory does not build it.

#include <iosfwd>

#include "containers/Tableau.h"
#include "quantities/TypeQuelconque.h"

class Tableau_Grandeur_quelconque : public TypeQuelconque::Grandeur
{
 public:
  // Empty table, with a warning.
  Tableau_Grandeur_quelconque();
  // n clones of g.
  Tableau_Grandeur_quelconque(const TypeQuelconque::Grandeur& g, int n);
  // A clone of each element of t, in order.
  explicit Tableau_Grandeur_quelconque(const Tableau<TypeQuelconque::Grandeur*>& t);
  // A clone of the value of each quantity of t (each must hold one).
  explicit Tableau_Grandeur_quelconque(const Tableau<TypeQuelconque>& t);
  Tableau_Grandeur_quelconque(const Tableau_Grandeur_quelconque& a);
  Tableau_Grandeur_quelconque& operator=(const Tableau_Grandeur_quelconque& a);
  // Deletes every element.
  ~Tableau_Grandeur_quelconque() override;

  TypeQuelconque::Grandeur* New_idem_grandeur() const override;
  // Same size required; element i assigned from a's element i (same class required).
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  // No numbering: 0.
  double GrandeurNumOrdre(int) const override { return 0.; }
  void Change_GrandeurNumOrdre(int, const double&) override {}
  int NbMaxiNumeroOrdre() const override { return 0; }
  // Not adapted: stops the run.
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return GRANDEUR_QUELCONQUE; }
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TABLEAU_T; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_TABLEAU_QUELCONQUE; }
  void Change_repere(const Mat_pleine& beta, const Mat_pleine& gamma) override;
  // Table text: keyword, size (must equal the current one), each element's value text.
  void Lecture_grandeur(std::istream& ent) override;
  void Ecriture_grandeur(std::ostream& sort) const override;
  void InitParDefaut() override;

  // Number of elements.
  int Taille() const { return tab.Taille(); }
  // Element i; valid until the element is deleted.
  TypeQuelconque::Grandeur& Element(int i) const { return *tab(i); }
  // Shortens (deleting), or lengthens with clones of the last element.
  void Change_taille(int n);

 private:
  Tableau<TypeQuelconque::Grandeur*> tab;  // the elements (owned)

  // a as a table of the same size; stops otherwise.
  const Tableau_Grandeur_quelconque& Verifie(const TypeQuelconque::Grandeur& a, bool affectation,
                                             const char* ou) const;
};

std::ostream& operator<<(std::ostream& sort, const Tableau_Grandeur_quelconque& a);
std::istream& operator>>(std::istream& ent, Tableau_Grandeur_quelconque& a);

#endif
