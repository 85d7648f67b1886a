/*
 * Provides the operations of a full 3D fourth-order tensor with 81 independent components, as one
 * template whose variance description V supplies the operand types, result types, temporary chains
 * and names. Values live in a block borrowed from listdouble81(), and t is the shortcut to it used
 * by the loops. Operators returning references allocate a result, register it with the chain
 * matching its type, then fill it. Assignment, += and -= finish by releasing the chain of their
 * own type, so they must do it after reading the operand. Products go through ProduitGene, and
 * contractions through shared routines working on the raw arrays.
 */
#include "tensors/ordre4/TenseurQ3gene_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/TenseurQ3geneBBBB.h"
#include "tensors/ordre4/TenseurQ3geneBBHH.h"
#include "tensors/ordre4/TenseurQ3geneHHBB.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"
#include "tensors/ordre4/TenseurQOutils.h"
#include "tensors/ordre4/TexteVariance.h"

using namespace TenseurQOutils;

template <class V>
std::string TenseurQ3gene_var<V>::Texte(const char* modele)
{
  std::string m(modele);
  // TexteVariance::Modele is given only nom, xx and yy, so %Z and %W have to be replaced here
  // beforehand. The size test keeps a '%' at the very end of the text from reading past it, and
  // the other placeholders are left for Modele.
  for (std::string::size_type p = 0; (p = m.find('%', p)) != std::string::npos && p + 1 < m.size(); ++p)
    if (m[p + 1] == 'Z' || m[p + 1] == 'W') m.replace(p, 2, m[p + 1] == 'Z' ? V::zz : V::ww);
  return TexteVariance::Modele(m.c_str(), V::nom, V::xx, V::yy);
}

// Components of the product of kind cas (1, 2 or 3).
template <class V>
template <class TA, class TB>
void TenseurQ3gene_var<V>::ProduitGene(int cas, const TA& a, const TB& b, double* t)
{
  // Every value other than 1 and 2 selects croise_croise, so 3 is not told apart from an
  // out-of-range cas here. Callers that want such a value refused must test it themselves.
  const KindProduit kind = cas == 1 ? KindProduit::normal : (cas == 2 ? KindProduit::croise : KindProduit::croise_croise);
  // Matrice3 puts both operands into the same 3x3 form, whatever their concrete type, before the
  // 81 products are computed.
  double ma[9], mb[9];
  Matrice3(a, ma);
  Matrice3(b, mb);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) t[Pos81(i, j, k, l)] = ProduitM(kind, ma, mb, i, j, k, l);
}

template <class V>
void TenseurQ3gene_var<V>::Indices(int i, int j, int k, int l)
{
  // Each index is tested separately because the combined position would hide errors: (1,4,1,1)
  // gives 27, the position of (2,1,1,1), which lies well inside the block.
  if (i < 1 || i > 3 || j < 1 || j > 3 || k < 1 || k > 3 || l < 1 || l > 3)
    ErreurIndiceQ(i, j, k, l, Texte("%N::Change(int i, int j, int k, int l, .. ) ou operator() ").c_str());
}

template <class V>
typename V::Tenseur& TenseurQ3gene_var<V>::ProduitStatique(int cas, const T1& a, const T2& b,
                                                          const char* modele)
{
  // The result has the concrete type V::Soi, whose default constructor provides the 81-value block
  // that ProduitGene fills. Ownership goes to the chain on the next line, so callers must not
  // delete the reference they receive.
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  if (!Dim3(a.Dimension())) ProduitNonSymetrique(true, Texte(modele).c_str());
  if (!Dim3(b.Dimension())) ProduitNonSymetrique(false, Texte(modele).c_str());
  ProduitGene(cas, a, b, res->t);
  return *res;
}

template <class V>
TenseurQ3gene_var<V>::TenseurQ3gene_var() : bloc(NouveauBloc(listdouble81()))
{
  dimension = 30;
  t = bloc->val;
}

