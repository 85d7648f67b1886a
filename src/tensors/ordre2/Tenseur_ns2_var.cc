/*
 * Implements 2x2 tensors without symmetry, once for both BB and HH, on blocks borrowed from the
 * pool listdouble4(). Each tensor holds its block through bloc, and t points at the values inside
 * it. Operators that return a reference allocate the result and hand it to the chain of its
 * variance, which owns it from then on; assignment empties the chain of its own variance.
 * Arguments may be symmetric (code 2, three stored values) or not (code -2, four), so component 12
 * needs a separate read. The explicit instantiations near the end produce the code for the two
 * variances.
 */
#include "geometry/Util.h"
#include "tensors/ordre2/Tenseur_ns2_var.h"

#include <iomanip>
#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

template <class V> Tenseur_ns2_var<V>::Tenseur_ns2_var() : bloc(NouveauBloc(listdouble4()))
{
  // The base class depends on V, so its members are found only through this-> or a local alias
  // such as the pointer t used below.
  this->dimension = -2;
  this->t = bloc->val;
}

template <class V> Tenseur_ns2_var<V>::Tenseur_ns2_var(double x) : Tenseur_ns2_var()
{
  for (int k = 0; k < 4; ++k) this->t[k] = x;
}

template <class V>
Tenseur_ns2_var<V>::Tenseur_ns2_var(double x11, double x22, double x21, double x12) : Tenseur_ns2_var()
{
  double* t = this->t;
  t[0] = x11; t[1] = x22; t[2] = x21; t[3] = x12;
}

// The first three slots mean 11, 22, 21 for both accepted codes, so they are copied directly. Slot
// 3 exists only for code -2, hence the detour through B(1,2).
template <class V> Tenseur_ns2_var<V>::Tenseur_ns2_var(const Tenseur& B) : Tenseur()
{
  this->dimension = -2;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 2 && B.Dimension() != -2) {
    std::cout << "\n erreur de dimension, elle devrait etre = 2 ou -2  ";
    this->Message(2, std::string(V::nom) + "::" + V::nom + "( etc..");
  }
  bloc = NouveauBloc(listdouble4());
  double* t = this->t = bloc->val;
  t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2]; t[3] = Composante12(B);
}

// Delegating takes a separate block first. Copying bloc itself would make two tensors share one
// block and give it back twice.
template <class V> Tenseur_ns2_var<V>::Tenseur_ns2_var(const Tenseur_ns2_var& B) : Tenseur_ns2_var()
{
  for (int k = 0; k < 4; ++k) this->t[k] = B.t[k];
}

template <class V> Tenseur_ns2_var<V>::~Tenseur_ns2_var() { RendBloc(listdouble4(), bloc); }

template <class V> Tenseur_ns2_var<V>& Tenseur_ns2_var<V>::operator=(const Tenseur_ns2_var& B)
{
  // The cast selects the overload taking the base type; without it this operator would call itself
  // endlessly.
  operator=(static_cast<const Tenseur&>(B));
  return *this;
}

// Takes ownership of r and picks the class of the result. Callers must therefore look at
// Dimension(), 2 or -2, rather than assume a class. For example (1, 2, 3, 4) plus its transpose
// (1, 2, 4, 3) gives (2, 4, 7, 7): 21 equals 12, so a symmetric tensor (2, 4, 7) is returned.
template <class V> auto Tenseur_ns2_var<V>::Resultat(Soi* r) -> Tenseur&
{
  // Registered before the choice, so r still has an owner when the symmetric copy is returned in
  // its place.
  V::Maillons::NouveauMaillon(r);
  const double m = r->MaxiComposante();
  if (diffpetit(r->t[3], r->t[2], m)) return *r;
  // The symmetric class has one slot for both off-diagonal terms; it receives 21, and a tiny
  // difference with 12 is dropped.
  typename V::Sym* s = new typename V::Sym(r->t[0], r->t[1], r->t[2]);
  V::Maillons::NouveauMaillon(s);
  return *s;
}

