/*
 * Implements the two-dimensional fourth-order tensor once, as a template over a variance
 * descriptor V, and instantiates it for the four variances. Each tensor draws a block of 16 reals
 * from the list listdouble16(), reaches it through t and hands it back in its destructor.
 * Operators that return a new tensor allocate it, register it with the list of the result's
 * variance (a Maillons type) and return a reference. The operators =, += and -= then call Libere
 * on their own variance, so they must finish reading their operand first. Loops over t treat the
 * block as flat, which is why operands are tested for code 20 before their t is read.
 */
#include "tensors/ordre4/TenseurQ2gene_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQ2geneBBBB.h"
#include "tensors/ordre4/TenseurQ2geneBBHH.h"
#include "tensors/ordre4/TenseurQ2geneHHBB.h"
#include "tensors/ordre4/TenseurQ2geneHHHH.h"
#include "tensors/ordre4/TenseurQOutils.h"
#include "tensors/ordre4/TexteVariance.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

namespace Q2geneVar {
// A stop of the product, its text as the twin V says it.
template <class V> [[noreturn, gnu::noinline, gnu::cold]] void NonSymetrique(bool premier, const char* texte)
{
  // The attribute noreturn is a promise to the callers, so both ProduitNonSymetrique functions
  // must end the run or throw. The string built by Echange lives until the end of the full call,
  // long enough for its c_str().
  if constexpr (V::mixte)
    TenseurQOutils::ProduitNonSymetrique(premier, TexteVariance::Echange(texte, V::echange).c_str());
  else
    TenseurQ2Outils::ProduitNonSymetrique(premier, TexteVariance::Echange(texte, V::echange).c_str(), true, 2);
}

// Components of the product of kind cas (1, 2 or 3).
template <class TA, class TB>
void ProduitGene(int cas, const TA& a, const TB& b, double* t)
{
  // Any cas other than 1 or 2 becomes croise_croise, so callers must have limited cas to 1..3
  // beforehand.
  const KindProduit kind = cas == 1 ? KindProduit::normal : (cas == 2 ? KindProduit::croise : KindProduit::croise_croise);
  // For cas 2, (i,j,k,l) = (1,2,1,2) goes to position 0 + 4 + 0 + 1 = 5 and receives a(1,1)
  // b(2,2).
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) t[Pos16(i, j, k, l)] = Produit(kind, a, b, i, j, k, l);
}

// The product a(i,j) b(k,l) of the mixed variances.
template <class TA, class TB>
void ProduitMixte(const TA& a, const TB& b, double* t)
{
  // No kind is needed here: the first pair of indices comes from a and the second from b. For
  // example t[6], which is (1,2,2,1), receives a(1,2) b(2,1).
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) t[Pos16(i, j, k, l)] = a(i, j) * b(k, l);
}

// Pos16 alone would not reveal a bad index: (1,1,1,3) gives position 2, which is the place of
// (1,1,2,1). Component access therefore goes through this test first.
bool HorsIndices(int i, int j, int k, int l)
{
  return i < 1 || i > 2 || j < 1 || j > 2 || k < 1 || k > 2 || l < 1 || l > 2;
}

// Shared by the four operators >>. The code is tested before Lecture because Lecture writes 16
// values through t.
template <class T>
std::istream& Lit(std::istream& entree, T& A, const char* texte)
{
  if (AbsCode(A.Dimension()) != 20) A.Message(2, texte);
  return A.Lecture(entree);
}
}  // namespace Q2geneVar

// No component is written here, so the zero tensor rests on the content of the block that
// NouveauBloc delivers. The operators that create a result start from this constructor.
template <class V> TenseurQ2gene_var<V>::TenseurQ2gene_var() : bloc(NouveauBloc(listdouble16()))
{
  dimension = 20;
  t = bloc->val;
}

// Delegating to the default constructor guarantees that the block exists before the body writes to
// it.
template <class V> TenseurQ2gene_var<V>::TenseurQ2gene_var(double val) : TenseurQ2gene_var()
{
  for (int k = 0; k < 16; ++k) t[k] = val;
}