// The delegated constructor has already obtained the block and set t, which is why the loop can
// write at once.
template <class V>
TenseurQ3gene_var<V>::TenseurQ3gene_var(double val) : TenseurQ3gene_var() { for (int k = 0; k < 81; ++k) t[k] = val; }

template <class V>
TenseurQ3gene_var<V>::TenseurQ3gene_var(int cas, const T1& a, const T2& b, bool verifie) : Base()
{
  dimension = 30;
  const char* fin = "%N::%N(bool normal, const Tenseur%X & a%X, const Tenseur%Z & b%Z);";
  if (!Dim3(a.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + Texte(fin));
  if (!Dim3(b.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + Texte(fin));
  // With verifie false a cas outside 1..3 is not refused: 5 would then be computed like 3. Callers
  // passing false must guarantee the range.
  if (verifie && (cas < 1 || cas > 3))
    Message(3, Texte("%N::%N(int cas, const Tenseur%X & a%X, const Tenseur%X & b%X)"));
  // The block is taken only once the arguments have been checked. ProduitGene writes all 81
  // values, so the earlier content of the block does not matter.
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  ProduitGene(cas, a, b, t);
}

template <class V>
TenseurQ3gene_var<V>::TenseurQ3gene_var(int cas, const typename V::Tenseur3_1& a, const typename V::Tenseur3_2& b,
                                        bool verifie)
    : Base()
{
  dimension = 30;
  // Only cas needs checking in this overload, since the operand types are three-dimensional by
  // themselves.
  if (verifie && (cas < 1 || cas > 3))
    Message(3, Texte("%N::%N(int cas, const Tenseur3%X & a3%X, const Tenseur3%X & b3%X)"));
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  ProduitGene(cas, a, b, t);
}

template <class V>
TenseurQ3gene_var<V>::TenseurQ3gene_var(const Base& B) : Base()
{
  dimension = B.Dimension();
  // Both 30 and -30 are accepted, and the sign is carried over by the line above. For any other
  // code B.t cannot be assumed to hold 81 values, so the run ends before the copy loop.
  if (!Code30(B.Dimension())) {
    std::cout << "\n erreur de dimension, elle devrait etre = 30 "
              << Texte("\n %N::%N ( Tenseur%X%Z &) ") << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  for (int k = 0; k < 81; ++k) t[k] = B.t[k];
}

// The values are copied into a new block, never shared, because each destructor gives back the
// block its own iterator designates.
template <class V>
TenseurQ3gene_var<V>::TenseurQ3gene_var(const TenseurQ3gene_var& B) : Base(), bloc(NouveauBloc(listdouble81()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 81; ++k) t[k] = B.t[k];
}

template <class V>
TenseurQ3gene_var<V>::~TenseurQ3gene_var() { RendBloc(listdouble81(), bloc); }

template <class V>
TenseurQ3gene_var<V>& TenseurQ3gene_var<V>::operator=(const TenseurQ3gene_var& B)
{
  // Going through the base type reaches the virtual assignment, which does the type check, the
  // copy and the release of temporaries. Without the cast the call would resolve to this same
  // operator and recurse.
  this->operator=(static_cast<const Base&>(B));
  return *this;
}

template <class V>
void TenseurQ3gene_var<V>::Inita(double val) { for (int k = 0; k < 81; ++k) t[k] = val; }

template <class V>
typename V::Tenseur& TenseurQ3gene_var<V>::operator+(const Base& B) const
{
  if (B.Dimension() != 30) Message(3, Texte("%N::operator + ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  // Once registered, the result stays usable until the chain is released, which +=, -= and = of
  // this class do. A reference kept across one of those calls is no longer valid.
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

template <class V>
void TenseurQ3gene_var<V>::operator+=(const Base& B)
{
  if (!Code30(B.Dimension())) Message(3, Texte("%N::operator += ( etc.."));
  for (int k = 0; k < 81; ++k) t[k] += B.t[k];
  // The release has to stay last: in A += C * 2. the operand is a temporary held by this very
  // chain, and its values are needed by the loop above.
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& TenseurQ3gene_var<V>::operator-() const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = -t[k];
  return *res;
}

template <class V>
typename V::Tenseur& TenseurQ3gene_var<V>::operator-(const Base& B) const
{
  if (!Code30(B.Dimension())) Message(3, Texte("%N::operator - ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

template <class V>
void TenseurQ3gene_var<V>::operator-=(const Base& B)
{
  if (!Code30(B.Dimension())) Message(3, Texte("%N::operator -= ( etc.."));
  for (int k = 0; k < 81; ++k) t[k] -= B.t[k];
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& TenseurQ3gene_var<V>::operator=(const Base& B)
{
  if (!Code30(B.Dimension())) Message(3, Texte("%N::operator = ( etc.."));
  // Only the 81 values are copied; the type code of the target is left as it is. Assigning a
  // tensor to itself skips the loop yet still frees the temporaries.
  if (&B != this)
    for (int k = 0; k < 81; ++k) t[k] = B.t[k];
  V::Maillons::Libere();
  return *this;
}

template <class V>
typename V::Tenseur& TenseurQ3gene_var<V>::operator*(const double& r) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] * r;
  return *res;
}

// No chain is released here, so scaling a tensor in place does not invalidate references returned
// by earlier operators.
template <class V>
void TenseurQ3gene_var<V>::operator*=(const double& r) { for (int k = 0; k < 81; ++k) t[k] *= r; }

template <class V>
typename V::Tenseur& TenseurQ3gene_var<V>::operator/(const double& r) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // The sign is removed before comparing, so -r is treated like r. The temporary string from Texte
  // lives until the end of the full call, which keeps the c_str() pointer valid inside it.
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, Texte("\n %N::operator / ( const double & b) ").c_str());
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] / r;
  return *res;
}

template <class V>
void TenseurQ3gene_var<V>::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, Texte("\n %N::operator /= ( const double & b) ").c_str());
  for (int k = 0; k < 81; ++k) t[k] /= r;
}

template <class V>
typename V::T1& TenseurQ3gene_var<V>::operator&&(const typename V::D2& a) const
{
  if (!Dim3(a.Dimension())) Message(3, Texte("%N::operator && ( const Tenseur%W & a%W)"));
  typename V::Tenseur3_1* res = new typename V::Tenseur3_1;
  V::Maillons1::NouveauMaillon(res);
  double m[9];
  Matrice3(a, m);
  // The argument is summed against the second index pair, and the result keeps the first. R(3,2)
  // for instance uses the nine values from t[63], for (3,2,1,1), to t[71], for (3,2,3,3).
  Contraction81(t, m, res->t);
  return *res;
}

template <class V>
typename V::TenseurP2P1& TenseurQ3gene_var<V>::Transpose1et2avec3et4() const
{
  typename V::GeneP2P1* res = new typename V::GeneP2P1;
  V::MaillonsP2P1::NouveauMaillon(res);
  // The pairs are exchanged as blocks while the order inside each is kept: A(2,3,1,1) at position
  // 45 goes to R(1,1,2,3) at position 5.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) res->t[Pos81(k, l, i, j)] = t[Pos81(i, j, k, l)];
  return *res;
}

template <class V>
void TenseurQ3gene_var<V>::Affectation_trans_dimension(const Base& B, bool plusZero)
{
  // The sign of the code plays no part in choosing how many index values to copy.
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  int n = 0;
  switch (code) {
    case 10: case 11: case 106: n = 1; break;
    case 22: case 206: n = 2; break;
    // Every component is about to be overwritten, so a prior reset to zero is switched off.
    case 30: case 33: case 306: n = 3; plusZero = false; break;
    default: Message(3, TexteTransDimension(code, V::nom));
  }
  if (plusZero) Inita(0.);
  // Components are fetched by index through B's operator(), because the storage of B may differ
  // from the 81-value layout. With n = 1 only t[0] is written; with n = 2 the last one written is
  // (2,2,2,2) at t[40], and t[80] becomes zero or keeps its value depending on plusZero.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l) t[Pos81(i, j, k, l)] = B(i, j, k, l);
}

template <class V>
int TenseurQ3gene_var<V>::operator==(const Base& B) const
{
  if (!Code30(B.Dimension())) Message(3, Texte("%N::operator == ( etc.."));
  return Egaux(t, B.t, 81);
}

template <class V>
void TenseurQ3gene_var<V>::Change(int i, int j, int k, int l, const double& val)
{
  // The range check comes first, so a refused index never reaches the array.
  Indices(i, j, k, l);
  t[Pos81(i, j, k, l)] = val;
}

template <class V>
void TenseurQ3gene_var<V>::ChangePlus(int i, int j, int k, int l, const double& val)
{
  Indices(i, j, k, l);
  t[Pos81(i, j, k, l)] += val;
}

template <class V>
double TenseurQ3gene_var<V>::operator()(int i, int j, int k, int l) const
{
  Indices(i, j, k, l);
  return t[Pos81(i, j, k, l)];
}

template <class V>
double TenseurQ3gene_var<V>::MaxiComposante() const { return MaxiAbsQ(t, 81); }

template <class V>
std::istream& TenseurQ3gene_var<V>::Lecture(std::istream& entree)
{
  // Reading mirrors Ecriture: the heading is taken off the stream first, then 81 numbers in
  // storage order. A failed extraction shows in the state of the returned stream.
  LitEnteteQ(entree, V::nom);
  for (int k = 0; k < 81; ++k) entree >> t[k];
  return entree;
}

template <class V>
std::ostream& TenseurQ3gene_var<V>::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, V::nom, t, 81);
  return sort;
}

template <class V>
typename V::T2& TenseurQ3gene_var<V>::Prod_gauche(const typename V::D1& a) const
{
  if (!Dim3(a.Dimension())) Message(3, Texte("%N::Prod_gauche( const Tenseur%Y & F)"));
  typename V::Tenseur3_2* res = new typename V::Tenseur3_2;
  V::Maillons2::NouveauMaillon(res);
  // The sum runs over the first index pair, so the values used are not adjacent: for R(2,1),
  // a(1,1) multiplies t[3], a(1,2) multiplies t[12] and a(2,1) multiplies t[30]. Entries with i <
  // j are not formed, as the result is a symmetric tensor.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) {
      double s = 0.;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) s += a(k, l) * t[Pos81(k, l, i, j)];
      res->Coor(i, j) += s;
    }
  return *res;
}

