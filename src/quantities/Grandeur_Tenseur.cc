/*
 * Implements a typed value owning one second-order tensor, written once as a template and
 * instantiated for the HH, BB, BH and HB variances. Helpers overloaded or specialised on the
 * static tensor type pick the factory and the two matrices of a frame change. Operators that
 * receive the generic base class go through MemeClasse to see the argument as the concrete class,
 * then work on the tensor behind te. Two text forms exist: the keyword text, read into a tensor
 * already built, and the creation text, which adds the dimension code so the stream constructor
 * can build one.
 */
#include "quantities/Grandeur_Tenseur.h"

#include <iomanip>
#include <iostream>
#include <string>
#include <type_traits>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "frame/Sortie.h"
#include "quantities/Grandeur_outils.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurHH.h"

using namespace GrandeurOutils;

namespace {

// Overloads on the argument give the template one name for four factories. The tensor returned
// belongs to the caller; here it ends up in te and is deleted by the destructor.
TenseurHH* Nevez(const TenseurHH& t) { return NevezTenseurHH(t); }
TenseurBB* Nevez(const TenseurBB& t) { return NevezTenseurBB(t); }
TenseurBH* Nevez(const TenseurBH& t) { return NevezTenseurBH(t); }
TenseurHB* Nevez(const TenseurHB& t) { return NevezTenseurHB(t); }

// The four factories differ only in their return type, which cannot select an overload, hence
// explicit specialisations. The primary template has no body, so another T has nothing to link to.
template <class T> T* NevezCode(int code);
template <> TenseurHH* NevezCode<TenseurHH>(int code) { return NevezTenseurHH(code, 0.); }
template <> TenseurBB* NevezCode<TenseurBB>(int code) { return NevezTenseurBB(code, 0.); }
template <> TenseurBH* NevezCode<TenseurBH>(int code) { return NevezTenseurBH(code, 0.); }
template <> TenseurHB* NevezCode<TenseurHB>(int code) { return NevezTenseurHB(code, 0.); }

// Matrices acting on the first and on the second index of each variance.
void Matrices(const TenseurHH*, const Mat_pleine& beta, const Mat_pleine& gamma, const Mat_pleine*& g,
              const Mat_pleine*& d)
{
  (void)beta;
  // HH has two contravariant indices, so gamma serves on both sides. The unnamed tensor pointer
  // only selects the overload and is not dereferenced.
  g = &gamma;
  d = &gamma;
}
void Matrices(const TenseurBB*, const Mat_pleine& beta, const Mat_pleine& gamma, const Mat_pleine*& g,
              const Mat_pleine*& d)
{
  (void)gamma;
  g = &beta;
  d = &beta;
}
void Matrices(const TenseurBH*, const Mat_pleine& beta, const Mat_pleine& gamma, const Mat_pleine*& g,
              const Mat_pleine*& d)
{
  // The first index of BH is covariant and the second contravariant, so the two sides take
  // different matrices; HB below takes them the other way round.
  g = &beta;
  d = &gamma;
}
void Matrices(const TenseurHB*, const Mat_pleine& beta, const Mat_pleine& gamma, const Mat_pleine*& g,
              const Mat_pleine*& d)
{
  g = &gamma;
  d = &beta;
}

// Index pairs of the numbering.
const int sym2_i[] = {1, 2, 1}, sym2_j[] = {1, 2, 2};
// The tables hold 1-based indices, and number n sits in slot n - 1. The general 2D order puts the
// diagonal first: 3 is (2,1) and 4 is (1,2).
const int gen2_i[] = {1, 2, 2, 1}, gen2_j[] = {1, 2, 1, 2};
// Diagonal first, then one entry for each off-diagonal pair: number 5 is (3,2), and (2,3) has no
// number of its own.
const int sym3_i[] = {1, 2, 3, 2, 3, 3}, sym3_j[] = {1, 2, 3, 1, 2, 1};
// Plain row by row order, unlike the 2D table: number 6 is (2,3).
const int gen3_i[] = {1, 1, 1, 2, 2, 2, 3, 3, 3}, gen3_j[] = {1, 2, 3, 1, 2, 3, 1, 2, 3};

// Being noreturn, it may end a switch default or an else branch in functions that have no value to
// give there; this relies on Sortie not coming back.
[[noreturn]] void DimensionNonDefinie(const char* classe, const char* ou)
{
  std::cout << "\n erreur dimension du tenseur non defini !"
            << "\n " << classe << "::" << ou;
  Sortie(1);
}

}  // namespace

