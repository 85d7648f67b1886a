/*
 * Does the arithmetic, contractions, inversion, index changes and text input/output of the BB and
 * HH non-symmetric 3D tensors once, as a template over the variance. A tensor takes a nine-value
 * block from a shared pool when built and gives it back when destroyed. In sums, assignments and
 * products with the dual, Lire first brings an operand of code 3 or -3 to nine row-by-row values,
 * so the loops see one layout. Results returned by reference are allocated with new and handed at
 * once to a chain of temporaries; operator= releases the chain of its own variance after reading
 * its operand.
 */
#include "geometry/Util.h"
#include "tensors/ordre2/Tenseur_ns3_var.h"

#include <iomanip>
#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeH.h"
#include "geometry/CoordonneeB.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

// Message ends in Sortie(1), so the [[noreturn]] promise holds here as in the HH twin, and the
// constructor needs no return after the call.
void Tenseur_ns3_var_BB::ErreurConversion(const TenseurBB& moi)
{
  std::cout << "\n erreur de dimension, elle devrait etre = 3 ou -3  ";
  moi.Message(3, "Tenseur_ns3BB::Tenseur_ns3BB( etc..");
}

void Tenseur_ns3_var_HH::ErreurConversion(const TenseurHH&)
{
  std::cout << "\n erreur de dimension, elle devrait etre = 3 ou -3 "
            << "\n Tenseur_ns3HH::Tenseur_ns3HH ( TenseurHH &) " << std::endl;
  Sortie(1);
}

template <class V>
template <class T>
void Tenseur_ns3_var<V>::Lire(const T& B, double* m)
{
  // Code 3 stores six values in the order 11, 22, 33, 21, 32, 31, so its t[3] lands in both m[1]
  // and m[3]. Any other code is read as nine values: callers must test the code first, and m must
  // have room for nine.
  if (B.Dimension() == 3) LireSym(3, B.t, m); else LireGen(3, B.t, m);
}

template <class V> Tenseur_ns3_var<V>::Tenseur_ns3_var() : bloc(NouveauBloc(listdouble9()))
{
  this->dimension = -3;
  // t and bloc designate the same block for the tensor's whole life: t serves component access,
  // bloc is what the destructor gives back. Moving one without the other would break this.
  this->t = bloc->val;
}

template <class V> Tenseur_ns3_var<V>::Tenseur_ns3_var(double x) : Tenseur_ns3_var()
{
  for (int k = 0; k < 9; ++k) this->t[k] = x;
}

template <class V>
Tenseur_ns3_var<V>::Tenseur_ns3_var(double x11, double x12, double x13, double x21, double x22,
                                    double x23, double x31, double x32, double x33)
  : Tenseur_ns3_var()
{
  double* t = this->t;
  t[0] = x11; t[1] = x12; t[2] = x13; t[3] = x21; t[4] = x22; t[5] = x23;
  t[6] = x31; t[7] = x32; t[8] = x33;
}

template <class V> Tenseur_ns3_var<V>::Tenseur_ns3_var(const Tenseur& B) : Tenseur()
{
  // Set first because the delegating constructors are not used here; the base constructor leaves
  // the code at 0.
  this->dimension = -3;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 3 && B.Dimension() != -3) V::ErreurConversion(*this);
  bloc = NouveauBloc(listdouble9());
  this->t = bloc->val;
  Lire(B, this->t);
}

template <class V> Tenseur_ns3_var<V>::Tenseur_ns3_var(const Tenseur_ns3_var& B) : Tenseur_ns3_var()
{
  // The delegated constructor has already taken a separate block, so only values are copied and
  // the two tensors never share storage.
  for (int k = 0; k < 9; ++k) this->t[k] = B.t[k];
}

template <class V> Tenseur_ns3_var<V>::~Tenseur_ns3_var() { RendBloc(listdouble9(), bloc); }

template <class V> Tenseur_ns3_var<V>& Tenseur_ns3_var<V>::operator=(const Tenseur_ns3_var& B)
{
  // The cast selects the overload taking the base class. Without it the call would resolve to this
  // same function and recurse without end.
  operator=(static_cast<const Tenseur&>(B));
  return *this;
}

template <class V> void Tenseur_ns3_var<V>::Inita(double x)
{
  for (int k = 0; k < 9; ++k) this->t[k] = x;
}

template <class V> auto Tenseur_ns3_var<V>::operator+(const Tenseur& B) const -> Tenseur&
{
  if (B.Dimension() != 3 && B.Dimension() != -3) this->Message(3, std::string(V::nom) + "::operator + ( etc..");
  Soi* res = new Soi;
  // Registered right after allocation, so the chain owns the result before any other work is done;
  // the caller must not delete it.
  V::Maillons::NouveauMaillon(res);
  double b[9];
  Lire(B, b);
  for (int k = 0; k < 9; ++k) res->t[k] = this->t[k] + b[k];
  return *res;
}

