/*
 * Keeps a table of separately allocated tensor values and applies operations entry by entry, in
 * row order. The array holds plain pointers, so code that fills or resizes it must settle
 * ownership itself. Two text forms share one keyword and size header: the creation form is read by
 * the stream constructor, which builds the table, and the keyword form by operator>>, which fills
 * a table already of that size. Numbered access treats the components of all entries as one
 * sequence.
 */
#include "quantities/Tab2_Grandeur_TenseurHH.h"

#include <climits>
#include <iostream>
#include <vector>

#include "frame/Sortie.h"
#include "quantities/Grandeur_outils.h"

using namespace GrandeurOutils;

namespace {
const char* const cle = "Tableau2_de_tenseurHH_nb=";
}

Tab2_Grandeur_TenseurHH::Tab2_Grandeur_TenseurHH() : tab()
{
  std::cout << "\n erreur! ce constructeur ne doit pas etre utilise !!"
            << "\n Tab2_Grandeur_TenseurHH::Tab2_Grandeur_TenseurHH()";
}

// A negative size counts as 0, so r = -1 gives a table without entries. The array starts full of
// null pointers, which lets Vide run on a half-filled table.
Tab2_Grandeur_TenseurHH::Tab2_Grandeur_TenseurHH(const TenseurHH& t, int r, int c)
    : tab(r < 0 ? 0 : r, c < 0 ? 0 : c, nullptr)
{
  try
  {
    for (int i = 1; i <= tab.Taille1(); ++i)
      for (int j = 1; j <= tab.Taille2(); ++j)
        tab(i, j) = new Grandeur_TenseurHH(t);
  }
  catch (...)
  {
    // The destructor does not run for an object whose constructor throws, so the copies made so
    // far are deleted here.
    Vide();
    throw;
  }
}

Tab2_Grandeur_TenseurHH::Tab2_Grandeur_TenseurHH(std::istream& ent) : tab()
{
  const char* ou = "\n Tab2_Grandeur_TenseurHH::Tab2_Grandeur_TenseurHH(istream & ent)";
  MotCle(ent, cle, ou);
  int p = 0, q = 0;
  ent >> p >> q;
  // A failed read leaves a zero that would pass for an empty table, hence the stream test. The
  // product is taken in long long because 50000 x 50000 = 2500000000 does not fit a 32-bit int.
  if (!ent || (p > 0 && q > 0 && static_cast<long long>(p) * q > INT_MAX))
  {
    std::cout << "\n erreur en lecture des tailles du tableau2 " << ou;
    Sortie(1);
  }
  if (p < 1 || q < 1)
    return;
  // entries read before the array is sized: a damaged size stops at the first missing entry
  std::vector<Grandeur_TenseurHH*> lues;
  try
  {
    for (long long k = 0; k < static_cast<long long>(p) * q; ++k)
    {
      // The null slot comes first: if growing the vector throws, no tensor exists yet, and if the
      // tensor's constructor throws, the slot is null and deleting it does nothing.
      lues.push_back(nullptr);
      lues.back() = new Grandeur_TenseurHH(ent);
    }
  }
  catch (...)
  {
    for (Grandeur_TenseurHH* e : lues)
      delete e;
    throw;
  }
  tab.Change_taille(p, q, nullptr);
  // Row-order position in the flat list: with q = 3, entry (2, 1) is lues[1 * 3 + 0], the fourth
  // one read. The table now owns the pointers.
  for (int i = 1; i <= p; ++i)
    for (int j = 1; j <= q; ++j)
      tab(i, j) = lues[static_cast<size_t>(i - 1) * q + (j - 1)];
}

Tab2_Grandeur_TenseurHH::Tab2_Grandeur_TenseurHH(const Tab2_Grandeur_TenseurHH& a)
    : TypeQuelconque::Grandeur(), tab(a.tab.Taille1(), a.tab.Taille2(), nullptr)
{
  try
  {
    for (int i = 1; i <= tab.Taille1(); ++i)
      for (int j = 1; j <= tab.Taille2(); ++j)
        tab(i, j) = new Grandeur_TenseurHH(*a.tab(i, j));
  }
  catch (...)
  {
    Vide();
    throw;
  }
}

