#ifndef TAB2_GRANDEUR_TENSEURHH_H
#define TAB2_GRANDEUR_TENSEURHH_H

// Two-index table of contravariant tensor values: r rows of c owned Grandeur_TenseurHH,
// stored row by row. Every entry is created with new by the table and deleted by it;
// after any constructor every entry is non-null. Operations run over the entries in row
// order (i = 1..r outer, j = 1..c inner).

#include <iosfwd>

#include "containers/Tableau2.h"
#include "quantities/Grandeur_Tenseur.h"

class Tab2_Grandeur_TenseurHH : public TypeQuelconque::Grandeur
{
 public:
  // Empty 0 x 0 table, with a warning.
  Tab2_Grandeur_TenseurHH();
  // r x c entries, each holding its own copy of t.
  Tab2_Grandeur_TenseurHH(const TenseurHH& t, int r, int c);
  // Reads the creation text; sizes below 1 give a 0 x 0 table.
  explicit Tab2_Grandeur_TenseurHH(std::istream& ent);
  // Deep copy.
  Tab2_Grandeur_TenseurHH(const Tab2_Grandeur_TenseurHH& a);
  // Deletes every entry.
  ~Tab2_Grandeur_TenseurHH() override;
  // Both sizes must be equal (else the run stops); entries assigned in place.
  Tab2_Grandeur_TenseurHH& operator=(const Tab2_Grandeur_TenseurHH& a);

  TypeQuelconque::Grandeur* New_idem_grandeur() const override;
  // Same class required; every place (i, j) of this table is assigned from a's (i, j),
  // sizes not compared (a smaller a stops in its index check).
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  // Same class and sizes required.
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  // Number k: row (k-1) div (c m) + 1, column ((k-1) mod (c m)) div m + 1, component
  // (k-1) mod m + 1, m the count of entry (1, 1); 0 (nothing) on an empty table; a row
  // beyond r stops the run in the index check.
  double GrandeurNumOrdre(int k) const override;
  void Change_GrandeurNumOrdre(int k, const double& x) override;
  int NbMaxiNumeroOrdre() const override;
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return TENSEURHH; }
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TABLEAU2_T; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_TABLEAU2_TENSEURHH; }
  void Change_repere(const Mat_pleine& beta, const Mat_pleine& gamma) override;
  // Value text, the same as the keyword text (never resizes).
  void Lecture_grandeur(std::istream& ent) override;
  void Ecriture_grandeur(std::ostream& sort) const override;
  void InitParDefaut() override;
  // Creation text: keyword, r, c, each entry's creation text.
  void EcriturePourLectureAvecCreation(std::ostream& sort) const;

  // Number of rows, of columns.
  int Taille1() const { return tab.Taille1(); }
  int Taille2() const { return tab.Taille2(); }
  // Entry (i, j) (else the index check stops the run); valid until the entry is deleted.
  Grandeur_TenseurHH& Element(int i, int j) const { return *tab(i, j); }
  // New sizes: the common block stays in place, entries outside the new sizes are
  // deleted, new places get copies of the last entry of the common block (an empty
  // common block with a non-empty result stops the run).
  void Change_taille(int R, int C);

  friend std::ostream& operator<<(std::ostream& sort, const Tab2_Grandeur_TenseurHH& a);
  friend std::istream& operator>>(std::istream& ent, Tab2_Grandeur_TenseurHH& a);

 private:
  Tableau2<Grandeur_TenseurHH*> tab;  // the entries (owned)

  // a as a table of this class with the sizes of this one, else the run stops.
  const Tab2_Grandeur_TenseurHH& Verifie(const TypeQuelconque::Grandeur& a, const char* ou) const;
  // Deletes every entry and empties the array.
  void Vide();
};

// Keyword text: " Tableau2_de_tenseurHH_nb= ", r, c, then each entry's keyword text.
std::ostream& operator<<(std::ostream& sort, const Tab2_Grandeur_TenseurHH& a);
// Reads the keyword text into the existing entries; a wrong keyword or size stops.
std::istream& operator>>(std::istream& ent, Tab2_Grandeur_TenseurHH& a);

#endif
