/*
 * Implements tables that hold pointers to entries they own, with the code shared by a template
 * that gets the keyword and class name from its derived class D. Binary operations pass through
 * Verifie, which checks class and size before the first entry is touched, and then work entry by
 * entry in place. Creation from a stream and Change_taille are the operations that allocate after
 * the other constructors, and both clean up their new entries when one fails. Numbered access
 * assumes equal entries in the template, while the two classes at the end replace it with their
 * own numbering. The macro instantiates the template for each table class and defines its stream
 * operators.
 */
#include "quantities/Tab_Grandeur_proprietaire.h"

#include <iostream>
#include <string>
#include <vector>

#include "frame/Sortie.h"
#include "quantities/Grandeur_outils.h"

using namespace GrandeurOutils;

// Prints the warning and carries on with an empty table; the run is not stopped. Nom is static in
// D, so it can be called although the D part is not yet constructed.
template <class E, class D>
Tab_Grandeur_proprietaire<E, D>::Tab_Grandeur_proprietaire() : tab()
{
  std::cout << "\n erreur! ce constructeur ne doit pas etre utilise !!"
            << "\n " << D::Nom() << "::" << D::Nom() << "()";
}

template <class E, class D>
Tab_Grandeur_proprietaire<E, D>::Tab_Grandeur_proprietaire(const Tab_Grandeur_proprietaire& a)
    : TypeQuelconque::Grandeur(), tab(a.tab.Taille())
{
  // Each entry is duplicated, not its pointer, because both tables delete their own entries.
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i) = new E(*a.tab(i));
}

template <class E, class D>
Tab_Grandeur_proprietaire<E, D>::Tab_Grandeur_proprietaire(std::istream& ent) : tab()
{
  const std::string ou = std::string("\n ") + D::Nom() + "::" + D::Nom() + "(istream & ent)";
  MotCle(ent, D::Cle(), ou.c_str());
  int n = 0;
  ent >> n;
  if (!ent)
  {
    std::cout << "\n erreur en lecture du nombre d'elements " << ou;
    Sortie(1);
  }
  // A count of zero or less gives an empty table and reads no entry.
  if (n <= 0)
    return;
  // The entries are read before the array is sized: a damaged count stops at the first
  // missing entry instead of allocating for all of them.
  std::vector<E*> lues;
  try
  {
    for (int i = 1; i <= n; ++i)
    {
      // The place is reserved before the entry is created. If push_back fails, no entry exists yet
      // that could leak; if the creation fails, the place holds null, which delete accepts.
      lues.push_back(nullptr);
      lues.back() = new E(ent);
    }
  }
  catch (...)
  {
    for (E* e : lues)
      delete e;
    throw;
  }
  tab.Change_taille(n);
  // The vector counts from 0 and the table from 1, so lues[0] becomes entry 1. From here on the
  // table owns the entries and the vector must not delete them.
  for (int i = 1; i <= n; ++i)
    tab(i) = lues[i - 1];
}

template <class E, class D>
Tab_Grandeur_proprietaire<E, D>::~Tab_Grandeur_proprietaire()
{
  for (int i = 1; i <= tab.Taille(); ++i)
    delete tab(i);
}

// The cast is valid because D derives from this template with itself as argument. The copy has its
// own entries and belongs to the caller.
template <class E, class D>
TypeQuelconque::Grandeur* Tab_Grandeur_proprietaire<E, D>::New_idem_grandeur() const
{
  return new D(static_cast<const D&>(*this));
}

// The flag affectation is handed to MemeClasse and also selects the wording of the size message;
// the size test itself is the same in both cases.
template <class E, class D>
const D& Tab_Grandeur_proprietaire<E, D>::Verifie(const TypeQuelconque::Grandeur& a, bool affectation,
                                                  const char* op) const
{
  const std::string ou = std::string("\n ") + D::Nom() + "::" + op;
  const D& b = MemeClasse(a, static_cast<const D&>(*this), affectation, ou.c_str());
  if (b.tab.Taille() != tab.Taille())
  {
    if (affectation)
      std::cout << "\n erreur a l'affectation: la taille de this " << tab.Taille() << " n'est pas egale a celle "
                << " du parametre " << b.tab.Taille() << ou;
    else
      std::cout << "\n erreur sur les dimensions des tableaux taille  de this puis de a " << tab.Taille() << " "
                << b.tab.Taille() << " " << ou;
    Sortie(1);
  }
  return b;
}

