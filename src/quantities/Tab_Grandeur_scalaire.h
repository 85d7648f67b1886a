#ifndef TAB_GRANDEUR_SCALAIRE_H
#define TAB_GRANDEUR_SCALAIRE_H

// Tables of reals and of integers held by value: Tab_Grandeur_scalaire_double and
// Tab_Grandeur_scalaire_entier. Assignment adopts the source's size; reading the array
// form resizes. References to elements do not survive a change of size. The two share
// their code through Tab_Grandeur_scalaire_modele, instantiated for the two only.

#include <iosfwd>

#include "containers/Tableau.h"
#include "quantities/Grandeur_scalaire.h"

// E: the element class; D: the table class (keyword, class name, constants).
template <class E, class D>
class Tab_Grandeur_scalaire_modele : public TypeQuelconque::Grandeur
{
 public:
  TypeQuelconque::Grandeur* New_idem_grandeur() const override;
  // Takes a's size and values (no size check).
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  // The sizes must be equal.
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  // Element k for 1 <= k <= n, else 0.
  double GrandeurNumOrdre(int k) const override;
  // Element k for 1 <= k <= n, else nothing.
  void Change_GrandeurNumOrdre(int k, const double& x) override;
  int NbMaxiNumeroOrdre() const override { return tab.Taille(); }
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumTypeGrandeur Type_grandeurAssocie() const override { return SCALAIRE; }
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TABLEAU_T; }
  void Change_repere(const Mat_pleine&, const Mat_pleine&) override {}
  // Value text: the array form alone.
  void Lecture_grandeur(std::istream& ent) override;
  void Ecriture_grandeur(std::ostream& sort) const override;
  void InitParDefaut() override;
  // Creation text, the same as the keyword text.
  void EcriturePourLectureAvecCreation(std::ostream& sort) const;

  // Number of elements.
  int Taille() const { return tab.Taille(); }
  // Shortens to n, or lengthens with copies of the last element (zeros when the table
  // was empty); n = size changes nothing, n < 0 stops the run.
  void Change_taille(int n);

  // Keyword text: keyword, then the array form.
  void Ecrit_cle(std::ostream& sort) const;
  // Reads the keyword and the array form (resizing); a wrong keyword stops the run.
  void Lit_cle(std::istream& ent, const char* ou);

 protected:
  Tab_Grandeur_scalaire_modele() : tab() {}
  Tab_Grandeur_scalaire_modele(const Tab_Grandeur_scalaire_modele& a) : TypeQuelconque::Grandeur(), tab(a.tab) {}
  // The sizes and the type of a, checked before anything changes.
  const D& Verifie(const TypeQuelconque::Grandeur& a, bool tailles, const char* op) const;

  Tableau<E> tab;  // the elements
};

class Tab_Grandeur_scalaire_double : public Tab_Grandeur_scalaire_modele<Grandeur_scalaire_double, Tab_Grandeur_scalaire_double>
{
 public:
  // Empty table.
  Tab_Grandeur_scalaire_double() {}
  // Element i holds t(i).
  explicit Tab_Grandeur_scalaire_double(const Tableau<double>& t);
  Tab_Grandeur_scalaire_double(const Tab_Grandeur_scalaire_double& a) : Tab_Grandeur_scalaire_modele(a) {}
  // Reads the creation text.
  explicit Tab_Grandeur_scalaire_double(std::istream& ent);
  Tab_Grandeur_scalaire_double& operator=(const Tab_Grandeur_scalaire_double& a);
  using Tab_Grandeur_scalaire_modele::operator=;
  // Takes the size and the values of t.
  Tab_Grandeur_scalaire_double& operator=(const Tableau<double>& t);
  // The real of element i; valid until the size changes.
  double& operator()(int i) { return *tab(i).ConteneurDouble(); }
  // Element i; valid until the size changes.
  Grandeur_scalaire_double& Grandeur_scalaire_associee(int i) { return tab(i); }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override
  {
    return PARTICULIER_TABLEAU_SCALAIRE_DOUBLE;
  }
  static const char* Nom() { return "Tab_Grandeur_scalaire_double"; }
  static const char* Cle() { return "Tab_G_s_double="; }
};

class Tab_Grandeur_scalaire_entier : public Tab_Grandeur_scalaire_modele<Grandeur_scalaire_entier, Tab_Grandeur_scalaire_entier>
{
 public:
  Tab_Grandeur_scalaire_entier() {}
  explicit Tab_Grandeur_scalaire_entier(const Tableau<int>& t);
  Tab_Grandeur_scalaire_entier(const Tab_Grandeur_scalaire_entier& a) : Tab_Grandeur_scalaire_modele(a) {}
  explicit Tab_Grandeur_scalaire_entier(std::istream& ent);
  Tab_Grandeur_scalaire_entier& operator=(const Tab_Grandeur_scalaire_entier& a);
  using Tab_Grandeur_scalaire_modele::operator=;
  Tab_Grandeur_scalaire_entier& operator=(const Tableau<int>& t);
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override
  {
    return PARTICULIER_TABLEAU_SCALAIRE_ENTIER;
  }
  static const char* Nom() { return "Tab_Grandeur_scalaire_entier"; }
  static const char* Cle() { return "Tab_G_s_entier="; }
};

extern template class Tab_Grandeur_scalaire_modele<Grandeur_scalaire_double, Tab_Grandeur_scalaire_double>;
extern template class Tab_Grandeur_scalaire_modele<Grandeur_scalaire_entier, Tab_Grandeur_scalaire_entier>;

// Keyword text: " Tab_G_s_double= " (" Tab_G_s_entier= ") then the array form.
std::ostream& operator<<(std::ostream& sort, const Tab_Grandeur_scalaire_double& a);
std::istream& operator>>(std::istream& ent, Tab_Grandeur_scalaire_double& a);
std::ostream& operator<<(std::ostream& sort, const Tab_Grandeur_scalaire_entier& a);
std::istream& operator>>(std::istream& ent, Tab_Grandeur_scalaire_entier& a);

#endif