template <class V> void Tenseur_ns3_var<V>::operator+=(const Tenseur& B)
{
  if (B.Dimension() != 3 && B.Dimension() != -3) this->Message(3, std::string(V::nom) + "::operator + ( etc..");
  // The local copy has the layout of t whatever the storage of B. Unlike operator=, this operator
  // leaves the chain of temporaries alone, so references obtained earlier stay valid.
  double b[9];
  Lire(B, b);
  for (int k = 0; k < 9; ++k) this->t[k] += b[k];
}

template <class V> auto Tenseur_ns3_var<V>::operator-() const -> Tenseur&
{
  Soi* res = new Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = -this->t[k];
  return *res;
}

template <class V> auto Tenseur_ns3_var<V>::operator-(const Tenseur& B) const -> Tenseur&
{
  if (B.Dimension() != 3 && B.Dimension() != -3) this->Message(3, std::string(V::nom) + "::operator - ( etc..");
  Soi* res = new Soi;
  V::Maillons::NouveauMaillon(res);
  double b[9];
  Lire(B, b);
  for (int k = 0; k < 9; ++k) res->t[k] = this->t[k] - b[k];
  return *res;
}

template <class V> void Tenseur_ns3_var<V>::operator-=(const Tenseur& B)
{
  if (B.Dimension() != 3 && B.Dimension() != -3) this->Message(3, std::string(V::nom) + "::operator -= ( etc..");
  double b[9];
  Lire(B, b);
  for (int k = 0; k < 9; ++k) this->t[k] -= b[k];
}

template <class V> auto Tenseur_ns3_var<V>::operator=(const Tenseur& B) -> Tenseur&
{
  if (B.Dimension() != 3 && B.Dimension() != -3) this->Message(3, std::string(V::nom) + "::operator = ( etc..");
  // B may itself be a temporary of this variance, as in A = B + C, so its values must be read
  // before Libere frees the chain. Swapping the two lines would read freed storage.
  Lire(B, this->t);
  V::Maillons::Libere();
  return *this;
}

template <class V> auto Tenseur_ns3_var<V>::operator*(const double& x) const -> Tenseur&
{
  Soi* res = new Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = this->t[k] * x;
  return *res;
}

template <class V> void Tenseur_ns3_var<V>::operator*=(const double& x)
{
  for (int k = 0; k < 9; ++k) this->t[k] *= x;
}

template <class V> auto Tenseur_ns3_var<V>::operator/(const double& x) const -> Tenseur&
{
  Soi* res = new Soi;
  V::Maillons::NouveauMaillon(res);
  // Each component is divided directly, which rounds once; multiplying by 1/x would round twice. A
  // zero x follows the floating-point rules and yields infinities or NaN.
  for (int k = 0; k < 9; ++k) res->t[k] = this->t[k] / x;
  return *res;
}

template <class V> void Tenseur_ns3_var<V>::operator/=(const double& x)
{
  for (int k = 0; k < 9; ++k) this->t[k] /= x;
}

template <class V> typename V::Vecteur Tenseur_ns3_var<V>::operator*(const typename V::VecteurDual& v) const
{
  if (v.Dimension() != 3) ErreurVecteur(V::nom);
  double a[9];
  LireGen(3, this->t, a);
  typename V::Vecteur r(3);
  for (int i = 0; i < 3; ++i) {
    double s = 0.;
    // The array counts from 0 and the vectors from 1: for i = 1, a[3], a[4] and a[5] are
    // multiplied by v(1), v(2) and v(3) to give r(2).
    for (int j = 0; j < 3; ++j) s += a[i * 3 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

template <class V> auto Tenseur_ns3_var<V>::operator*(const typename V::MixteAvant& B) const -> Tenseur&
{
  if (B.Dimension() != 3) this->Message(3, std::string(V::nom) + "::operator * ( etc..");
  Soi* res = new Soi;
  V::Maillons::NouveauMaillon(res);
  // B.t is used as it stands, without Lire, because a mixed operand of code 3 holds nine values.
  // The symmetric BB and HH tensors of the same code hold six.
  Produit(3, this->t, B.t, res->t);
  return *res;
}

template <class V> typename V::MixteApres& Tenseur_ns3_var<V>::operator*(const TenseurDual& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) this->Message(3, std::string(V::nom) + "::operator * ( etc..");
  typename V::Mixte3Apres* res = new typename V::Mixte3Apres;
  V::MaillonsApres::NouveauMaillon(res);
  // B may be symmetric with six stored values, so it is expanded before the product, which needs
  // nine.
  double b[9];
  Lire(B, b);
  Produit(3, this->t, b, res->t);
  return *res;
}

template <class V> double Tenseur_ns3_var<V>::operator&&(const TenseurDual& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) this->Message(3, std::string(V::nom) + "::operator && ( etc..");
  double b[9];
  Lire(B, b);
  return TraceProduit(3, this->t, b);
}

template <class V> bool Tenseur_ns3_var<V>::operator==(const Tenseur& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) this->Message(3, std::string(V::nom) + "::operator == ( etc..");
  // B is read through its own operator(), which hides its storage, so codes 3 and -3 compare
  // alike. A NaN on either side makes the result false, even when a tensor is compared with
  // itself.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      if (!(this->t[3 * (i - 1) + j - 1] == B(i, j))) return false;
  return true;
}