void Tab2_Grandeur_TenseurHH::Vide()
{
  for (int i = 1; i <= tab.Taille1(); ++i)
    for (int j = 1; j <= tab.Taille2(); ++j)
    {
      delete tab(i, j);
      tab(i, j) = nullptr;
    }
  tab.Change_taille(0, 0);
}

Tab2_Grandeur_TenseurHH::~Tab2_Grandeur_TenseurHH()
{
  for (int i = 1; i <= tab.Taille1(); ++i)
    for (int j = 1; j <= tab.Taille2(); ++j)
      delete tab(i, j);
}

// Values go into the existing tensors and no pointer changes, so references obtained from Element
// stay valid.
Tab2_Grandeur_TenseurHH& Tab2_Grandeur_TenseurHH::operator=(const Tab2_Grandeur_TenseurHH& a)
{
  if (this == &a)
    return *this;
  if (a.tab.Taille1() != tab.Taille1() || a.tab.Taille2() != tab.Taille2())
  {
    std::cout << "\n erreur a l'affectation: les tailles de this " << tab.Taille1() << " et " << tab.Taille2()
              << " ne sont  pas egales a celles de a  " << a.tab.Taille1() << " et " << a.tab.Taille2()
              << "\n Tab2_Grandeur_TenseurHH::operator= (const Tab2_Grandeur_TenseurHH & a)";
    Sortie(1);
  }
  for (int i = 1; i <= tab.Taille1(); ++i)
    for (int j = 1; j <= tab.Taille2(); ++j)
      *tab(i, j) = *a.tab(i, j);
  return *this;
}

TypeQuelconque::Grandeur* Tab2_Grandeur_TenseurHH::New_idem_grandeur() const
{
  return new Tab2_Grandeur_TenseurHH(*this);
}

// Looser than the assignment from the same type: a 2 x 2 table assigned from a 3 x 3 one takes
// rows and columns 1 to 2 and ignores the rest.
TypeQuelconque::Grandeur& Tab2_Grandeur_TenseurHH::operator=(const TypeQuelconque::Grandeur& a)
{
  const Tab2_Grandeur_TenseurHH& b = MemeClasse(a, *this, true, "\n Tab2_Grandeur_TenseurHH::operator = (..");
  if (&b == this)
    return *this;
  // b's leading block; a smaller b stops in its index check at its first missing place
  for (int i = 1; i <= tab.Taille1(); ++i)
    for (int j = 1; j <= tab.Taille2(); ++j)
      *tab(i, j) = *b.tab(i, j);
  return *this;
}

const Tab2_Grandeur_TenseurHH& Tab2_Grandeur_TenseurHH::Verifie(const TypeQuelconque::Grandeur& a,
                                                                const char* ou) const
{
  const Tab2_Grandeur_TenseurHH& b = MemeClasse(a, *this, false, ou);
  if (b.tab.Taille1() != tab.Taille1() || b.tab.Taille2() != tab.Taille2())
  {
    std::cout << "\n erreur sur les dimensions des tableaux taille1 2 de this puis de a " << tab.Taille1() << " "
              << tab.Taille2() << " " << b.tab.Taille1() << " " << b.tab.Taille2() << " " << ou;
    Sortie(1);
  }
  return b;
}

void Tab2_Grandeur_TenseurHH::Affectation_numerique(const TypeQuelconque::Grandeur& a)
{
  const Tab2_Grandeur_TenseurHH& b = Verifie(a, "\n Tab2_Grandeur_TenseurHH::Affectation_numerique(..");
  for (int i = 1; i <= tab.Taille1(); ++i)
    for (int j = 1; j <= tab.Taille2(); ++j)
      tab(i, j)->Affectation_numerique(*b.tab(i, j));
}

