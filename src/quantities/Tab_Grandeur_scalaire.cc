/*
 * Implements tables of scalars held by value, with one number per element, so that number k is
 * simply element k. The template carries the shared code and takes keyword and class name from D;
 * the double and integer tables add their conversions from plain arrays and their stream
 * operators. Assignment adopts the size of the source, while the numerical assignment, += and -=
 * go through Verifie and demand equal sizes. Two text forms exist: the value text is the bare
 * array, and the creation text puts the keyword in front of it. A reader must therefore be paired
 * with the matching writer.
 */
#include "quantities/Tab_Grandeur_scalaire.h"

#include <iostream>
#include <string>

#include "frame/Sortie.h"
#include "quantities/Grandeur_outils.h"

using namespace GrandeurOutils;

template <class E, class D>
TypeQuelconque::Grandeur* Tab_Grandeur_scalaire_modele<E, D>::New_idem_grandeur() const
{
  return new D(static_cast<const D&>(*this));
}

// The size test is optional and comes after the class test, because b can be read as a D only once
// its class is known. A mismatch stops before any element has changed.
template <class E, class D>
const D& Tab_Grandeur_scalaire_modele<E, D>::Verifie(const TypeQuelconque::Grandeur& a, bool tailles,
                                                    const char* op) const
{
  const std::string ou = std::string("\n ") + D::Nom() + "::" + op;
  const D& b = MemeClasse(a, static_cast<const D&>(*this), false, ou.c_str());
  if (tailles && b.tab.Taille() != tab.Taille())
  {
    std::cout << "\n erreur sur les tailles, elles sont differentes ! operation impossible " << ou;
    Sortie(1);
  }
  return b;
}

template <class E, class D>
TypeQuelconque::Grandeur& Tab_Grandeur_scalaire_modele<E, D>::operator=(const TypeQuelconque::Grandeur& a)
{
  const std::string ou = std::string("\n ") + D::Nom() + "::operator = (..";
  // Calls MemeClasse directly and not Verifie, since a different size is accepted here and taken
  // over with the elements.
  const D& b = MemeClasse(a, static_cast<const D&>(*this), true, ou.c_str());
  if (&b != this)
    tab = b.tab;
  return *this;
}

// Unlike operator=, never resizes: a table of 3 receiving a table of 4 stops in Verifie.
template <class E, class D>
void Tab_Grandeur_scalaire_modele<E, D>::Affectation_numerique(const TypeQuelconque::Grandeur& a)
{
  const D& b = Verifie(a, true, "Affectation_numerique(..");
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i) = b.tab(i);
}

template <class E, class D>
TypeQuelconque::Grandeur& Tab_Grandeur_scalaire_modele<E, D>::operator+=(const TypeQuelconque::Grandeur& a)
{
  const D& b = Verifie(a, true, "operator+= (..");
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i) += b.tab(i);
  return *this;
}

template <class E, class D>
TypeQuelconque::Grandeur& Tab_Grandeur_scalaire_modele<E, D>::operator-=(const TypeQuelconque::Grandeur& a)
{
  const D& b = Verifie(a, true, "operator-= (..");
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i) -= b.tab(i);
  return *this;
}

template <class E, class D>
TypeQuelconque::Grandeur& Tab_Grandeur_scalaire_modele<E, D>::operator*=(double x)
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i) *= x;
  return *this;
}

template <class E, class D>
TypeQuelconque::Grandeur& Tab_Grandeur_scalaire_modele<E, D>::operator/=(double x)
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i) /= x;
  return *this;
}

template <class E, class D>
double Tab_Grandeur_scalaire_modele<E, D>::GrandeurNumOrdre(int k) const
{
  // Both ends are tested, so a number outside 1..n reads as 0 and does not reach the index check
  // of the array. Each element is a scalar, hence its inner number is 1.
  return (k >= 1 && k <= tab.Taille()) ? tab(k).GrandeurNumOrdre(1) : 0.;
}

template <class E, class D>
void Tab_Grandeur_scalaire_modele<E, D>::Change_GrandeurNumOrdre(int k, const double& x)
{
  // Numbers outside 1..n are ignored, in step with the 0 returned on reading.
  if (k >= 1 && k <= tab.Taille())
    tab(k).Change_GrandeurNumOrdre(1, x);
}

template <class E, class D>
void Tab_Grandeur_scalaire_modele<E, D>::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i).Grandeur_brut(sort, nbcar);
}

template <class E, class D>
void Tab_Grandeur_scalaire_modele<E, D>::InitParDefaut()
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i).InitParDefaut();
}

// Expects the array without keyword, as written by Ecriture_grandeur; text from operator<< starts
// with the keyword and has to be read with operator>>.
template <class E, class D>
void Tab_Grandeur_scalaire_modele<E, D>::Lecture_grandeur(std::istream& ent)
{
  ent >> tab;
}

template <class E, class D>
void Tab_Grandeur_scalaire_modele<E, D>::Ecriture_grandeur(std::ostream& sort) const
{
  sort << tab;
}