template <class V> bool Tenseur_ns3_var<V>::operator!=(const Tenseur& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) this->Message(3, std::string(V::nom) + "::operator != ( etc..");
  return !(*this == B);
}

template <class V> double Tenseur_ns3_var<V>::Det() const { return Determinant(3, this->t); }

// Builds the inverse in a temporary of the dual class, by the method that MethodeInversion
// selects. The temporary joins its chain before the tests, so it is owned even when one of them
// reports an error.
template <class V> auto Tenseur_ns3_var<V>::Inverse() const -> TenseurDual&
{
  const double* t = this->t;
  typename V::Duale* res = new typename V::Duale;
  V::MaillonsDual::NouveauMaillon(res);
  const Enum_type_resolution_matri methode = MethodeInversion();
  if (methode == CRAMER) {
    const double det = Det();
    // Tested before the division by det. A 3x3 determinant grows with the cube of the components,
    // so the largest one and the size are passed along with it.
    if (DeterminantNul(det, MaxiAbs(t, 9), 3)) ErreurDeterminant(std::string(V::nom) + "::Inverse() \n");
    // For diag(2, 4, 5), det is 40 and the 11 cofactor is 20, so component 11 becomes 20 / 40 =
    // 0.5.
    Adjointe(3, t, 1. / det, res->t);
  } else if (methode == LU_EQUILIBRE) {
    for (int k = 0; k < 9; ++k) res->t[k] = t[k];
    // Works in place on the result's block, hence the copy just before; this tensor keeps its
    // values, and the Det() below is that of the original, not of the inverse.
    Util::Inverse_mat3x3(res->bloc);
    // the pivots are judged against their own rows: a nearly singular tensor can pass
    if (!ToutFini(res->t, 9) || DeterminantNul(Det(), MaxiAbs(t, 9), 3)) {
      ErreurDeterminant(std::string(V::nom) + "::Inverse() \n");
    }
  } else {
    ErreurMethodeInversion(methode, std::string(V::nom) + "::Inverse() \n");
  }
  return *res;
}

// Without plusZero, the components that a smaller B does not supply keep their present values.
// Codes 3 and -3 supply all nine, so plusZero has no effect there and the assignment also frees
// the temporaries.
template <class V> void Tenseur_ns3_var<V>::Affectation_trans_dimension(const Tenseur& B, bool plusZero)
{
  switch (B.Dimension()) {
    case 1:
      if (plusZero) Inita(0.);
      this->t[0] = B.t[0];
      break;
    case 2:
    case -2: {
      // Converting to the non-symmetric 2D class gives codes 2 and -2 the same four-value layout,
      // so one copy routine serves both.
      typename V::Ns2 local(B);
      Affectation_2D_a_3D(local, plusZero);
      break;
    }
    case 3:
    case -3: operator=(B); break;
    default:
      std::cout << "\n this= ";
      Ecriture(std::cout);
      std::cout << " B= ";
      B.Ecriture(std::cout);
      this->Message(3, std::string("erreur d'affectation, ") + V::nom + "::Affectation_trans_dimension( const " +
                           V::nom_base + " & B, ..");
  }
}

template <class V> auto Tenseur_ns3_var<V>::Transpose() const -> Tenseur&
{
  Soi* res = new Soi;
  V::Maillons::NouveauMaillon(res);
  Transposee(3, this->t, res->t);
  return *res;
}

template <class V> double Tenseur_ns3_var<V>::MaxiComposante() const { return MaxiAbs(this->t, 9); }

// Copies by position, so R must store nine values row by row, and M must be the chain of R's
// variance. No metric is applied: the indices change place but the numbers do not.
template <class V>
template <class R, class M>
R& Tenseur_ns3_var<V>::Copie() const
{
  R* res = new R;
  M::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = this->t[k];
  return *res;
}

