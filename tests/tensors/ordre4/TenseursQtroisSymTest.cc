#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FauxTenseurQ.h"
#include "KvTestSupport.h"
#include "Quadruples.h"
#include "tensors/ordre4/NevezTenseurQ.h"
#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre4/Tenseur1HHHH.h"
#include "tensors/ordre4/Tenseur2HHHH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQ2geneHHHH.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"
#include "tensors/ordre4/TenseurQ1_troisSym_BBBB.h"
#include "tensors/ordre4/TenseurQ1_troisSym_HHHH.h"
#include "tensors/ordre4/TenseurQ1geneBHBH.h"
#include "tensors/ordre4/TenseurQ1geneBHHB.h"
#include "tensors/ordre4/TenseurQ1geneHBBH.h"
#include "tensors/ordre4/TenseurQ1geneHBHB.h"
#include "tensors/ordre4/TenseurQ2_troisSym_BBBB.h"
#include "tensors/ordre4/TenseurQ2_troisSym_HHHH.h"
#include "tensors/ordre4/TenseurQ3_troisSym_BBBB.h"
#include "tensors/ordre4/TenseurQ3_troisSym_HHHH.h"

namespace {

// The quadruple that names each stored slot, in storage order.
const std::vector<Quadruple> slots3 = {
    {1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {1, 1, 2, 2}, {1, 1, 3, 3}, {2, 2, 3, 3},
    {1, 2, 1, 1}, {1, 2, 2, 2}, {1, 2, 3, 3}, {1, 3, 1, 1}, {1, 3, 2, 2}, {1, 3, 3, 3},
    {2, 3, 1, 1}, {2, 3, 2, 2}, {2, 3, 3, 3}, {1, 2, 1, 2}, {1, 3, 1, 3}, {2, 3, 2, 3},
    {1, 2, 1, 3}, {1, 2, 2, 3}, {1, 3, 2, 3}};
const std::vector<Quadruple> slots2 = {{1, 1, 1, 1}, {2, 2, 2, 2}, {1, 1, 2, 2},
                                       {1, 2, 1, 2}, {1, 2, 1, 1}, {1, 2, 2, 2}};
const std::vector<Quadruple> slots1 = {{1, 1, 1, 1}};

// The unordered pair of unordered index pairs: equal for the quadruples of one slot.
std::pair<std::pair<int, int>, std::pair<int, int>> Classe(const Quadruple& q)
{
  std::pair<int, int> a = std::minmax(q[0], q[1]), b = std::minmax(q[2], q[3]);
  return std::minmax(a, b);
}

// The largest quadruple of q's class in lexicographic order.
Quadruple PlusGrand(const Quadruple& q, int n)
{
  Quadruple m = q;
  for (const Quadruple& r : Quadruples(n))
    if (Classe(r) == Classe(q) && r > m) m = r;
  return m;
}

int IndiceMax(int code)
{
  switch (code < 0 ? -code : code) {
    case 10: case 11: case 106: return 1;
    case 20: case 22: case 206: return 2;
    default: return 3;
  }
}

template <class T> struct Info;

template <> struct Info<TenseurQ3_troisSym_HHHH>
{
  using Base = TenseurHHHH; using Faux = kvtest::FauxHHHH;
  using Sym = Tenseur3BB; using NonSym = Tenseur_ns3BB; using Res = Tenseur3HH; using Autre = Tenseur2BB;
  static constexpr int n = 3, N = 21, code = 306;
  static const char* Nom() { return "TenseurQ3_troisSym_HHHH"; }
  static const char* TexteEt() { return "TenseurQ3_troisSym_HHHH::operator && ( const TenseurBB & aBB)"; }
  static const std::vector<Quadruple>& Slots() { return slots3; }
  static std::vector<int> ConstruitDe() { return {30, 33, 306}; }
  static std::vector<int> RefuseDe() { return {10, 11, 20, 22, 106, 206}; }
  static std::vector<int> AffecteDe() { return {10, 11, 106, 22, 206, 30, 33, 306}; }
  static int Chaine() { return LesMaillonsHHHH::NbMaillon(); }
  static int Chaine2() { return LesMaillonsHH::NbMaillon(); }
};
template <> struct Info<TenseurQ3_troisSym_BBBB>
{
  using Base = TenseurBBBB; using Faux = kvtest::FauxBBBB;
  using Sym = Tenseur3HH; using NonSym = Tenseur_ns3HH; using Res = Tenseur3BB; using Autre = Tenseur2HH;
  static constexpr int n = 3, N = 21, code = 306;
  static const char* Nom() { return "TenseurQ3_troisSym_BBBB"; }
  static const char* TexteEt() { return "TenseurQ3_troisSym_BBBB::operator && ( const TenseurBB & aHH)"; }
  static const std::vector<Quadruple>& Slots() { return slots3; }
  static std::vector<int> ConstruitDe() { return {30, 33, 306}; }
  static std::vector<int> RefuseDe() { return {10, 11, 20, 22, 106, 206}; }
  static std::vector<int> AffecteDe() { return {10, 11, 106, 22, 206, 30, 33, 306}; }
  static int Chaine() { return LesMaillonsBBBB::NbMaillon(); }
  static int Chaine2() { return LesMaillonsBB::NbMaillon(); }
};
template <> struct Info<TenseurQ2_troisSym_HHHH>
{
  using Base = TenseurHHHH; using Faux = kvtest::FauxHHHH;
  using Sym = Tenseur2BB; using NonSym = Tenseur_ns2BB; using Res = Tenseur2HH; using Autre = Tenseur3BB;
  static constexpr int n = 2, N = 6, code = 206;
  static const char* Nom() { return "TenseurQ2_troisSym_HHHH"; }
  static const char* TexteEt() { return "TenseurQ2_troisSym_HHHH::operator && ( const TenseurBB & aBB)"; }
  static const std::vector<Quadruple>& Slots() { return slots2; }
  static std::vector<int> ConstruitDe() { return {20, 22, 30, 33, 206, 306}; }
  static std::vector<int> RefuseDe() { return {10, 40}; }
  static std::vector<int> AffecteDe() { return {10, 11, 106, 22, 30, 33, 206, 306}; }
  static int Chaine() { return LesMaillonsHHHH::NbMaillon(); }
  static int Chaine2() { return LesMaillonsHH::NbMaillon(); }
};
template <> struct Info<TenseurQ2_troisSym_BBBB>
{
  using Base = TenseurBBBB; using Faux = kvtest::FauxBBBB;
  using Sym = Tenseur2HH; using NonSym = Tenseur_ns2HH; using Res = Tenseur2BB; using Autre = Tenseur3HH;
  static constexpr int n = 2, N = 6, code = 206;
  static const char* Nom() { return "TenseurQ2_troisSym_BBBB"; }
  static const char* TexteEt() { return "TenseurQ2_troisSym_BBBB::operator && ( const TenseurBB & aHH)"; }
  static const std::vector<Quadruple>& Slots() { return slots2; }
  static std::vector<int> ConstruitDe() { return {20, 22, 30, 33, 206, 306}; }
  static std::vector<int> RefuseDe() { return {10, 40}; }
  static std::vector<int> AffecteDe() { return {10, 11, 106, 22, 30, 33, 206, 306}; }
  static int Chaine() { return LesMaillonsBBBB::NbMaillon(); }
  static int Chaine2() { return LesMaillonsBB::NbMaillon(); }
};
template <> struct Info<TenseurQ1_troisSym_HHHH>
{
  using Base = TenseurHHHH; using Faux = kvtest::FauxHHHH;
  using Sym = Tenseur1BB; using NonSym = Tenseur1BB; using Res = Tenseur1HH; using Autre = Tenseur2BB;
  static constexpr int n = 1, N = 1, code = 106;
  static const char* Nom() { return "TenseurQ1_troisSym_HHHH"; }
  static const char* TexteEt() { return "TenseurQ1_troisSym_HHHH::operator && ( const TenseurBB & aBB)"; }
  static const std::vector<Quadruple>& Slots() { return slots1; }
  static std::vector<int> ConstruitDe() { return {10, 11, 20, 22, 30, 33, 106, 206, 306}; }
  static std::vector<int> RefuseDe() { return {40, 0}; }
  static std::vector<int> AffecteDe() { return {10, 11, 22, 30, 33, 106, 206, 306}; }
  static int Chaine() { return LesMaillonsHHHH::NbMaillon(); }
  static int Chaine2() { return LesMaillonsHH::NbMaillon(); }
};
template <> struct Info<TenseurQ1_troisSym_BBBB>
{
  using Base = TenseurBBBB; using Faux = kvtest::FauxBBBB;
  using Sym = Tenseur1HH; using NonSym = Tenseur1HH; using Res = Tenseur1BB; using Autre = Tenseur2HH;
  static constexpr int n = 1, N = 1, code = 106;
  static const char* Nom() { return "TenseurQ1_troisSym_BBBB"; }
  static const char* TexteEt() { return "TenseurQ1_troisSym_BBBB::operator && ( const TenseurBB & aHH)"; }
  static const std::vector<Quadruple>& Slots() { return slots1; }
  static std::vector<int> ConstruitDe() { return {10, 11, 20, 22, 30, 33, 106, 206, 306}; }
  static std::vector<int> RefuseDe() { return {40, 0}; }
  static std::vector<int> AffecteDe() { return {10, 11, 22, 30, 33, 106, 206, 306}; }
  static int Chaine() { return LesMaillonsBBBB::NbMaillon(); }
  static int Chaine2() { return LesMaillonsBB::NbMaillon(); }
};

template <class T>
struct TroisSym : ::testing::Test
{
  using I = Info<T>;
  void TearDown() override
  {
    LibereTenseur();
    LibereTenseurQ();
  }
  // A tensor whose slot s holds v[s], set through the text form.
  static void Remplit(T& A, const std::vector<double>& v)
  {
    std::ostringstream texte;
    texte.precision(17);
    texte << I::Nom();
    for (double x : v) texte << " " << x;
    std::istringstream entree(texte.str());
    A.Lecture(entree);
  }
  // Distinct values of both signs, one per slot.
  static std::vector<double> Valeurs()
  {
    std::vector<double> v;
    for (int s = 0; s < I::N; ++s) v.push_back((s % 2 ? -1. : 1.) * (0.75 + 1.25 * s));
    return v;
  }
};

using ClassesTroisSym = ::testing::Types<TenseurQ3_troisSym_HHHH, TenseurQ3_troisSym_BBBB, TenseurQ2_troisSym_HHHH,
                                         TenseurQ2_troisSym_BBBB, TenseurQ1_troisSym_HHHH, TenseurQ1_troisSym_BBBB>;
TYPED_TEST_SUITE(TroisSym, ClassesTroisSym);

TYPED_TEST(TroisSym, ConstructorsGiveTheirCodeAndValues)
{
  using I = Info<TypeParam>;
  const size_t blocs = listdouble21().size() + listdouble6().size() + listdouble1().size();
  {
    TypeParam zero, x(2.5);
    EXPECT_EQ(zero.Dimension(), I::code);
    EXPECT_EQ(x.Dimension(), I::code);
    for (const Quadruple& q : Quadruples(I::n)) {
      EXPECT_EQ(zero(q[0], q[1], q[2], q[3]), 0.);
      EXPECT_EQ(x(q[0], q[1], q[2], q[3]), 2.5);
    }
    TypeParam copie(x);
    copie.Change(1, 1, 1, 1, 4.);
    EXPECT_EQ(x(1, 1, 1, 1), 2.5);  // each tensor has its own block
    EXPECT_EQ(copie.Dimension(), I::code);
    EXPECT_EQ(listdouble21().size() + listdouble6().size() + listdouble1().size(), blocs + 3);
  }
  EXPECT_EQ(listdouble21().size() + listdouble6().size() + listdouble1().size(), blocs);
}

TYPED_TEST(TroisSym, SlotsInStorageOrder)
{
  using I = Info<TypeParam>;
  TypeParam A;
  std::vector<double> v;
  for (int s = 0; s < I::N; ++s) v.push_back(s + 1.);
  this->Remplit(A, v);
  for (int s = 0; s < I::N; ++s) {
    const Quadruple& q = I::Slots()[s];
    EXPECT_EQ(A(q[0], q[1], q[2], q[3]), s + 1.) << "slot " << s;
  }
}

TYPED_TEST(TroisSym, ChangeWritesEveryEquivalentQuadruple)
{
  using I = Info<TypeParam>;
  const std::vector<Quadruple> tous = Quadruples(I::n);
  for (const Quadruple& q : tous) {
    TypeParam A;
    A.Change(q[0], q[1], q[2], q[3], 7.);
    for (const Quadruple& r : tous)
      EXPECT_EQ(A(r[0], r[1], r[2], r[3]), Classe(r) == Classe(q) ? 7. : 0.)
          << "Change at " << q[0] << q[1] << q[2] << q[3] << ", read at " << r[0] << r[1] << r[2] << r[3];
    // ChangePlus through the last quadruple of the class adds to the same slot.
    const Quadruple m = PlusGrand(q, I::n);
    A.ChangePlus(m[0], m[1], m[2], m[3], 1.);
    A.ChangePlus(q[0], q[1], q[2], q[3], 1.);
    EXPECT_EQ(A(q[0], q[1], q[2], q[3]), 9.);
    EXPECT_EQ(A.MaxiComposante(), 9.);
  }
}

// r(i,j) = sum over k, l of A(i,j,k,l) b(k,l), for every (i,j).
template <class T, class B>
void VerifieContraction(const T& A, const B& b, int n)
{
  const int chaine = Info<T>::Chaine2();
  const auto& r = A && b;
  EXPECT_NE(dynamic_cast<const typename Info<T>::Res*>(&r), nullptr);
  EXPECT_EQ(Info<T>::Chaine2(), chaine + 1);
  const auto& g = A.Prod_gauche(b);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      double s = 0., echelle = 0.;
      for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l) {
          s += A(i, j, k, l) * b(k, l);
          echelle += std::fabs(A(i, j, k, l) * b(k, l));
        }
      EXPECT_NEAR(r(i, j), s, 1e-14 * echelle) << "r(" << i << "," << j << ")";
      EXPECT_EQ(g(i, j), r(i, j));  // the major symmetry: both sides give one result
    }
}

