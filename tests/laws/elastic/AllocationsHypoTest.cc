// The stress and tangent computations of the hypoelastic laws allocate nothing once warm
// (with multiplier curves). Counted by the global operator new that this folder's test
// program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "FichierCourbes.h"
#include "PointMetriqueEssai.h"
#include "control/ParaAlgoControle.h"
#include "points/EnergieMeca.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/elastic/Hypo_hooke1D.h"
#include "laws/elastic/Hypo_hooke2D_C.h"
#include "laws/elastic/Hypo_hooke3D.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

#include "NombreAllocations.h"

using kvtest::nb_allocations;

namespace {

// Reads the law's block (the record after "mat <keyword>").
void Lit(Loi_comp_abstraite& loi, const std::string& bloc)
{
  // The text opens with two records ahead of the block, and the two calls below step over them so
  // that the law starts reading on its first data line. The closing "suite" gives the reader a
  // record to land on once the end keyword of the block is consumed.
  FichierCourbes f("materiaux\nmat " + loi.Nom_comport() + "\n" + bloc + "suite\n");
  f.lecteur->NouvelleDonnee();
  f.lecteur->NouvelleDonnee();
  // Both containers stay empty, so a block passed here has to write its curves out in place rather
  // than refer to one by name.
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
}

const std::string multiplicateurs = " Kc= 3. Kc_IIeps_ COURBEPOLYNOMIALE\n debut_coef= 1. 5. fin_coef\n"
                                    " mu= 2. mu_IIeps_ COURBEPOLYNOMIALE\n debut_coef= 1. 3. fin_coef\n";

}  // namespace