template <class T, class D>
Grandeur_Tenseur_modele<T, D>::Grandeur_Tenseur_modele(const T& t) : te(Nevez(t))
{
}

// Still builds a 1D zero tensor, so te can be used by the other methods although the message calls
// the constructor an error; the run goes on.
template <class T, class D>
Grandeur_Tenseur_modele<T, D>::Grandeur_Tenseur_modele() : te(NevezCode<T>(1))
{
  std::cout << "\n erreur! ce constructeur ne doit pas etre utilise !!"
            << "\n " << D::Nom() << "::" << D::Nom() << "()";
}

// Clones the tensor instead of copying the pointer, otherwise two values would delete the same
// tensor.
template <class T, class D>
Grandeur_Tenseur_modele<T, D>::Grandeur_Tenseur_modele(const Grandeur_Tenseur_modele& a)
    : TypeQuelconque::Grandeur(), te(Nevez(*a.te))
{
}

template <class T, class D>
Grandeur_Tenseur_modele<T, D>::Grandeur_Tenseur_modele(std::istream& ent) : te(nullptr)
{
  // Keywords and messages are built from D::Nom(), so each variance accepts its own name and no
  // other.
  const std::string ou = std::string("\n ") + D::Nom() + "::" + D::Nom() + "(istream & ent)";
  const std::string cle = std::string(D::Nom()) + "=";
  MotCle(ent, cle.c_str(), ou.c_str());
  MotCle(ent, "dim=", ou.c_str());
  int code = 0;
  ent >> code;
  // The code is checked before the factory sees it: -3 to 3 without 0. A failed extraction is
  // caught by the stream test, whatever value code holds.
  if (!ent || code < -3 || code > 3 || code == 0)
  {
    std::cout << "\n erreur dimension du tenseur non defini ! " << code << ou;
    Sortie(1);
  }
  te = NevezCode<T>(code);
  try
  {
    te->Lecture(ent);
  }
  catch (...)
  {
    // The destructor does not run for an object whose constructor throws, so the tensor just built
    // has to be freed here before the exception goes on.
    delete te;
    te = nullptr;
    throw;
  }
}

template <class T, class D>
Grandeur_Tenseur_modele<T, D>::~Grandeur_Tenseur_modele()
{
  delete te;
}

// Assigns into the tensor already held and leaves te itself unchanged, so pointers and references
// handed out earlier by the container accessors stay valid.
template <class T, class D>
void Grandeur_Tenseur_modele<T, D>::Affecte(const Grandeur_Tenseur_modele& a)
{
  if (this != &a)
    *te = *a.te;
}

template <class T, class D>
TypeQuelconque::Grandeur* Grandeur_Tenseur_modele<T, D>::New_idem_grandeur() const
{
  // The cast down to D holds because the constructors are protected and each value class passes
  // itself as D. The caller owns the copy.
  return new D(static_cast<const D&>(*this));
}

template <class T, class D>
TypeQuelconque::Grandeur& Grandeur_Tenseur_modele<T, D>::operator=(const TypeQuelconque::Grandeur& a)
{
  const std::string ou = std::string("\n ") + D::Nom() + "::operator = (..";
  Affecte(MemeClasse(a, static_cast<const D&>(*this), true, ou.c_str()));
  return *this;
}

// Differs from the generic operator= only in the flag given to MemeClasse and in the location
// text.
template <class T, class D>
void Grandeur_Tenseur_modele<T, D>::Affectation_numerique(const TypeQuelconque::Grandeur& a)
{
  const std::string ou = std::string("\n ") + D::Nom() + "::Affectation_numerique(..";
  Affecte(MemeClasse(a, static_cast<const D&>(*this), false, ou.c_str()));
}

template <class T, class D>
TypeQuelconque::Grandeur& Grandeur_Tenseur_modele<T, D>::operator+=(const TypeQuelconque::Grandeur& a)
{
  const std::string ou = std::string("\n ") + D::Nom() + "::operator+= (..";
  *te += *MemeClasse(a, static_cast<const D&>(*this), false, ou.c_str()).te;
  return *this;
}

template <class T, class D>
TypeQuelconque::Grandeur& Grandeur_Tenseur_modele<T, D>::operator-=(const TypeQuelconque::Grandeur& a)
{
  const std::string ou = std::string("\n ") + D::Nom() + "::operator-= (..";
  *te -= *MemeClasse(a, static_cast<const D&>(*this), false, ou.c_str()).te;
  return *this;
}