TYPED_TEST(TroisSym, ContractionsAgainstIndexSums)
{
  using I = Info<TypeParam>;
  TypeParam A;
  this->Remplit(A, this->Valeurs());
  typename I::Sym bs;
  typename I::NonSym bn;
  for (int i = 1; i <= I::n; ++i)
    for (int j = 1; j <= I::n; ++j) {
      bn.Coor(i, j) = 0.5 * i - 1.5 * j + 0.25 * i * j;
      if (j <= i) bs.Coor(i, j) = 1. + i + 2.5 * j;
    }
  VerifieContraction(A, bs, I::n);
  VerifieContraction(A, bn, I::n);
  const typename I::Autre autre;
  KV_EXPECT_STOP(A && autre, I::TexteEt());
  KV_EXPECT_STOP(A.Prod_gauche(autre), I::TexteEt());
}

TYPED_TEST(TroisSym, ConversionsAcceptedAndRefused)
{
  using I = Info<TypeParam>;
  for (int code : I::ConstruitDe()) {
    const typename I::Faux B(code, IndiceMax(code));
    const TypeParam A(B);
    EXPECT_EQ(A.Dimension(), I::code);
    for (int s = 0; s < I::N; ++s) {
      const Quadruple& q = I::Slots()[s];
      EXPECT_EQ(A(q[0], q[1], q[2], q[3]), kvtest::ValeurFaux(q[0], q[1], q[2], q[3]))
          << "code " << code << ", slot " << s;
    }
  }
  const size_t blocs = listdouble21().size() + listdouble6().size() + listdouble1().size();
  const std::string texte = std::string(I::Nom()) + "::" + I::Nom() + "(const Tenseur" +
                            (std::is_same<typename I::Base, TenseurHHHH>::value ? "HHHH" : "BBBB") + " & B)";
  for (int code : I::RefuseDe()) {
    const typename I::Faux B(code, IndiceMax(code));
    KV_EXPECT_STOP(TypeParam A(B), texte);
    // Refused before a block was taken: nothing is left in the pools.
    EXPECT_EQ(listdouble21().size() + listdouble6().size() + listdouble1().size(), blocs) << code;
  }
}