template <class V>
typename V::Tenseur& TenseurQ3gene_var<V>::Prod_tensoriel(const T1& a, const T2& b)
{
  return ProduitStatique(1, a, b, "%N::Prod_tensoriel(const Tenseur%X & a%X, const Tenseur%Z & b%Z)");
}

template <class V>
typename V::Tenseur& TenseurQ3gene_var<V>::Symetrise() const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // Averages over the swap inside each pair but not over the exchange of the two pairs. If
  // A(1,2,1,2) = 4 is the only nonzero component, R(1,2,1,2), R(2,1,1,2), R(1,2,2,1) and
  // R(2,1,2,1) each become 1. Writing to a separate result matters, since every input value is
  // read for several outputs.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l)
          res->t[Pos81(i, j, k, l)] = 0.25 * (t[Pos81(i, j, k, l)] + t[Pos81(j, i, k, l)] +
                                              t[Pos81(i, j, l, k)] + t[Pos81(j, i, l, k)]);
  return *res;
}

template <class V>
typename V::TenseurP1P1& TenseurQ3gene_var<V>::operator&&(const typename V::TenseurD2P1& F) const
{
  if (!Code30(F.Dimension())) Message(3, Texte("%N::operator && ( const Tenseur%W%X & F)"));
  typename V::GeneP1P1* res = new typename V::GeneP1P1;
  V::MaillonsP1P1::NouveauMaillon(res);
  // Here this tensor is on the left and its second pair meets the first pair of F in the same
  // order, so A(1,1,2,3) multiplies F(2,3,k,l). The result is written to a new block, so F may be
  // this same tensor where the types allow it.
  Contraction4_81(t, F.t, res->t, false);
  return *res;
}