// Being static, this has no tensor on which to call Message, so a bad operand is reported through
// NonSymetrique with the name given by the caller. In the mixed variances cas is ignored, since
// only one product exists there.
template <class V>
typename V::Tenseur& TenseurQ2gene_var<V>::ProduitStatique(int cas, const T1& a, const T2& b, const char* nom)
{
  typename V::Soi* res = new typename V::Soi;
  // Registered as soon as it is created, before the operand tests, so the list knows the result
  // whatever follows.
  V::Maillons::NouveauMaillon(res);
  if (!Dim2(a.Dimension())) Q2geneVar::NonSymetrique<V>(true, nom);
  if (!Dim2(b.Dimension())) Q2geneVar::NonSymetrique<V>(false, nom);
  if constexpr (V::mixte)
    Q2geneVar::ProduitMixte(a, b, res->t);
  else
    Q2geneVar::ProduitGene(cas, a, b, res->t);
  return *res;
}

// The tests come before NouveauBloc, so a refused operand or cas has drawn no block from the list.
// Until the block is taken, bloc and t must not be used.
template <class V> TenseurQ2gene_var<V>::TenseurQ2gene_var(ParCas, int cas, const T1& a, const T2& b) : Base()
{
  dimension = 20;
  const char* fin = "TenseurQ2geneBBBB::TenseurQ2geneBBBB(int cas, const TenseurBB & aBB, const TenseurBB & bBB)";
  if (!Dim2(a.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + Texte(fin));
  if (!Dim2(b.Dimension())) Message(2, std::string(V::second_non_sym) + Texte(fin));
  // This test is what refuses 0 or 4: ProduitGene would treat both as 3.
  if (cas < 1 || cas > 3) Message(2, Texte(fin));
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  Q2geneVar::ProduitGene(cas, a, b, t);
}

// The unnamed int only selects this overload; the public constructor passes 0. The operand types
// are two-dimensional by themselves, so only cas remains to be checked, and ProduitGene is
// instantiated directly on them.
template <class V>
TenseurQ2gene_var<V>::TenseurQ2gene_var(ParCas, int cas, const typename V::Tenseur2_1& a,
                                        const typename V::Tenseur2_2& b, int)
    : Base()
{
  dimension = 20;
  if (cas < 1 || cas > 3)
    Message(2, Texte("TenseurQ2geneBBBB::TenseurQ2geneBBBB(int cas, const Tenseur2BB & a2BB, const Tenseur2BB & b2BB)"));
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  Q2geneVar::ProduitGene(cas, a, b, t);
}

// The tag Mixte keeps this signature apart from the public constructor taking the same a and b,
// which delegates here. As in the ParCas form, both operands are tested before a block is taken.
template <class V> TenseurQ2gene_var<V>::TenseurQ2gene_var(Mixte, const T1& a, const T2& b) : Base()
{
  dimension = 20;
  const char* fin = "TenseurQ2geneBBHH::TenseurQ2geneBBHH(bool normal, const"
                    " TenseurBB & aBB, const TenseurHH & bHH);";
  if (!Dim2(a.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") +
                   Texte(fin));
  if (!Dim2(b.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") +
                   Texte(fin));
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  Q2geneVar::ProduitMixte(a, b, t);
}

// Nothing can be refused here, so the block is taken first by the default constructor and then
// filled.
template <class V>
TenseurQ2gene_var<V>::TenseurQ2gene_var(Mixte, const typename V::Tenseur2_1& a, const typename V::Tenseur2_2& b, int)
    : TenseurQ2gene_var()
{
  Q2geneVar::ProduitMixte(a, b, t);
}

// The source is known only by its base type, and its values are copied by position, so a code
// other than 20 or -20 must stop before B.t is read. The code is taken over as it is, sign
// included.
template <class V> TenseurQ2gene_var<V>::TenseurQ2gene_var(const Base& B) : Base()
{
  dimension = B.Dimension();
  if (!Code20(B.Dimension())) {
    std::cout << "\n erreur de dimension, elle devrait etre = 20 "
              << Texte(Selon("\n TenseurQ2geneBBBB::TenseurQ2geneBBBB ( TenseurBBBB &) ",
                           "\n TenseurQ2geneBBHH::TenseurQ2geneBBHH ( TenseurBBHH &) ")) << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  for (int k = 0; k < 16; ++k) t[k] = B.t[k];
}

// The base is default constructed and t set by hand, because copying t or bloc would make two
// tensors share a block, which both destructors would then hand back.
template <class V>
TenseurQ2gene_var<V>::TenseurQ2gene_var(const TenseurQ2gene_var& B) : Base(), bloc(NouveauBloc(listdouble16()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 16; ++k) t[k] = B.t[k];
}

template <class V> TenseurQ2gene_var<V>::~TenseurQ2gene_var() { RendBloc(listdouble16(), bloc); }

// Without this definition the implicit assignment would copy bloc, leaving two tensors with the
// same block. The cast selects the overload taking a Base; without it the call would recurse
// endlessly.
template <class V> TenseurQ2gene_var<V>& TenseurQ2gene_var<V>::operator=(const TenseurQ2gene_var& B)
{
  this->operator=(static_cast<const Base&>(B));
  return *this;
}

template <class V> void TenseurQ2gene_var<V>::Inita(double val)
{
  for (int k = 0; k < 16; ++k) t[k] = val;
}

// Frees nothing, so in A + B + C the intermediate A + B stays valid while the second sum reads it.
template <class V> typename V::Tenseur& TenseurQ2gene_var<V>::operator+(const Base& B) const
{
  if (!Code20(B.Dimension())) Message(2, Texte(Selon("TenseurQ2geneBBBB::operator + ( etc..", "TenseurQ2geneBBHH::operator + ( etc..")));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

template <class V> void TenseurQ2gene_var<V>::operator+=(const Base& B)
{
  if (!Code20(B.Dimension())) Message(2, Texte(Selon("TenseurQ2geneBBBB::operator += ( etc..", "TenseurQ2geneBBHH::operator += ( etc..")));
  for (int k = 0; k < 16; ++k) t[k] += B.t[k];
  // Must stay after the loop: in A += B + C the operand is itself a registered temporary, and its
  // values have to be read before the list is released.
  V::Maillons::Libere();
}

template <class V> typename V::Tenseur& TenseurQ2gene_var<V>::operator-() const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = -t[k];
  return *res;
}

template <class V> typename V::Tenseur& TenseurQ2gene_var<V>::operator-(const Base& B) const
{
  if (!Code20(B.Dimension())) Message(2, Texte(Selon("TenseurQ2geneBBBB::operator - ( etc..", "TenseurQ2geneBBHH::operator - ( etc..")));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

template <class V> void TenseurQ2gene_var<V>::operator-=(const Base& B)
{
  if (!Code20(B.Dimension())) Message(2, Texte(Selon("TenseurQ2geneBBBB::operator -= ( etc..", "TenseurQ2geneBBHH::operator -= ( etc..")));
  for (int k = 0; k < 16; ++k) t[k] -= B.t[k];
  V::Maillons::Libere();
}

template <class V> typename V::Tenseur& TenseurQ2gene_var<V>::operator=(const Base& B)
{
  if (!Code20(B.Dimension())) Message(2, Texte(Selon("TenseurQ2geneBBBB::operator = ( etc..", "TenseurQ2geneBBHH::operator = ( etc..")));
  // Self-assignment skips only the copy; the temporaries of the variance are released in both
  // cases.
  if (&B != this)
    for (int k = 0; k < 16; ++k) t[k] = B.t[k];
  V::Maillons::Libere();
  return *this;
}

template <class V> typename V::Tenseur& TenseurQ2gene_var<V>::operator*(const double& r) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] * r;
  return *res;
}

template <class V> void TenseurQ2gene_var<V>::operator*=(const double& r)
{
  for (int k = 0; k < 16; ++k) t[k] *= r;
}

template <class V> typename V::Tenseur& TenseurQ2gene_var<V>::operator/(const double& r) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // The magnitude is compared, so small negative divisors are caught as well. A NaN divisor makes
  // the comparison false and goes on to the division.
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    TexteVariance::Diviseur(r, Selon("\n TenseurQ2geneBBBB::operator / ( const double & b) ",
                                     "\n TenseurQ2geneBBHH::operator / ( const double & b) "), V::echange);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] / r;
  return *res;
}

template <class V> void TenseurQ2gene_var<V>::operator/=(const double& r)
{
  // Tested before the loop, so no component has been modified when Diviseur is called.
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    TexteVariance::Diviseur(r, Selon("\n TenseurQ2geneBBBB::operator /= ( const double & b) ",
                                     "\n TenseurQ2geneBBHH::operator /= ( const double & b) "), V::echange);
  for (int k = 0; k < 16; ++k) t[k] /= r;
}

// The components are accumulated with +=, so the new Tenseur2 has to start at zero.
template <class V> typename V::T1& TenseurQ2gene_var<V>::operator&&(const typename V::D2& b) const
{
  if (!Dim2(b.Dimension()))
    Message(2, Texte(Selon("TenseurQ2geneBBBB::operator && ( const TenseurHH & aHH)",
                           "TenseurQ2geneBBHH::operator && ( const TenseurBB & aBB)")));
  typename V::Tenseur2_1* res = new typename V::Tenseur2_1;
  V::Maillons2_1::NouveauMaillon(res);
  // Stopping at j = i visits (1,1), (2,1) and (2,2), so the stored off-diagonal term is summed
  // once; a full loop on j would add to it twice. For (2,1) the sum runs over t[8] to t[11], times
  // b(1,1), b(1,2), b(2,1) and b(2,2).
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->Coor(i, j) += t[Pos16(i, j, k, l)] * b(k, l);
  return *res;
}

// Component (1,1,2,2), at position 3, goes to (2,2,1,1), at position 12. The result is registered
// with the list of the exchanged variance, so for BBHH it is the HHBB operators that release it.
template <class V> typename V::TenseurP2P1& TenseurQ2gene_var<V>::Transpose1et2avec3et4() const
{
  typename V::GeneP2P1* res = new typename V::GeneP2P1;
  V::MaillonsP2P1::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->t[Pos16(k, l, i, j)] = t[Pos16(i, j, k, l)];
  return *res;
}

// Unlike operator=, this accepts sources of other codes and releases no temporary. B is read
// through its operator() and not through B.t, as the storage may differ from one code to another.
template <class V> void TenseurQ2gene_var<V>::Affectation_trans_dimension(const Base& B, bool plusZero)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    // With plusZero false, the fifteen components other than 1111 keep their former values.
    case 10: case 11: case 106:
      if (plusZero) Inita(0.);
      t[0] = B(1, 1, 1, 1);
      break;
    case 20:
      // Only the mixed variances take a source of code 20 here; for BBBB and HHHH it is reported
      // like an unknown code.
      if (!V::mixte) {
        Message(2, TexteTransDimension(code, V::nom));
        break;
      }
      [[fallthrough]];
    case 22: case 30: case 33: case 206: case 306:
      // All 16 components are overwritten, so plusZero has no effect. Components of B with an
      // index above 2 are not read.
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
          for (int k = 1; k <= 2; ++k)
            for (int l = 1; l <= 2; ++l) t[Pos16(i, j, k, l)] = B(i, j, k, l);
      break;
    default:
      Message(2, TexteTransDimension(code, V::nom));
  }
}