TYPED_TEST(TroisSym, AssignmentAcrossDimensionsKeepsTheLastVisitedQuadruple)
{
  using I = Info<TypeParam>;
  for (int code : I::AffecteDe())
    for (bool plusZero : {false, true}) {
      const int m = std::min(I::n, IndiceMax(code));
      const typename I::Faux B(code, IndiceMax(code));
      TypeParam A(-1.);
      A.Affectation_trans_dimension(B, plusZero);
      for (const Quadruple& q : Quadruples(I::n)) {
        const bool ecrit = *std::max_element(q.begin(), q.end()) <= m;
        const Quadruple d = PlusGrand(q, m < I::n && ecrit ? m : I::n);
        const double attendu = ecrit ? kvtest::ValeurFaux(d[0], d[1], d[2], d[3]) : (plusZero ? 0. : -1.);
        EXPECT_EQ(A(q[0], q[1], q[2], q[3]), attendu)
            << "code " << code << " plusZero " << plusZero << " at " << q[0] << q[1] << q[2] << q[3];
      }
    }
  for (int code : {20, 40}) {
    const typename I::Faux B(code, IndiceMax(code));
    TypeParam A;
    KV_EXPECT_STOP(A.Affectation_trans_dimension(B, false),
                   std::string(" *** erreur, la dimension: ") + std::to_string(code) +
                       "n'est pas prise en compte \n " + I::Nom() + "::Affectation_trans_dimension(");
  }
}

