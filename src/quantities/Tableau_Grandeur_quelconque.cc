/*
 * Applies the value operations to a table of owned pointers by passing them on to the elements
 * through their virtual methods. The constructors fill the table with clones, so it shares no
 * element with its source, and the destructor frees them. Operations that take a second table go
 * through Verifie first, which settles class and size before an element is touched. Assignment and
 * reading keep the current size and the current element objects; Change_taille is the way to alter
 * the size after construction.
 */
#include "quantities/Tableau_Grandeur_quelconque.h"

#include <iostream>

#include "frame/Sortie.h"
#include "quantities/Grandeur_outils.h"

using namespace GrandeurOutils;

Tableau_Grandeur_quelconque::Tableau_Grandeur_quelconque() : tab()
{
  std::cout << "\n erreur! ce constructeur ne doit pas etre utilise !!"
            << "\n Tableau_Grandeur_quelconque::Tableau_Grandeur_quelconque()";
}

// A negative n gives an empty table: n = -3 makes no clone, n = 3 makes three independent clones
// of g.
Tableau_Grandeur_quelconque::Tableau_Grandeur_quelconque(const TypeQuelconque::Grandeur& g, int n)
    : tab(n < 0 ? 0 : n)
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i) = g.New_idem_grandeur();
}

// Each pointer of t is dereferenced, so t must hold no null entry; t keeps its own objects.
Tableau_Grandeur_quelconque::Tableau_Grandeur_quelconque(const Tableau<TypeQuelconque::Grandeur*>& t)
    : tab(t.Taille())
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i) = t(i)->New_idem_grandeur();
}

// NbMaxiNumeroOrdre is called for its check alone: it stops the run on a quantity without a value,
// and its result is dropped.
Tableau_Grandeur_quelconque::Tableau_Grandeur_quelconque(const Tableau<TypeQuelconque>& t) : tab()
{
  // every quantity must hold a value: checked before anything is cloned
  for (int i = 1; i <= t.Taille(); ++i)
    t(i).NbMaxiNumeroOrdre();
  tab.Change_taille(t.Taille());
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i) = t(i).Const_Grandeur_pointee()->New_idem_grandeur();
}

Tableau_Grandeur_quelconque::Tableau_Grandeur_quelconque(const Tableau_Grandeur_quelconque& a)
    : TypeQuelconque::Grandeur(), tab(a.tab.Taille())
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i) = a.tab(i)->New_idem_grandeur();
}

Tableau_Grandeur_quelconque& Tableau_Grandeur_quelconque::operator=(const Tableau_Grandeur_quelconque& a)
{
  // The cast selects the overload taking a Grandeur; a plain assignment between two tables would
  // choose this same operator again and recurse without end. The equal-size rule therefore holds
  // here too.
  static_cast<TypeQuelconque::Grandeur&>(*this) = a;
  return *this;
}

Tableau_Grandeur_quelconque::~Tableau_Grandeur_quelconque()
{
  // The array holds bare pointers, so the elements must be deleted here before its slots go.
  for (int i = 1; i <= tab.Taille(); ++i)
    delete tab(i);
}

TypeQuelconque::Grandeur* Tableau_Grandeur_quelconque::New_idem_grandeur() const
{
  return new Tableau_Grandeur_quelconque(*this);
}

const Tableau_Grandeur_quelconque& Tableau_Grandeur_quelconque::Verifie(const TypeQuelconque::Grandeur& a,
                                                                        bool affectation, const char* ou) const
{
  // The class is settled first, since the size can only be read once a is known to be a table. The
  // affectation flag also picks the wording of the size message.
  const Tableau_Grandeur_quelconque& b = MemeClasse(a, *this, affectation, ou);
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

TypeQuelconque::Grandeur& Tableau_Grandeur_quelconque::operator=(const TypeQuelconque::Grandeur& a)
{
  const Tableau_Grandeur_quelconque& b = Verifie(a, true, "\n Tableau_Grandeur_quelconque::operator = (..");
  // Assigning a table to itself is skipped. Otherwise each element copies its counterpart through
  // its own virtual operator=, so the element objects stay in place.
  if (&b != this)
    for (int i = 1; i <= tab.Taille(); ++i)
      *tab(i) = *b.tab(i);
  return *this;
}

void Tableau_Grandeur_quelconque::Affectation_numerique(const TypeQuelconque::Grandeur& a)
{
  // Same checks as operator=, but the elements take over numbers only and keep their names.
  const Tableau_Grandeur_quelconque& b =
      Verifie(a, false, "\n Tableau_Grandeur_quelconque::Affectation_numerique(..");
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i)->Affectation_numerique(*b.tab(i));
}