template <class V> int TenseurQ2gene_var<V>::operator==(const Base& B) const
{
  if (!Code20(B.Dimension())) Message(2, Texte(Selon("TenseurQ2geneBBBB::operator == ( etc..", "TenseurQ2geneBBHH::operator == ( etc..")));
  return Egaux(t, B.t, 16);
}

// Sets one component and none of its symmetric partners: Change(1,2,1,1,v) writes t[4] and leaves
// (2,1,1,1), at t[8], as it was.
template <class V> void TenseurQ2gene_var<V>::Change(int i, int j, int k, int l, const double& val)
{
  if (Q2geneVar::HorsIndices(i, j, k, l))
    TexteVariance::ErreurIndice(i, j, k, l, Selon("TenseurQ2geneBBBB::Change(int i, int j, int k, int l, .. ) ",
                                      "TenseurQ2geneBBHH::Change(int i, int j, int k, int l, const double& val)"), V::echange);
  t[Pos16(i, j, k, l)] = val;
}

template <class V> void TenseurQ2gene_var<V>::ChangePlus(int i, int j, int k, int l, const double& val)
{
  if (Q2geneVar::HorsIndices(i, j, k, l))
    TexteVariance::ErreurIndice(i, j, k, l, Selon("TenseurQ2geneBBBB::ChangePlus(int i, int j, int k, int l, .. ) ",
                                      "TenseurQ2geneBBHH::ChangePlus(int i, int j, int k, int l, const double& val)"),
                                V::echange);
  t[Pos16(i, j, k, l)] += val;
}

