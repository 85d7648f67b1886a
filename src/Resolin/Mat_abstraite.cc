/*
 * Gives every matrix storage the operations that need nothing but its virtual access and product
 * functions: console printing, products with kit vectors, diagonal limiting and diagonal
 * statistics. Entries are reached through operator()(i, j) with 1-based indices, and products end
 * in the derived class's Prod_mat_vec or Prod_vec_mat. The kit-vector products mult and mult_trans
 * pass views over the caller's memory, so results land directly in the caller's vector. The
 * interactive printer collects its ranges first and leaves the output itself to Affiche2. The
 * state held here is limited to the solver choices and the last return code, which the
 * constructors leave at 0.
 */
#include "Resolin/Mat_abstraite.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "Resolin/MV_Vecteur.h"
#include "Resolin/sparse/MV_Vector.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee3.h"
#include "geometry/Vecteur.h"

Mat_abstraite::Mat_abstraite(Enum_matrice type_mat, Enum_type_resolution_matri type_resol,
                             Enum_preconditionnement type_precondi)
    : type_matrice(type_mat), type_resolution(type_resol), type_preconditionnement(type_precondi)
{
}

// The return code of the last iterative solve is not copied: the new matrix starts at 0, having
// solved nothing itself.
Mat_abstraite::Mat_abstraite(const Mat_abstraite& a)
    : type_matrice(a.type_matrice),
      type_resolution(a.type_resolution),
      type_preconditionnement(a.type_preconditionnement)
{
}

Mat_abstraite::~Mat_abstraite() {}

void Mat_abstraite::Change_Choix_resolution(Enum_type_resolution_matri type_resol,
                                            Enum_preconditionnement type_precondi)
{
  type_resolution = type_resol;
  type_preconditionnement = type_precondi;
}

// A step of 0 or less would never end the loops of the printers: it is taken as 1.
static inline int Pas(int d) { return (d > 0) ? d : 1; }

// Integer part of a number typed on the console; one beyond the range of int is an
// input error.
static int Lit_entier()
{
  const double x = std::trunc(lect_double());
  // The test is written as a negated "in range" so that a NaN, which fails both comparisons, is
  // rejected too. It must precede the cast, which is undefined for a value int cannot hold.
  // Truncation goes toward zero: 2.9 gives 2 and -2.9 gives -2.
  if (!(x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max()))
    throw std::out_of_range("entier hors bornes");
  return static_cast<int>(x);
}

std::ostream& Mat_abstraite::Affiche1(int i1, int i2, int di, int j1, int j2, int dj) const
{
  di = Pas(di);
  dj = Pas(dj);
  // The 11 blanks match the row label (4 + 4 + 3 characters), and each column title takes 12
  // characters like a value of width 11 and its blank. An empty range prints no rows or columns.
  std::cout << "\n affichage d une matrice  " << '\n' << "           ";
  for (int j = j1; j <= j2; j += dj) std::cout << "col  " << std::setw(5) << j << "  ";
  std::cout << '\n';
  for (int i = i1; i <= i2; i += di)
  {
    std::cout << "lig " << std::setw(4) << i << " * ";
    for (int j = j1; j <= j2; j += dj)
      std::cout << std::setw(11) << std::setprecision(7) << (*this)(i, j) << " ";
    std::cout << '\n';
  }
  std::cout << std::endl;
  return std::cout;
}

std::ostream& Mat_abstraite::Affiche2(int i1, int i2, int di, int j1, int j2, int dj, int nd) const
{
  di = Pas(di);
  dj = Pas(dj);
  std::cout << "\n affichage d une matrice " << '\n';
  // A column title already takes 6 characters ("col " and two digits), and SortBlanc(nd - 6) pads
  // it to nd. With nd = 14 that is 8 blanks, and the first title and first value both end at
  // character 22 (16 + 6 and 8 + 14).
  if (nd > 6)
  {
    SortBlanc(16);
    for (int j = j1; j <= j2; j += dj)
    {
      std::cout << "col " << std::setw(2) << j;
      SortBlanc(nd - 6);
    }
    std::cout << '\n';
    for (int i = i1; i <= i2; i += di)
    {
      std::cout << "li " << std::setw(3) << i << "* ";
      for (int j = j1; j <= j2; j += dj)
        std::cout << std::setw(nd) << std::setprecision(7) << (*this)(i, j);
      std::cout << '\n';
    }
  }
  else
    std::cout << " dimension des colonnes trop faible (<7 ! ) ";
  std::cout << std::endl;
  return std::cout;
}

MV_Vector<double> Mat_abstraite::trans_mult(const MV_Vector<double>& x) const
{
  // one component per column, A square or not (the iterative methods use mult_trans)
  MV_Vecteur X(x);
  const Vecteur r = Prod_vec_mat(X.Vect());
  // The length comes from the product, not from x: a 3 by 5 matrix takes 3 components and gives 5.
  // Both accesses in the copy loop are 0-based, unlike those of the matrix.
  MV_Vector<double> res(r.Taille());
  for (int i = 0; i < r.Taille(); ++i) res(i) = r.Pointeur_vect()[i];
  return res;
}

MV_Vector<double> Mat_abstraite::operator*(const MV_Vector<double>& x) const
{
  MV_Vector<double> res(Nb_ligne());
  mult(x, res);
  return res;
}