template <class V>
typename V::TenseurP1D1& TenseurQ3gene_var<V>::operator&&(const typename V::TenseurD2D1& F) const
{
  if (!Code30(F.Dimension())) Message(3, Texte("%N::operator && ( const Tenseur%W%Y & F)"));
  typename V::GeneP1D1* res = new typename V::GeneP1D1;
  V::MaillonsP1D1::NouveauMaillon(res);
  Contraction4_81(t, F.t, res->t, false);
  return *res;
}

template <class V>
typename V::Tenseur& TenseurQ3gene_var<V>::Prod_gauche(const typename V::TenseurP1D1& F) const
{
  if (!Code30(F.Dimension())) Message(3, Texte("%N::Prod_gauche( const Tenseur%X%Y & F)"));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // The operands change places and the inner pair is crossed: F(i,j,2,3) multiplies A(3,2,k,l).
  // The two orders agree only when one of the tensors is symmetric in the summed pair.
  Contraction4_81(F.t, t, res->t, true);
  return *res;
}

template <class V>
typename V::TenseurD1P2& TenseurQ3gene_var<V>::Prod_gauche(const typename V::TenseurD1D1& F) const
{
  if (!Code30(F.Dimension())) Message(3, Texte("%N::Prod_gauche( const Tenseur%Y%Y & F)"));
  typename V::GeneD1P2* res = new typename V::GeneD1P2;
  V::MaillonsD1P2::NouveauMaillon(res);
  Contraction4_81(F.t, t, res->t, true);
  return *res;
}