TypeQuelconque::Grandeur& Tableau_Grandeur_quelconque::operator+=(const TypeQuelconque::Grandeur& a)
{
  const Tableau_Grandeur_quelconque& b = Verifie(a, false, "\n Tableau_Grandeur_quelconque::operator+= (..");
  for (int i = 1; i <= tab.Taille(); ++i)
    *tab(i) += *b.tab(i);
  return *this;
}

TypeQuelconque::Grandeur& Tableau_Grandeur_quelconque::operator-=(const TypeQuelconque::Grandeur& a)
{
  const Tableau_Grandeur_quelconque& b = Verifie(a, false, "\n Tableau_Grandeur_quelconque::operator-= (..");
  for (int i = 1; i <= tab.Taille(); ++i)
    *tab(i) -= *b.tab(i);
  return *this;
}

TypeQuelconque::Grandeur& Tableau_Grandeur_quelconque::operator*=(double x)
{
  for (int i = 1; i <= tab.Taille(); ++i)
    *tab(i) *= x;
  return *this;
}

TypeQuelconque::Grandeur& Tableau_Grandeur_quelconque::operator/=(double x)
{
  for (int i = 1; i <= tab.Taille(); ++i)
    *tab(i) /= x;
  return *this;
}

void Tableau_Grandeur_quelconque::Grandeur_brut(std::ostream&, int) const
{
  std::cout << "\n *** erreur la methode n'est pas adaptee !! "
            << " \n Tableau_Grandeur_quelconque::Grandeur_brut(...";
  Sortie(1);
}

void Tableau_Grandeur_quelconque::Change_repere(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i)->Change_repere(beta, gamma);
}

void Tableau_Grandeur_quelconque::InitParDefaut()
{
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i)->InitParDefaut();
}

void Tableau_Grandeur_quelconque::Change_taille(int n)
{
  const int m = tab.Taille();
  if (n == m)
    return;
  if (n < 0)
    tab.Change_taille(n);  // the array's size error
  // Going from 5 to 3 deletes elements 4 and 5, then cuts the array; elements 1 to 3 are not
  // touched.
  if (n < m)
  {
    for (int i = n + 1; i <= m; ++i)
    {
      delete tab(i);
      // Cleared so that no slot holds a freed pointer while the array is being cut.
      tab(i) = nullptr;
    }
    tab.Change_taille(n);
    return;
  }
  const TypeQuelconque::Grandeur& dernier = *tab(m);  // an empty table stops here
  // Going from 2 to 4, slots 1 and 2 take the existing pointers and slots 3 and 4 get clones of
  // element 2. The clones copy its current content, not zeros.
  Tableau<TypeQuelconque::Grandeur*> nouveau(n);
  for (int i = 1; i <= m; ++i)
    nouveau(i) = tab(i);
  for (int i = m + 1; i <= n; ++i)
    nouveau(i) = dernier.New_idem_grandeur();
  // Only pointers are copied, so the old elements change owner array but not address, and
  // references to them stay valid.
  tab = nouveau;
}

void Tableau_Grandeur_quelconque::Ecriture_grandeur(std::ostream& sort) const
{
  // The element classes are not written, only the count and the value texts, so the reader must
  // already hold matching elements.
  sort << " Tableau_Grandeur_quelconque_nb= " << tab.Taille();
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i)->Ecriture_grandeur(sort);
}

void Tableau_Grandeur_quelconque::Lecture_grandeur(std::istream& ent)
{
  MotCle(ent, "Tableau_Grandeur_quelconque_nb=",
         "\n istream & operator >> (istream & ent, Tableau_Grandeur_quelconque & a)");
  // If the extraction finds the stream already failed, n stays at -1, which no table size equals,
  // so the run stops below.
  int n = -1;
  ent >> n;
  if (n != tab.Taille())
  {
    std::cout << "\n erreur en lecteur, la taille actuelle du tableau: " << tab.Taille()
              << " est differente de la taille lue: " << n
              << "\n operator >> (istream & ent, Tableau_Grandeur_quelconque & a)";
    Sortie(1);
  }
  // The existing elements are filled in table order, the order in which Ecriture_grandeur wrote
  // them.
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i)->Lecture_grandeur(ent);
}

std::ostream& operator<<(std::ostream& sort, const Tableau_Grandeur_quelconque& a)
{
  a.Ecriture_grandeur(sort);
  return sort;
}

std::istream& operator>>(std::istream& ent, Tableau_Grandeur_quelconque& a)
{
  a.Lecture_grandeur(ent);
  return ent;
}