TYPED_TEST(TroisSym, DivisionBySmallNumbers)
{
  using I = Info<TypeParam>;
  struct Cas { double s; bool arret; };
  const Cas cas[] = {{1e-17, true}, {-1e-17, true}, {0., true}, {1e-16, false}, {-1e-16, false}};
  for (const Cas& c : cas) {
    TypeParam A(2e-16);
    const std::string division = std::string("\n ") + I::Nom() + "::operator / ( const double & b) ";
    const std::string division_egal = std::string("\n ") + I::Nom() + "::operator /= ( const double & b) ";
    if (c.arret) {
      KV_EXPECT_STOP(A / c.s, division);
      KV_EXPECT_STOP(A /= c.s, division_egal);
      KV_EXPECT_STOP(A / c.s, "\n erreur le diviseur est trop petit = ");
    } else {
      const typename I::Base& q = A / c.s;
      EXPECT_EQ(q(1, 1, 1, 1), 2e-16 / c.s);
      A /= c.s;
      EXPECT_EQ(A == q, 1);
    }
  }
}

TYPED_TEST(TroisSym, TemporariesAndTheirRelease)
{
  using I = Info<TypeParam>;
  LibereTenseurQ();
  const size_t blocs = listdouble21().size() + listdouble6().size() + listdouble1().size();
  TypeParam A, B, C;
  this->Remplit(A, this->Valeurs());
  B.Inita(0.5);
  const typename I::Base& somme = A + B;
  const typename I::Base& moins = -A;
  const typename I::Base& diff = A - B;
  const typename I::Base& fois = A * 2.;
  const typename I::Base& libre = 2. * A;
  const typename I::Base& par = A / 4.;
  const typename I::Base& tr = A.Transpose1et2avec3et4();
  EXPECT_EQ(I::Chaine(), 7);
  for (int s = 0; s < I::N; ++s) {
    const Quadruple& q = I::Slots()[s];
    const double a = A(q[0], q[1], q[2], q[3]);
    EXPECT_EQ(somme(q[0], q[1], q[2], q[3]), a + 0.5);
    EXPECT_EQ(moins(q[0], q[1], q[2], q[3]), -a);
    EXPECT_EQ(diff(q[0], q[1], q[2], q[3]), a - 0.5);
    EXPECT_EQ(par(q[0], q[1], q[2], q[3]), a / 4.);
  }
  EXPECT_EQ(fois == libre, 1);
  EXPECT_EQ(tr == A, 1);
  LibereTenseurQ();
  EXPECT_EQ(I::Chaine(), 0);
  EXPECT_EQ(listdouble21().size() + listdouble6().size() + listdouble1().size(), blocs + 3);

  // Assignment, += and -= read their operand, then free the chain of the variance.
  C = A + B;
  EXPECT_EQ(I::Chaine(), 0);
  C -= B * 2.;
  EXPECT_EQ(I::Chaine(), 0);
  C += B;
  EXPECT_EQ(I::Chaine(), 0);
  EXPECT_EQ(C == A, 1);
  C *= 3.;
  EXPECT_EQ(C(1, 1, 1, 1), 3. * A(1, 1, 1, 1));
  TypeParam D;
  D = C;  // the class's own copy assignment
  EXPECT_EQ(D == C, 1);
  EXPECT_NE(D.t, C.t);
}

