/*
 * Implements the arithmetic, contraction, component access and text input/output of a 2D
 * fourth-order tensor stored as 6 reals, written once as a template over a variance description.
 * That description supplies the result types, the chains of temporaries and the names used in
 * messages. Component access goes through one slot table, while tensor-with-tensor arithmetic runs
 * straight over the 6 slots and therefore demands an operand of code 206 or -206. Methods that
 * yield a new tensor build it on the heap and register it in a chain; =, += and -= free the
 * variance's chain once they have read their operand.
 */
#include "tensors/ordre4/TenseurQ2_troisSym_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQ2_troisSym_BBBB.h"
#include "tensors/ordre4/TenseurQ2_troisSym_HHHH.h"
#include "tensors/ordre4/TenseurQOutils.h"
#include "tensors/ordre4/TexteVariance.h"

using namespace TenseurQOutils;

namespace Q2troisSym_outils {
// V appears only inside V::Soi, where it cannot be deduced, so callers must name the variance
// explicitly.
template <class V>
std::istream& Lit(std::istream& entree, typename V::Soi& A)
{
  // The codes are spelled out because Code206 is private to the tensor class.
  if (A.Dimension() != 206 && A.Dimension() != -206)
    A.Message(2, TexteVariance::Modele("operator >> (istream & entree, %N & A)", V::nom, V::xx, V::yy));
  return A.Lecture(entree);
}
}  // namespace Q2troisSym_outils

template <class V>
std::string TenseurQ2_troisSym_var<V>::Texte(const char* modele)
{
  return TexteVariance::Modele(modele, V::nom, V::xx, V::yy);
}

// The table is symmetric, which gives the major symmetry, and each pair is numbered without regard
// to its order, which gives the minor ones. For (2,1,2,2), p = 2 and q = 1 lead to slot 5, the
// same as for (2,2,1,2), where p = 1 and q = 2.
template <class V>
int TenseurQ2_troisSym_var<V>::Slot(int i, int j, int k, int l)
{
  // Pairs 11, 22, 12 numbered 0, 1, 2.
  static constexpr int slots[3][3] = {{0, 2, 4}, {2, 1, 5}, {4, 5, 3}};
  // Must precede the pair numbering: (3,3,1,1) would give p = 2, pass for the pair 12 and return
  // slot 4.
  if (i < 1 || i > 2 || j < 1 || j > 2 || k < 1 || k > 2 || l < 1 || l > 2) return -1;
  const int p = i == j ? i - 1 : 2;
  const int q = k == l ? k - 1 : 2;
  return slots[p][q];
}

// The text in debut must end with the opening parenthesis, since only the closing one is printed
// here. The flush puts the message out before Sortie is called.
template <class V>
void TenseurQ2_troisSym_var<V>::ErreurIndice(const char* debut, int i, int j, int k, int l, const char* modele)
{
  std::cout << debut << i << "," << j << "," << k << "," << l << ")" << Texte(modele) << std::flush;
  Sortie(1);
}

// Shared by Change and ChangePlus, so that an index outside 1..2 is reported before t is
// subscripted with -1.
template <class V>
int TenseurQ2_troisSym_var<V>::SlotModifie(int i, int j, int k, int l, const char* modele)
{
  const int s = Slot(i, j, k, l);
  if (s < 0) ErreurIndice("\n erreur en modification d'une composante de tenseur: (", i, j, k, l, modele);
  return s;
}

// t is a plain pointer into the block held by bloc; the two must always designate the same block.
template <class V>
TenseurQ2_troisSym_var<V>::TenseurQ2_troisSym_var() : bloc(NouveauBloc(listdouble6()))
{
  dimension = 206;
  t = bloc->val;
}

template <class V>
TenseurQ2_troisSym_var<V>::TenseurQ2_troisSym_var(const double& x) : TenseurQ2_troisSym_var()
{
  for (int k = 0; k < 6; ++k) t[k] = x;
}

template <class V>
TenseurQ2_troisSym_var<V>::TenseurQ2_troisSym_var(const double& x1111, const double& x2222,
                                                  const double& x1122, const double& x1212,
                                                  const double& x1211, const double& x1222)
    : TenseurQ2_troisSym_var()
{
  t[0] = x1111; t[1] = x2222; t[2] = x1122; t[3] = x1212; t[4] = x1211; t[5] = x1222;
}

// The code of B is examined before a block is taken, so a refused source takes nothing from
// listdouble6(). Components are read through B's accessor rather than B.t, because the other
// accepted codes need not share this slot order.
template <class V>
TenseurQ2_troisSym_var<V>::TenseurQ2_troisSym_var(const TenseurXXXX& B) : TenseurXXXX()
{
  dimension = 206;
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  // A 1D source has no index 2: reading its second component (2,2,2,2) stops the run in its
  // own accessor, before a block is taken. Only a source of dimension 2 or 3 answers it.
  if (code == 11 || code == 106) static_cast<void>(B(2, 2, 2, 2));
  if (code != 20 && code != 22 && code != 30 && code != 33 && code != 206 && code != 306)
    Message(2, Texte("%N::%N(const Tenseur%X%X & B)"));
  bloc = NouveauBloc(listdouble6());
  t = bloc->val;
  t[0] = B(1, 1, 1, 1); t[1] = B(2, 2, 2, 2); t[2] = B(1, 1, 2, 2);
  t[3] = B(1, 2, 1, 2); t[4] = B(1, 2, 1, 1); t[5] = B(1, 2, 2, 2);
}

