#ifndef TAB_GRANDEUR_PROPRIETAIRE_H
#define TAB_GRANDEUR_PROPRIETAIRE_H

// Tables of owned values of one kind. Six are numbered uniformly (the component count of
// entry 1 for every entry): Tab_Grandeur_TenseurHH, Tab_Grandeur_TenseurBB,
// Tab_Grandeur_TenseurBH, Tab_Grandeur_TenseurHB, Tab_Grandeur_Coordonnee and
// Tab_Grandeur_Vecteur. Tab_Grandeur_Vecteur_Nommer numbers the components of its entries
// one after the other (entries may differ in size) and Tab_Grandeur_Ddl_etendu gives one
// number per entry; neither changes frame. Each entry is created with new by the table
// and deleted by it; after any constructor every entry is non-null. The eight share their
// code through Tab_Grandeur_proprietaire, instantiated for the eight only.

#include <iosfwd>

#include "containers/Tableau.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"

// E: the element class; D: the table class (keyword, class name, constants).
template <class E, class D>
class Tab_Grandeur_proprietaire : public TypeQuelconque::Grandeur
{
 public:
  // Deletes every entry.
  ~Tab_Grandeur_proprietaire() override;

  TypeQuelconque::Grandeur* New_idem_grandeur() const override;
  // Same class and same size required; entries assigned in place.
  TypeQuelconque::Grandeur& operator=(const TypeQuelconque::Grandeur& a) override;
  void Affectation_numerique(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator+=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator-=(const TypeQuelconque::Grandeur& a) override;
  TypeQuelconque::Grandeur& operator*=(double x) override;
  TypeQuelconque::Grandeur& operator/=(double x) override;
  // Number k: entry (k-1) div m + 1, component (k-1) mod m + 1, m the count of entry 1;
  // 0 (nothing) on an empty table; beyond the last entry the array's index check stops.
  double GrandeurNumOrdre(int k) const override;
  void Change_GrandeurNumOrdre(int k, const double& x) override;
  int NbMaxiNumeroOrdre() const override;
  void Grandeur_brut(std::ostream& sort, int nbcar) const override;
  EnumType2Niveau Type_structure_grandeurAssocie() const override { return TABLEAU_T; }
  // Every entry's change of frame.
  void Change_repere(const Mat_pleine& beta, const Mat_pleine& gamma) override;
  // Value text, the same as the keyword text (never resizes).
  void Lecture_grandeur(std::istream& ent) override;
  void Ecriture_grandeur(std::ostream& sort) const override;
  void InitParDefaut() override;
  // Creation text: keyword, count, each entry's creation text.
  void EcriturePourLectureAvecCreation(std::ostream& sort) const;

  // Number of entries.
  int Taille() const { return tab.Taille(); }
  // Entry i (1..n, else the array stops the run); valid until the entry is deleted.
  E& Element(int i) const { return *tab(i); }
  // Shortens to n (entries beyond deleted), or lengthens with copies of the last entry;
  // an empty table has no entry to copy: the array's index check stops the run.
  void Change_taille(int n);

  // Keyword text: " keyword ", n, then each entry's keyword text.
  void Ecrit_cle(std::ostream& sort) const;
  // Reads the keyword text into the existing entries; a wrong keyword or count stops.
  void Lit_cle(std::istream& ent);

 protected:
  // Empty table, with a warning.
  Tab_Grandeur_proprietaire();
  // n entries, each built from the model m.
  template <class M>
  Tab_Grandeur_proprietaire(const M& m, int n) : tab(n < 0 ? 0 : n)
  {
    for (int i = 1; i <= tab.Taille(); ++i)
      tab(i) = new E(m);
  }
  Tab_Grandeur_proprietaire(const Tab_Grandeur_proprietaire& a);
  // Reads the creation text.
  explicit Tab_Grandeur_proprietaire(std::istream& ent);
  // a, checked for class and size before anything changes.
  const D& Verifie(const TypeQuelconque::Grandeur& a, bool affectation, const char* op) const;
  // Same size required (message of the assignment).
  void Affecte(const Tab_Grandeur_proprietaire& a);

  Tableau<E*> tab;  // the entries (owned)
};

#define KV_TAB_GRANDEUR_PROPRIETAIRE(CLASSE, ELEMENT, MODELE, CLE, KIND, CODE)               \
  class CLASSE : public Tab_Grandeur_proprietaire<ELEMENT, CLASSE>                          \
  {                                                                                          \
   public:                                                                                   \
    /* Empty table, with a warning. */                                                       \
    CLASSE() {}                                                                              \
    /* n entries built from the model. */                                                    \
    CLASSE(const MODELE& m, int n) : Tab_Grandeur_proprietaire(m, n) {}                      \
    CLASSE(const CLASSE& a) : Tab_Grandeur_proprietaire(a) {}                                \
    explicit CLASSE(std::istream& ent) : Tab_Grandeur_proprietaire(ent) {}                   \
    CLASSE& operator=(const CLASSE& a) { Affecte(a); return *this; }                        \
    using Tab_Grandeur_proprietaire::operator=;                                              \
    EnumTypeGrandeur Type_grandeurAssocie() const override { return KIND; }                  \
    EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return CODE; }   \
    static const char* Nom() { return #CLASSE; }                                             \
    static const char* Cle() { return CLE; }                                                 \
  };                                                                                         \
  std::ostream& operator<<(std::ostream& sort, const CLASSE& a);                             \
  std::istream& operator>>(std::istream& ent, CLASSE& a);

KV_TAB_GRANDEUR_PROPRIETAIRE(Tab_Grandeur_TenseurHH, Grandeur_TenseurHH, TenseurHH, "Tableau_de_tenseurHH_nb=",
                             TENSEURHH, PARTICULIER_TABLEAU_TENSEURHH)
KV_TAB_GRANDEUR_PROPRIETAIRE(Tab_Grandeur_TenseurBB, Grandeur_TenseurBB, TenseurBB, "Tableau_de_TenseurBB_nb=",
                             TENSEURBB, PARTICULIER_TABLEAU_TENSEURBB)
KV_TAB_GRANDEUR_PROPRIETAIRE(Tab_Grandeur_TenseurBH, Grandeur_TenseurBH, TenseurBH, "Tableau_de_TenseurBH_nb=",
                             TENSEURBH, PARTICULIER_TABLEAU_TENSEURBH)
KV_TAB_GRANDEUR_PROPRIETAIRE(Tab_Grandeur_TenseurHB, Grandeur_TenseurHB, TenseurHB, "Tableau_de_TenseurHB_nb=",
                             TENSEURHB, PARTICULIER_TABLEAU_TENSEURHB)
KV_TAB_GRANDEUR_PROPRIETAIRE(Tab_Grandeur_Coordonnee, Grandeur_coordonnee, Coordonnee, "Tableau_de_Coordonnee_nb=",
                             COORDONNEE, PARTICULIER_TABLEAU_COORDONNEE)
KV_TAB_GRANDEUR_PROPRIETAIRE(Tab_Grandeur_Vecteur, Grandeur_Vecteur, Vecteur, "Tableau_de_Vecteur_nb=", VECTEUR,
                             PARTICULIER_TABLEAU_VECTEUR)

#undef KV_TAB_GRANDEUR_PROPRIETAIRE

// Table of named vectors; the model of the sizing constructor is a named vector (its
// function is shared by every entry).
class Tab_Grandeur_Vecteur_Nommer : public Tab_Grandeur_proprietaire<Grandeur_Vecteur_Nommer, Tab_Grandeur_Vecteur_Nommer>
{
 public:
  // Empty table, with a warning.
  Tab_Grandeur_Vecteur_Nommer() {}
  // n entries, copies of g.
  Tab_Grandeur_Vecteur_Nommer(const Grandeur_Vecteur_Nommer& g, int n) : Tab_Grandeur_proprietaire(g, n) {}
  Tab_Grandeur_Vecteur_Nommer(const Tab_Grandeur_Vecteur_Nommer& a) : Tab_Grandeur_proprietaire(a) {}
  // Reads the creation text (the entries have no function).
  explicit Tab_Grandeur_Vecteur_Nommer(std::istream& ent) : Tab_Grandeur_proprietaire(ent) {}
  Tab_Grandeur_Vecteur_Nommer& operator=(const Tab_Grandeur_Vecteur_Nommer& a) { Affecte(a); return *this; }
  using Tab_Grandeur_proprietaire::operator=;
  // Entry i itself (1..n, else the array stops the run); valid until the entry is deleted.
  Grandeur_Vecteur_Nommer& operator()(int i) const { return *tab(i); }