TYPED_TEST(TroisSym, OperandsOfAnotherCodeStop)
{
  using I = Info<TypeParam>;
  TypeParam A;
  const typename I::Faux B(33, 3);
  const std::string nom = I::Nom();
  KV_EXPECT_STOP(A + B, nom + "::operator + ( etc..");
  KV_EXPECT_STOP(A - B, nom + "::operator - ( etc..");
  KV_EXPECT_STOP(A += B, nom + "::operator += ( etc..");
  KV_EXPECT_STOP(A -= B, nom + "::operator -= ( etc..");
  KV_EXPECT_STOP(A = B, nom + "::operator = ( etc..");
  KV_EXPECT_STOP(A == B, nom + "::operator == ( etc..");
}

TYPED_TEST(TroisSym, ExactEqualityAndLargestComponent)
{
  using I = Info<TypeParam>;
  TypeParam A(1.), B(1.);
  const Quadruple& q = I::Slots().back();
  A.Change(q[0], q[1], q[2], q[3], 0.);
  B.Change(q[0], q[1], q[2], q[3], -0.);
  EXPECT_EQ(A == B, 1);
  B.Change(q[0], q[1], q[2], q[3], 1e-300);
  EXPECT_EQ(A == B, 0);
  B.Change(q[0], q[1], q[2], q[3], std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(B == B, 0);
  A.Change(q[0], q[1], q[2], q[3], -5.);
  EXPECT_EQ(A.MaxiComposante(), 5.);
}

TYPED_TEST(TroisSym, TextRoundTrip)
{
  using I = Info<TypeParam>;
  TypeParam A, B;
  std::vector<double> v;
  for (int s = 0; s < I::N; ++s) v.push_back(s % 3 == 0 ? 1. / 3. + s : (s % 3 == 1 ? -2.5e-300 * s : 1e300 / (s + 1)));
  this->Remplit(A, v);
  std::ostringstream sortie;
  sortie << A;
  const std::string texte = sortie.str();
  EXPECT_EQ(texte.rfind(std::string(I::Nom()) + " ", 0), 0u);
  EXPECT_EQ(std::count(texte.begin(), texte.end(), ' '), I::N + 1);
  EXPECT_NE(texte.back(), '\n');
  std::istringstream entree(texte);
  entree >> B;
  EXPECT_EQ(A == B, 1);

  // Another class name in front stops the run without a message.
  std::string autre = texte;
  autre.replace(autre.find(I::code == 106 ? "Q1" : (I::code == 206 ? "Q2" : "Q3")), 2, "Q9");
  std::istringstream faux(autre);
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { B.Lecture(faux); });
  EXPECT_TRUE(r.arrete);
  EXPECT_EQ(r.sortie.find("Tenseur"), std::string::npos) << r.sortie;
  EXPECT_EQ(r.sortie.find("erreur"), std::string::npos) << r.sortie;
}