// t has to point into the new block; sharing B's pointer would tie the two tensors together and
// leave t dangling once B gives its block back.
template <class V>
TenseurQ2_troisSym_var<V>::TenseurQ2_troisSym_var(const TenseurQ2_troisSym_var& B)
    : TenseurXXXX(), bloc(NouveauBloc(listdouble6()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 6; ++k) t[k] = B.t[k];
}

template <class V>
TenseurQ2_troisSym_var<V>::~TenseurQ2_troisSym_var() { RendBloc(listdouble6(), bloc); }

// Needed because the implicit assignment would copy bloc and t, leaving two tensors that give back
// the same block.
template <class V>
TenseurQ2_troisSym_var<V>& TenseurQ2_troisSym_var<V>::operator=(const TenseurQ2_troisSym_var& B)
{
  this->operator=(static_cast<const TenseurXXXX&>(B));
  return *this;
}

template <class V>
void TenseurQ2_troisSym_var<V>::Inita(double x) { for (int k = 0; k < 6; ++k) t[k] = x; }

// The raw slot-by-slot sum is valid because codes 206 and -206 share one slot order; other codes
// are refused first.
template <class V>
typename V::Tenseur& TenseurQ2_troisSym_var<V>::operator+(const TenseurXXXX& B) const
{
  if (!Code206(B.Dimension())) Message(2, Texte("%N::operator + ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  // From here the chain holds the result, which is why the caller receives a reference and must
  // not delete it.
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

template <class V>
void TenseurQ2_troisSym_var<V>::operator+=(const TenseurXXXX& B)
{
  if (!Code206(B.Dimension())) Message(2, Texte("%N::operator += ( etc.."));
  for (int k = 0; k < 6; ++k) t[k] += B.t[k];
  // Freed last, because B may itself be a temporary of this chain, as in A += C + D.
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& TenseurQ2_troisSym_var<V>::operator-() const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = -t[k];
  return *res;
}

template <class V>
typename V::Tenseur& TenseurQ2_troisSym_var<V>::operator-(const TenseurXXXX& B) const
{
  if (!Code206(B.Dimension())) Message(2, Texte("%N::operator - ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

template <class V>
void TenseurQ2_troisSym_var<V>::operator-=(const TenseurXXXX& B)
{
  if (!Code206(B.Dimension())) Message(2, Texte("%N::operator -= ( etc.."));
  for (int k = 0; k < 6; ++k) t[k] -= B.t[k];
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& TenseurQ2_troisSym_var<V>::operator=(const TenseurXXXX& B)
{
  if (!Code206(B.Dimension())) Message(2, Texte("%N::operator = ( etc.."));
  // Assigning a tensor to itself skips the copy, but the temporaries are still freed.
  if (&B != this)
    for (int k = 0; k < 6; ++k) t[k] = B.t[k];
  V::Maillons::Libere();
  return *this;
}

template <class V>
typename V::Tenseur& TenseurQ2_troisSym_var<V>::operator*(const double& s) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] * s;
  return *res;
}

// Unlike +=, this leaves the temporaries of the variance alone, so references obtained earlier
// stay valid.
template <class V>
void TenseurQ2_troisSym_var<V>::operator*=(const double& s) { for (int k = 0; k < 6; ++k) t[k] *= s; }

template <class V>
typename V::Tenseur& TenseurQ2_troisSym_var<V>::operator/(const double& s) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // The magnitude is tested, so a tiny negative divisor is caught like a tiny positive one, before
  // any component is divided.
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, Texte("\n %N::operator / ( const double & b) ").c_str());
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] / s;
  return *res;
}

template <class V>
void TenseurQ2_troisSym_var<V>::operator/=(const double& s)
{
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, Texte("\n %N::operator /= ( const double & b) ").c_str());
  for (int k = 0; k < 6; ++k) t[k] /= s;
}

// Sums the four (k,l) terms with three products per component. With t[3] = 3 and b(1,2) = b(2,1) =
// 5, b12 is 10 and r(2,1) gains 30, that is 3 * 5 for each order of the pair.
template <class V>
typename V::TenseurXX& TenseurQ2_troisSym_var<V>::operator&&(const TenseurYY& b) const
{
  if (!TenseurQ2Outils::Dim2(b.Dimension())) Message(2, V::texteEt);
  typename V::Tenseur2XX* res = new typename V::Tenseur2XX;
  V::MaillonsXX::NouveauMaillon(res);
  // An off-diagonal pair stands for both of its orders.
  const double b12 = b.Dimension() == 2 ? 2. * b(1, 2) : b(1, 2) + b(2, 1);
  res->Coor(1, 1) = t[0] * b(1, 1) + t[2] * b(2, 2) + t[4] * b12;
  res->Coor(2, 2) = t[2] * b(1, 1) + t[1] * b(2, 2) + t[5] * b12;
  // One off-diagonal component is enough, since the first-pair symmetry makes r(1,2) equal to
  // r(2,1).
  res->Coor(2, 1) = t[4] * b(1, 1) + t[5] * b(2, 2) + t[3] * b12;
  return *res;
}

// Returns a registered copy and not *this, so changing the result leaves this tensor untouched.
template <class V>
typename V::Tenseur& TenseurQ2_troisSym_var<V>::Transpose1et2avec3et4() const
{
  typename V::Soi* res = new typename V::Soi(static_cast<const typename V::Soi&>(*this));
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
void TenseurQ2_troisSym_var<V>::Affectation_trans_dimension(const TenseurXXXX& B, bool plusZero)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  int n = 0;
  switch (code) {
    case 10: case 11: case 106: n = 1; break;
    case 22: case 30: case 33: case 206: case 306: n = 2; break;
    default: Message(2, TexteTransDimension(code, V::nom));
  }
  // Matters for a 1D source, which fills only slot 0; without plusZero the other five slots keep
  // their values.
  if (plusZero) Inita(0.);
  // With n = 2 the 16 quadruples fall on 6 slots and the last write wins. Slot 1122 ends with
  // B(2,2,1,1) and slot 1212 with B(2,1,2,1), whereas the constructor from TenseurXXXX reads
  // B(1,1,2,2) and B(1,2,1,2). The two agree only if B has the matching symmetries.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l) Change(i, j, k, l, B(i, j, k, l));
}

template <class V>
int TenseurQ2_troisSym_var<V>::operator==(const TenseurXXXX& B) const
{
  if (!Code206(B.Dimension())) Message(2, Texte("%N::operator == ( etc.."));
  return Egaux(t, B.t, 6);
}

// Setting one component also sets those equal to it by symmetry: Change(2,1,1,1,v) is seen at
// 1211, 1112 and 1121 too.
template <class V>
void TenseurQ2_troisSym_var<V>::Change(int i, int j, int k, int l, const double& val)
{
  t[SlotModifie(i, j, k, l, "\n %N::Change (int i, int j, int k, int l, const double& val) ")] = val;
}

// Call it once per independent component. A loop over all 16 quadruples would add twice to slot
// 1122 and four times to each of 1212, 1211 and 1222.
template <class V>
void TenseurQ2_troisSym_var<V>::ChangePlus(int i, int j, int k, int l, const double& val)
{
  t[SlotModifie(i, j, k, l, "\n %N::ChangePlus (int i, int j, int k, int l, const double& val) ")] += val;
}

template <class V>
double TenseurQ2_troisSym_var<V>::operator()(int i, int j, int k, int l) const
{
  const int s = Slot(i, j, k, l);
  if (s < 0)
    ErreurIndice("\n erreur en acces lecture d'une composante de tenseur: (", i, j, k, l,
                 "\n double  %N::operator () (int i, int j, int k, int l) const");
  return t[s];
}

// Six slots suffice, as each of the 16 components equals one of them.
template <class V>
double TenseurQ2_troisSym_var<V>::MaxiComposante() const { return MaxiAbsQ(t, 6); }

// Values are expected in slot order after the header. A failed extraction shows in the returned
// stream, and the slots after it keep their former values.
template <class V>
std::istream& TenseurQ2_troisSym_var<V>::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, V::nom);
  for (int k = 0; k < 6; ++k) entree >> t[k];
  return entree;
}