namespace Q3gene_outils {
template <class V>
std::istream& Lit(std::istream& entree, typename V::Soi& A)
{
  // The target is tested before anything is taken from the stream, so a refusal leaves the input
  // unread.
  if (A.Dimension() != 30) A.Message(3, TexteVariance::Modele("operator >> (istream & entree, %N & A)", V::nom, V::xx, V::yy));
  return A.Lecture(entree);
}
}  // namespace Q3gene_outils

std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneBBBB& A) { return A.Ecriture(sort); }
std::istream& operator>>(std::istream& entree, TenseurQ3geneBBBB& A) { return Q3gene_outils::Lit<TenseurQ3gene_var_BB>(entree, A); }
std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneHHHH& A) { return A.Ecriture(sort); }
std::istream& operator>>(std::istream& entree, TenseurQ3geneHHHH& A) { return Q3gene_outils::Lit<TenseurQ3gene_var_HH>(entree, A); }
std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneBBHH& A) { return A.Ecriture(sort); }
std::istream& operator>>(std::istream& entree, TenseurQ3geneBBHH& A) { return Q3gene_outils::Lit<TenseurQ3gene_var_BBHH>(entree, A); }
std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneHHBB& A) { return A.Ecriture(sort); }
std::istream& operator>>(std::istream& entree, TenseurQ3geneHHBB& A) { return Q3gene_outils::Lit<TenseurQ3gene_var_HHBB>(entree, A); }

// Explicit instantiation must follow the definitions above, because the bodies are in this source
// file and users of the header cannot generate them.
template class TenseurQ3gene_var<TenseurQ3gene_var_BB>;
template class TenseurQ3gene_var<TenseurQ3gene_var_HH>;
template class TenseurQ3gene_var<TenseurQ3gene_var_BBHH>;
template class TenseurQ3gene_var<TenseurQ3gene_var_HHBB>;