// ------------------------------------------------------------------ one class at a time

TEST(TroisSymListes, ConstructorsFromTheListOfComponents)
{
  const TenseurQ3_troisSym_HHHH A(1., 2., 3., 4., 5., 6., 7., 8., 9., 10., 11., 12., 13., 14., 15., 16.,
                                  17., 18., 19., 20., 21.);
  const TenseurQ3_troisSym_BBBB B(1., 2., 3., 4., 5., 6., 7., 8., 9., 10., 11., 12., 13., 14., 15., 16.,
                                  17., 18., 19., 20., 21.);
  for (int s = 0; s < 21; ++s) {
    const Quadruple& q = slots3[s];
    EXPECT_EQ(A(q[0], q[1], q[2], q[3]), s + 1.);
    EXPECT_EQ(B(q[0], q[1], q[2], q[3]), s + 1.);
  }
  const TenseurQ2_troisSym_HHHH C(1., 2., 3., 4., 5., 6.);
  const TenseurQ2_troisSym_BBBB D(1., 2., 3., 4., 5., 6.);
  for (int s = 0; s < 6; ++s) {
    const Quadruple& q = slots2[s];
    EXPECT_EQ(C(q[0], q[1], q[2], q[3]), s + 1.);
    EXPECT_EQ(D(q[0], q[1], q[2], q[3]), s + 1.);
  }
  LibereTenseurQ();
}

// An index outside {1, 2} stops every access of the 2D class, writes included: a write
// that would silently do nothing is refused.
TEST(TroisSymIndices, TwoDimensionalIndexOutsideTheRangeStops)
{
  struct Cas { int i, j, k, l; };
  const Cas cas[] = {{3, 1, 1, 1}, {1, 1, 1, 3}, {1, 3, 1, 1}, {2, 1, 0, 1}, {1, 2, 2, 3}, {0, 1, 1, 1}};
  for (const Cas& c : cas) {
    TenseurQ2_troisSym_HHHH A(1.);
    TenseurQ2_troisSym_BBBB B(1.);
    const std::string ijkl = "(" + std::to_string(c.i) + "," + std::to_string(c.j) + "," + std::to_string(c.k) +
                             "," + std::to_string(c.l) + ")";
    KV_EXPECT_STOP(A.Change(c.i, c.j, c.k, c.l, 5.), "\n erreur en modification d'une composante de tenseur: " + ijkl +
                   "\n TenseurQ2_troisSym_HHHH::Change (int i, int j, int k, int l, const double& val) ");
    KV_EXPECT_STOP(A.ChangePlus(c.i, c.j, c.k, c.l, 5.), "\n erreur en modification d'une composante de tenseur: " +
                   ijkl + "\n TenseurQ2_troisSym_HHHH::ChangePlus (int i, int j, int k, int l, const double& val) ");
    KV_EXPECT_STOP(B.Change(c.i, c.j, c.k, c.l, 5.),
                   "\n TenseurQ2_troisSym_BBBB::Change (int i, int j, int k, int l, const double& val) ");
    KV_EXPECT_STOP(A(c.i, c.j, c.k, c.l), "\n erreur en acces lecture d'une composante de tenseur: " + ijkl +
                   "\n double  TenseurQ2_troisSym_HHHH::operator () (int i, int j, int k, int l) const");
    KV_EXPECT_STOP(B(c.i, c.j, c.k, c.l),
                   "\n double  TenseurQ2_troisSym_BBBB::operator () (int i, int j, int k, int l) const");
    EXPECT_EQ(A == TenseurQ2_troisSym_HHHH(1.), 1);  // nothing was written
    EXPECT_EQ(B == TenseurQ2_troisSym_BBBB(1.), 1);
  }
}