// Serves the copy assignment of the derived classes, which cannot change the size. Entries are
// assigned through their pointers, so references obtained from Element stay valid.
template <class E, class D>
void Tab_Grandeur_proprietaire<E, D>::Affecte(const Tab_Grandeur_proprietaire& a)
{
  if (this == &a)
    return;
  Verifie(a, true, "operator = (..");
  for (int i = 1; i <= tab.Taille(); ++i)
    *tab(i) = *a.tab(i);
}

template <class E, class D>
TypeQuelconque::Grandeur& Tab_Grandeur_proprietaire<E, D>::operator=(const TypeQuelconque::Grandeur& a)
{
  const D& b = Verifie(a, true, "operator = (..");
  if (&b != this)
    for (int i = 1; i <= tab.Taille(); ++i)
      *tab(i) = *b.tab(i);
  return *this;
}

template <class E, class D>
void Tab_Grandeur_proprietaire<E, D>::Affectation_numerique(const TypeQuelconque::Grandeur& a)
{
  // Passes false, so a size mismatch is reported with the arithmetic message and not the
  // assignment one. Each entry then applies its own numerical assignment, which need not equal its
  // operator=.
  const D& b = Verifie(a, false, "Affectation_numerique(..");
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i)->Affectation_numerique(*b.tab(i));
}

template <class E, class D>
TypeQuelconque::Grandeur& Tab_Grandeur_proprietaire<E, D>::operator+=(const TypeQuelconque::Grandeur& a)
{
  const D& b = Verifie(a, false, "operator+= (..");
  // The cast selects the generic virtual += of the base class, whatever other overloads the entry
  // class declares.
  for (int i = 1; i <= tab.Taille(); ++i)
    static_cast<TypeQuelconque::Grandeur&>(*tab(i)) += *b.tab(i);
  return *this;
}

template <class E, class D>
TypeQuelconque::Grandeur& Tab_Grandeur_proprietaire<E, D>::operator-=(const TypeQuelconque::Grandeur& a)
{
  const D& b = Verifie(a, false, "operator-= (..");
  for (int i = 1; i <= tab.Taille(); ++i)
    static_cast<TypeQuelconque::Grandeur&>(*tab(i)) -= *b.tab(i);
  return *this;
}

template <class E, class D>
TypeQuelconque::Grandeur& Tab_Grandeur_proprietaire<E, D>::operator*=(double x)
{
  for (int i = 1; i <= tab.Taille(); ++i)
    *tab(i) *= x;
  return *this;
}

template <class E, class D>
TypeQuelconque::Grandeur& Tab_Grandeur_proprietaire<E, D>::operator/=(double x)
{
  for (int i = 1; i <= tab.Taille(); ++i)
    *tab(i) /= x;
  return *this;
}

template <class E, class D>
int Tab_Grandeur_proprietaire<E, D>::NbMaxiNumeroOrdre() const
{
  // Entry 1 stands for all the others: 3 entries of 6 components give 18. The size is tested first
  // because an empty table has no entry 1.
  return tab.Taille() == 0 ? 0 : tab.Taille() * tab(1)->NbMaxiNumeroOrdre();
}

template <class E, class D>
double Tab_Grandeur_proprietaire<E, D>::GrandeurNumOrdre(int k) const
{
  if (tab.Taille() == 0)
    return 0.;
  const int m = tab(1)->NbMaxiNumeroOrdre();
  // m is a divisor below, so zero must be excluded. Without the test on k, k = 0 with m = 6 would
  // give entry 1 and component 0, since integer division truncates toward zero.
  if (m <= 0 || k < 1)
    return 0.;
  // With m = 6 and k = 8, 7 / 6 + 1 gives entry 2 and 7 % 6 + 1 gives component 2.
  return tab((k - 1) / m + 1)->GrandeurNumOrdre((k - 1) % m + 1);
}