template <class V> double& Tenseur_ns3_var<V>::Coor(int i, int j)
{
  if (i < 1 || i > 3 || j < 1 || j > 3) ErreurIndice(i, j, std::string(V::nom) + "::Coor(int,int ) \n");
  // Component (2,3) is at 3 * 1 + 3 - 1 = 5 and (3,2) at 7, so writing one leaves the other
  // unchanged.
  return this->t[3 * (i - 1) + j - 1];
}

template <class V> double Tenseur_ns3_var<V>::operator()(int i, int j) const
{
  if (i < 1 || i > 3 || j < 1 || j > 3) ErreurIndice(i, j, std::string(V::nom) + "::OPERATOR() (int,int ) \n");
  return this->t[3 * (i - 1) + j - 1];
}

template <class V> void Tenseur_ns3_var<V>::Lecture(std::istream& entree)
{
  LitEntete(entree, V::nom);
  LitComposantes(entree, this->t, 9, V::nom);
}

template <class V> void Tenseur_ns3_var<V>::Ecriture(std::ostream& sort) const
{
  sort << V::entete;
  // Digits follow the program-wide setting, so a value read back by Lecture is exact only if that
  // setting gives enough of them.
  for (int k = 0; k < 9; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << this->t[k] << " ";
}

template <class V> void Tenseur_ns3_var<V>::Affectation_2D_a_3D(const typename V::Ns2& B, bool plusZero)
{
  // The 2D order differs from the row-by-row order here: B.t = {1, 2, 3, 4} gives a first row
  // starting 1, 4 and a second starting 3, 2.
  double* t = this->t;
  t[0] = B.t[0];  // 11
  t[4] = B.t[1];  // 22
  t[3] = B.t[2];  // 21
  t[1] = B.t[3];  // 12
  if (plusZero) t[2] = t[5] = t[6] = t[7] = t[8] = 0.;
}

template <class V> const ChangementIndex& Tenseur_ns3_var<V>::cdex()
{
  static const int ii[9] = {1, 1, 1, 2, 2, 2, 3, 3, 3};
  static const int jj[9] = {1, 2, 3, 1, 2, 3, 1, 2, 3};
  // The tables follow the storage order, so position 6 gives (2,3). They must change together with
  // the formula in Coor.
  static const ChangementIndex* c = new ChangementIndex(9, 3, ii, jj);
  return *c;
}

template <class V> int Tenseur_ns3_var<V>::idx_i(int n) { return cdex().idx_i(n); }
template <class V> int Tenseur_ns3_var<V>::idx_j(int n) { return cdex().idx_j(n); }

template <class V> std::istream& Tenseur_ns3_var<V>::LitFlux(std::istream& entree, Tenseur_ns3_var& A)
{
  if (A.Dimension() != -3)
    A.Message(-3, std::string("operator >> (istream & entree, ") + V::nom + " & A)");
  A.Lecture(entree);
  return entree;
}

// The header declares these instantiations extern, so the member bodies are generated here;
// another variance would need its own line.
template class Tenseur_ns3_var<Tenseur_ns3_var_BB>;
template class Tenseur_ns3_var<Tenseur_ns3_var_HH>;

// ------------------------------------------------- what each twin names in its own way

TenseurHH& Tenseur_ns3BB::Monte2Indices() const { return Copie<Tenseur_ns3HH, LesMaillonsHH>(); }
// The class and the chain go in pairs: raising the first index of BB gives HB, raising the last
// gives BH.
TenseurHB& Tenseur_ns3BB::MontePremierIndice() const { return Copie<Tenseur3HB, LesMaillonsHB>(); }
TenseurBH& Tenseur_ns3BB::MonteDernierIndice() const { return Copie<Tenseur3BH, LesMaillonsBH>(); }
TenseurBB& Tenseur_ns3HH::Baisse2Indices() const { return Copie<Tenseur_ns3BB, LesMaillonsBB>(); }
TenseurBH& Tenseur_ns3HH::BaissePremierIndice() const { return Copie<Tenseur3BH, LesMaillonsBH>(); }
TenseurHB& Tenseur_ns3HH::BaisseDernierIndice() const { return Copie<Tenseur3HB, LesMaillonsHB>(); }

std::ostream& operator<<(std::ostream& sort, const Tenseur_ns3BB& A)
{
  A.Ecriture(sort);
  return sort;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur_ns3HH& A)
{
  A.Ecriture(sort);
  return sort;
}

// LitFlux is protected; the friend declaration in each class is what lets this free function call
// it.
std::istream& operator>>(std::istream& entree, Tenseur_ns3BB& A) { return Tenseur_ns3BB::LitFlux(entree, A); }
std::istream& operator>>(std::istream& entree, Tenseur_ns3HH& A) { return Tenseur_ns3HH::LitFlux(entree, A); }