template <class V> double TenseurQ2gene_var<V>::operator()(int i, int j, int k, int l) const
{
  if (Q2geneVar::HorsIndices(i, j, k, l))
    TexteVariance::ErreurIndice(i, j, k, l, Selon("TenseurQ2geneBBBB::operator() (int i, int j, int k, int l) ",
                                      "TenseurQ2geneBBHH::operator () (int i, int j, int k, int l) const"), V::echange);
  return t[Pos16(i, j, k, l)];
}

template <class V> double TenseurQ2gene_var<V>::MaxiComposante() const
{
  return MaxiAbsQ(t, 16);
}

// After the header, the values come in block order with the last index running fastest: 1111,
// 1112, 1121, 1122, 1211 and so on.
template <class V> std::istream& TenseurQ2gene_var<V>::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, V::nom);
  for (int k = 0; k < 16; ++k) entree >> t[k];
  return entree;
}

// Uses the same name V::nom and the same block order as Lecture; a change to one has to be carried
// over to the other.
template <class V> std::ostream& TenseurQ2gene_var<V>::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, V::nom, t, 16);
  return sort;
}

// Sums over the first pair of the tensor, where operator&& sums over the second. For (2,1) it uses
// t[2], t[6], t[10] and t[14], times b(1,1), b(1,2), b(2,1) and b(2,2).
template <class V> typename V::T2& TenseurQ2gene_var<V>::Prod_gauche(const typename V::D1& b) const
{
  if (!Dim2(b.Dimension()))
    Message(2, Texte(Selon("TenseurQ2geneBBBB::Prod_gauche( const TenseurHH & F)",
                           "TenseurQ2geneBBHH::Prod_gauche( const TenseurHH & F)")));
  typename V::Tenseur2_2* res = new typename V::Tenseur2_2;
  V::Maillons2_2::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->Coor(i, j) += b(k, l) * t[Pos16(k, l, i, j)];
  return *res;
}