template <class E, class D>
void Tab_Grandeur_proprietaire<E, D>::Change_GrandeurNumOrdre(int k, const double& x)
{
  if (tab.Taille() == 0)
    return;
  const int m = tab(1)->NbMaxiNumeroOrdre();
  if (m <= 0 || k < 1)
    return;
  // Must use the same mapping as GrandeurNumOrdre, so that a value set under k is read back under
  // k.
  tab((k - 1) / m + 1)->Change_GrandeurNumOrdre((k - 1) % m + 1, x);
}

template <class E, class D>
void Tab_Grandeur_proprietaire<E, D>::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i)->Grandeur_brut(sort, nbcar);
}

template <class E, class D>
void Tab_Grandeur_proprietaire<E, D>::Change_repere(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i)->Change_repere(beta, gamma);
}

template <class E, class D>
void Tab_Grandeur_proprietaire<E, D>::InitParDefaut()
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i)->InitParDefaut();
}

template <class E, class D>
void Tab_Grandeur_proprietaire<E, D>::Ecrit_cle(std::ostream& sort) const
{
  sort << " " << D::Cle() << " " << tab.Taille();
  for (int i = 1; i <= tab.Taille(); ++i)
    sort << *tab(i);
}

template <class E, class D>
void Tab_Grandeur_proprietaire<E, D>::Lit_cle(std::istream& ent)
{
  const std::string ou = std::string("\n istream & operator >> (istream & ent, ") + D::Nom() + " & a)";
  MotCle(ent, D::Cle(), ou.c_str());
  int n = -1;
  ent >> n;
  // The entries are read in place, so the count in the text has to equal the current size; use the
  // stream constructor to build a table of another size.
  if (n != tab.Taille())
  {
    std::cout << "\n erreur en lecteur, la taille actuelle du tableau: " << tab.Taille()
              << " est differente de la taille lue: " << n << "\n operator >> (istream & ent, " << D::Nom()
              << " & a)";
    Sortie(1);
  }
  for (int i = 1; i <= tab.Taille(); ++i)
    ent >> *tab(i);
}

template <class E, class D>
void Tab_Grandeur_proprietaire<E, D>::Lecture_grandeur(std::istream& ent)
{
  Lit_cle(ent);
}

template <class E, class D>
void Tab_Grandeur_proprietaire<E, D>::Ecriture_grandeur(std::ostream& sort) const
{
  Ecrit_cle(sort);
}

// Differs from Ecrit_cle in writing the creation text of each entry, because the stream
// constructor builds each one with new E(ent) and does not read into an existing entry.
template <class E, class D>
void Tab_Grandeur_proprietaire<E, D>::EcriturePourLectureAvecCreation(std::ostream& sort) const
{
  sort << " " << D::Cle() << " " << tab.Taille() << " ";
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i)->EcriturePourLectureAvecCreation(sort);
}

template <class E, class D>
void Tab_Grandeur_proprietaire<E, D>::Change_taille(int n)
{
  const int s = tab.Taille();
  if (n == s)
    return;
  if (n < 0)
    tab.Change_taille(n);  // the array's size error
  if (n < s)
  {
    // Going from 5 to 2 deletes entries 3, 4 and 5. Their places are set to null before the array
    // shrinks, so the destructor could not delete them again if the resize failed.
    for (int i = n + 1; i <= s; ++i)
    {
      delete tab(i);
      tab(i) = nullptr;
    }
    tab.Change_taille(n);
    return;
  }
  const E& dernier = *tab(s);  // an empty table stops here
  // The longer array is prepared aside, leaving tab untouched until every copy exists. Only
  // pointers are moved for entries 1 to s, so references to them survive the lengthening.
  Tableau<E*> nouveau(n);
  for (int i = 1; i <= s; ++i)
    nouveau(i) = tab(i);
  try
  {
    for (int i = s + 1; i <= n; ++i)
      nouveau(i) = new E(dernier);
  }
  catch (...)
  {
    // Only the new copies are deleted, since entries 1 to s still belong to tab. The loop covers
    // the whole new range, so places not yet filled must hold null.
    for (int i = s + 1; i <= n; ++i)
      delete nouveau(i);
    throw;
  }
  tab = nouveau;
}

