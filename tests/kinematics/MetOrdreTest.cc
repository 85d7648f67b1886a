/*
 * Checks the transfers of metric records between orders, with the order-2 record of a surface
 * metric embedded in an order-3 record and then reduced again, and an order-1 record embedded
 * directly in order 3. The records hold pointers, so each transfer writes into the containers of
 * the metric the target record came from. The targets are first filled with marker values, so that
 * a component which was copied, zeroed or left alone can be told apart afterwards. Refusals are
 * checked by their messages, and in one case by a marker still in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "kinematics/Met_abstraite.h"
#include "reference_elements/GeomQuadrangle.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

using namespace mettest;

namespace {

// The implicit record of a metric, without computing.
class MetRecord : public Met_abstraite
{
 public:
  using Met_abstraite::Met_abstraite;
  const Impli& Record() const { return ex_impli; }
};

// A warped quadrangle in space with nodal velocities: the source record of order 2 comes
// from its metric; the target of order 3 points at the containers of a volume metric of
// the same layout, which stand for a law's own storage.
class MetOrdre : public ::testing::Test
{
 protected:
  MetOrdre()
    : para(3), el(4, 4, 0),
      source(3, 2, Disposition(4, 3, true), ListeComplete(), 4),
      volume(3, 3, Disposition(4, 3, true), ListeComplete(), 4)
  {
    Tableau<Coordonnee> X(4, Coordonnee(3));
    const double pos[4][3] = {{0., 0., 0.1}, {2.1, 0.2, 0.}, {1.9, 1.7, 0.3}, {-0.1, 1.2, 0.}};
    for (int r = 1; r <= 4; r++)
      for (int i = 1; i <= 3; i++) X(r)(i) = pos[r - 1][i - 1];
    // The same positions serve at 0, t and t+dt, so the geometry cannot reveal which time block
    // was transferred; the markers of FillTarget do that.
    nd = std::make_unique<Noeuds>(X, X, X, true);
    // V1 grows linearly with the node number and V2 quadratically (node 4 gets 1.2 and -3.2),
    // which makes the velocity gradient non-symmetric. A transfer that swapped (1,2) and (2,1)
    // would then show.
    for (int r = 1; r <= 4; r++)
    {
      nd->tab(r)->Change_val_tdt(V1, 0.3 * r);
      nd->tab(r)->Change_val_tdt(V2, -0.2 * r * r);
    }
    ex = source.Cal_implicit(nd->tab, true, el.Dphi(1), 4, el.Phi(1), true, true);
    // A second, unrelated geometry (node 2 at (14, 4, 5)), used to give another order-2 record
    // values that differ from those of the source.
    Tableau<Coordonnee> Y(4, Coordonnee(3));
    for (int r = 1; r <= 4; r++) Y(r) = Coordonnee(7. * r, r * r, 3. + r);
    cube = std::make_unique<Noeuds>(Y, Y, Y, true);
    // Values in the target before the call: any nonzero state.
    cible = volume.Record();
    FillTarget();
  }

  // Puts the markers back through the pointers of the target, so it can be called again between
  // two transfers. The Jacobians at t and 0 get different values, 42 and 43, so that one cannot
  // pass for the other.
  void FillTarget()
  {
    for (BaseB* b : {cible.giB_0, cible.giB_t, cible.giB_tdt})
      for (int a = 1; a <= 3; a++)
        for (int i = 1; i <= 3; i++) b->CoordoB(a)(i) = 9.;
    for (TenseurBB* t : {cible.gijBB_0, cible.gijBB_t, cible.gijBB_tdt}) t->Inita(9.);
    cible.gradVBB_tdt->Inita(9.);
    *cible.jacobien_t = 42.;
    *cible.jacobien_0 = 43.;
  }

  // Declared first, hence built before the element and the metrics and destroyed after them.
  ParaGlob para;
  GeomQuadrangle el;
  Met_abstraite source;
  MetRecord volume;
  std::unique_ptr<Noeuds> nd;
  std::unique_ptr<Noeuds> cube;
  Met_abstraite::Impli ex;
  Met_abstraite::Impli cible;
};

TEST_F(MetOrdre, EmbeddingWithZeroing)
{
  // Taken before the call, so the later comparison does not depend on the source record staying
  // unchanged.
  const double gBB12 = (*ex.gijBB_tdt)(1, 2);
  ASSERT_NE((*ex.gradVBB_tdt)(1, 2), (*ex.gradVBB_tdt)(2, 1));
  cible.Passage_de_Ordre2_vers_Ordre3(ex, true, 0);
  for (BaseB* b : {cible.giB_0, cible.giB_t, cible.giB_tdt, &(*cible.d_giB_tdt)(5)})
    for (int i = 1; i <= 3; i++) EXPECT_EQ(b->CoordoB(3)(i), 0.);
  EXPECT_EQ((*cible.giB_tdt)(2)(3), (*ex.giB_tdt)(2)(3));
  EXPECT_EQ((*cible.d_giH_tdt)(7)(3)(1), 0.);
  for (TenseurBB* t : {cible.gijBB_0, cible.gijBB_t, cible.gijBB_tdt, (*cible.d_gijBB_tdt)(4)})
  {
    EXPECT_EQ((*t)(3, 3), 0.);
    EXPECT_EQ((*t)(1, 3), 0.);
    EXPECT_EQ((*t)(2, 3), 0.);
  }
  EXPECT_EQ((*cible.gijBB_tdt)(1, 2), gBB12);
  // The third diagonal term is 0 and not 1, for the contravariant metric too: the embedded tensors
  // are singular, and one is not the inverse of the other in order 3.
  EXPECT_EQ((*cible.gijHH_0)(3, 3), 0.);
  const TenseurBB& g = *cible.gradVBB_tdt;
  EXPECT_EQ(g(1, 2), (*ex.gradVBB_tdt)(1, 2));
  EXPECT_EQ(g(2, 1), (*ex.gradVBB_tdt)(2, 1));
  for (int k = 1; k <= 3; k++)
  {
    EXPECT_EQ(g(3, k), 0.);
    EXPECT_EQ(g(k, 3), 0.);
  }
  EXPECT_EQ((*(*cible.d2_gijBB_tdt)(3, 8))(1, 1), (*(*ex.d2_gijBB_tdt)(3, 8))(1, 1));
  EXPECT_EQ((*cible.d_jacobien_tdt)(6), (*ex.d_jacobien_tdt)(6));
  EXPECT_EQ(*cible.jacobien_0, *ex.jacobien_0);
  EXPECT_EQ(*cible.jacobien_t, *ex.jacobien_t);  // carried with the block of t
}

// Without zeroing, only the components along direction 3 keep the marker; those of the first two
// vectors are still overwritten.
TEST_F(MetOrdre, EmbeddingWithoutZeroingKeepsWhatTheCallerSet)
{
  cible.Passage_de_Ordre2_vers_Ordre3(ex, false, 0);
  EXPECT_EQ((*cible.giB_t)(3)(2), 9.);
  EXPECT_EQ((*cible.gijBB_tdt)(3, 3), 9.);
  EXPECT_EQ((*cible.gradVBB_tdt)(3, 1), 9.);
  EXPECT_EQ((*cible.giB_t)(1)(1), (*ex.giB_t)(1)(1));
}

// Time blocks: 2 transfers t+dt only, 1 leaves time 0 alone.
TEST_F(MetOrdre, TimeBlocks)
{
  cible.Passage_de_Ordre2_vers_Ordre3(ex, true, 2);
  EXPECT_EQ((*cible.giB_0)(1)(1), 9.);
  EXPECT_EQ((*cible.gijBB_t)(1, 1), 9.);
  EXPECT_EQ(*cible.jacobien_0, 43.);
  EXPECT_EQ((*cible.gijBB_tdt)(1, 1), (*ex.gijBB_tdt)(1, 1));
  // The first transfer has overwritten the block of t+dt, so the markers are restored before the
  // next one.
  FillTarget();
  cible.Passage_de_Ordre2_vers_Ordre3(ex, true, 1);
  EXPECT_EQ((*cible.giB_0)(1)(1), 9.);
  EXPECT_EQ((*cible.gijBB_0)(2, 2), 9.);
  EXPECT_EQ(*cible.jacobien_0, 43.);
  EXPECT_EQ((*cible.gijBB_t)(1, 1), (*ex.gijBB_t)(1, 1));
}

TEST_F(MetOrdre, RefusalsComeBeforeAnyTransfer)
{
  KV_EXPECT_STOP(cible.Passage_de_Ordre2_vers_Ordre3(ex, true, 3), "\n cas d'un transfert non reconnu:  type_recopie= 3\n    ");
  // The marker survives the refused call, which shows that the transfer type is tested before this
  // base is written.
  EXPECT_EQ((*cible.giB_tdt)(1)(1), 9.);
  KV_EXPECT_STOP(cible.Passage_de_Ordre2_vers_Ordre3(ex, true, -1), " type_recopie= -1");
  // A missing field is reported first.
  Met_abstraite::Impli sans = cible;
  // This copy combines two errors, a null gradient and type 3; the expected message shows which is
  // tested first. Clearing the pointer in the copy leaves the one in cible intact.
  sans.gradVBB_tdt = nullptr;
  KV_EXPECT_STOP(sans.Passage_de_Ordre2_vers_Ordre3(ex, true, 3),
                 "\n *** erreur gradVBB_tdt est un pointeur null et ex.gradVBB_tdt est non null "
                 "\n Passage_de_Ordre2_vers_Ordre3(..");
  // The source lacking it is no error: the target keeps its gradient.
  Met_abstraite::Impli ex_sans = ex;
  ex_sans.gradVBB_tdt = nullptr;
  cible.Passage_de_Ordre2_vers_Ordre3(ex_sans, true, 0);
  // Zeroing is on, yet the marker remains: a field absent from the source is skipped altogether,
  // not set to zero.
  EXPECT_EQ((*cible.gradVBB_tdt)(2, 2), 9.);
  // Order of this.
  KV_EXPECT_STOP(ex.Passage_de_Ordre2_vers_Ordre3(ex, true, 0),
                 "\n *** erreur l'ordre de this (2) est different de 3\n Passage_de_Ordre2_vers_Ordre3(..");
}

TEST_F(MetOrdre, ArraySizesMustMatch)
{
  // Eight nodes with 3 coordinates give 24 variations, against 4 * 3 = 12 in the source.
  MetRecord grand(3, 3, Disposition(8, 3, true), ListeComplete(), 8);
  Met_abstraite::Impli c = grand.Record();
  KV_EXPECT_STOP(c.Passage_de_Ordre2_vers_Ordre3(ex, true, 0),
                 "\n *** erreur d_giB_tdt est tableau dont la taille 24 est different de celle de ex.d_giB_tdt 12");
}

// Up to 3 and back down to 2: the order-2 record comes back.
TEST_F(MetOrdre, ReductionGivesBackTheSource)
{
  cible.Passage_de_Ordre2_vers_Ordre3(ex, true, 0);
  Met_abstraite autre(3, 2, Disposition(4, 3, true), ListeComplete(), 4);
  // Computed on the other geometry and at another integration point, so the equalities below can
  // only come from the reduction and not from values already there.
  Met_abstraite::Impli retour = autre.Cal_implicit(cube->tab, true, el.Dphi(2), 4, el.Phi(2), true, true);
  retour.Passage_de_Ordre3_vers_Ordre2(cible, 0);
  for (int a = 1; a <= 2; a++)
    for (int b = 1; b <= 2; b++)
    {
      EXPECT_EQ((*retour.gijHH_tdt)(a, b), (*ex.gijHH_tdt)(a, b));
      EXPECT_EQ((*retour.gradVBB_tdt)(a, b), (*ex.gradVBB_tdt)(a, b));
      EXPECT_EQ((*(*retour.d_gijBB_tdt)(11))(a, b), (*(*ex.d_gijBB_tdt)(11))(a, b));
    }
  EXPECT_EQ((*retour.giH_0)(2)(3), (*ex.giH_0)(2)(3));
  EXPECT_EQ(*retour.jacobien_tdt, *ex.jacobien_tdt);
  // A reduction from a source lacking a field the target has stops.
  Met_abstraite::Impli c_sans = cible;
  // The reduction stops when the target has a field the source lacks, whereas the embedding
  // accepts a missing source gradient and stops on a missing target one.
  c_sans.d_jacobien_tdt = nullptr;
  KV_EXPECT_STOP(retour.Passage_de_Ordre3_vers_Ordre2(c_sans, 0),
                 "\n *** erreur d_jacobien_tdt est un pointeur non null et ex.d_jacobien_tdt est null ");
}

// From order 1: every target tensor is zero but (1,1), vectors 2 and 3 are zero.
TEST(MetOrdreUn, EmbeddingFromOrderOne)
{
  ParaGlob para(3);
  Tableau<Coordonnee> X(2, Coordonnee(3));
  // Node 1 stays at the origin. With the derivatives -0.5 and 0.5 below, the single base vector is
  // g1 = 0.5 * (2, 1, 0) = (1, 0.5, 0).
  X(2) = Coordonnee(2., 1., 0.);
  Noeuds nd(X, X, X);
  // Both metrics are built from this one list, so the source and target records have matching
  // fields.
  const Tableau<Enum_variable_metrique> liste =
      Liste({igiB_0, igiB_t, igiB_tdt, igiH_0, igiH_t, igiH_tdt, igijBB_0, igijBB_t, igijBB_tdt,
             igijHH_0, igijHH_t, igijHH_tdt, igradVmoyBB_t});
  Met_abstraite barre(3, 1, Disposition(2, 3), liste, 2);
  Mat_pleine dphi(1, 2);
  dphi(1, 1) = -0.5;
  dphi(1, 2) = 0.5;
  const Vecteur phi(2, 0.5);
  BaseB gB(3, 1);
  BaseH gH(3, 1);
  barre.BaseND_0(nd.tab, dphi, phi, gB, gH);
  barre.BaseND_t(nd.tab, dphi, phi, gB, gH);
  barre.BaseND_tdt(nd.tab, dphi, phi, gB, gH);
  barre.Jacobien_0();
  barre.Jacobien_tdt();
  Met_abstraite vol(3, 3, Disposition(2, 3), liste, 2);
  Met_abstraite::Umat_cont u = vol.Conteneur_Umat();
  for (TenseurBB* t : {u.gijBB_0, u.gijBB_t, u.gijBB_tdt}) t->Inita(9.);
  for (BaseB* b : {u.giB_0, u.giB_t, u.giB_tdt})
    for (int a = 1; a <= 3; a++) b->CoordoB(a)(2) = 9.;
  u.gradVmoyBB_t->Inita(9.);
  u.Passage_de_Ordre1_vers_Ordre3(barre.Conteneur_Umat(), true, 0);
  for (TenseurBB* t : {u.gijBB_0, u.gijBB_t, u.gijBB_tdt, u.gradVmoyBB_t})
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++)
        if (a + b > 2) { EXPECT_EQ((*t)(a, b), 0.) << a << b; }
  // g11 = 1 * 1 + 0.5 * 0.5 = 1.25, its inverse is 0.8, and the Jacobian of the line is the length
  // of g1, sqrt(1.25).
  EXPECT_NEAR((*u.gijBB_tdt)(1, 1), 1.25, 1e-15);
  EXPECT_NEAR((*u.gijHH_0)(1, 1), 0.8, 1e-15);
  EXPECT_EQ((*u.giB_t)(1)(2), 0.5);
  for (int a = 2; a <= 3; a++)
    for (int i = 1; i <= 3; i++) EXPECT_EQ((*u.giB_tdt)(a)(i), 0.);
  EXPECT_NEAR(*u.jacobien_tdt, std::sqrt(1.25), 1e-15);
}

}  // namespace
