/*
 * Writes the 1D tensor of code 106 once for the two variances, with the parameter V supplying the
 * concrete class, the chains, the second-order types and the texts. The base class owns the pool
 * block and its single value t[0]; results are created as V::Soi, the concrete class, and
 * registered in V::Maillons. In-place =, += and -= use their operand first and empty that chain
 * last. The member templates are defined here and not in the header, so the explicit
 * instantiations at the end provide them to other translation units.
 */
#include "tensors/ordre4/TenseurQ1_troisSym_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre4/TenseurQ1_troisSym_BBBB.h"
#include "tensors/ordre4/TenseurQ1_troisSym_HHHH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQOutils.h"
#include "tensors/ordre4/TexteVariance.h"

using namespace TenseurQOutils;

namespace Q1troisSym_outils {
// Shared body of the two >> operators. V cannot be deduced from typename V::Soi, so callers must
// name it explicitly.
template <class V>
std::istream& Lit(std::istream& entree, typename V::Soi& A)
{
  if (A.Dimension() != 106 && A.Dimension() != -106)
    A.Message(1, TexteVariance::Modele("operator >> (istream & entree, %N & A)", V::nom, V::xx, V::yy));
  return A.Lecture(entree);
}
}  // namespace Q1troisSym_outils

template <class V>
std::string TenseurQ1_troisSym_var<V>::Texte(const char* modele)
{
  // Fills the markers of a message model from V: %N stands for the class name, %X and %Y for the
  // variance letters. One model therefore serves both classes.
  return TexteVariance::Modele(modele, V::nom, V::xx, V::yy);
}

template <class V>
void TenseurQ1_troisSym_var<V>::Indices(int i, int j, int k, int l, const char* modele)
{
  // Leaving here keeps ordinary accesses cheap, because the message text is built only when an
  // index differs from 1.
  if (i == 1 && j == 1 && k == 1 && l == 1) return;
  std::cout << "\n erreur d'adressage de composante d'un tenseur 1D, demande de (" << i << "," << j
            << "," << k << "," << l << ")" << Texte(modele) << std::flush;
  Sortie(1);
}

template <class V>
TenseurQ1_troisSym_var<V>::TenseurQ1_troisSym_var() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 106;
  t = bloc->val;
}

// The delegated constructor has to run first: it obtains the block that t[0] lies in.
template <class V>
TenseurQ1_troisSym_var<V>::TenseurQ1_troisSym_var(const double& x) : TenseurQ1_troisSym_var() { t[0] = x; }

template <class V>
TenseurQ1_troisSym_var<V>::TenseurQ1_troisSym_var(const TenseurXXXX& B) : TenseurXXXX()
{
  dimension = 106;
  // Only the magnitude selects the case, so -22 is handled as 22.
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 20: case 22: case 30: case 33: case 106: case 206: case 306: break;
    default: Message(1, Texte("%N::%N(const Tenseur%X%X & B)"));
  }
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  // Goes through B's index operator because the storage of a 2D or 3D operand may be laid out
  // differently. Just component 1111 survives the conversion.
  t[0] = B(1, 1, 1, 1);
}

// Gives the copy its own block, which keeps one block per object and one return to the pool per
// destructor. The implicit copy constructor of the concrete class relies on this one.
template <class V>
TenseurQ1_troisSym_var<V>::TenseurQ1_troisSym_var(const TenseurQ1_troisSym_var& B)
    : TenseurXXXX(), bloc(NouveauBloc(listdouble1()))
{
  dimension = B.dimension;
  t = bloc->val;
  t[0] = B.t[0];
}

// Uses the same list as the constructors; a block must not be handed to another one.
template <class V>
TenseurQ1_troisSym_var<V>::~TenseurQ1_troisSym_var() { RendBloc(listdouble1(), bloc); }

template <class V>
TenseurQ1_troisSym_var<V>& TenseurQ1_troisSym_var<V>::operator=(const TenseurQ1_troisSym_var& B)
{
  // The implicit assignment of the concrete class arrives here. The cast leads to the checked
  // overload; without it the call would come back to this function forever.
  this->operator=(static_cast<const TenseurXXXX&>(B));
  return *this;
}

template <class V>
void TenseurQ1_troisSym_var<V>::Inita(double x) { t[0] = x; }