template <class V>
typename V::TenseurP1P1& TenseurQ2gene_var<V>::operator&&(const typename V::TenseurD2P1& F) const
{
  if (!Code20(F.Dimension()))
    Message(2, Texte(Selon("TenseurQ2geneBBBB::operator && ( const TenseurHHBB & F)",
                           "TenseurQ2geneBBHH::operator && ( const TenseurBBBB & F)")));
  typename V::GeneP1P1* res = new typename V::GeneP1P1;
  V::MaillonsP1P1::NouveauMaillon(res);
  // The two functions pair the summed indices differently, and this matters because no symmetry is
  // assumed. In R_1111, A_1112 multiplies F_2111 for the pure variances but F_1211 for the mixed
  // ones.
  if constexpr (V::mixte)
    Contraction16EnOrdre(t, F.t, res->t);
  else
    Contraction16(t, F.t, res->t);
  return *res;
}

// F.t is passed first because F is the left factor. Contraction16 serves here for the mixed
// variances too, so the summed indices are crossed, contrary to their operator&&.
template <class V> typename V::Tenseur& TenseurQ2gene_var<V>::Prod_gauche(const typename V::TenseurP1D1& F) const
{
  if (!Code20(F.Dimension()))
    Message(2, Texte(Selon("TenseurQ2geneBBBB::Prod_gauche( const TenseurBBHH & F)",
                           "TenseurQ2geneBBHH::Prod_gauche( const TenseurBBHH & F)")));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  Contraction16(F.t, t, res->t);
  return *res;
}

