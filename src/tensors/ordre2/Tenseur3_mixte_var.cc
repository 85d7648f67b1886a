/*
 * Carries out the algebra of the mixed three-dimensional tensors once, for both variances, with
 * nine components kept row by row in a pooled block. An operation that builds a new tensor
 * allocates it, enters it in the chain of temporaries of the result's variance and returns a
 * reference, so the caller does not delete it. Assignment copies the components and then releases
 * that chain, which ends the life of earlier temporaries. The spectral methods first set aside the
 * spherical case, then compute eigenvalues, and the code cas travels with them to the eigenvector
 * step.
 */
#include "tensors/ordre2/Tenseur3_mixte_var.h"

#include <cmath>
#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "geometry/Util.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

template <class Var>
Tenseur3_mixte_var<Var>::Tenseur3_mixte_var(double x) : Tenseur3_mixte_var()
{
  for (int k = 0; k < 9; ++k) t[k] = x;
}

template <class Var>
Tenseur3_mixte_var<Var>::Tenseur3_mixte_var(double x11, double x12, double x13, double x21, double x22,
                                            double x23, double x31, double x32, double x33)
  : Tenseur3_mixte_var()
{
  t[0] = x11; t[1] = x12; t[2] = x13; t[3] = x21; t[4] = x22; t[5] = x23;
  t[6] = x31; t[7] = x32; t[8] = x33;
}

// Starts from TV() instead of delegating to the default constructor, because that one would take a
// block before the dimension test. The components are copied by position, which is right because a
// tensor of code 3 has the same row-by-row layout.
template <class Var>
Tenseur3_mixte_var<Var>::Tenseur3_mixte_var(const TV& B) : TV()
{
  dimension = 3;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 3) {
    std::cout << "\n erreur de dimension, elle devrait etre = 3 "
              << "\n " << Var::nom << "::" << Var::nom << " ( " << Var::nom_base << " &) " << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble9());
  t = bloc->val;
  for (int k = 0; k < 9; ++k) t[k] = B.t[k];
}

// An implicit copy would duplicate the iterator bloc, and two destructors would then give the same
// block back.
template <class Var>
Tenseur3_mixte_var<Var>::Tenseur3_mixte_var(const Tenseur3_mixte_var& B) : Tenseur3_mixte_var()
{
  for (int k = 0; k < 9; ++k) t[k] = B.t[k];
}

template <class Var>
Tenseur3_mixte_var<Var>& Tenseur3_mixte_var<Var>::operator=(const Tenseur3_mixte_var& B)
{
  // The cast selects the overload taking the base type; without it this operator would call itself
  // without end.
  operator=(static_cast<const TV&>(B));
  return *this;
}

template <class Var>
void Tenseur3_mixte_var<Var>::Inita(double x)
{
  for (int k = 0; k < 9; ++k) t[k] = x;
}

template <class Var>
typename Var::Tenseur& Tenseur3_mixte_var<Var>::operator+(const TV& B) const
{
  if (B.Dimension() != 3) Message(3, Nom("::operator + ( etc.."));
  Soi* res = new Soi;
  // Registered as soon as it exists, so the chain owns it. The reference has to be used or copied
  // before the next assignment to a tensor of this variance.
  Var::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

// Unlike operator=, the compound operators of this class do not release the chain, so temporaries
// used in B remain until a later release.
template <class Var>
void Tenseur3_mixte_var<Var>::operator+=(const TV& B)
{
  if (B.Dimension() != 3) Message(3, Var::message_plus_egal);
  for (int k = 0; k < 9; ++k) t[k] += B.t[k];
}

template <class Var>
typename Var::Tenseur& Tenseur3_mixte_var<Var>::operator-(const TV& B) const
{
  if (B.Dimension() != 3) Message(3, Nom("::operator - ( etc.."));
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

template <class Var>
typename Var::Tenseur& Tenseur3_mixte_var<Var>::operator-() const
{
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = -t[k];
  return *res;
}

template <class Var>
void Tenseur3_mixte_var<Var>::operator-=(const TV& B)
{
  if (B.Dimension() != 3) Message(3, Nom("::operator -= ( etc.."));
  for (int k = 0; k < 9; ++k) t[k] -= B.t[k];
}

template <class Var>
typename Var::Tenseur& Tenseur3_mixte_var<Var>::operator=(const TV& B)
{
  if (B.Dimension() != 3) Message(3, Nom("::operator = ( etc.."));
  for (int k = 0; k < 9; ++k) t[k] = B.t[k];
  // Must come after the copy: in A = B + C the right-hand side is itself a temporary of this
  // chain, and releasing it first would leave the loop reading freed components.
  Var::Maillons::Libere();
  return *this;
}

template <class Var>
typename Var::Tenseur& Tenseur3_mixte_var<Var>::operator*(const double& x) const
{
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] * x;
  return *res;
}

template <class Var>
void Tenseur3_mixte_var<Var>::operator*=(const double& x)
{
  for (int k = 0; k < 9; ++k) t[k] *= x;
}

template <class Var>
typename Var::Tenseur& Tenseur3_mixte_var<Var>::operator/(const double& x) const
{
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] / x;
  return *res;
}