template <class T, class D>
TypeQuelconque::Grandeur& Grandeur_Tenseur_modele<T, D>::operator*=(double x)
{
  *te *= x;
  return *this;
}

template <class T, class D>
TypeQuelconque::Grandeur& Grandeur_Tenseur_modele<T, D>::operator/=(double x)
{
  *te /= x;
  return *this;
}

template <class T, class D>
int Grandeur_Tenseur_modele<T, D>::NbMaxiNumeroOrdre() const
{
  switch (te->Dimension())
  {
    case 1:
    case -1: return 1;
    case 2: return 3;
    case 3: return 6;
    case -2: return 4;
    case -3: return 9;
    default: DimensionNonDefinie(D::Nom(), "NbMaxiNumeroOrdre()");
  }
}

// Chooses a table from the dimension code and from whether T is mixed, then looks n up. Code 3
// means the six-entry table for HH and BB but the nine-entry one for BH and HB: number 5 is (3,2)
// in the first case and (2,2) in the second. The one-component case returns (1,1) before n is
// examined.
template <class T, class D>
void Grandeur_Tenseur_modele<T, D>::Indices(int n, int& i, int& j, const char* ou) const
{
  const bool mixte = std::is_same<T, TenseurBH>::value || std::is_same<T, TenseurHB>::value;
  const int code = te->Dimension();
  const int* ti = nullptr;
  const int* tj = nullptr;
  int taille = 0;
  if (code == 1 || (code == -1 && !mixte))
  {
    i = j = 1;
    return;
  }
  if (code == 2 && !mixte) { ti = sym2_i; tj = sym2_j; taille = 3; }
  else if ((code == 2 && mixte) || (code == -2 && !mixte)) { ti = gen2_i; tj = gen2_j; taille = 4; }
  else if (code == 3 && !mixte) { ti = sym3_i; tj = sym3_j; taille = 6; }
  else if ((code == 3 && mixte) || (code == -3 && !mixte)) { ti = gen3_i; tj = gen3_j; taille = 9; }
  else
    DimensionNonDefinie(D::Nom(), ou);
  // Has to come before the lookup, since n - 1 would otherwise index outside the static table.
  if (n < 1 || n > taille)
    TableauErreur::Indice(n, taille);
  i = ti[n - 1];
  j = tj[n - 1];
}

template <class T, class D>
double Grandeur_Tenseur_modele<T, D>::GrandeurNumOrdre(int n) const
{
  int i = 1, j = 1;
  Indices(n, i, j, "GrandeurNumOrdre(int n)");
  return (*te)(i, j);
}

template <class T, class D>
void Grandeur_Tenseur_modele<T, D>::Change_GrandeurNumOrdre(int n, const double& x)
{
  int i = 1, j = 1;
  Indices(n, i, j, "Change_GrandeurNumOrdre(int n, const double& val)");
  // On a symmetric storage (i,j) and (j,i) share one slot, so this single write changes both
  // components.
  te->Coor(i, j) = x;
}

template <class T, class D>
void Grandeur_Tenseur_modele<T, D>::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  // The printing order is not the numbering of GrandeurNumOrdre: for code 2 the output is (1,1),
  // (2,1), (2,2), while number 2 is (2,2). The precision set here stays on the stream afterwards;
  // the width has to be set again for each number.
  const int d = te->Dimension();
  if (d > 0)
  {
    for (int i = 1; i <= d; ++i)
      for (int j = 1; j <= i; ++j)
        sort << std::setw(nbcar) << std::setprecision(nbcar) << (*te)(i, j) << " ";
  }
  else
  {
    for (int i = 1; i <= -d; ++i)
      for (int j = 1; j <= -d; ++j)
        sort << std::setw(nbcar) << std::setprecision(nbcar) << (*te)(i, j) << " ";
  }
}