  // Cumulative numbering: k runs over the components of entry 1, then of entry 2...;
  // beyond the last entry (or k < 1, or an empty table) 0 is read and nothing is set.
  double GrandeurNumOrdre(int k) const override;
  void Change_GrandeurNumOrdre(int k, const double& x) override;
  // Sum of the sizes of the entries.
  int NbMaxiNumeroOrdre() const override;
  // Nothing: named vectors have no frame.
  void Change_repere(const Mat_pleine&, const Mat_pleine&) override {}
  EnumTypeGrandeur Type_grandeurAssocie() const override { return VECTEUR; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_TABLEAU_VECTEUR_NOMMER; }
  static const char* Nom() { return "Tab_Grandeur_Vecteur_Nommer"; }
  static const char* Cle() { return "Tableau_de_Vecteur_Nommer_nb="; }

 private:
  // Entry reached by k and the component of k in it; false when no entry reaches k.
  bool Localise(int k, int& entree, int& composante) const;
};
std::ostream& operator<<(std::ostream& sort, const Tab_Grandeur_Vecteur_Nommer& a);
std::istream& operator>>(std::istream& ent, Tab_Grandeur_Vecteur_Nommer& a);

// Table of extended degrees of freedom; the model of the sizing constructor is one value.
class Tab_Grandeur_Ddl_etendu : public Tab_Grandeur_proprietaire<Grandeur_Ddl_etendu, Tab_Grandeur_Ddl_etendu>
{
 public:
  // Empty table, with a warning.
  Tab_Grandeur_Ddl_etendu() {}
  // n entries, copies of g.
  Tab_Grandeur_Ddl_etendu(const Grandeur_Ddl_etendu& g, int n) : Tab_Grandeur_proprietaire(g, n) {}
  Tab_Grandeur_Ddl_etendu(const Tab_Grandeur_Ddl_etendu& a) : Tab_Grandeur_proprietaire(a) {}
  explicit Tab_Grandeur_Ddl_etendu(std::istream& ent) : Tab_Grandeur_proprietaire(ent) {}
  Tab_Grandeur_Ddl_etendu& operator=(const Tab_Grandeur_Ddl_etendu& a) { Affecte(a); return *this; }
  using Tab_Grandeur_proprietaire::operator=;