TypeQuelconque::Grandeur& Tab2_Grandeur_TenseurHH::operator+=(const TypeQuelconque::Grandeur& a)
{
  const Tab2_Grandeur_TenseurHH& b = Verifie(a, "\n Tab2_Grandeur_TenseurHH::operator+=  (..");
  // Going through the base type selects the virtual operator declared there, whatever overloads
  // Grandeur_TenseurHH has of its own.
  for (int i = 1; i <= tab.Taille1(); ++i)
    for (int j = 1; j <= tab.Taille2(); ++j)
      static_cast<TypeQuelconque::Grandeur&>(*tab(i, j)) += *b.tab(i, j);
  return *this;
}

TypeQuelconque::Grandeur& Tab2_Grandeur_TenseurHH::operator-=(const TypeQuelconque::Grandeur& a)
{
  const Tab2_Grandeur_TenseurHH& b = Verifie(a, "\n Tab2_Grandeur_TenseurHH::operator-= (..");
  for (int i = 1; i <= tab.Taille1(); ++i)
    for (int j = 1; j <= tab.Taille2(); ++j)
      static_cast<TypeQuelconque::Grandeur&>(*tab(i, j)) -= *b.tab(i, j);
  return *this;
}

TypeQuelconque::Grandeur& Tab2_Grandeur_TenseurHH::operator*=(double x)
{
  for (int i = 1; i <= tab.Taille1(); ++i)
    for (int j = 1; j <= tab.Taille2(); ++j)
      *tab(i, j) *= x;
  return *this;
}

TypeQuelconque::Grandeur& Tab2_Grandeur_TenseurHH::operator/=(double x)
{
  for (int i = 1; i <= tab.Taille1(); ++i)
    for (int j = 1; j <= tab.Taille2(); ++j)
      *tab(i, j) /= x;
  return *this;
}

// Entry (1, 1) stands for all, so the entries must have equal component counts. A 2 x 3 table with
// 6 components per entry gives 36.
int Tab2_Grandeur_TenseurHH::NbMaxiNumeroOrdre() const
{
  if (tab.Taille1() == 0 || tab.Taille2() == 0)
    return 0;
  return tab.Taille1() * tab.Taille2() * tab(1, 1)->NbMaxiNumeroOrdre();
}

// Splits k into row, column and component. With 3 columns and m = 6, a row spans 18 numbers: k =
// 27 gives e = 26 mod 18 = 8, so row 2, column 2, component 3.
double Tab2_Grandeur_TenseurHH::GrandeurNumOrdre(int k) const
{
  if (tab.Taille1() == 0 || tab.Taille2() == 0 || k < 1)
    return 0.;
  const int m = tab(1, 1)->NbMaxiNumeroOrdre();
  const int ligne = tab.Taille2() * m;
  const int e = (k - 1) % ligne;
  return tab((k - 1) / ligne + 1, e / m + 1)->GrandeurNumOrdre(e % m + 1);
}

// Must split k exactly as GrandeurNumOrdre does, or a number would read one component and write
// another.
void Tab2_Grandeur_TenseurHH::Change_GrandeurNumOrdre(int k, const double& x)
{
  if (tab.Taille1() == 0 || tab.Taille2() == 0 || k < 1)
    return;
  const int m = tab(1, 1)->NbMaxiNumeroOrdre();
  const int ligne = tab.Taille2() * m;
  const int e = (k - 1) % ligne;
  tab((k - 1) / ligne + 1, e / m + 1)->Change_GrandeurNumOrdre(e % m + 1, x);
}

void Tab2_Grandeur_TenseurHH::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  for (int i = 1; i <= tab.Taille1(); ++i)
    for (int j = 1; j <= tab.Taille2(); ++j)
      tab(i, j)->Grandeur_brut(sort, nbcar);
}

void Tab2_Grandeur_TenseurHH::Change_repere(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  for (int i = 1; i <= tab.Taille1(); ++i)
    for (int j = 1; j <= tab.Taille2(); ++j)
      tab(i, j)->Change_repere(beta, gamma);
}

void Tab2_Grandeur_TenseurHH::InitParDefaut()
{
  for (int i = 1; i <= tab.Taille1(); ++i)
    for (int j = 1; j <= tab.Taille2(); ++j)
      tab(i, j)->InitParDefaut();
}