template <class V>
typename V::Tenseur& TenseurQ1_troisSym_var<V>::operator+(const TenseurXXXX& B) const
{
  if (!Code106(B.Dimension())) Message(1, Texte("%N::operator + ( etc.."));
  // Built as V::Soi, not as this base class, so the result is a complete concrete tensor. For 2 +
  // 3 it holds 5, and the chain takes ownership on the next line.
  typename V::Soi* res = new typename V::Soi(t[0] + B.t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
void TenseurQ1_troisSym_var<V>::operator+=(const TenseurXXXX& B)
{
  if (!Code106(B.Dimension())) Message(1, Texte("%N::operator += ( etc.."));
  t[0] += B.t[0];
  // Last on purpose: B may belong to this chain, and reading B.t[0] after the release would touch
  // a destroyed object.
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& TenseurQ1_troisSym_var<V>::operator-() const
{
  typename V::Soi* res = new typename V::Soi(-t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
typename V::Tenseur& TenseurQ1_troisSym_var<V>::operator-(const TenseurXXXX& B) const
{
  if (!Code106(B.Dimension())) Message(1, Texte("%N::operator - ( etc.."));
  typename V::Soi* res = new typename V::Soi(t[0] - B.t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
void TenseurQ1_troisSym_var<V>::operator-=(const TenseurXXXX& B)
{
  if (!Code106(B.Dimension())) Message(1, Texte("%N::operator -= ( etc.."));
  t[0] -= B.t[0];
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& TenseurQ1_troisSym_var<V>::operator=(const TenseurXXXX& B)
{
  if (!Code106(B.Dimension())) Message(1, Texte("%N::operator = ( etc.."));
  t[0] = B.t[0];
  // Frees the temporaries once the value has been taken over. The target must be a lasting tensor,
  // since *this is returned after the release.
  V::Maillons::Libere();
  return *this;
}

template <class V>
typename V::Tenseur& TenseurQ1_troisSym_var<V>::operator*(const double& s) const
{
  typename V::Soi* res = new typename V::Soi(t[0] * s);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

// Changes the value in place without touching the chain, so existing temporaries stay valid.
template <class V>
void TenseurQ1_troisSym_var<V>::operator*=(const double& s) { t[0] *= s; }

template <class V>
typename V::Tenseur& TenseurQ1_troisSym_var<V>::operator/(const double& s) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // Compares the absolute value, so the sign of s does not matter. The string made by Texte lives
  // until the call ends, long enough for the pointer from c_str().
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, Texte("\n %N::operator / ( const double & b) ").c_str());
  res->t[0] = t[0] / s;
  return *res;
}

template <class V>
void TenseurQ1_troisSym_var<V>::operator/=(const double& s)
{
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, Texte("\n %N::operator /= ( const double & b) ").c_str());
  t[0] /= s;
}

template <class V>
typename V::TenseurXX& TenseurQ1_troisSym_var<V>::operator&&(const TenseurYY& b) const
{
  if (!TenseurQ2Outils::Dim1(b.Dimension())) Message(1, V::texteEt);
  // The result has the upper or lower position opposite to b's, and it is registered in the
  // second-order chain V::MaillonsXX, which V::Maillons::Libere() does not empty.
  typename V::Tenseur1XX* res = new typename V::Tenseur1XX;
  V::MaillonsXX::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

template <class V>
typename V::Tenseur& TenseurQ1_troisSym_var<V>::Transpose1et2avec3et4() const
{
  // Exchanging the index pairs leaves (1,1,1,1) in place, so a copy is enough. The cast requires
  // that *this really is a V::Soi.
  typename V::Soi* res = new typename V::Soi(static_cast<const typename V::Soi&>(*this));
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
void TenseurQ1_troisSym_var<V>::Affectation_trans_dimension(const TenseurXXXX& B, bool)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 22: case 30: case 33: case 106: case 206: case 306: break;
    default: Message(1, TexteTransDimension(code, V::nom));
  }
  // Takes over one component and keeps this tensor's own code. No chain is emptied, so the caller
  // still holds a valid B if it was a temporary.
  t[0] = B(1, 1, 1, 1);
}

template <class V>
int TenseurQ1_troisSym_var<V>::operator==(const TenseurXXXX& B) const
{
  // Required before the comparison, which reads B.t directly for one component.
  if (!Code106(B.Dimension())) Message(1, Texte("%N::operator == ( etc.."));
  return Egaux(t, B.t, 1);
}

template <class V>
void TenseurQ1_troisSym_var<V>::Change(int i, int j, int k, int l, const double& val)
{
  Indices(i, j, k, l, "\n void %N::Change (int i, int j, int k, int l, const double& val) ");
  t[0] = val;
}

template <class V>
void TenseurQ1_troisSym_var<V>::ChangePlus(int i, int j, int k, int l, const double& val)
{
  // An invalid index stops the run before the sum is changed. With t[0] = 1 and val = 0.5, a valid
  // call leaves 1.5.
  Indices(i, j, k, l, "\n void %N::ChangePlus (int i, int j, int k, int l, const double& val) ");
  t[0] += val;
}

template <class V>
double TenseurQ1_troisSym_var<V>::operator()(int i, int j, int k, int l) const
{
  Indices(i, j, k, l, "\n double  %N::operator () (int i, int j, int k, int l) const ");
  return t[0];
}

template <class V>
double TenseurQ1_troisSym_var<V>::MaxiComposante() const { return MaxiAbsQ(t, 1); }

template <class V>
std::istream& TenseurQ1_troisSym_var<V>::Lecture(std::istream& entree)
{
  // The same V::nom goes to reading and writing, so both work with one class name. The value is
  // extracted after this step.
  LitEnteteQ(entree, V::nom);
  entree >> t[0];
  return entree;
}

template <class V>
std::ostream& TenseurQ1_troisSym_var<V>::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, V::nom, t, 1);
  return sort;
}

// One component makes the left and right products equal, hence the shared path.
template <class V>
typename V::TenseurXX& TenseurQ1_troisSym_var<V>::Prod_gauche(const TenseurYY& b) const { return this->operator&&(b); }

std::ostream& operator<<(std::ostream& sort, const TenseurQ1_troisSym_BBBB& A) { return A.Ecriture(sort); }
std::istream& operator>>(std::istream& entree, TenseurQ1_troisSym_BBBB& A)
{
  return Q1troisSym_outils::Lit<TenseurQ1_troisSym_var_BB>(entree, A);
}
std::ostream& operator<<(std::ostream& sort, const TenseurQ1_troisSym_HHHH& A) { return A.Ecriture(sort); }
std::istream& operator>>(std::istream& entree, TenseurQ1_troisSym_HHHH& A)
{
  return Q1troisSym_outils::Lit<TenseurQ1_troisSym_var_HH>(entree, A);
}

// These must stay after the member definitions, because only members already defined are
// instantiated. A further variance needs its own line here, or its users will not link.
template class TenseurQ1_troisSym_var<TenseurQ1_troisSym_var_BB>;
template class TenseurQ1_troisSym_var<TenseurQ1_troisSym_var_HH>;