  // Number k is the value of entry k; 0 (nothing) on an empty table or beyond the last
  // entry; k < 1 stops the run with the array's index error.
  double GrandeurNumOrdre(int k) const override;
  void Change_GrandeurNumOrdre(int k, const double& x) override;
  // One number per entry.
  int NbMaxiNumeroOrdre() const override { return tab.Taille(); }
  // Nothing: scalars have no frame.
  void Change_repere(const Mat_pleine&, const Mat_pleine&) override {}
  EnumTypeGrandeur Type_grandeurAssocie() const override { return SCALAIRE_DOUBLE; }
  EnuTypeQuelParticulier Type_enumGrandeurParticuliere() const override { return PARTICULIER_TABLEAU_DDL_ETENDU; }
  static const char* Nom() { return "Tab_Grandeur_Ddl_etendu"; }
  static const char* Cle() { return "Tableau_de_Ddl_etendu_nb="; }
};
std::ostream& operator<<(std::ostream& sort, const Tab_Grandeur_Ddl_etendu& a);
std::istream& operator>>(std::istream& ent, Tab_Grandeur_Ddl_etendu& a);

extern template class Tab_Grandeur_proprietaire<Grandeur_TenseurHH, Tab_Grandeur_TenseurHH>;
extern template class Tab_Grandeur_proprietaire<Grandeur_TenseurBB, Tab_Grandeur_TenseurBB>;
extern template class Tab_Grandeur_proprietaire<Grandeur_TenseurBH, Tab_Grandeur_TenseurBH>;
extern template class Tab_Grandeur_proprietaire<Grandeur_TenseurHB, Tab_Grandeur_TenseurHB>;
extern template class Tab_Grandeur_proprietaire<Grandeur_coordonnee, Tab_Grandeur_Coordonnee>;
extern template class Tab_Grandeur_proprietaire<Grandeur_Vecteur, Tab_Grandeur_Vecteur>;
extern template class Tab_Grandeur_proprietaire<Grandeur_Vecteur_Nommer, Tab_Grandeur_Vecteur_Nommer>;
extern template class Tab_Grandeur_proprietaire<Grandeur_Ddl_etendu, Tab_Grandeur_Ddl_etendu>;

#endif