TEST(AllocationsHypo, CalculsAuPointSansAllocation)
{
  ParaAlgoControle pa;
  pa.Modif_temps(0., 0.1);
  EnergieMeca energ, energ_t;
  double K = 0., G = 0.;

  // 3D
  const kvtest::Mat3 G0 = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
  const kvtest::Mat3 g = {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}};
  kvtest::PointMetriqueEssai p(G0, g);
  // With the metric at t equal to the current one, the step carries no change of metric, and the
  // rate set a few lines down is what loads the 3D law. The strain tangent gets the metrics at t
  // through pointers in ex_umat, aimed at members of p, which outlives the passes.
  p.gijBB_t = p.gijBB;
  p.gijHH_t = p.gijHH;
  p.ex_umat.gijBB_t = &p.gijBB_t;
  p.ex_umat.gijHH_t = &p.gijHH_t;
  p.sigHH_t.Coor(1, 1) = 1.;
  p.DepsBB.Coor(1, 1) = 0.1;
  Hypo_hooke3D loi3;
  Lit(loi3, multiplicateurs + "fin_loi_HYPO_ELAS3D\n");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec3(loi3.New_et_Initialise());
  Tenseur3HH sig3;
  Tenseur3HHHH D;

  // plane stress
  Hypo_hooke2D_C loi2;
  Lit(loi2, multiplicateurs + "fin_loi_HYPO_ELAS2D_C\n");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec2(loi2.New_et_Initialise());
  DdlElement ddl2(2, 2);
  Tenseur2BB gB2, gB2_t, eps2, deps2, D2;
  Tenseur2HH gH2, gH2_t, sig2_t, sig2;
  // The tensor is symmetric, so setting (2,1) also gives (1,2). The inverse has to be taken after
  // the three values are in: the determinant is 1.1 * 0.9 - 0.05 * 0.05 = 0.9875, which makes
  // gH2(1,1) about 0.911.
  gB2.Coor(1, 1) = 1.1;
  gB2.Coor(2, 2) = 0.9;
  gB2.Coor(2, 1) = 0.05;
  gH2 = gB2.Inverse();
  gB2_t.Coor(1, 1) = gB2_t.Coor(2, 2) = 1.;
  gH2_t.Coor(1, 1) = gH2_t.Coor(2, 2) = 1.;
  eps2.Coor(1, 1) = 0.05;
  D2.Coor(1, 1) = 0.5;
  sig2_t.Coor(2, 1) = 0.3;
  std::array<Tenseur2BB, 4> dgB2, de2;
  std::array<Tenseur2HH, 4> dgH2, ds2;
  Tableau<TenseurBB*> d_gijBB2(4), d_eps2(4);
  Tableau<TenseurHH*> d_gijHH2(4), d_sig2(4);
  for (int r = 1; r <= 4; ++r)
  {
    // These variations are plain nonzero numbers, not derivatives of the metrics above: the test
    // counts allocations and does not check the tangent. The tables count from 1 and the arrays
    // from 0, hence r - 1.
    dgB2[r - 1].Coor(1, 1) = 0.1 * r;
    dgH2[r - 1].Coor(2, 2) = -0.1 * r;
    de2[r - 1].Coor(2, 1) = 0.05 * r;
    d_gijBB2(r) = &dgB2[r - 1];
    d_gijHH2(r) = &dgH2[r - 1];
    d_eps2(r) = &de2[r - 1];
    d_sig2(r) = &ds2[r - 1];
  }
  BaseB giB2(2, 2);
  BaseH giH2(2, 2);
  Tableau<BaseB> d_giB2;
  Tableau<BaseH> d_giH2;
  Vecteur d_jac2(4);
  double j0 = 1., j = 1.;
  Met_abstraite::Impli ex2;
  Met_abstraite::Expli_t_tdt ex2e;

  // 1D
  Hypo_hooke1D loi1;
  Lit(loi1, " Kc= 2500 f= 1000 f_IIeps_ COURBEPOLYNOMIALE\n debut_coef= 1. 3. fin_coef\n"
            " restriction_traction_compression_ -1\nfin_loi_HYPO_ELAS1D\n");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec1(loi1.New_et_Initialise());
  DdlElement ddl1(1, 1);
  // The values describe a bar stretched from length 1 to 1.1: metric 1.1 * 1.1 = 1.21, strain
  // (1.21 - 1) / 2 = 0.105, and derivatives with respect to the length 2.2, 1.1 and -2 / 1.331,
  // rounded to -1.5.
  Tenseur1BB gB1(1.21), gB1_t(1.), eps1(0.105), deps1(0.105), D1, dgB1(2.2), de1(1.1);
  Tenseur1HH gH1(1. / 1.21), gH1_t(1.), sig1_t(2.), sig1, dgH1(-1.5), ds1;
  Tableau<TenseurBB*> d_gijBB1(1, &dgB1), d_eps1(1, &de1);
  Tableau<TenseurHH*> d_gijHH1(1, &dgH1), d_sig1(1, &ds1);
  BaseB giB1(1, 1);
  BaseH giH1(1, 1);
  Tableau<BaseB> d_giB1;
  Tableau<BaseH> d_giH1;
  Vecteur d_jac1(1);
  Met_abstraite::Impli ex1;
  Met_abstraite::Expli_t_tdt ex1e;

  // One pass runs the stress and tangent of the three laws. Each law writes its state into the
  // record it was last given, so IndiqueSaveResult comes before its computations.
  auto passe = [&] {
    loi3.IndiqueSaveResult(rec3.get());
    loi3.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                        p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig3, energ, energ_t, K, G,
                        p.ex_expli);
    loi3.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH,
                             p.d_giH, p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH,
                             p.jacobien_0, p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, energ, energ_t, K, G, p.ex);
    for (bool ortho : {false, true})
      loi3.Calcul_dsigma_deps(ortho, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, sig3,
                              D, energ, energ_t, K, G, p.ex_umat);
    rec3->TdtversT();
    loi2.IndiqueSaveResult(rec2.get());
    loi2.Calcul_SigmaHH(sig2_t, D2, ddl2, gB2_t, gH2_t, giB2, giH2, eps2, deps2, gB2, gH2, d_gijBB2, j0, j, sig2,
                        energ, energ_t, K, G, ex2e);
    loi2.Calcul_DsigmaHH_tdt(sig2_t, D2, ddl2, giB2, gB2_t, gH2_t, giB2, d_giB2, giH2, d_giH2, eps2, d_eps2, deps2,
                             gB2, gH2, d_gijBB2, d_gijHH2, j0, j, d_jac2, sig2, d_sig2, energ, energ_t, K, G, ex2);
    rec2->TdtversT();
    loi1.IndiqueSaveResult(rec1.get());
    loi1.Calcul_SigmaHH(sig1_t, D1, ddl1, gB1_t, gH1_t, giB1, giH1, eps1, deps1, gB1, gH1, d_gijBB1, j0, j, sig1,
                        energ, energ_t, K, G, ex1e);
    loi1.Calcul_DsigmaHH_tdt(sig1_t, D1, ddl1, giB1, gB1_t, gH1_t, giB1, d_giB1, giH1, d_giH1, eps1, d_eps1, deps1,
                             gB1, gH1, d_gijBB1, d_gijHH1, j0, j, d_jac1, sig1, d_sig1, energ, energ_t, K, G, ex1);
    // The bar record goes back to its values at t instead of being committed like the other two,
    // so the bar repeats the same step in each pass.
    rec1->TversTdt();
  };
  // Whatever is created on first use is created in this pass, so the counter has to be read after
  // it and not before.
  passe();  // warm
  const long avant = nb_allocations;
  for (int i = 0; i < 5; ++i)
    passe();
  EXPECT_EQ(nb_allocations - avant, 0);
  // Positive stresses show that the passes really computed something; a law that returned early
  // would also allocate nothing.
  EXPECT_GT(sig3.MaxiComposante(), 0.);
  EXPECT_GT(sig2.MaxiComposante(), 0.);
  EXPECT_GT(sig1(1, 1), 0.);
  pa.Modif_temps(0., 0.);
}