TEST(TroisSymIndices, OtherDimensionsStopOnAnIndexOutsideTheRange)
{
  TenseurQ3_troisSym_HHHH A;
  KV_EXPECT_STOP(A.Change(1, 4, 1, 1, 1.), "\nErreur : composante inexistante !");
  KV_EXPECT_STOP(A(0, 1, 1, 1), "\nErreur : composante inexistante !");
  TenseurQ1_troisSym_BBBB B;
  KV_EXPECT_STOP(B(1, 1, 1, 2), "\n erreur d'adressage de composante d'un tenseur 1D, demande de (1,1,1,2)"
                                "\n double  TenseurQ1_troisSym_BBBB::operator () (int i, int j, int k, int l) const ");
  KV_EXPECT_STOP(B.Change(2, 1, 1, 1, 1.), "\n void TenseurQ1_troisSym_BBBB::Change (int i, int j, int k, int l, const double& val) ");
  KV_EXPECT_STOP(B.ChangePlus(1, 1, 0, 1, 1.),
                 "\n void TenseurQ1_troisSym_BBBB::ChangePlus (int i, int j, int k, int l, const double& val) ");
}

// ------------------------------------------------------------------ with the other families

TEST(TroisSymFamilles, ConversionsFromTheOtherFamilies)
{
  // A slot keeps the value of its last visited quadruple.
  Tenseur3HHHH M;
  M.Change(1, 1, 2, 2, 1.);
  M.Change(2, 2, 1, 1, 2.);
  TenseurQ3_troisSym_HHHH A3(-1.);
  A3.Affectation_trans_dimension(M, true);
  EXPECT_EQ(A3(1, 1, 2, 2), 2.);
  EXPECT_EQ(A3(2, 2, 1, 1), 2.);
  EXPECT_EQ(A3(3, 3, 3, 3), 0.);
  // Back to the minor-symmetric class: the same components.
  const Tenseur3HHHH retour(A3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) EXPECT_EQ(retour(i, j, k, l), A3(i, j, k, l));

  Tenseur2HHHH D(0.5);
  TenseurQ3_troisSym_HHHH B3(-1.);
  B3.Affectation_trans_dimension(D, false);
  EXPECT_EQ(B3(2, 1, 2, 2), 0.5);
  EXPECT_EQ(B3(3, 1, 2, 2), -1.);

  // A 2D general source has the indices 1 and 2 only: the 2D class reads it, the 1D class
  // takes its 1111; the 3D class refuses it before taking a block.
  TenseurQ2geneHHHH G;
  G.Change(1, 2, 1, 2, 4.);
  G.Change(1, 1, 1, 1, 3.);
  const TenseurQ2_troisSym_HHHH A2(G);
  EXPECT_EQ(A2(2, 1, 1, 2), 4.);
  EXPECT_EQ(TenseurQ1_troisSym_HHHH(G)(1, 1, 1, 1), 3.);
  const size_t blocs = listdouble21().size();
  KV_EXPECT_STOP(TenseurQ3_troisSym_HHHH X(G), "TenseurQ3_troisSym_HHHH::TenseurQ3_troisSym_HHHH(const TenseurHHHH & B)");
  EXPECT_EQ(listdouble21().size(), blocs);
  KV_EXPECT_STOP(B3.Affectation_trans_dimension(G, false),
                 " *** erreur, la dimension: 20n'est pas prise en compte \n TenseurQ3_troisSym_HHHH::Affectation_trans_dimension(");
  TenseurQ2_troisSym_HHHH B2;
  KV_EXPECT_STOP(B2.Affectation_trans_dimension(G, false),
                 " *** erreur, la dimension: 20n'est pas prise en compte \n TenseurQ2_troisSym_HHHH::Affectation_trans_dimension(");
  // A 1D source has no index 2: its own accessor stops the conversion.
  const Tenseur1HHHH U(6.);
  KV_EXPECT_STOP(TenseurQ2_troisSym_HHHH X(U), "composante 2,2,2,2  inexistante");
  B2.Affectation_trans_dimension(U, false);
  EXPECT_EQ(B2(1, 1, 1, 1), 6.);
  TenseurQ1_troisSym_HHHH B1;
  B1.Affectation_trans_dimension(D, false);
  EXPECT_EQ(B1(1, 1, 1, 1), 0.5);
  LibereTenseurQ();
}