void Tab2_Grandeur_TenseurHH::Lecture_grandeur(std::istream& ent) { ent >> *this; }

void Tab2_Grandeur_TenseurHH::Ecriture_grandeur(std::ostream& sort) const { sort << *this; }

// The header equals that of operator<<, but the entries write their creation text, so a reader
// must know which form it has.
void Tab2_Grandeur_TenseurHH::EcriturePourLectureAvecCreation(std::ostream& sort) const
{
  sort << " " << cle << " " << tab.Taille1() << " " << tab.Taille2() << " ";
  for (int i = 1; i <= tab.Taille1(); ++i)
    for (int j = 1; j <= tab.Taille2(); ++j)
      tab(i, j)->EcriturePourLectureAvecCreation(sort);
}

// Works on a second pointer array so that kept tensors move without being copied. From 2 x 3 to 3
// x 2 the kept block is 2 x 2: (3, 1) and (3, 2) become copies of (2, 2), while (1, 3) and (2, 3)
// are deleted.
void Tab2_Grandeur_TenseurHH::Change_taille(int R, int C)
{
  const int r = tab.Taille1(), c = tab.Taille2();
  if (R == r && C == c)
    return;
  if (R < 0 || C < 0)
    tab.Change_taille(R, C);  // the two-index array's size error
  const int rk = r < R ? r : R, ck = c < C ? c : C;  // the kept block
  Tableau2<Grandeur_TenseurHH*> nouveau(R, C, nullptr);
  // False when no new place appears, which keeps a shrink to 0 x 0 from asking for an entry (0,
  // 0).
  if (R * C > rk * ck)
  {
    // the last entry of the kept block; an empty block stops in the index check
    const Grandeur_TenseurHH& modele = *tab(rk, ck);
    try
    {
      for (int i = 1; i <= R; ++i)
        for (int j = 1; j <= C; ++j)
          if (i > rk || j > ck)
            nouveau(i, j) = new Grandeur_TenseurHH(modele);
    }
    catch (...)
    {
      // Only new copies are in nouveau at this point, the kept pointers being moved later, so this
      // table stays as it was.
      for (int i = 1; i <= R; ++i)
        for (int j = 1; j <= C; ++j)
          delete nouveau(i, j);
      throw;
    }
  }
  for (int i = 1; i <= r; ++i)
    for (int j = 1; j <= c; ++j)
    {
      if (i <= rk && j <= ck)
        nouveau(i, j) = tab(i, j);
      else
        delete tab(i, j);
    }
  tab = nouveau;
}

std::ostream& operator<<(std::ostream& sort, const Tab2_Grandeur_TenseurHH& a)
{
  sort << " " << cle << " " << a.tab.Taille1() << " " << a.tab.Taille2() << " ";
  for (int i = 1; i <= a.tab.Taille1(); ++i)
    for (int j = 1; j <= a.tab.Taille2(); ++j)
      sort << *a.tab(i, j);
  return sort;
}

std::istream& operator>>(std::istream& ent, Tab2_Grandeur_TenseurHH& a)
{
  MotCle(ent, cle, "\n istream & operator >> (istream & ent, Tab2_Grandeur_TenseurHH & a)");
  // If p cannot be read, q keeps -1, which is no table size, so the test below stops the run.
  int p = -1, q = -1;
  ent >> p >> q;
  if (p != a.tab.Taille1() || q != a.tab.Taille2())
  {
    std::cout << "\n erreur en lecteur, les tailles actuelles du tableau2: " << a.tab.Taille1() << " "
              << a.tab.Taille2() << " sont  differentes des tailles lues: " << p << " " << q
              << "\n operator >> (istream & ent, Tab2_Grandeur_TenseurHH & a)";
    Sortie(1);
  }
  for (int i = 1; i <= a.tab.Taille1(); ++i)
    for (int j = 1; j <= a.tab.Taille2(); ++j)
      ent >> *a.tab(i, j);
  return ent;
}