template <class V>
std::ostream& TenseurQ2_troisSym_var<V>::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, V::nom, t, 6);
  return sort;
}

// b(k,l) A(k,l,i,j) equals A(i,j,k,l) b(k,l) here, so the dimension test and the registration of
// the result are also those of operator&&.
template <class V>
typename V::TenseurXX& TenseurQ2_troisSym_var<V>::Prod_gauche(const TenseurYY& b) const { return this->operator&&(b); }

std::ostream& operator<<(std::ostream& sort, const TenseurQ2_troisSym_BBBB& A) { return A.Ecriture(sort); }
std::istream& operator>>(std::istream& entree, TenseurQ2_troisSym_BBBB& A)
{
  return Q2troisSym_outils::Lit<TenseurQ2_troisSym_var_BB>(entree, A);
}
std::ostream& operator<<(std::ostream& sort, const TenseurQ2_troisSym_HHHH& A) { return A.Ecriture(sort); }
std::istream& operator>>(std::istream& entree, TenseurQ2_troisSym_HHHH& A)
{
  return Q2troisSym_outils::Lit<TenseurQ2_troisSym_var_HH>(entree, A);
}

// The member definitions are visible only in this source, and the header declares both instances
// extern, so these lines provide the code other sources link to. They must stay after the
// definitions.
template class TenseurQ2_troisSym_var<TenseurQ2_troisSym_var_BB>;
template class TenseurQ2_troisSym_var<TenseurQ2_troisSym_var_HH>;