template <class Var>
void Tenseur3_mixte_var<Var>::operator/=(const double& x)
{
  for (int k = 0; k < 9; ++k) t[k] /= x;
}

// The product of a mixed tensor and a pure one is generally not symmetric even when B is, hence
// the nine-component result. With 12 = 1 as sole component here and B = diag(1, 2, 3), the result
// has 12 = 2 but 21 = 0. It is entered in the chain of B's variance, not in that of this tensor.
template <class Var>
typename Var::Pur& Tenseur3_mixte_var<Var>::operator*(const typename Var::Pur& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, Nom("::operator * ( etc.."));
  auto* res = new typename Var::Pur_ns;
  Var::Maillons_pur::NouveauMaillon(res);
  double b[9];
  // Code 3 means six stored components to be spread over a full matrix, code -3 means nine.
  // Reading one as the other would mix up the components.
  if (B.Dimension() == 3) LireSym(3, B.t, b); else LireGen(3, B.t, b);
  Produit(3, t, b, res->t);
  return *res;
}

template <class Var>
typename Var::Coord Tenseur3_mixte_var<Var>::operator*(const typename Var::Coord& v) const
{
  if (v.Dimension() != 3) ErreurVecteur(Var::nom);
  double a[9];
  LireGen(3, t, a);
  typename Var::Coord r(3);
  for (int i = 0; i < 3; ++i) {
    double s = 0.;
    // The local matrix counts from 0 while the vectors count from 1, hence j + 1 and i + 1. The
    // result is returned by value and does not enter a chain.
    for (int j = 0; j < 3; ++j) s += a[i * 3 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

template <class Var>
typename Var::Tenseur& Tenseur3_mixte_var<Var>::Prod_tensoriel(const typename Var::Coord& a,
                                                               const typename Var::Coord_duale& b)
{
  if (a.Dimension() != 3 || b.Dimension() != 3) {
    std::cout << "\n erreur de dimension dans les coordonnées d'entrée, dim1 et dim2 =" << a.Dimension() << " " << b.Dimension() << Var::fin_prod_tensoriel << std::endl;
    Sortie(1);
  }
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  double m[9];
  // With a = (1, 2, 3) and b = (4, 5, 6), i = 1 and j = 2 give m[5] = 2 * 6 = 12, which is
  // component (2,3).
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i * 3 + j] = a(i + 1) * b(j + 1);
  EcrireGen(3, m, res->t);
  return *res;
}

template <class Var>
typename Var::Tenseur& Tenseur3_mixte_var<Var>::operator*(const TV& B) const
{
  if (B.Dimension() != 3) Message(3, Nom("::operator * ( etc.."));
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  Produit(3, t, B.t, res->t);
  return *res;
}

template <class Var>
double Tenseur3_mixte_var<Var>::operator&&(const TV& B) const
{
  if (B.Dimension() != 3) Message(3, Nom("::operator && ( etc.."));
  // The trace of the product, the sum of A(i,j) B(j,i), with the indices crossed; it is not the
  // sum of products of equal positions.
  return TraceProduit(3, t, B.t);
}

// Exact comparison without tolerance: a difference of round-off makes two tensors unequal, and a
// NaN component makes a tensor unequal to itself.
template <class Var>
bool Tenseur3_mixte_var<Var>::operator==(const TV& B) const
{
  if (B.Dimension() != 3) Message(3, Nom("::operator == ( etc.."));
  for (int k = 0; k < 9; ++k)
    if (!(t[k] == B.t[k])) return false;
  return true;
}

template <class Var>
bool Tenseur3_mixte_var<Var>::operator!=(const TV& B) const
{
  if (B.Dimension() != 3) Message(3, Nom("::operator != ( etc.."));
  return !(*this == B);
}

template <class Var>
typename Var::Tenseur& Tenseur3_mixte_var<Var>::Inverse() const
{
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  const Enum_type_resolution_matri methode = MethodeInversion();
  if (methode == CRAMER) {
    // Cramer's rule: the determinant is judged against the largest component, then the adjugate is
    // scaled by its reciprocal. For diag(2, 4, 5), det = 40 and the first component becomes 20 /
    // 40 = 0.5.
    const double det = Det();
    if (DeterminantNul(det, MaxiAbs(t, 9), 3)) ErreurDeterminant(Nom("::Inverse() \n"));
    Adjointe(3, t, 1. / det, res->t);
  } else if (methode == LU_EQUILIBRE) {
    // The inversion works in place, so it is given a copy in the result's block. This tensor stays
    // intact, and Det() below still measures the original matrix.
    for (int k = 0; k < 9; ++k) res->t[k] = t[k];
    Util::Inverse_mat3x3(res->bloc);
    // the pivots are judged against their own rows: a nearly singular tensor can pass
    if (!ToutFini(res->t, 9) || DeterminantNul(Det(), MaxiAbs(t, 9), 3)) {
      ErreurDeterminant(Nom("::Inverse() \n"));
    }
  } else {
    ErreurMethodeInversion(methode, Var::fin_methode_inversion);
  }
  return *res;
}

template <class Var>
double Tenseur3_mixte_var<Var>::Trace() const { return (t[0] + t[4]) + t[8]; }

template <class Var>
double Tenseur3_mixte_var<Var>::II() const
{
  // The crossed products can be negative when the matrix is not symmetric: with 12 = 1, 21 = -1
  // and zeros elsewhere the sum is -2, and 0 is returned.
  const double x = *this && *this;
  return x < 0. ? 0. : x;
}

template <class Var>
double Tenseur3_mixte_var<Var>::III() const
{
  // trace of the cube from the components: no temporary, no release of the chain
  double a2[9];
  Produit(3, t, t, a2);
  // A trace, not the determinant: diag(1, 2, 3) gives 1 + 8 + 27 = 36, while Det() gives 6.
  return TraceProduit(3, a2, t);
}

template <class Var>
double Tenseur3_mixte_var<Var>::Det() const { return Determinant(3, t); }

template <class Var>
Coordonnee Tenseur3_mixte_var<Var>::ValPropre(int& cas) const
{
  const double T = Trace();
  // The triple root is handled apart, directly from the trace: diag(2, 2, 2) has T = 6 and three
  // eigenvalues T / 3 = 2.
  if (Spherique3(T, II())) {
    cas = 0;
    Coordonnee ret(3);
    ret(1) = ret(2) = ret(3) = T / 3.;
    return ret;
  }
  return ValeursPropres3(t, T, cas);
}

template <class Var>
Coordonnee Tenseur3_mixte_var<Var>::ValPropre(int& cas, Mat_pleine& mat) const
{
  const double T = Trace();
  if (Spherique3(T, II())) {
    mat.Initialise(0.);
    mat(1, 1) = mat(2, 2) = mat(3, 3) = 1.;
    cas = 0;
    Coordonnee l(3);
    l(1) = l(2) = l(3) = T / 3.;
    return l;
  }
  // Supplies the sorted eigenvalues and the multiplicity code the eigenvector step starts from.
  // That step may turn cas into -1, so it is tested again afterwards.
  Coordonnee l = ValPropre(cas);
  if (mat.Nb_ligne() != 3 || mat.Nb_colonne() != 3) {
    std::cout << "\nErreur : la matrice en parametre doit etre de dimension 3x3 " << Var::fin_valpropre_mat;
    Sortie(1);
  }
  const Tableau<Coordonnee> V = VecteursPropres3(t, MaxiComposante(), l, cas);
  if (cas == -1) {
    mat.Zero();
    l.Zero();
    return l;
  }
  // V(k) is a vector and k the column of mat; swapping the two indices would store the
  // eigenvectors as rows.
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 3; ++i) mat(i, k) = V(k)(i);
  return l;
}

template <class Var>
void Tenseur3_mixte_var<Var>::VecteursPropres(const Coordonnee& valPropres, int& cas,
                                              Tableau<Coordonnee>& V) const
{
  const Coordonnee zero(3);
  V.Change_taille(3, zero);
  // Zeroed again one by one, so the early return below leaves three zero vectors whatever V held
  // on entry.
  for (int k = 1; k <= 3; ++k) V(k) = zero;
  if (Spherique3(Trace(), II())) {
    if (cas != 0) {
      std::cout << "\nErreur : les valeurs propres devraient etre identiques alors qu'en entree: cas= " << cas
                << "\n " << Var::nom << "::VecteursPropres(...  \n";
      cas = -1;
      return;
    }
    // Any basis suits a spherical tensor, so the canonical one is given: vector k has 1 in place
    // k.
    for (int k = 1; k <= 3; ++k) V(k)(k) = 1.;
    return;
  }
  V = VecteursPropres3(t, MaxiComposante(), valPropres, cas);
}

// With plusZero false, components that B does not have keep their present values: a tensor of code
// 1 then changes component 11 alone. The casts rely on Dimension() to tell the class of B. Code 3
// goes through operator= and so also releases the chain, which codes 1 and 2 do not.
template <class Var>
void Tenseur3_mixte_var<Var>::Affectation_trans_dimension(const TV& B, bool plusZero)
{
  switch (B.Dimension()) {
    case 1:
      if (plusZero) Inita(0.);
      t[0] = B.t[0];
      break;
    case 2: Affectation_2D_a_3D(static_cast<const typename Var::Soi2&>(B), plusZero); break;
    case 3: operator=(B); break;
    default:
      std::cout << "\n this= ";
      Ecriture(std::cout);
      std::cout << " B= ";
      B.Ecriture(std::cout);
      Message(3, "erreur d'affectation, " + Nom("::Affectation_trans_dimension( const ") + Var::nom_base + " & B, ..");
  }
}

template <class Var>
typename Var::Transpose& Tenseur3_mixte_var<Var>::Transpose() const
{
  auto* res = new typename Var::Soi_transpose;
  // The result has the other mixed variance, so it belongs to that variance's chain and outlives
  // an assignment to a tensor of this one.
  Var::Maillons_transpose::NouveauMaillon(res);
  Transposee(3, t, res->t);
  return *res;
}

// Transposes the matrix in place by swapping 12 with 21, 13 with 31 and 23 with 32. The variance
// of the object does not change, unlike with Transpose().
template <class Var>
void Tenseur3_mixte_var<Var>::PermuteHautBas()
{
  double x = t[1]; t[1] = t[3]; t[3] = x;
  x = t[2]; t[2] = t[6]; t[6] = x;
  x = t[5]; t[5] = t[7]; t[7] = x;
}

template <class Var>
double Tenseur3_mixte_var<Var>::MaxiComposante() const { return MaxiAbs(t, 9); }

template <class Var>
double& Tenseur3_mixte_var<Var>::Coor(int i, int j)
{
  if (i < 1 || i > 3 || j < 1 || j > 3) ErreurIndice(i, j, Var::fin_indice);
  // Indices run from 1 to 3 and positions from 0: (2,3) gives 3 * 1 + 3 - 1 = 5. The reference
  // writes straight into the block.
  return t[3 * (i - 1) + j - 1];
}

template <class Var>
double Tenseur3_mixte_var<Var>::operator()(int i, int j) const
{
  if (i < 1 || i > 3 || j < 1 || j > 3) ErreurIndice(i, j, Var::fin_indice);
  return t[3 * (i - 1) + j - 1];
}

template <class Var>
void Tenseur3_mixte_var<Var>::Lecture(std::istream& entree)
{
  LitEntete(entree, Var::nom);
  LitComposantes(entree, t, 9, Var::nom);
}

template <class Var>
void Tenseur3_mixte_var<Var>::Ecriture(std::ostream& sort) const
{
  sort << Var::entete;
  for (int k = 0; k < 9; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << t[k] << " ";
}

// The 2D tensor stores its diagonal first, so a copy position by position would misplace
// components: B.t[1] is 22 and belongs in t[4].
template <class Var>
void Tenseur3_mixte_var<Var>::Affectation_2D_a_3D(const typename Var::Soi2& B, bool plusZero)
{
  t[0] = B.t[0];  // 11
  t[4] = B.t[1];  // 22
  t[3] = B.t[2];  // 21
  t[1] = B.t[3];  // 12
  if (plusZero) t[2] = t[5] = t[6] = t[7] = t[8] = 0.;
}

template <class Var>
const ChangementIndex& Tenseur3_mixte_var<Var>::cdex()
{
  // Both tables must follow the formula of Coor: position 6, counted from 1, is (2,3), stored in
  // t[5].
  static const int ii[9] = {1, 1, 1, 2, 2, 2, 3, 3, 3};
  static const int jj[9] = {1, 2, 3, 1, 2, 3, 1, 2, 3};
  static const ChangementIndex* c = new ChangementIndex(9, 3, ii, jj);
  return *c;
}

template <class Var>
int Tenseur3_mixte_var<Var>::idx_i(int n) { return cdex().idx_i(n); }
template <class Var>
int Tenseur3_mixte_var<Var>::idx_j(int n) { return cdex().idx_j(n); }
template <class Var>
int Tenseur3_mixte_var<Var>::OdVect(int i, int j) { return cdex().odVect(i, j); }


// The bodies are visible in this unit alone and the header declares these instances extern, so
// another variance would need its own line here.
template class Tenseur3_mixte_var<Tenseur3_mixte_var_BH>;
template class Tenseur3_mixte_var<Tenseur3_mixte_var_HB>;

std::ostream& operator<<(std::ostream& sort, const Tenseur3BH& A)
{
  A.Ecriture(sort);
  return sort;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur3HB& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur3BH& A)
{
  if (A.Dimension() != 3) A.Message(3, "operator >> (istream & entree, Tenseur3BH & A)");
  A.Lecture(entree);
  return entree;
}

std::istream& operator>>(std::istream& entree, Tenseur3HB& A)
{
  if (A.Dimension() != 3) A.Message(3, "operator >> (istream & entree, Tenseur3HB & A)");
  A.Lecture(entree);
  return entree;
}