namespace {
// Vecteur view on the values of a kit vector; nothing is copied.
inline Vecteur Vue(const MV_Vector<double>& x)
{
  // The const_cast is needed because Vecteur takes a writable pointer; a view of a const vector
  // must therefore be held as const, as the callers do. The view is usable only while x keeps its
  // storage.
  return Vecteur(x.size(), const_cast<double*>(x.Pointeur_vect()), false);
}
}  // namespace

MV_Vector<double>& Mat_abstraite::mult(const MV_Vector<double>& x, MV_Vector<double>& r) const
{
  // Resizing comes before the views are taken, since a view made earlier would keep the old size
  // and pointer.
  if (r.size() != Nb_ligne()) r.newsize(Nb_ligne());
  const Vecteur vx = Vue(x);
  Vecteur vr = Vue(r);
  Prod_mat_vec(vx, vr);
  return r;
}

MV_Vector<double>& Mat_abstraite::mult_trans(const MV_Vector<double>& x, MV_Vector<double>& r) const
{
  // A square: x^T A has x's size (the band storage answers its band width for Nb_colonne)
  if (r.size() != x.size()) r.newsize(x.size());
  const Vecteur vx = Vue(x);
  Vecteur vr = Vue(r);
  Prod_vec_mat(vx, vr);
  return r;
}

// The comparison is strict and signed: with seuil = 0.001 and val = 1, a diagonal (-4, 0.001, 5)
// becomes (1, 0.001, 5). A NaN entry compares false and stays.
bool Mat_abstraite::Limitation_min_diag(double seuil, double val)
{
  bool change = false;
  const int n = Nb_ligne();
  for (int i = 1; i <= n; ++i)
  {
    // read through the const access, which leaves the storage's caches alone
    if (static_cast<const Mat_abstraite&>(*this)(i, i) < seuil)
    {
      (*this)(i, i) = val;
      change = true;
    }
  }
  return change;
}

Coordonnee3 Mat_abstraite::MinMaxMoy(bool affiche) const
{
  // The extremes start reversed so that the first ordinary entry replaces both. For an empty
  // matrix they are returned as they are, with a mean of 0. A diagonal (-2, 1, 4) gives -2, 4 and
  // 7/3, the mean being taken on absolute values.
  double mini = ConstMath::tresgrand, maxi = -ConstMath::tresgrand, moy = 0.;
  const int n = Nb_ligne();
  for (int i = 1; i <= n; ++i)
  {
    const double a = (*this)(i, i);
    if (a < mini) mini = a;
    if (a > maxi) maxi = a;
    moy += (a >= 0.) ? a : -a;
  }
  if (n > 0) moy /= n;
  if (affiche)
    std::cout << "\n matrice masse: valeurs diagonales: min= " << mini << ", max= " << maxi
              << ", moy des |(i,i)| " << moy << std::flush;
  return Coordonnee3(mini, maxi, moy);
}

void Mat_abstraite::Affichage_ecran(const std::string& titre) const
{
  std::cout << "\n --- " << titre << " -----";
  std::cout << "\n voulez-vous afficher la matrice ? (o ou n) ";
  if (lect_return_defaut(false, "n") != "o") return;
  // The last column defaults to Nb_ligne() because Nb_colonne() is the band width for band
  // storages.
  int i1 = 1, i2 = Nb_ligne(), di = 1, j1 = 1, j2 = Nb_ligne(), dj = 1, nd = 14;
  std::cout << "\n parametre d'affichage par defaut (toute la matrice) ? (o ou n)  ";
  if (lect_return_defaut(false, "n") != "o")
  {
    try
    {
      std::cout << "\n a partir de quel numero de ligne ? (1) ";
      const int a1 = Lit_entier();
      std::cout << " jusqu'a quel numero de ligne ? (" << Nb_ligne() << ")  ";
      const int a2 = Lit_entier();
      std::cout << " par pas de ? (1) ";
      const int a3 = Lit_entier();
      std::cout << "\n a partir de quel numero de colonne ? (1) ";
      const int a4 = Lit_entier();
      std::cout << " jusqu'a quel numero de colonne ? (" << Nb_ligne() << ")   ";
      const int a5 = Lit_entier();
      std::cout << " par pas de ? (1) ";
      const int a6 = Lit_entier();
      std::cout << "\n nombre de diggit ? (14) ";
      const int a7 = Lit_entier();
      // The settings are replaced together, once all seven numbers have been read, so an input
      // error midway leaves the complete set of defaults.
      i1 = a1; i2 = a2; di = a3; j1 = a4; j2 = a5; dj = a6; nd = a7;
    }
    catch (...)
    {
      RelanceSiSortie();
      std::cout << "\n Erreur sur l'entree des donnee !!, on prend les valeurs par defaut ";
    }
  }
  Affiche2(i1, i2, di, j1, j2, dj, nd);
  std::cout << "\n entrez une lettre pour continuer ? ";
  // waits for a non-empty line; the end of the input ends the wait
  std::string rep;
  do
    rep = lect_chaine();
  while (rep.empty() && std::cin.good());
}

void SortBlanc(int n)
{
  for (int i = 0; i < n; ++i) std::cout << " ";
}