template <class E, class D>
void Tab_Grandeur_scalaire_modele<E, D>::EcriturePourLectureAvecCreation(std::ostream& sort) const
{
  Ecrit_cle(sort);
}

template <class E, class D>
void Tab_Grandeur_scalaire_modele<E, D>::Ecrit_cle(std::ostream& sort) const
{
  sort << " " << D::Cle() << " " << tab;
}

// ou names the calling reader and is used only for the keyword error message. The keyword is
// checked before the array is touched.
template <class E, class D>
void Tab_Grandeur_scalaire_modele<E, D>::Lit_cle(std::istream& ent, const char* ou)
{
  MotCle(ent, D::Cle(), ou);
  ent >> tab;
}

template <class E, class D>
void Tab_Grandeur_scalaire_modele<E, D>::Change_taille(int n)
{
  const int s = tab.Taille();
  if (n == s)
    return;
  // Shortening needs no model value, and an empty table has no last element to copy, so both cases
  // are left to the array.
  if (n < s || s == 0)
  {
    tab.Change_taille(n);  // new elements of an empty table are zeros
    return;
  }
  // A copy and not a reference, because the resize may move or release the elements.
  const E dernier = tab(s);
  tab.Change_taille(n);
  // Elements 5 and 7 lengthened from 2 to 4 become 5, 7, 7, 7.
  for (int i = s + 1; i <= n; ++i)
    tab(i) = dernier;
}

// The template bodies are in this file, so both element types are instantiated here for the rest
// of the program.
template class Tab_Grandeur_scalaire_modele<Grandeur_scalaire_double, Tab_Grandeur_scalaire_double>;
template class Tab_Grandeur_scalaire_modele<Grandeur_scalaire_entier, Tab_Grandeur_scalaire_entier>;

// ------------------------------------------------------- Tab_Grandeur_scalaire_double

Tab_Grandeur_scalaire_double::Tab_Grandeur_scalaire_double(const Tableau<double>& t) { *this = t; }

// The table starts empty and is filled by the same reader as operator>>; only the error message
// differs.
Tab_Grandeur_scalaire_double::Tab_Grandeur_scalaire_double(std::istream& ent)
{
  Lit_cle(ent, "\n Tab_Grandeur_scalaire_double::Tab_Grandeur_scalaire_double(istream & ent)");
}

Tab_Grandeur_scalaire_double& Tab_Grandeur_scalaire_double::operator=(const Tab_Grandeur_scalaire_double& a)
{
  if (this != &a)
    tab = a.tab;
  return *this;
}

Tab_Grandeur_scalaire_double& Tab_Grandeur_scalaire_double::operator=(const Tableau<double>& t)
{
  // The size is adjusted first, so that each index of t has a place; former elements are then all
  // overwritten.
  tab.Change_taille(t.Taille());
  for (int i = 1; i <= t.Taille(); ++i)
    tab(i) = t(i);
  return *this;
}

std::ostream& operator<<(std::ostream& sort, const Tab_Grandeur_scalaire_double& a)
{
  a.Ecrit_cle(sort);
  return sort;
}

// Replaces the contents of a through the array's own reading, without comparing the sizes first.
std::istream& operator>>(std::istream& ent, Tab_Grandeur_scalaire_double& a)
{
  a.Lit_cle(ent, "\n operator >> (istream & ent, Tab_Grandeur_scalaire_double & a)");
  return ent;
}

// ------------------------------------------------------- Tab_Grandeur_scalaire_entier

Tab_Grandeur_scalaire_entier::Tab_Grandeur_scalaire_entier(const Tableau<int>& t) { *this = t; }

Tab_Grandeur_scalaire_entier::Tab_Grandeur_scalaire_entier(std::istream& ent)
{
  Lit_cle(ent, "\n Tab_Grandeur_scalaire_entier::Tab_Grandeur_scalaire_entier(istream & ent)");
}

Tab_Grandeur_scalaire_entier& Tab_Grandeur_scalaire_entier::operator=(const Tab_Grandeur_scalaire_entier& a)
{
  if (this != &a)
    tab = a.tab;
  return *this;
}

Tab_Grandeur_scalaire_entier& Tab_Grandeur_scalaire_entier::operator=(const Tableau<int>& t)
{
  tab.Change_taille(t.Taille());
  // Each integer is handed to the element as a double, which represents every 32-bit int exactly.
  for (int i = 1; i <= t.Taille(); ++i)
    tab(i) = static_cast<double>(t(i));
  return *this;
}

std::ostream& operator<<(std::ostream& sort, const Tab_Grandeur_scalaire_entier& a)
{
  a.Ecrit_cle(sort);
  return sort;
}

// The keyword comes from the integer class, separately from the double one, through D::Cle in the
// shared reader.
std::istream& operator>>(std::istream& ent, Tab_Grandeur_scalaire_entier& a)
{
  a.Lit_cle(ent, "\n operator >> (istream & ent, Tab_Grandeur_scalaire_entier & a)");
  return ent;
}