#define KV_TAB_OPERATEURS(CLASSE, ELEMENT)                        \
  template class Tab_Grandeur_proprietaire<ELEMENT, CLASSE>;     \
  std::ostream& operator<<(std::ostream& sort, const CLASSE& a)  \
  {                                                              \
    a.Ecrit_cle(sort);                                           \
    return sort;                                                 \
  }                                                              \
  std::istream& operator>>(std::istream& ent, CLASSE& a)         \
  {                                                              \
    a.Lit_cle(ent);                                              \
    return ent;                                                  \
  }

// A further table class needs a line here and an extern template line in the header, because the
// template bodies are visible only in this file.
KV_TAB_OPERATEURS(Tab_Grandeur_TenseurHH, Grandeur_TenseurHH)
KV_TAB_OPERATEURS(Tab_Grandeur_TenseurBB, Grandeur_TenseurBB)
KV_TAB_OPERATEURS(Tab_Grandeur_TenseurBH, Grandeur_TenseurBH)
KV_TAB_OPERATEURS(Tab_Grandeur_TenseurHB, Grandeur_TenseurHB)
KV_TAB_OPERATEURS(Tab_Grandeur_Coordonnee, Grandeur_coordonnee)
KV_TAB_OPERATEURS(Tab_Grandeur_Vecteur, Grandeur_Vecteur)
KV_TAB_OPERATEURS(Tab_Grandeur_Vecteur_Nommer, Grandeur_Vecteur_Nommer)
KV_TAB_OPERATEURS(Tab_Grandeur_Ddl_etendu, Grandeur_Ddl_etendu)

// ------------------------------------------------------- Tab_Grandeur_Vecteur_Nommer

bool Tab_Grandeur_Vecteur_Nommer::Localise(int k, int& entree, int& composante) const
{
  // Without this test k = 0 would be accepted by the first entry and yield component 0.
  if (k < 1)
    return false;
  int avant = 0;  // components of the entries before i
  for (int i = 1; i <= tab.Taille(); ++i)
  {
    const int c = tab(i)->NbMaxiNumeroOrdre();
    // With entries of 2 and 3 components and k = 4, entry 1 ends at 2 and is passed over, entry 2
    // reaches 5, so the result is entry 2, component 2. An entry without components is skipped.
    if (avant + c >= k)
    {
      entree = i;
      composante = k - avant;
      return true;
    }
    avant += c;
  }
  // entree and composante are left unchanged here, so callers must test the result before using
  // them.
  return false;
}

double Tab_Grandeur_Vecteur_Nommer::GrandeurNumOrdre(int k) const
{
  int i = 0, c = 0;
  return Localise(k, i, c) ? tab(i)->GrandeurNumOrdre(c) : 0.;
}

void Tab_Grandeur_Vecteur_Nommer::Change_GrandeurNumOrdre(int k, const double& x)
{
  int i = 0, c = 0;
  if (Localise(k, i, c))
    tab(i)->Change_GrandeurNumOrdre(c, x);
}

// Replaces the product used by the template, which would be wrong for entries of different sizes.
int Tab_Grandeur_Vecteur_Nommer::NbMaxiNumeroOrdre() const
{
  int n = 0;
  for (int i = 1; i <= tab.Taille(); ++i)
    n += tab(i)->NbMaxiNumeroOrdre();
  return n;
}

// ----------------------------------------------------------- Tab_Grandeur_Ddl_etendu

double Tab_Grandeur_Ddl_etendu::GrandeurNumOrdre(int k) const
{
  // Only the upper side is filtered; k below 1 goes on to the index check of the array.
  if (tab.Taille() == 0 || k > tab.Taille())
    return 0.;
  return tab(k)->GrandeurNumOrdre(1);
}

void Tab_Grandeur_Ddl_etendu::Change_GrandeurNumOrdre(int k, const double& x)
{
  if (tab.Taille() == 0 || k > tab.Taille())
    return;
  tab(k)->Change_GrandeurNumOrdre(1, x);
}