template <class V> void Tenseur_ns2_var<V>::Inita(double x)
{
  for (int k = 0; k < 4; ++k) this->t[k] = x;
}

template <class V> auto Tenseur_ns2_var<V>::operator+(const Tenseur& B) const -> Tenseur&
{
  if (B.Dimension() != 2 && B.Dimension() != -2) this->Message(2, std::string(V::nom) + "::operator + ( etc..");
  const double* t = this->t;
  return Resultat(new Soi(t[0] + B.t[0], t[1] + B.t[1], t[2] + B.t[2], t[3] + Composante12(B)));
}

// Works in place, so the code stays -2 even if the sum is symmetric. Each slot is computed from
// the same component of B, so A += A correctly doubles A.
template <class V> void Tenseur_ns2_var<V>::operator+=(const Tenseur& B)
{
  if (B.Dimension() != 2 && B.Dimension() != -2) this->Message(2, std::string(V::nom) + "::operator += ( etc..");
  double* t = this->t;
  t[0] += B.t[0]; t[1] += B.t[1]; t[2] += B.t[2]; t[3] += Composante12(B);
}

// Does not go through Resultat: the opposite is registered directly and keeps code -2 whatever its
// values.
template <class V> auto Tenseur_ns2_var<V>::operator-() const -> Tenseur&
{
  const double* t = this->t;
  Soi* res = new Soi(-t[0], -t[1], -t[2], -t[3]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V> auto Tenseur_ns2_var<V>::operator-(const Tenseur& B) const -> Tenseur&
{
  if (B.Dimension() != 2 && B.Dimension() != -2) this->Message(2, std::string(V::nom) + "::operator - ( etc..");
  const double* t = this->t;
  return Resultat(new Soi(t[0] - B.t[0], t[1] - B.t[1], t[2] - B.t[2], t[3] - Composante12(B)));
}

template <class V> void Tenseur_ns2_var<V>::operator-=(const Tenseur& B)
{
  if (B.Dimension() != 2 && B.Dimension() != -2) this->Message(2, std::string(V::nom) + "::operator -= ( etc..");
  double* t = this->t;
  t[0] -= B.t[0]; t[1] -= B.t[1]; t[2] -= B.t[2]; t[3] -= Composante12(B);
}

template <class V> auto Tenseur_ns2_var<V>::operator=(const Tenseur& B) -> Tenseur&
{
  if (B.Dimension() != 2 && B.Dimension() != -2) this->Message(2, std::string(V::nom) + "::operator = ( etc..");
  double* t = this->t;
  t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2]; t[3] = Composante12(B);
  // Must come after the copy: in A = B + C the right-hand side is itself a temporary of this
  // chain. References to earlier temporaries of this variance are dead from here on.
  V::Maillons::Libere();
  return *this;
}

template <class V> auto Tenseur_ns2_var<V>::operator*(const double& x) const -> Tenseur&
{
  const double* t = this->t;
  Soi* res = new Soi(t[0] * x, t[1] * x, t[2] * x, t[3] * x);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V> void Tenseur_ns2_var<V>::operator*=(const double& x)
{
  for (int k = 0; k < 4; ++k) this->t[k] *= x;
}

// x is not tested: with IEEE doubles a zero x gives infinities, or NaN for a zero component.
template <class V> auto Tenseur_ns2_var<V>::operator/(const double& x) const -> Tenseur&
{
  const double* t = this->t;
  Soi* res = new Soi(t[0] / x, t[1] / x, t[2] / x, t[3] / x);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V> void Tenseur_ns2_var<V>::operator/=(const double& x)
{
  for (int k = 0; k < 4; ++k) this->t[k] /= x;
}

template <class V> typename V::Vecteur Tenseur_ns2_var<V>::operator*(const typename V::VecteurDual& v) const
{
  if (v.Dimension() != 2) ErreurVecteur(V::nom);
  double a[4];
  // Reorders the slots row by row so that a[i * 2 + j] is component (i+1, j+1). Slots (1, 2, 3, 4)
  // become rows (1, 4) and (3, 2); with v = (1, 10) the result is (41, 23).
  LireGen(2, this->t, a);
  typename V::Vecteur r(2);
  for (int i = 0; i < 2; ++i) {
    double s = 0.;
    for (int j = 0; j < 2; ++j) s += a[i * 2 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

template <class V> auto Tenseur_ns2_var<V>::operator*(const typename V::MixteAvant& B) const -> Tenseur&
{
  if (B.Dimension() != 2) this->Message(2, std::string(V::nom) + "::operator * ( etc..");
  const double* t = this->t;
  const double A11 = t[0], A22 = t[1], A21 = t[2], A12 = t[3];
  const double B11 = B.t[0], B22 = B.t[1], B21 = B.t[2], B12 = B.t[3];
  // The arguments follow storage order 11, 22, 21, 12, not row order. With A = (1, 2, 3, 4) and B
  // = (1, 1, 1, 0) they are 5, 2, 5, 4.
  return Resultat(new Soi(A11 * B11 + A12 * B21, A21 * B12 + A22 * B22,
                          A21 * B11 + A22 * B21, A11 * B12 + A12 * B22));
}

template <class V> typename V::MixteApres& Tenseur_ns2_var<V>::operator*(const TenseurDual& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) this->Message(2, std::string(V::nom) + "::operator * ( etc..");
  typename V::Mixte2Apres* res = new typename V::Mixte2Apres;
  V::MaillonsApres::NouveauMaillon(res);
  // The product is formed on row-ordered scratch arrays, then EcrireGen puts it back in the slot
  // order of the mixed tensor.
  double b[4], c[4], a[4];
  LireGen(2, this->t, a);
  if (B.Dimension() == 2) LireSym(2, B.t, b); else LireGen(2, B.t, b);
  Produit(2, a, b, c);
  EcrireGen(2, c, res->t);
  return *res;
}

// Contracts A(i,j) with B(j,i), so 12 pairs with 21. With A12 = 4, A21 = 3, B12 = 6, B21 = 5 the
// off-diagonal part is 4*5 + 3*6 = 38, not 39.
template <class V> double Tenseur_ns2_var<V>::operator&&(const TenseurDual& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) this->Message(2, std::string(V::nom) + "::operator && ( etc..");
  const double* t = this->t;
  // A tensor of code 2 has no slot 3; its 21 value also serves as 12.
  const double b12 = (B.Dimension() == 2) ? B.t[2] : B.t[3];
  return t[0] * B.t[0] + t[3] * B.t[2] + t[2] * b12 + t[1] * B.t[1];
}

// Exact comparison without tolerance, unlike the symmetry test in Resultat; a NaN component makes
// it false.
template <class V> bool Tenseur_ns2_var<V>::operator==(const Tenseur& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) this->Message(2, std::string(V::nom) + "::operator == ( etc..");
  const double* t = this->t;
  return t[0] == B.t[0] && t[1] == B.t[1] && t[2] == B.t[2] && t[3] == Composante12(B);
}

template <class V> bool Tenseur_ns2_var<V>::operator!=(const Tenseur& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) this->Message(2, std::string(V::nom) + "::operator != ( etc..");
  return !(*this == B);
}

template <class V>
double Tenseur_ns2_var<V>::Det() const { return this->t[0] * this->t[1] - this->t[3] * this->t[2]; }

template <class V> auto Tenseur_ns2_var<V>::Inverse() const -> TenseurDual&
{
  const double* t = this->t;
  typename V::Duale* res = new typename V::Duale;
  V::MaillonsDual::NouveauMaillon(res);
  const Enum_type_resolution_matri methode = MethodeInversion();
  if (methode == CRAMER) {
    const double d = Det();
    if (DeterminantNul(d, MaxiAbs(t, 4), 2)) ErreurDeterminant(std::string(V::nom) + "::Inverse() \n");
    // Cofactor formula: the diagonal terms swap, the others change sign in place. For (4, 3, 1,
    // 2), d = 10 and the inverse is (0.3, 0.4, -0.1, -0.2).
    res->t[0] = t[1] / d;
    res->t[1] = t[0] / d;
    res->t[2] = -t[2] / d;
    res->t[3] = -t[3] / d;
  } else if (methode == LU_EQUILIBRE) {
    // The inversion overwrites its block, so it runs on a copy in res; t and Det() below still
    // describe the source tensor.
    for (int k = 0; k < 4; ++k) res->t[k] = t[k];
    Util::Inverse_mat2x2(res->bloc);
    // the pivots are judged against their own rows: a nearly singular tensor can pass
    if (!ToutFini(res->t, 4) || DeterminantNul(Det(), MaxiAbs(t, 4), 2)) {
      ErreurDeterminant(std::string(V::nom) + "::Inverse() \n");
    }
  } else {
    ErreurMethodeInversion(methode, std::string(V::nom) + "::Inverse() \n");
  }
  return *res;
}

// Code 1 sets only 11, and plusZero decides whether 22, 21 and 12 are cleared or kept. The other
// accepted codes fill all four slots, so plusZero has no effect on them. Codes 2 and -2 also free
// the temporaries, through operator=.
template <class V> void Tenseur_ns2_var<V>::Affectation_trans_dimension(const Tenseur& B, bool plusZero)
{
  switch (B.Dimension()) {
    case 1:
      if (plusZero) Inita(0.);
      this->t[0] = B.t[0];
      break;
    case 2:
    case -2: operator=(B); break;
    case 3: {
      // Expands symmetric 3D storage to nine values, so that one slot mapping serves codes 3 and
      // -3.
      typename V::Ns3 local(B);
      Affectation_3D_a_2D(local);
      break;
    }
    // The cast relies on code -3 being carried by the Ns3 class alone.
    case -3: Affectation_3D_a_2D(static_cast<const typename V::Ns3&>(B)); break;
    default:
      std::cout << "\n this= ";
      Ecriture(std::cout);
      std::cout << " B= ";
      B.Ecriture(std::cout);
      this->Message(3, std::string("erreur d'affectation, ") + V::nom + "::Affectation_trans_dimension( const " +
                           V::nom_base + " & B, ..");
  }
}

template <class V> auto Tenseur_ns2_var<V>::Transpose() const -> Tenseur&
{
  const double* t = this->t;
  Soi* res = new Soi(t[0], t[1], t[3], t[2]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V> double Tenseur_ns2_var<V>::MaxiComposante() const { return MaxiAbs(this->t, 4); }

template <class V>
template <class R, class M>
R& Tenseur_ns2_var<V>::Copie() const
{
  const double* t = this->t;
  R* res = new R(t[0], t[1], t[2], t[3]);
  M::NouveauMaillon(res);
  return *res;
}

// Gives (1,1) -> 0, (2,2) -> 1, (2,1) -> 2, (1,2) -> 3. The tables in cdex() and the constructors
// use the same order and must change with it.
template <class V> int Tenseur_ns2_var<V>::Position(int i, int j)
{
  if (i < 1 || i > 2 || j < 1 || j > 2) {
    std::cout << "\nErreur : composante inexistante !\n"
              << " i = " << i << "j = " << j << "\n";
    Sortie(1);
  }
  return (i == j) ? i - 1 : ((i == 2) ? 2 : 3);
}

template <class V> double& Tenseur_ns2_var<V>::Coor(int i, int j) { return this->t[Position(i, j)]; }

template <class V> double Tenseur_ns2_var<V>::operator()(int i, int j) const { return this->t[Position(i, j)]; }

template <class V> void Tenseur_ns2_var<V>::Lecture(std::istream& entree)
{
  LitEntete(entree, V::nom);
  LitComposantes(entree, this->t, 4, V::nom);
}

template <class V> void Tenseur_ns2_var<V>::Ecriture(std::ostream& sort) const
{
  sort << V::entete;
  // The precision bounds what Lecture can recover, and it stays set on the stream afterwards.
  for (int k = 0; k < 4; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << this->t[k] << " ";
}

// The 3D slot of (i, j) is 3*(i-1) + j-1, so 21 is read from slot 3. Components with an index 3
// are dropped.
template <class V> void Tenseur_ns2_var<V>::Affectation_3D_a_2D(const typename V::Ns3& B)
{
  double* t = this->t;
  t[0] = B.t[0];  // 11
  t[1] = B.t[4];  // 22
  t[2] = B.t[3];  // 21
  t[3] = B.t[1];  // 12
}

// Position n is 1-based: n = 3 gives (2, 1), which is slot 2 of t.
template <class V> const ChangementIndex& Tenseur_ns2_var<V>::cdex()
{
  static const int ii[4] = {1, 2, 2, 1};
  static const int jj[4] = {1, 2, 1, 2};
  static const ChangementIndex* c = new ChangementIndex(4, 2, ii, jj);
  return *c;
}

template <class V> int Tenseur_ns2_var<V>::idx_i(int n) { return cdex().idx_i(n); }
template <class V> int Tenseur_ns2_var<V>::idx_j(int n) { return cdex().idx_j(n); }

template <class V> std::istream& Tenseur_ns2_var<V>::LitFlux(std::istream& entree, Tenseur_ns2_var& A)
{
  if (A.Dimension() != -2)
    A.Message(-2, std::string("operator >> (istream & entree, ") + V::nom + " & A)");
  A.Lecture(entree);
  return entree;
}

// These must follow the member definitions, since the header declares both instantiations extern
// and other units link to the ones made here. Copie, being a member template, is instantiated by
// the calls below.
template class Tenseur_ns2_var<Tenseur_ns2_var_BB>;
template class Tenseur_ns2_var<Tenseur_ns2_var_HH>;

// ------------------------------------------------- what each twin names in its own way

TenseurHH& Tenseur_ns2BB::Monte2Indices() const { return Copie<Tenseur_ns2HH, LesMaillonsHH>(); }
// The chain passed to Copie must be that of the result's variance, here HB, because it decides
// which assignments free the temporary. The values are copied as they are, with no metric applied.
TenseurHB& Tenseur_ns2BB::MontePremierIndice() const { return Copie<Tenseur2HB, LesMaillonsHB>(); }
TenseurBH& Tenseur_ns2BB::MonteDernierIndice() const { return Copie<Tenseur2BH, LesMaillonsBH>(); }
TenseurBB& Tenseur_ns2HH::Baisse2Indices() const { return Copie<Tenseur_ns2BB, LesMaillonsBB>(); }
TenseurBH& Tenseur_ns2HH::BaissePremierIndice() const { return Copie<Tenseur2BH, LesMaillonsBH>(); }
TenseurHB& Tenseur_ns2HH::BaisseDernierIndice() const { return Copie<Tenseur2HB, LesMaillonsHB>(); }

std::ostream& operator<<(std::ostream& sort, const Tenseur_ns2BB& A)
{
  A.Ecriture(sort);
  return sort;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur_ns2HH& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur_ns2BB& A) { return Tenseur_ns2BB::LitFlux(entree, A); }
// LitFlux is protected; the friend declaration in the class opens it to this operator.
std::istream& operator>>(std::istream& entree, Tenseur_ns2HH& A) { return Tenseur_ns2HH::LitFlux(entree, A); }