// Same pairing rule as the other contraction, but F ends with the dual of the first pair, so the
// result belongs to another variance and to that variance's list.
template <class V>
typename V::TenseurP1D1& TenseurQ2gene_var<V>::operator&&(const typename V::TenseurD2D1& F) const
{
  if (!Code20(F.Dimension()))
    Message(2, Texte(Selon("TenseurQ2geneBBBB::operator && ( const TenseurHHHH & F)",
                           "TenseurQ2geneBBHH::operator && ( const TenseurBBHH & F)")));
  typename V::GeneP1D1* res = new typename V::GeneP1D1;
  V::MaillonsP1D1::NouveauMaillon(res);
  if constexpr (V::mixte)
    Contraction16EnOrdre(t, F.t, res->t);
  else
    Contraction16(t, F.t, res->t);
  return *res;
}

// The result takes its first pair from F and its second from this tensor, hence its registration
// with the D1P2 list.
template <class V>
typename V::TenseurD1P2& TenseurQ2gene_var<V>::Prod_gauche(const typename V::TenseurD1D1& F) const
{
  if (!Code20(F.Dimension()))
    Message(2, Texte(Selon("TenseurQ2geneBBBB::Prod_gauche( const TenseurHHHH & F)",
                           "TenseurQ2geneBBHH::Prod_gauche( const TenseurHHHH & F)")));
  typename V::GeneD1P2* res = new typename V::GeneD1P2;
  V::MaillonsD1P2::NouveauMaillon(res);
  Contraction16(F.t, t, res->t);
  return *res;
}

template <class V> typename V::Tenseur& TenseurQ2gene_var<V>::Prod_tensoriel(const T1& a, const T2& b)
{
  return ProduitStatique(1, a, b,
                         Selon("TenseurQ2geneBBBB::Prod_tensoriel(const TenseurBB & aBB, const TenseurBB & bBB)",
                               "TenseurQ2geneBBHH::Prod_tensoriel(const TenseurBB & aBB, const TenseurHH & bHH)"));
}

// Writes into a new tensor because each component of t is read for several results. If A_1211 = 4
// is the only nonzero component, 1211 and 2111 both become 0.25 (4 + 4) = 2. The pairs (i,j) and
// (k,l) are not symmetrised with each other.
template <class V> typename V::Tenseur& TenseurQ2gene_var<V>::Symetrise() const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l)
          res->t[Pos16(i, j, k, l)] =
              0.25 * (t[Pos16(i, j, k, l)] + t[Pos16(j, i, k, l)] + t[Pos16(i, j, l, k)] + t[Pos16(j, i, l, k)]);
  return *res;
}

// The header declares these four instantiations extern, so the member code is generated here,
// after all the definitions. A new variance needs a line in both places.
template class TenseurQ2gene_var<TenseurQ2gene_var_BBBB>;
template class TenseurQ2gene_var<TenseurQ2gene_var_HHHH>;
template class TenseurQ2gene_var<TenseurQ2gene_var_BBHH>;
template class TenseurQ2gene_var<TenseurQ2gene_var_HHBB>;

std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneBBBB& A) { return A.Ecriture(sort); }
std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneHHHH& A) { return A.Ecriture(sort); }
std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneBBHH& A) { return A.Ecriture(sort); }
std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneHHBB& A) { return A.Ecriture(sort); }

// The four readers differ only in the text given to Lit, which already names the right class and
// so does not go through Echange.
std::istream& operator>>(std::istream& entree, TenseurQ2geneBBBB& A)
{
  return Q2geneVar::Lit(entree, A, "operator >> (istream & entree, TenseurQ2geneBBBB & A)");
}

std::istream& operator>>(std::istream& entree, TenseurQ2geneHHHH& A)
{
  return Q2geneVar::Lit(entree, A, "operator >> (istream & entree, TenseurQ2geneHHHH & A)");
}

std::istream& operator>>(std::istream& entree, TenseurQ2geneBBHH& A)
{
  return Q2geneVar::Lit(entree, A, "operator >> (istream & entree, TenseurQ2geneBBHH & A)");
}

std::istream& operator>>(std::istream& entree, TenseurQ2geneHHBB& A)
{
  return Q2geneVar::Lit(entree, A, "operator >> (istream & entree, TenseurQ2geneHHBB & A)");
}
