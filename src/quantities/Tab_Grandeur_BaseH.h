#ifndef TAB_GRANDEUR_BASEH_H
#define TAB_GRANDEUR_BASEH_H

// A table of contravariant local bases held by value, one base per contributor.
// Assignment adopts the source's size; references to elements do not survive a change
// of size.

#include <iosfwd>

#include "containers/Tableau.h"
#include "quantities/Grandeur_geometrie.h"

class Tab_Grandeur_BaseH : public TypeQuelconque::Grandeur
{
 public:
  // Empty table.
  Tab_Grandeur_BaseH() : tab() {}
  // n copies of b.
  Tab_Grandeur_BaseH(const Grandeur_BaseH& b, int n) : tab(n < 0 ? 0 : n, b) {}
  Tab_Grandeur_BaseH(const Tab_Grandeur_BaseH& a) : TypeQuelconque::Grandeur(), tab(a.tab) {}
  // Reads the creation text.
  explicit Tab_Grandeur_BaseH(std::istream& ent);
  Tab_Grandeur_BaseH& operator=(const Tab_Grandeur_BaseH& a);

  TypeQuelconque::Grandeur* New_idem_grandeur() const override;
  // Takes a's size and bases.
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  // The same as the assignment.
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  // Base i of a for i = 1..n (a shorter a stops in the array's index check).
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  // Cumulative numbering over the bases; beyond the total the array's check stops.
  double GrandeurNumOrdre(int k) const override;
  void Change_GrandeurNumOrdre(int k, const double& x) override;
  int NbMaxiNumeroOrdre() const override;
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return BASE__H; }
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TABLEAU_T; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_TABLEAU_BASE_H; }
  // Every base's change of frame.
  void Change_repere(const Mat_pleine& beta, const Mat_pleine& gamma) override;
  // Value text, the same as the keyword text.
  void Lecture_grandeur(std::istream& ent) override;
  void Ecriture_grandeur(std::ostream& sort) const override;
  void InitParDefaut() override;
  // Creation text, the same as the keyword text.
  void EcriturePourLectureAvecCreation(std::ostream& sort) const;

  // Number of bases.
  int Taille() const { return tab.Taille(); }
  // Base i; valid until the size changes.
  Grandeur_BaseH& operator()(int i) const { return tab(i); }
  // The array's own resize: new places hold default bases.
  void Change_taille(int n) { tab.Change_taille(n); }

  friend std::ostream& operator<<(std::ostream& sort, const Tab_Grandeur_BaseH& a);
  friend std::istream& operator>>(std::istream& ent, Tab_Grandeur_BaseH& a);

 private:
  Tableau<Grandeur_BaseH> tab;  // the bases

  // Index of the base holding number k and the number within it.
  int Trouve(int k, int& local) const;
};

#endif