template <class T, class D>
void Grandeur_Tenseur_modele<T, D>::Change_repere(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  const Mat_pleine* g = nullptr;
  const Mat_pleine* d = nullptr;
  // The static type of te picks the overload, so g and d are both set before the size check below
  // uses them.
  Matrices(te, beta, gamma, g, d);
  const int n = te->Dimension() < 0 ? -te->Dimension() : te->Dimension();
  for (const Mat_pleine* m : {g, d})
    if (m->Nb_ligne() != n || m->Nb_colonne() != n)
    {
      std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
                << D::Nom() << "::Change_repere(const Mat_pleine& beta,const Mat_pleine& gamma) \n";
      Sortie(1);
    }
  // A' = G A D^T, components read before any is written (symmetric storages share slots)
  double a[3][3] = {}, r[3][3] = {};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      a[i][j] = (*te)(i + 1, j + 1);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      // Sums over both old indices for one new component. With HH, gamma = diag(2, 3) and a
      // component (1,2) of 5, the new (1,2) is 2 * 5 * 3 = 30.
      double s = 0.;
      for (int k = 0; k < n; ++k)
        for (int l = 0; l < n; ++l)
          s += (*g)(i + 1, k + 1) * a[k][l] * (*d)(j + 1, l + 1);
      r[i][j] = s;
    }
  // On a symmetric storage each off-diagonal slot is written twice. Both writes carry the same
  // sum, up to rounding, because HH and BB use one matrix on both sides.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      te->Coor(i + 1, j + 1) = r[i][j];
}

template <class T, class D>
void Grandeur_Tenseur_modele<T, D>::InitParDefaut()
{
  te->Inita(0.);
}

template <class T, class D>
void Grandeur_Tenseur_modele<T, D>::Ecrit_cle(std::ostream& sort) const
{
  // No dimension is written, so whoever reads this text back through Lit_cle must already hold a
  // tensor of the right dimension.
  sort << " " << D::Nom() << "= " << " ";
  te->Ecriture(sort);
}

template <class T, class D>
void Grandeur_Tenseur_modele<T, D>::Lit_cle(std::istream& ent)
{
  const std::string ou = std::string("\n operator >> (istream & ent, ") + D::Nom() + " & a)";
  const std::string cle = std::string(D::Nom()) + "=";
  MotCle(ent, cle.c_str(), ou.c_str());
  te->Lecture(ent);
}

template <class T, class D>
void Grandeur_Tenseur_modele<T, D>::Lecture_grandeur(std::istream& ent)
{
  Lit_cle(ent);
}

template <class T, class D>
void Grandeur_Tenseur_modele<T, D>::Ecriture_grandeur(std::ostream& sort) const
{
  Ecrit_cle(sort);
}

template <class T, class D>
void Grandeur_Tenseur_modele<T, D>::EcriturePourLectureAvecCreation(std::ostream& sort) const
{
  // Keyword, "dim=" and code have to stay in the order the stream constructor reads them.
  sort << " " << D::Nom() << "= " << "dim= " << te->Dimension() << " ";
  te->Ecriture(sort);
}

// These lines must follow the member definitions, because an explicit instantiation covers only
// the members defined before it. A new variance needs a line here, an extern declaration in the
// header, and its own helpers above.
template class Grandeur_Tenseur_modele<TenseurHH, Grandeur_TenseurHH>;
template class Grandeur_Tenseur_modele<TenseurBB, Grandeur_TenseurBB>;
template class Grandeur_Tenseur_modele<TenseurBH, Grandeur_TenseurBH>;
template class Grandeur_Tenseur_modele<TenseurHB, Grandeur_TenseurHB>;

// Operators whose argument is already the concrete class, so no MemeClasse check is needed. The
// stream operators use the public keyword methods and thus need no friendship.
#define KV_GRANDEUR_TENSEUR_OPERATEURS(C)                   \
  C& C::operator+=(const C& a)                              \
  {                                                         \
    *te += *a.te;                                           \
    return *this;                                           \
  }                                                         \
  C& C::operator-=(const C& a)                              \
  {                                                         \
    *te -= *a.te;                                           \
    return *this;                                           \
  }                                                         \
  std::ostream& operator<<(std::ostream& sort, const C& a)  \
  {                                                         \
    a.Ecrit_cle(sort);                                      \
    return sort;                                            \
  }                                                         \
  std::istream& operator>>(std::istream& ent, C& a)         \
  {                                                         \
    a.Lit_cle(ent);                                         \
    return ent;                                             \
  }

KV_GRANDEUR_TENSEUR_OPERATEURS(Grandeur_TenseurHH)
KV_GRANDEUR_TENSEUR_OPERATEURS(Grandeur_TenseurBB)
KV_GRANDEUR_TENSEUR_OPERATEURS(Grandeur_TenseurBH)
KV_GRANDEUR_TENSEUR_OPERATEURS(Grandeur_TenseurHB)
