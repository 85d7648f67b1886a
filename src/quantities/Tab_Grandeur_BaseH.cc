/*
 * Gives a table of local bases the generic quantity interface: arithmetic, frame changes and
 * resets run base by base over a 1-based array. Access by a single number k goes through Trouve,
 * which turns k into a base and a number inside that base. The value text and the creation text
 * are the same keyword form, written by operator<< and expected by both operator>> and the stream
 * constructor. Both assignments take over the size of the source, whereas += and -= leave the size
 * alone.
 */
#include "quantities/Tab_Grandeur_BaseH.h"

#include <iostream>

#include "frame/Sortie.h"
#include "quantities/Grandeur_outils.h"

using namespace GrandeurOutils;

Tab_Grandeur_BaseH::Tab_Grandeur_BaseH(std::istream& ent) : tab()
{
  MotCle(ent, "Tab_Grandeur_BaseH=", "\n Tab_Grandeur_BaseH::Tab_Grandeur_BaseH(istream & ent)");
  ent >> tab;
}

Tab_Grandeur_BaseH& Tab_Grandeur_BaseH::operator=(const Tab_Grandeur_BaseH& a)
{
  if (this != &a)
    tab = a.tab;
  return *this;
}

TypeQuelconque::Grandeur* Tab_Grandeur_BaseH::New_idem_grandeur() const { return new Tab_Grandeur_BaseH(*this); }

TypeQuelconque::Grandeur& Tab_Grandeur_BaseH::operator=(const TypeQuelconque::Grandeur& a)
{
  // MemeClasse hands back a reference to this class, so the assignment resolves to the copy
  // assignment above and not to this generic operator, which would call itself without end.
  return *this = MemeClasse(a, *this, true, "\n Tab_Grandeur_BaseH::operator = (..");
}

void Tab_Grandeur_BaseH::Affectation_numerique(const TypeQuelconque::Grandeur& a)
{
  *this = MemeClasse(a, *this, true, "\n Tab_Grandeur_BaseH::operator = (..");
}

TypeQuelconque::Grandeur& Tab_Grandeur_BaseH::operator+=(const TypeQuelconque::Grandeur& a)
{
  const Tab_Grandeur_BaseH& b = MemeClasse(a, *this, true, "\n Tab_Grandeur_BaseH::operator += (..");
  // The bound is the size of this table: with 3 bases here and 5 in a, bases 4 and 5 of a are
  // ignored.
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i) += b.tab(i);
  return *this;
}

TypeQuelconque::Grandeur& Tab_Grandeur_BaseH::operator-=(const TypeQuelconque::Grandeur& a)
{
  const Tab_Grandeur_BaseH& b = MemeClasse(a, *this, true, "\n Tab_Grandeur_BaseH::operator -= (..");
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i) -= b.tab(i);
  return *this;
}

TypeQuelconque::Grandeur& Tab_Grandeur_BaseH::operator*=(double x)
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i) *= x;
  return *this;
}

TypeQuelconque::Grandeur& Tab_Grandeur_BaseH::operator/=(double x)
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i) /= x;
  return *this;
}

// Summed base by base with the same counts that Trouve walks through, so the two must change
// together.
int Tab_Grandeur_BaseH::NbMaxiNumeroOrdre() const
{
  int total = 0;
  for (int i = 1; i <= tab.Taille(); ++i)
    total += tab(i).NbMaxiNumeroOrdre();
  return total;
}

int Tab_Grandeur_BaseH::Trouve(int k, int& local) const
{
  int avant = 0;
  int i = 1;
  // avant holds the numbers used up by the bases before i. With counts 4 and 9 and k = 6, base 1
  // ends at 4 and is passed over, base 2 reaches 13, so i = 2 and local = 2.
  for (; i <= tab.Taille(); ++i)
  {
    const int c = tab(i).NbMaxiNumeroOrdre();
    if (avant + c >= k)
      break;
    avant += c;
  }
  local = k - avant;
  return i;  // past the last base when no base reaches k: the caller's access stops
}

double Tab_Grandeur_BaseH::GrandeurNumOrdre(int k) const
{
  int local = 0;
  const int i = Trouve(k, local);
  return tab(i).GrandeurNumOrdre(local);
}

void Tab_Grandeur_BaseH::Change_GrandeurNumOrdre(int k, const double& x)
{
  int local = 0;
  const int i = Trouve(k, local);
  tab(i).Change_GrandeurNumOrdre(local, x);
}

void Tab_Grandeur_BaseH::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i).Grandeur_brut(sort, nbcar);
}

void Tab_Grandeur_BaseH::Change_repere(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i).Change_repere(beta, gamma);
}

void Tab_Grandeur_BaseH::InitParDefaut()
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i).InitParDefaut();
}

void Tab_Grandeur_BaseH::Lecture_grandeur(std::istream& ent) { ent >> *this; }

void Tab_Grandeur_BaseH::Ecriture_grandeur(std::ostream& sort) const { sort << *this; }

void Tab_Grandeur_BaseH::EcriturePourLectureAvecCreation(std::ostream& sort) const { sort << *this; }

std::ostream& operator<<(std::ostream& sort, const Tab_Grandeur_BaseH& a)
{
  // The keyword must stay identical to the one given to MotCle in the stream constructor and in
  // operator>>.
  sort << " Tab_Grandeur_BaseH= " << a.tab << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, Tab_Grandeur_BaseH& a)
{
  MotCle(ent, "Tab_Grandeur_BaseH=", "\n operator >> (istream & ent, Tab_Grandeur_BaseH & a)");
  ent >> a.tab;
  return ent;
}