// ------------------------------------------------------------------ factories

TEST(TroisSymFabriques, ByCodeAndByCopy)
{
  struct Cas { int code; const char* nom; };
  for (const Cas& c : {Cas{106, "TenseurQ1_troisSym_"}, Cas{206, "TenseurQ2_troisSym_"}, Cas{306, "TenseurQ3_troisSym_"}}) {
    std::unique_ptr<TenseurHHHH> H(NevezTenseurHHHH(c.code, 2.));
    std::unique_ptr<TenseurBBBB> B(NevezTenseurBBBB(c.code, 2.));
    EXPECT_EQ(H->Dimension(), c.code);
    EXPECT_EQ(B->Dimension(), c.code);
    EXPECT_EQ((*H)(1, 1, 1, 1), 2.);
    EXPECT_EQ(B->MaxiComposante(), 2.);
    std::ostringstream s;
    H->Ecriture(s);
    B->Ecriture(s);
    EXPECT_NE(s.str().find(std::string(c.nom) + "HHHH "), std::string::npos);
    EXPECT_NE(s.str().find(std::string(c.nom) + "BBBB "), std::string::npos);
    H->Change(1, 1, 1, 1, 3.);
    std::unique_ptr<TenseurHHHH> H2(NevezTenseurHHHH(*H));
    std::unique_ptr<TenseurBBBB> B2(NevezTenseurBBBB(*B));
    EXPECT_EQ(*H2 == *H, 1);
    EXPECT_EQ(*B2 == *B, 1);
    LibereTenseurQ();  // factory results are not temporaries
    EXPECT_EQ((*H2)(1, 1, 1, 1), 3.);
    KV_EXPECT_STOP(NevezTenseurHHBB(c.code, 0.), " erreur d'allocation de nouveau tenseurHHBB \n");
    KV_EXPECT_STOP(NevezTenseurBBHH(c.code, 0.), " erreur d'allocation de nouveau tenseurBBHH \n");
  }
}

template <class T, class Abstraite>
void VerifieFabriqueMixte(Abstraite* (*parCode)(int, double), Abstraite* (*parCopie)(const Abstraite&),
                          const char* variance)
{
  std::unique_ptr<Abstraite> A(parCode(106, 2.));
  ASSERT_NE(dynamic_cast<T*>(A.get()), nullptr) << variance;
  EXPECT_EQ(A->Dimension(), 10);
  EXPECT_EQ((*A)(1, 1, 1, 1), 2.);
  std::unique_ptr<Abstraite> B(parCopie(*A));
  EXPECT_NE(dynamic_cast<T*>(B.get()), nullptr);
  EXPECT_EQ(*B == *A, 1);
  EXPECT_NE(B->t, A->t);
  const std::string texte = std::string(" erreur d'allocation de nouveau tenseur") + variance + " \n";
  KV_EXPECT_STOP(parCode(10, 2.), texte);
  KV_EXPECT_STOP(parCode(206, 2.), texte);
}

TEST(TroisSymFabriques, MixedVariancesBuildTheirOneDimensionalClass)
{
  VerifieFabriqueMixte<TenseurQ1geneHBHB, TenseurHBHB>(NevezTenseurHBHB, NevezTenseurHBHB, "HBHB");
  VerifieFabriqueMixte<TenseurQ1geneBHBH, TenseurBHBH>(NevezTenseurBHBH, NevezTenseurBHBH, "BHBH");
  VerifieFabriqueMixte<TenseurQ1geneHBBH, TenseurHBBH>(NevezTenseurHBBH, NevezTenseurHBBH, "HBBH");
  VerifieFabriqueMixte<TenseurQ1geneBHHB, TenseurBHHB>(NevezTenseurBHHB, NevezTenseurBHHB, "BHHB");
}

}  // namespace
