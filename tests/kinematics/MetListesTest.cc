/*
 * Checks which containers a Met_abstraite creates from a list of requested quantities, how it
 * sizes, copies and releases them, and how its records of pointers follow. Most tests build a
 * metric through MetOuverte, whose extra accessors reach the search position, the release and two
 * records that the base class keeps to itself. Expected values come from simple node positions,
 * such as a stretch by 2 along the first axis, or from numbers written straight into the metric. A
 * ParaGlob of dimension 3 is built before the metrics in each test, so it also outlives them. The
 * last group checks quantities at one integration point: interpolated scalars, sums of variations
 * and the printed form.
 */
#include <gtest/gtest.h>

#include <memory>

#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "geometry/CoordonneeB.h"
#include "kinematics/Met_abstraite.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomTetraL.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

using namespace mettest;

namespace {

// Gives access to the search position and the storage management.
class MetOuverte : public Met_abstraite
{
 public:
  using Met_abstraite::Met_abstraite;
  // The getter shows where the last search ended and the setter chooses where the next one starts,
  // so a test can tell a resumed scan from one that begins at the first entry.
  int Posi() const { return posi_tab; }
  void Posi(int p) { posi_tab = p; }
  void Libere(Tableau<Enum_variable_metrique>& t) { Deallocation(t); }
  // Both records are returned by reference, so their pointers can be read again after a release
  // and show the state the metric has then.
  const Impli& Impli_membre() const { return ex_impli; }
  const Expli& Expli_membre() const { return ex_expli; }
};

TEST(MetListes, DuplicateValueCreatesOneContainer)
{
  ParaGlob para(3);
  MetOuverte met(3, 3, Disposition(4, 3), Liste({id_gijBB_tdt, igiB_tdt, id_gijBB_tdt}), 4);
  // Four nodes of three positions give 4 x 3 = 12 variations, although the quantity is named twice
  // in the list.
  EXPECT_EQ(met.D_gijBB_tdt_tab().Taille(), 12);
  // No value implies another.
  EXPECT_FALSE(met.Existe_conteneur(igijBB_tdt));
  EXPECT_FALSE(met.Existe_conteneur(id_giB_tdt));
  // The list given at construction keeps its duplicate, so it has 3 entries. Of the three values
  // added here one is already present and igijBB_tdt comes twice, so a single entry is appended
  // and lands at index 4.
  Tableau<Enum_variable_metrique> plus = Liste({igijBB_tdt, id_gijBB_tdt, igijBB_tdt});
  met.PlusInitVariables(plus);
  const Tableau<Enum_variable_metrique>& tv = met.Tab_var();
  ASSERT_EQ(tv.Taille(), 4);
  EXPECT_EQ(tv(4), igijBB_tdt);
}

TEST(MetListes, AddingPresentValuesKeepsContainersAndContents)
{
  ParaGlob para(3);
  GeomTetraL el(1);
  const Tableau<Coordonnee> X = Positions(el, [](const Coordonnee& c) { return Coordonnee(2. * c(1), c(2), c(3)); });
  Noeuds nd(X, X, X);
  MetOuverte met(3, 3, Disposition(4, 3), Liste({igiB_tdt, igijBB_tdt, igijHH_tdt, igiH_tdt}), 4);
  met.BaseNat_tdt(nd.tab, el.Dphi(1), el.Phi(1));
  // The address is kept to prove that a second request for the same quantity neither reallocates
  // the container nor resets it: the stretch by 2 must still be readable as the first component of
  // the first vector.
  const BaseB* avant = met.Conteneur_Expli_tdt().giB_tdt;
  Tableau<Enum_variable_metrique> memes = Liste({igijBB_tdt, igiB_tdt});
  met.PlusInitVariables(memes);
  EXPECT_EQ(met.Conteneur_Expli_tdt().giB_tdt, avant);
  EXPECT_EQ(met.GiB_tdt()(1)(1), 2.);
  EXPECT_EQ(met.Tab_var().Taille(), 4);
  // Accelerations asked two at a time.
  EXPECT_FALSE(met.Existe_conteneur_acceleration());
  // Two of the three times are not enough for the acceleration test to answer true; it does so
  // once the third is there. The list grows 4, 6, 7, which puts igammatdt at index 7.
  Tableau<Enum_variable_metrique> acc = Liste({igamma0, igammat});
  met.PlusInitVariables(acc);
  EXPECT_FALSE(met.Existe_conteneur_acceleration());
  Tableau<Enum_variable_metrique> acc3 = Liste({igammatdt});
  met.PlusInitVariables(acc3);
  EXPECT_TRUE(met.Existe_conteneur_acceleration());
  EXPECT_EQ(met.Tab_var()(7), igammatdt);
}

TEST(MetListes, MeanGradientCompanionsCreatedWithEachTime)
{
  ParaGlob para(3);
  // Only iM0 is requested at construction, so the node velocities and velocity derivatives checked
  // below can come only from the two additions, one for each time.
  MetOuverte met(3, 3, Disposition(8, 3), Liste({iM0}), 8);
  Tableau<Enum_variable_metrique> a = Liste({igradVmoyBB_t});
  met.PlusInitVariables(a);
  Tableau<Enum_variable_metrique> b = Liste({igradVmoyBB_tdt});
  met.PlusInitVariables(b);
  for (const Tableau<Coordonnee>* t : {&met.V_moy_noeud_t_tab(), &met.V_moy_noeud_tdt_tab()})
  {
    ASSERT_EQ(t->Taille(), 8);
    for (int r = 1; r <= 8; r++) EXPECT_EQ((*t)(r).Dimension(), 3);
  }
  EXPECT_EQ(met.DVmoyB_t().NbVecteur(), 3);
  EXPECT_EQ(met.DVmoyB_tdt().Dimension(), 3);
}

// Eight nodes of three positions, no velocity dof: 24 entries for the position and mean
// gradient variations, none for the velocity-gradient ones.
TEST(MetListes, VariationTablesSizedFromTheLayout)
{
  ParaGlob para(3);
  MetOuverte met(3, 3, Disposition(8, 3), ListeComplete(), 8);
  EXPECT_EQ(met.D_Mtdt().Taille(), 24);
  EXPECT_EQ(met.D_giB_t_tab().Taille(), 24);
  EXPECT_EQ(met.D_jacobien_tdt().Taille(), 24);
  EXPECT_EQ(met.D2_gijBB_tdt_tab().Taille1(), 24);
  EXPECT_EQ(met.D_gradVmoyBB_tdt_tab().Taille(), 24);
  // The same complete list gives an empty table here and 24 entries in avecV: the layout of the
  // dofs decides the size, and an empty table counts as a container that does not exist.
  EXPECT_EQ(met.D_gradVBB_tdt_tab().Taille(), 0);
  EXPECT_FALSE(met.Existe_conteneur(id_gradVBB_t));
  MetOuverte avecV(3, 3, Disposition(8, 3, true), ListeComplete(), 8);
  EXPECT_EQ(avecV.D_gradVBB_t_tab().Taille(), 24);
}

TEST(MetListes, VelocityGradientKindFollowsTheVectorCount)
{
  ParaGlob para(3);
  // One base vector gives a tensor of dimension 1 even though the space has dimension 3.
  MetOuverte barre(3, 1, Disposition(2, 3), Liste({igradVBB_tdt, id_gradVBB_tdt}), 2);
  EXPECT_EQ(barre.GradVBB_tdt().Dimension(), 1);
  MetOuverte vol(3, 3, Disposition(2, 3, true), Liste({igradVBB_tdt, id_gradVBB_tdt}), 2);
  // Non-symmetric: (1,2) and (2,1) are separate components.
  TenseurBB& g = const_cast<TenseurBB&>(vol.GradVBB_tdt());
  // Symmetric storage would return 5 for (2,1) as well, since both indices would share one
  // component.
  g.Coor(1, 2) = 5.;
  EXPECT_EQ(g(2, 1), 0.);
  TenseurBB& d = *vol.D_gradVBB_tdt_tab()(1);
  d.Coor(2, 1) = 3.;
  EXPECT_EQ(d(1, 2), 0.);
}

TEST(MetListes, SearchResumesAndComesBack)
{
  ParaGlob para(3);
  MetOuverte met(3, 3, Disposition(1, 3), Liste({iM0}), 1);
  // iVt stands at indices 2 and 4, which lets the checks tell a search that resumes from the
  // stored position from one that starts at the beginning.
  Tableau<Enum_variable_metrique> t = Liste({iMt, iVt, iM0, iVt, igiB_0});
  met.Posi(4);
  EXPECT_TRUE(met.Existe(t, iVt));
  // Starting at 4, the search stops on the second iVt at once instead of going back to the one at
  // index 2.
  EXPECT_EQ(met.Posi(), 4);
  EXPECT_TRUE(met.Existe(t, iMt));  // before the position: second scan
  EXPECT_EQ(met.Posi(), 1);
  met.Posi(4);
  EXPECT_EQ(met.Existe_num(t, iVt), 2);  // always the first occurrence
  // An absent value is an ordinary result, false or index 0, whereas an empty list stops the run,
  // both in a direct search and in a construction.
  EXPECT_FALSE(met.Existe(t, igiH_0));
  EXPECT_EQ(met.Existe_num(t, igiH_0), 0);
  Tableau<Enum_variable_metrique> vide;
  KV_EXPECT_STOP(met.Existe(vide, iM0), "\n erreur dans posi_tab = ");
  KV_EXPECT_STOP(MetOuverte(3, 3, Disposition(1, 3), vide, 1), " \n  bool Met_abstraite::Existe(...");
}

// A copy holds its own containers, its records point into it; an assignment releases what
// the source lacks.
TEST(MetListes, CopyAndAssignment)
{
  ParaGlob para(3);
  GeomTetraL el(1);
  const Tableau<Coordonnee> X0 = Positions(el, Identite);
  const Tableau<Coordonnee> X = Positions(el, [](const Coordonnee& c) { return Coordonnee(2. * c(1), c(2), c(3)); });
  Noeuds nd(X0, X0, X);
  // The source is held by pointer so that it can be destroyed while the copy is still in use.
  auto src = std::make_unique<MetOuverte>(3, 3, Disposition(4, 3), ListeComplete(), 4);
  src->Cal_implicit(nd.tab, false, el.Dphi(1), 4, el.Phi(1), true, true);
  MetOuverte copie(*src);
  EXPECT_NE(copie.Conteneur_Expli_tdt().gijBB_tdt, src->Conteneur_Expli_tdt().gijBB_tdt);
  // The record must hold the address of the copy's own tensor. If the records were copied as plain
  // pointers, they would still lead into the source and dangle once it is gone.
  EXPECT_EQ(copie.Conteneur_Expli_tdt().gijBB_tdt, &copie.GijBB_tdt());
  EXPECT_EQ(copie.Impli_membre().d_gijBB_tdt, &copie.D_gijBB_tdt_tab());
  // The stretch by 2 gives g11 = 2 x 2 = 4 and a Jacobian of 2; the copy has these values without
  // any computation of its own.
  EXPECT_EQ((*copie.Conteneur_Expli_tdt().gijBB_tdt)(1, 1), 4.);
  EXPECT_EQ(copie.Jacobien_tdt_val(), 2.);
  EXPECT_EQ(copie.D2_gijBB_tdt_tab().Taille2(), 12);
  copie.Cal_implicit(nd.tab, false, el.Dphi(1), 4, el.Phi(1), true, false);
  Noeuds repos(X0, X0, X0);
  // The copy is recomputed at rest, so its g11 becomes 1 while the source must keep 4. Reading 1
  // again after the source is destroyed shows that the two share no storage.
  copie.Cal_implicit(repos.tab, false, el.Dphi(1), 4, el.Phi(1), true, false);
  EXPECT_EQ(src->GijBB_tdt()(1, 1), 4.);
  src.reset();
  EXPECT_EQ(copie.GijBB_tdt()(1, 1), 1.);

  MetOuverte petite(3, 3, Disposition(4, 3), Liste({igiB_tdt}), 4);
  // The target owns the complete set before this assignment and the source only igiB_tdt, so the
  // surplus containers must go, their pointers must become null and the list must shrink to one
  // entry.
  copie = petite;
  EXPECT_FALSE(copie.Existe_conteneur(igijBB_tdt));
  EXPECT_FALSE(copie.Existe_conteneur(id_gijBB_tdt));
  EXPECT_EQ(copie.Conteneur_Expli_tdt().gijBB_tdt, nullptr);
  EXPECT_EQ(copie.Conteneur_Expli_tdt().giB_tdt, &copie.GiB_tdt());
  EXPECT_EQ(copie.Tab_var().Taille(), 1);
}

// Releasing some quantities leaves no record pointing at them.
TEST(MetListes, PartialReleaseLeavesNoDanglingRecord)
{
  ParaGlob para(3);
  MetOuverte met(3, 3, Disposition(4, 3), ListeComplete(), 4);
  Tableau<Enum_variable_metrique> t = Liste({igiB_0, igijBB_t});
  met.Libere(t);
  EXPECT_EQ(met.Expli_membre().giB_0, nullptr);
  EXPECT_EQ(met.Expli_membre().gijBB_t, nullptr);
  // Several records point at the same base at 0, so releasing that one container has to clear the
  // pointer in each of them.
  EXPECT_EQ(met.Conteneur_Umat().giB_0, nullptr);
  EXPECT_EQ(met.Impli_membre().giB_tdt, nullptr);  // the implicit record is emptied
  EXPECT_FALSE(met.Existe_conteneur(igiB_0));
}

TEST(MetListes, DefaultMetricCompletedAfterwards)
{
  ParaGlob para(3);
  MetOuverte met;
  DdlElement d = Disposition(2, 3);
  met.Dim_NbVec(3, 1, d, 2);
  EXPECT_EQ(met.Dim_vec_base(), 3);
  EXPECT_EQ(met.Nbvec_des_bases(), 1);
  EXPECT_EQ(met.Nbddl_x(), 6);
  Tableau<Enum_variable_metrique> t = Liste({id_giB_tdt});
  // The two additional dofs are declared before the container is requested, and its size counts
  // them: 2 nodes x 3 positions + 2 = 8.
  met.Change_nbddl_sup_xi(2);
  met.PlusInitVariables(t);
  EXPECT_EQ(met.D_giB_tdt_tab().Taille(), 8);
}

// ---------------------------------------------------------------------------- records

TEST(MetRecords, ConversionsCopyPointersOnly)
{
  ParaGlob para(3);
  MetOuverte met(3, 3, Disposition(4, 3), ListeComplete(), 4);
  const Met_abstraite::Expli vide;
  // Null pointers pass through the conversion as null, so an empty record can be converted.
  const Met_abstraite::Expli_t_tdt v2 = vide.T_dans_tdt();
  EXPECT_EQ(v2.gradVmoyBB_t, nullptr);
  EXPECT_EQ(v2.giB_tdt, nullptr);
  const Met_abstraite::Expli_t_tdt& ex = met.Conteneur_Expli_tdt();
  // The quantities at t+dt are placed in the slots for t; the addresses stay the same and no
  // tensor is duplicated.
  const Met_abstraite::Expli aller = ex.Tdt_dans_t();
  EXPECT_EQ(aller.giB_t, ex.giB_tdt);
  EXPECT_EQ(aller.d_gijBB_t, ex.d_gijBB_tdt);
  EXPECT_EQ(aller.jacobien_t, ex.jacobien_tdt);
  // The way back is not the inverse: what sits in the slots for t stays there and the slots for
  // t+dt are left null.
  const Met_abstraite::Expli_t_tdt retour = aller.T_dans_tdt();
  EXPECT_EQ(retour.giB_t, ex.giB_tdt);
  EXPECT_EQ(retour.gijBB_tdt, nullptr);
  EXPECT_EQ(retour.d_gijBB_tdt, nullptr);
  Met_abstraite::Umat_cont u1, u2;
  met.Impli_membre().Recup_Umat_cont(u1);
  ex.Recup_Umat_cont(u2);
  EXPECT_EQ(u1.giH_tdt, u2.giH_tdt);
  EXPECT_EQ(u1.gradVBB_tdt, u2.gradVBB_tdt);
  EXPECT_EQ(u1.jacobien_0, u2.jacobien_0);
  EXPECT_EQ(u1.giB_0, met.Conteneur_Umat().giB_0);
}

// Values written back at 0 and t show in every record of the metric, the point's own mean
// velocity gradient included.
TEST(MetRecords, WrittenBackValuesShowInAllRecords)
{
  ParaGlob para(3);
  MetOuverte met(3, 3, Disposition(4, 3), ListeComplete(), 4);
  const BaseB gB(3, 3, 2.);
  const BaseH gH(3, 3, 0.5);
  std::unique_ptr<TenseurBB> gBB(NevezTenseurBB(3, 4.));
  std::unique_ptr<TenseurHH> gHH(NevezTenseurHH(3, 0.25));
  // The dimension -3 asks for a non-symmetric tensor, which is why (1,2) can hold 7 while (2,1)
  // stays 0.
  std::unique_ptr<TenseurBB> grad(NevezTenseurBB(-3, 0.));
  grad->Coor(1, 2) = 7.;
  // The two Jacobians are passed with t first and 0 second, the reverse of the order of the bases
  // and metrics: 3 belongs to t and 5 to 0.
  met.Recup_grandeur_0_t(gB, gH, gB, gH, *gBB, *gHH, *gBB, *gHH, *grad, 3., 5.);
  const Met_abstraite::Expli_t_tdt& ex = met.Conteneur_Expli_tdt();
  EXPECT_EQ((*ex.giB_t)(2)(3), 2.);
  EXPECT_EQ((*ex.gijHH_0)(1, 3), 0.25);
  EXPECT_EQ(*ex.jacobien_t, 3.);
  EXPECT_EQ(*met.Expli_membre().jacobien_0, 5.);
  EXPECT_EQ((*met.Expli_membre().gradVmoyBB_t)(1, 2), 7.);
  EXPECT_EQ((*met.Expli_membre().gradVmoyBB_t)(2, 1), 0.);
  // The record obtained earlier is not fetched again: it points into the metric, so it shows the
  // Jacobian at 0 going from 5 to 9.
  met.Recup_grandeur_0(gB, gH, *gBB, *gHH, 9.);
  EXPECT_EQ(*ex.jacobien_0, 9.);
}

// Bases and Jacobians written back from stored components land unchanged, for three base
// vectors in 3D and for two.
struct CasStockage
{
  // Used as the suffix of the generated test name, so it may hold only letters, digits and
  // underscores and must differ between cases.
  const char* nom;
  int nbvec;
  int nbne;
};

class MetStockage : public ::testing::TestWithParam<CasStockage> {};

TEST_P(MetStockage, StoredComponentsWrittenBackExactly)
{
  const CasStockage& c = GetParam();
  ParaGlob para(3);
  MetOuverte met(3, c.nbvec, Disposition(c.nbne, 3), ListeComplete(), c.nbne);
  // The arrays keep their full length of 9 and 6 whatever the number of vectors. Metrics are
  // stored with the diagonal first, so index 1 is component (2,2). The four base arrays differ at
  // every index, which exposes a swap of variance or of time.
  double b0[9], h0[9], bt[9], ht[9], g[6] = {3., 4., 5., 0.5, 0.25, 0.125}, gh[6] = {0.3, 0.4, 0.5, 0.1, 0.2, 0.05};
  for (int k = 0; k < 9; k++)
  {
    b0[k] = 1. + 0.1 * k; h0[k] = -2. + 0.07 * k;
    bt[k] = 0.3 - 0.11 * k; ht[k] = 1.7 + 0.013 * k;
  }
  const Met_abstraite::Composantes_stockees c0{b0, h0, g, gh, 2.5}, ct{bt, ht, g, gh, 3.5};
  met.Recup_grandeur_0_t(c0, ct, nullptr);
  const Met_abstraite::Expli_t_tdt& ex = met.Conteneur_Expli_tdt();
  for (int a = 1; a <= c.nbvec; a++)
    for (int i = 1; i <= 3; i++)
    {
      // Components are stored vector by vector, three for each: vector 2, component 3 is at 3 x 1
      // + 3 - 1 = 5, where b0 holds 1.5.
      const int k = 3 * (a - 1) + i - 1;
      EXPECT_EQ((*ex.giB_0)(a)(i), b0[k]) << a << i;
      EXPECT_EQ((*ex.giH_0)(a)(i), h0[k]) << a << i;
      EXPECT_EQ((*ex.giB_t)(a)(i), bt[k]) << a << i;
      EXPECT_EQ((*ex.giH_t)(a)(i), ht[k]) << a << i;
    }
  EXPECT_EQ((*ex.gijBB_0)(1, 1), 3.);
  EXPECT_EQ((*ex.gijHH_t)(2, 2), 0.4);
  EXPECT_EQ(*ex.jacobien_0, 2.5);
  EXPECT_EQ(*ex.jacobien_t, 3.5);
}

// A vector of the base at t that lost its third component: the values at 0 are written,
// then the write-back of t stops and names the base.
TEST(MetRecords, BaseAtTOfAnotherSizeStopsAfterTheValuesAt0)
{
  ParaGlob para(3);
  MetOuverte met(3, 3, Disposition(4, 3), ListeComplete(), 4);
  const Met_abstraite::Expli_t_tdt& ex = met.Conteneur_Expli_tdt();
  // The record gives access to the metric's own base, so this shrinks the vector inside the metric
  // itself.
  ex.giB_t->CoordoB(2).Change_dim(2);
  double b[9], h[9], g[6] = {3., 4., 5., 0.5, 0.25, 0.125};
  for (int k = 0; k < 9; k++) { b[k] = 1. + 0.1 * k; h[k] = -2. + 0.07 * k; }
  // The two arrays change places for t, so a value of t written into a container of time 0 would
  // not match the checks below.
  const Met_abstraite::Composantes_stockees c0{b, h, g, g, 2.5}, ct{h, b, g, g, 3.5};
  KV_EXPECT_STOP(met.Recup_grandeur_0_t(c0, ct, nullptr), "la base de la metrique n'a pas 3 vecteurs");
  for (int a = 1; a <= 3; a++)
    for (int i = 1; i <= 3; i++)
    {
      EXPECT_EQ((*ex.giB_0)(a)(i), b[3 * (a - 1) + i - 1]) << a << i;
      EXPECT_EQ((*ex.giH_0)(a)(i), h[3 * (a - 1) + i - 1]) << a << i;
    }
  EXPECT_EQ((*ex.gijHH_0)(3, 3), 5.);
  EXPECT_EQ(*ex.jacobien_0, 2.5);
}

INSTANTIATE_TEST_SUITE_P(Bases, MetStockage,
                         ::testing::Values(CasStockage{"trois_vecteurs", 3, 4}, CasStockage{"deux_vecteurs", 2, 3}),
                         [](const auto& info) { return std::string(info.param.nom); });

// ---------------------------------------------------------------------------- point quantities

TEST(MetPoint, InterpolatedScalarAndItsGradient)
{
  ParaGlob para(3);
  GeomTetraL el(1);
  const Tableau<Coordonnee> X = Positions(el, Identite);
  Noeuds nd(X, X, X);
  for (int r = 1; r <= 4; r++)
  {
    // At time 0 the nodes hold 10, 20, 30 and 40, and the single point weighs them equally, hence
    // 100 / 4 = 25. The values at t+dt are replaced by the linear field 2x + 3z, whose gradient is
    // (2, 0, 3) on the reference element.
    Ddl t(TEMP, 10. * r, LIBRE);
    nd.tab(r)->PlusDdl(t);
    nd.tab(r)->Change_val_tdt(TEMP, 2. * X(r)(1) + 3. * X(r)(3));
  }
  MetOuverte met(3, 3, Disposition(4, 3), ListeComplete(), 4);
  EXPECT_NEAR(met.DonneeInterpoleeScalaire(nd.tab, el.Phi(1), 4, TEMP, TEMPS_0), 25., 1e-13);
  CoordonneeB g(3);
  met.GradDonneeInterpoleeScalaire(g, nd.tab, el.Dphi(1), 4, TEMP, TEMPS_tdt);
  EXPECT_NEAR(g(1), 2., 1e-13);
  EXPECT_NEAR(g(2), 0., 1e-13);
  EXPECT_NEAR(g(3), 3., 1e-13);
  // A time that is none of the known ones gives a zero gradient and no stop. The component held 2
  // before, so the call does overwrite its result.
  met.GradDonneeInterpoleeScalaire(g, nd.tab, el.Dphi(1), 4, TEMP, static_cast<Enum_dure>(7));
  EXPECT_EQ(g(1), 0.);
  Tableau<double> d;
  met.DerDonneeInterpoleeScalaire(d, nd.tab, el.Phi(1), 4, TEMP);
  // The interpolated value is linear in the node values, so its derivative for node 3 is simply
  // the shape function of that node.
  EXPECT_EQ(d(3), el.Phi(1)(3));
  EXPECT_EQ(met.Der2GradDonneeInterpoleeScalaire(nullptr, nd.tab, el.Phi(1), el.Dphi(1), 4, TEMP), nullptr);
  // The nodes were given TEMP but not PR, and asking for a quantity they lack stops the run.
  KV_EXPECT_STOP(met.DonneeInterpoleeScalaire(nd.tab, el.Phi(1), 4, PR, TEMPS_t),
                 "\n\n *** erreur, la grandeur ");
}

// Each base variation puts dphi(a,r) on component i only; over the nodes they add up to
// zero, and so do the metric variations (a translation changes nothing).
TEST(MetPoint, BaseAndMetricVariationsSumToZeroOverTheNodes)
{
  ParaGlob para(3);
  GeomHexalin el(8);
  const Tableau<Coordonnee> X = Positions(el, mettest::Distordu);
  Noeuds nd(X, X, X);
  MetOuverte met(3, 3, Disposition(8, 3), ListeComplete(), 8);
  met.Cal_implicit(nd.tab, false, el.Dphi(4), 8, el.Phi(4), true, true);
  for (int i = 1; i <= 3; i++)
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++)
      {
        double s = 0., sB = 0.;
        for (int r = 1; r <= 8; r++)
        {
          // Dofs are numbered node by node: node 3, direction 2 is entry 2 x 3 + 2 = 8. Fixing i
          // and summing over r therefore moves the whole element along one axis.
          const int e = (r - 1) * 3 + i;
          s += (*met.D_gijBB_tdt_tab()(e))(a, b);
          // Here b is the component of the varied vector a, while in the metric sum above it is
          // the index of the second base vector.
          sB += met.D_giB_tdt_tab()(e)(a)(b);
          if (b != i) { EXPECT_EQ(met.D_giB_tdt_tab()(e)(a)(b), 0.); }
        }
        EXPECT_NEAR(s, 0., 1e-13);
        EXPECT_NEAR(sB, 0., 1e-13);
      }
}

TEST(MetPoint, PrintedForm)
{
  ParaGlob para(3);
  MetOuverte met(3, 3, Disposition(1, 3), Liste({igiB_0, igijHH_tdt}), 1);
  const std::string s = kvtest::CaptureCout([&] { met.Affiche(); });
  // Only the bases and metrics that have a container are printed, so giB_t must be absent. The
  // three Jacobians are printed in any case, as 0 when nothing has been computed.
  EXPECT_NE(s.find("\n -- info elements de base de la metrique -- \n giB_0: "), std::string::npos);
  EXPECT_EQ(s.find("giB_t:"), std::string::npos);
  EXPECT_NE(s.find("\n gijHH_tdt: "), std::string::npos);
  EXPECT_NE(s.find("\n jacobien_0= 0 jacobien_t= 0 jacobien_tdt= 0"), std::string::npos);
  EXPECT_NE(s.find("\n -- fin info elements de metrique --"), std::string::npos);
}

}  // namespace
