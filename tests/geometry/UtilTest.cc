/*
 * Checks the helpers of Util against values worked out by hand: cross products, determinants,
 * derivatives of unit vectors, cross products and norms, and inverses of 2x2 and 3x3 blocks.
 * Vectors and tables are indexed from 1, the raw blocks from 0. An inverse works in place on a
 * block reached through an iterator into a shared pool such as listdouble9(), so a test pushes a
 * block, takes begin(), calls Util and then reads the same slots. Refused arguments stop with a
 * given text, while a singular matrix throws ErrInverseSinguliere and keeps its block.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "geometry/BaseB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/ErrInverseSinguliere.h"
#include "geometry/Util.h"
#include "geometry/Vecteur.h"

namespace {

// Compares component by component with an absolute tolerance of 1e-14. The ASSERT on the
// dimensions leaves the helper before the loop, so b is not read past its end when it is shorter
// than a.
void ExpectProcheUtil(const Coordonnee& a, const Coordonnee& b)
{
  ASSERT_EQ(a.Dimension(), b.Dimension());
  for (int i = 1; i <= a.Dimension(); ++i) EXPECT_NEAR(a(i), b(i), 1e-14) << i;
}

TEST(Util, CrossProductsAndDeterminants)
{
  EXPECT_EQ(Util::ProdVec_coor(Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.)), Coordonnee(0., 0., 1.));
  EXPECT_EQ(Util::ProdVec_coorH(CoordonneeH(0., 1., 0.), CoordonneeH(0., 0., 1.)), CoordonneeH(1., 0., 0.));
  // (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3). The BN form below takes the same covariant
  // arguments but returns a plain Coordonnee.
  EXPECT_EQ(Util::ProdVec_coorB(CoordonneeB(1., 2., 3.), CoordonneeB(4., 5., 6.)), CoordonneeB(-3., 6., -3.));
  EXPECT_EQ(Util::ProdVec_coorBN(CoordonneeB(1., 2., 3.), CoordonneeB(4., 5., 6.)), Coordonnee(-3., 6., -3.));
  // In dimension 2 the result is signed: 1*4 - 2*3 = -2. With two vectors of dimension 3 there is
  // no sign to give, and the length of the cross product (0, 0, 2) comes back.
  EXPECT_EQ(Util::Determinant(Coordonnee(1., 2.), Coordonnee(3., 4.)), -2.);
  EXPECT_EQ(Util::Determinant(Coordonnee(1., 0., 0.), Coordonnee(0., 2., 0.)), 2.);  // a norm
  const Coordonnee e1(1., 0., 0.), e2(0., 1., 0.), e3(0., 0., 1.);
  EXPECT_EQ(Util::Determinant(e1, e2, e3), 1.);
  // Exchanging two vectors flips the sign, so the order of the arguments matters.
  EXPECT_EQ(Util::Determinant(e2, e1, e3), -1.);
  EXPECT_EQ(Util::DeterminantB(CoordonneeB(1., 0., 0.), CoordonneeB(0., 1., 0.), CoordonneeB(0., 0., 2.)), 2.);
  // A single vector gives its length, sqrt(9 + 16) = 5; ProduitMixte does the same below for a
  // base of one vector.
  EXPECT_EQ(Util::DeterminantB(CoordonneeB(3., 4.)), 5.);
  Tableau<CoordonneeB> t(1);
  t(1) = CoordonneeB(3., 4.);
  EXPECT_EQ(Util::ProduitMixte(BaseB(2, t)), 5.);
  // Three vectors with equal components 1 are dependent, hence a zero volume; the default base of
  // dimension 2 on the next line gives 1.
  EXPECT_EQ(Util::ProduitMixte(BaseB(3, 3, 1.)), 0.);
  EXPECT_EQ(Util::ProduitMixte(BaseB(2)), 1.);
}

TEST(Util, CrossProductAndDeterminantRefusals)
{
  struct Cas { std::function<void()> f; const char* texte; };
  // Two sizes that differ from each other get their own message, even when one of them is also not
  // three. The texts may be fragments, since they are searched for in the output.
  const Cas cas[] = {
      {[] { Util::ProdVec_coor(Coordonnee(1., 0.), Coordonnee(0., 1.)); },
       "\nErreur : la taille des deux vecteur est differente de trois  !\nUtil::ProdVec(Vecteur & v1,Vecteur & v2) \n"},
      {[] { Util::ProdVec_coor(Coordonnee(1., 0.), Coordonnee(0., 1., 0.)); },
       "\nErreur : la taille des deux Coordonnees n'est pas identiques  !\n"},
      {[] { Util::ProdVec_coorH(CoordonneeH(1.), CoordonneeH(1.)); }, "CoordonneesH est differente de trois"},
      {[] { Util::Determinant(Coordonnee(1.), Coordonnee(1.)); },
       "\nErreur : la dimension des deux Coordonnees est differente de trois et deux  !\n"},
      {[] { Util::Determinant(Coordonnee(1., 0., 0.), Coordonnee(1., 0.)); }, "n'est pas identiques"},
      {[] { Util::Determinant(Coordonnee(1., 0.), Coordonnee(1., 0., 0.), Coordonnee(1., 0., 0.)); },
       "\nErreur : la taille des trois Coordonee est differente de trois  !\n"},
  };
  for (const Cas& c : cas)
  {
    // Runs the call up to its stop and keeps both facts: that it stopped and what it printed.
    const auto r = kvtest::ExecuteJusquArret(c.f);
    EXPECT_TRUE(r.arrete) << c.texte;
    EXPECT_NE(r.sortie.find(c.texte), std::string::npos) << r.sortie;
  }
}

TEST(Util, DerivativesOfAUnitVector)
{
  // V has length 5, which is passed as the last argument. The derivative of V/|V| is (dV -
  // (dV.u)u)/|V| with u = (0.6, 0.8, 0): for dV = (6, 8, 0), dV.u = 10 and 10u = dV, so nothing
  // remains; for (0, 0, 2), dV.u = 0 and 2/5 = 0.4 is left.
  const Coordonnee V(3., 4., 0.);
  ExpectProcheUtil(Util::VarUnVect_coor(V, Coordonnee(6., 8., 0.), 5.), Coordonnee(0., 0., 0.));  // parallel
  ExpectProcheUtil(Util::VarUnVect_coor(V, Coordonnee(0., 0., 2.), 5.), Coordonnee(0., 0., 0.4));  // orthogonal
  const CoordonneeH h = Util::VarUnVect_coorH(CoordonneeH(0., 2.), CoordonneeH(1., 0.), 2.);
  EXPECT_EQ(h, CoordonneeH(0.5, 0.));
  Tableau<CoordonneeB> dB(2);
  // The first variation is parallel to the vector and must vanish; the second is orthogonal and is
  // just divided by the length 2.
  dB(1) = CoordonneeB(0., 2.);
  dB(2) = CoordonneeB(1., 0.);
  const Tableau<CoordonneeB> rB = Util::VarUnVect_coorB(CoordonneeB(0., 2.), dB, 2.);
  EXPECT_EQ(rB(1), CoordonneeB(0., 0.));
  EXPECT_EQ(rB(2), CoordonneeB(0.5, 0.));
  Vecteur v(2), dv(2);
  v(2) = 2.;
  dv(1) = 1.;
  EXPECT_EQ(Util::VarUnVect(v, dv, 2.)(1), 0.5);
  Tableau<Vecteur> tv(1);
  tv(1) = dv;
  // Deliberately too long: the call has to bring the result table to the size of tv, here 1.
  Tableau<Vecteur> res(5);
  Util::VarUnVect(v, tv, 2., res);
  EXPECT_EQ(res.Taille(), 1);
  EXPECT_EQ(res(1)(1), 0.5);
  Tableau<BaseB> bases(1);
  // The base holds e1 and e2. Its first vector serves as the derivative: e1 gives 1/2 on the first
  // axis, whereas e2, parallel to (0, 2), would have given zero.
  bases(1) = BaseB(2);
  Tableau<Coordonnee> rN;
  Util::VarUnVect_coorBN(CoordonneeB(0., 2.), bases, 2., rN);
  EXPECT_EQ(rN(1), Coordonnee(0.5, 0.));
}

TEST(Util, DerivativesOfACrossProduct)
{
  const Coordonnee V1(1., 0., 0.), V2(0., 1., 0.);
  Tableau<Coordonnee> d1(1), d2(1);
  d1(1) = Coordonnee(0., 0., 1.);
  d2(1) = Coordonnee(0., 0., 1.);
  // one degree of freedom is enough
  const Tableau<Coordonnee> r = Util::VarProdVect_coor(V1, V2, d1, d2);
  // dV1 x V2 = e3 x e2 = (-1, 0, 0) and V1 x dV2 = e1 x e3 = (0, -1, 0). The two terms fall on
  // different axes, so a lost term or a wrong sign shows.
  EXPECT_EQ(r(1), Coordonnee(-1., 0., 0.) + Coordonnee(0., -1., 0.));
  Tableau<BaseB> bases(2);
  bases(2) = BaseB(3, 2);  // derivatives e1, e2 for the second degree of freedom
  // Two null vectors: the first degree of freedom moves neither factor. In each base, vector 1 is
  // the derivative of the first factor and vector 2 that of the second.
  bases(1) = BaseB(3, 2, 0.);
  Tableau<Coordonnee> rb;
  Util::VarProdVect_coor(V1, V2, bases, rb);
  EXPECT_EQ(rb(1), Coordonnee(0., 0., 0.));
  EXPECT_EQ(rb(2), Coordonnee(0., 0., 2.));  // e1 x V2 + V1 x e2
  const CoordonneeB B1(1., 0., 0.), B2(0., 0., 1.);
  const Tableau<CoordonneeB> rB = Util::VarProdVect_coorB(B1, B2, bases);
  // e1 x B2 + B1 x e2 = (0, -1, 0) + (0, 0, 1)
  EXPECT_EQ(rB(2), CoordonneeB(0., -1., 1.));
  Tableau<Coordonnee> rN;
  Util::VarProdVect_coorBN(B1, B2, bases, rN);
  EXPECT_EQ(rN(2), Coordonnee(0., -1., 1.));
}

TEST(Util, CrossProductDerivativeChecks)
{
  const Coordonnee V1(1., 0., 0.), V2(0., 1., 0.);
  Tableau<Coordonnee> d3(2), d2(1);
  d3(1) = Coordonnee(0., 0., 1.);
  d3(2) = Coordonnee(0., 1.);
  d2(1) = Coordonnee(0., 0., 1.);
  const char* texte = "\nErreur : dans le calcul de la variation du produit vectoriel de 2 vecteurs";
  // Here the tables differ in length, 2 against 1.
  KV_EXPECT_STOP(Util::VarProdVect_coor(V1, V2, d3, d2), texte);
  // d4 has the length of d3 and entries of dimension 3, which leaves the two-component d3(2) as
  // the cause of the next stop.
  Tableau<Coordonnee> d4(2);
  d4(1) = d3(1);
  d4(2) = d3(1);
  KV_EXPECT_STOP(Util::VarProdVect_coor(V1, V2, d3, d4), texte);  // entries of unequal dimension
  Tableau<BaseB> bases(1);
  // Derivatives of dimension 2 for factors of dimension 3.
  bases(1) = BaseB(2);
  KV_EXPECT_STOP(Util::VarProdVect_coor(V1, V2, bases), "Util::VarProdVect( int toto, const Vecteur & v1");
}

TEST(Util, DerivativesOfANorm)
{
  Tableau<Coordonnee> dV(2);
  dV(1) = Coordonnee(1., 0.);
  dV(2) = Coordonnee(0., 2.);
  // Each entry is dV.V/|V|: (1*3 + 0*4)/5 = 0.6 and (0*3 + 2*4)/5 = 1.6.
  const Tableau<double> r = Util::VarNorme(dV, Coordonnee(3., 4.), 5.);
  EXPECT_DOUBLE_EQ(r(1), 0.6);
  EXPECT_DOUBLE_EQ(r(2), 1.6);
  // A norm this close to zero yields zeros instead of a division, and the table keeps one entry
  // per variation.
  const Tableau<double> z = Util::VarNorme(dV, Coordonnee(3., 4.), 1e-17);
  EXPECT_EQ(z.Taille(), 2);
  EXPECT_EQ(z(1), 0.);
  EXPECT_EQ(z(2), 0.);
  Tableau<Vecteur> dv(1);
  dv(1) = Vecteur(2, 1.);
  // The norm is taken as given, not recomputed: (1*2 + 1*2)/4 = 1, although the length of (2, 2)
  // is not 4.
  EXPECT_DOUBLE_EQ(Util::VarNorme(dv, Vecteur(2, 2.), 4.)(1), 1.);
}

// Small inverses: each case gives the block and the expected inverse block.
template <class R>
std::vector<double> Inverse(ListeReels<R>& pool, const std::vector<double>& bloc)
{
  R r{};
  for (std::size_t k = 0; k < bloc.size(); ++k) r.val[k] = bloc[k];
  pool.push_front(r);
  auto it = pool.begin();
  // Blocks of 3 or 4 reals are 2x2 matrices, those of 6 or 9 are 3x3; the branch is chosen at
  // compile time because the iterator types differ.
  if constexpr (sizeof(R) / sizeof(double) <= 4)
    Util::Inverse_mat2x2(it);
  else
    Util::Inverse_mat3x3(it);
  // The values are copied out before erase, which invalidates the iterator.
  std::vector<double> res(it->val, it->val + bloc.size());
  pool.erase(it);
  return res;
}

void ExpectBloc(const std::vector<double>& obtenu, const std::vector<double>& attendu, const char* nom)
{
  ASSERT_EQ(obtenu.size(), attendu.size());
  for (std::size_t k = 0; k < attendu.size(); ++k) EXPECT_NEAR(obtenu[k], attendu[k], 1e-14) << nom << " slot " << k;
}

TEST(Util, SmallInverses)
{
  // Slots 0 to 2 hold the diagonal, 3 to 5 the other terms. With 4 on the diagonal and 1
  // elsewhere, a row of the product gives 4*5/18 - 2/18 = 1 on the diagonal and 5/18 - 4/18 - 1/18
  // = 0 off it.
  ExpectBloc(Inverse(listdouble6(), {4, 4, 4, 1, 1, 1}),
             {5. / 18, 5. / 18, 5. / 18, -1. / 18, -1. / 18, -1. / 18}, "symmetric 3x3");
  // Blocks of nine are stored row by row. m11 is zero here although the matrix is regular, so a
  // zero in that place must not be taken for singularity.
  ExpectBloc(Inverse(listdouble9(), {0, 1, 0, 0, 0, 1, 1, 0, 0}), {0, 0, 1, 1, 0, 0, 0, 1, 0}, "permutation 3x3");
  ExpectBloc(Inverse(listdouble9(), {2, 0, 0, 0, 4, 0, 0, 0, 8}), {0.5, 0, 0, 0, 0.25, 0, 0, 0, 0.125}, "diagonal 3x3");
  // [[1,2],[3,4]] stored 11, 22, 21, 12
  ExpectBloc(Inverse(listdouble4(), {1, 4, 3, 2}), {-2, -0.5, 1.5, 1}, "full 2x2");
  // [[1,2],[2,3]] stored 11, 22, 12
  ExpectBloc(Inverse(listdouble3(), {1, 3, 2}), {-3, -1, 2}, "symmetric 2x2");
  // a matrix and its inverse give the identity
  const std::vector<double> a = {3, -1, 2, 0.5, 4, 1, -2, 1, 5};
  const std::vector<double> b = Inverse(listdouble9(), a);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      // Term (i, j) of the product, with slot 3 * row + column in both factors.
      double s = 0.;
      for (int k = 0; k < 3; ++k) s += a[3 * i + k] * b[3 * k + j];
      EXPECT_NEAR(s, i == j ? 1. : 0., 1e-14) << i << j;
    }
  EXPECT_TRUE(listdouble9().empty());
}

TEST(Util, SingularInversesFailAndLeaveTheBlockUnchanged)
{
  struct Cas { std::vector<double> bloc; const char* texte; };
  const Cas cas[] = {
      {{1, 2, 3, 0, 0, 0, 4, 5, 6}, "\n erreur *** la matrice 3x3 est singuliere et ne peut pas etre inversee\n m11= 1 m12= 2 m13= 3\n m21= 0 m22= 0 m23= 0"},
      // two equal rows and no zero row: the last pivot is zero
      {{1, 2, 3, 1, 2, 3, 4, 5, 6}, "\n erreur *** la matrice 3x3 est singuliere et ne peut pas etre inversee"},
      // a zero first column
      {{0, 1, 0, 0, 0, 1, 0, 1, 1}, "\n erreur *** la matrice 3x3 est singuliere et ne peut pas etre inversee"},
  };
  for (const Cas& c : cas)
  {
    Reels9 r{};
    for (int k = 0; k < 9; ++k) r.val[k] = c.bloc[k];
    listdouble9().push_front(r);
    auto it = listdouble9().begin();
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<ErrInverseSinguliere>([&] { Util::Inverse_mat3x3(it); }, &sortie));
    EXPECT_NE(sortie.find(c.texte), std::string::npos) << sortie;
    // Exact comparison: the failed inversion may not leave half-reduced rows behind.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(it->val[k], c.bloc[k]) << k;
    // Keeps the pool empty, as SmallInverses demands at its end, whichever test runs first.
    listdouble9().erase(it);
  }
  // symmetric 3x3 [[1,1,1],[1,1,1],[1,1,2]] and 2x2 forms
  listdouble6().push_front(Reels6{{1, 1, 2, 1, 1, 1}});
  auto i6 = listdouble6().begin();
  // The message prints full rows even though six reals are stored; m33 = 2 comes from slot 2.
  KV_EXPECT_EXCEPTION(Util::Inverse_mat3x3(i6), ErrInverseSinguliere, "\n m31= 1 m32= 1 m33= 2");
  EXPECT_EQ(i6->val[2], 2.);
  listdouble4().push_front(Reels4{{1, 4, 2, 2}});  // [[1,2],[2,4]]
  auto i4 = listdouble4().begin();
  // Slots are 11, 22, 21, 12, and 1*4 - 2*2 = 0.
  KV_EXPECT_EXCEPTION(Util::Inverse_mat2x2(i4), ErrInverseSinguliere, "\n erreur *** la matrice 2x2 est singuliere et ne peut pas etre inversee\n m11= 1 m12= 2\n m21= 2 m22= 4");
  EXPECT_EQ(i4->val[1], 4.);
  listdouble3().push_front(Reels3{{0, 0, 0}});
  auto i3 = listdouble3().begin();
  KV_EXPECT_EXCEPTION(Util::Inverse_mat2x2(i3), ErrInverseSinguliere, "la matrice 2x2 est singuliere");
}

}  // namespace

#include "frame/ParaGlob.h"

namespace {

TEST(Util, SingularMessagesNameTheOperationAboveLevel5)
{
  ParaGlob para(3);
  // Above level 5 the message ends with the signature of the operation, after the rows of the
  // matrix.
  para.Change_niveau_impression(6);
  listdouble3().push_front(Reels3{{0, 0, 0}});
  auto i3 = listdouble3().begin();
  KV_EXPECT_EXCEPTION(Util::Inverse_mat2x2(i3), ErrInverseSinguliere, "\n m21= 0 m22= 0\n Util::Inverse_mat2x2(listdouble3Iter & i3Iter)");
  listdouble6().push_front(Reels6{{1, 1, 1, 1, 1, 1}});
  auto i6 = listdouble6().begin();
  KV_EXPECT_EXCEPTION(Util::Inverse_mat3x3(i6), ErrInverseSinguliere, "\n Util::Inverse_mat3x3(listdouble9Iter & i9Iter)");
}

}  // namespace

