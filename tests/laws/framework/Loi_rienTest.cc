// The null mechanical laws: identity, thickness ratio, display, reading of the block's
// tail, restart, UMAT-mode computation, and a driver call that leaves the stress zero.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PiloteFixture.h"
#include "frame/ConstMath.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/Loi_rien1D.h"
#include "laws/framework/Loi_rien2D_C.h"
#include "laws/framework/Loi_rien2D_D.h"
#include "laws/framework/Loi_rien3D.h"
#include "nodes/LesReferences.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"

namespace {

// Runs the same checks over four do-nothing laws through one table: each row gives a factory and
// the values its law must return, and the tests loop over the rows using the Loi_comp_abstraite
// interface. Each pass builds its own law, so no law state carries over from one row to the next.
// Reading, restart and UMAT computation are called directly on the law, while the last test goes
// through the implicit and explicit drivers with Loi_rien3D alone. A new null law is covered by
// the table-driven tests once it has a row here.
struct Genre
{
  // Returns a raw pointer from new; the caller owns it, and each test wraps it in a unique_ptr at
  // once.
  std::function<Loi_comp_abstraite*()> cree;
  Enum_comp id;
  int dimension;
  // Compared exactly, not within a tolerance, so it must be the very value the law returns.
  double hsurh0;
  // The surrounding spaces count: the level 1 restart text must start with this string at position
  // 0.
  const char* nom_restart;
  // Start of the display, leading line break included; also printed as the label when the HsurH0
  // check fails.
  const char* ligne;
};

const Genre genres[] = {
    {[] { return new Loi_rien1D; }, LOI_RIEN1D, 1, 1.0, " LOI_RIEN1D ",
     "\n loi de comportement loi_rien1D qui ne fait rien mecaniquement"},
    {[] { return new Loi_rien2D_D; }, LOI_RIEN2D_D, 2, 0.0, " Loi_rien2D_D ",
     "\n loi de comportement Loi_rien2D_D qui ne fait rien mecaniquement"},
    {[] { return new Loi_rien2D_C; }, LOI_RIEN2D_C, 2, 1.0, " Loi_rien2D_C ",
     "\n loi de comportement Loi_rien2D_C qui ne fait rien mecaniquement"},
    {[] { return new Loi_rien3D; }, LOI_RIEN3D, 3, ConstMath::tresgrand, " LOI_RIEN3D ",
     "\n loi de comportement loi_rien3D qui ne fait rien mecaniquement"},
};

TEST(Loi_rien, IdentityRatioAndDisplay)
{
  // Supplies the strain object that Module_young_equivalent takes as an argument.
  pilotetest::Hexa h(DEFORMATION_STANDART);
  for (const Genre& g : genres)
  {
    std::unique_ptr<Loi_comp_abstraite> loi(g.cree());
    EXPECT_EQ(loi->Id_comport(), g.id);
    EXPECT_EQ(loi->Dimension_loi(), g.dimension);
    EXPECT_EQ(loi->Id_categorie(), CAT_THERMO_MECANIQUE);
    EXPECT_EQ(loi->HsurH0(nullptr), g.hsurh0) << g.ligne;
    // These laws keep no saved data per point, which fits the null save pointer given to the
    // drivers in the last test.
    EXPECT_EQ(loi->New_et_Initialise(), nullptr);
    EXPECT_TRUE(Loi_rien(loi->Id_comport()));
    EXPECT_EQ(loi->Module_young_equivalent(TEMPS_tdt, *h.def, nullptr), 0.);
    const std::string affiche = kvtest::CaptureCout([&] { loi->Affiche(); });
    EXPECT_EQ(affiche.find(g.ligne), 0u) << affiche;
    EXPECT_NE(affiche.find("type_de_deformation: "), std::string::npos) << affiche;
    // The copy is a separate object owned here; it must keep the identity and ratio of its source
    // and count as complete without any reading.
    std::unique_ptr<Loi_comp_abstraite> copie(loi->Nouvelle_loi_identique());
    EXPECT_EQ(copie->Id_comport(), g.id);
    EXPECT_EQ(copie->HsurH0(nullptr), g.hsurh0);
    EXPECT_EQ(copie->TestComplet(), 1);
  }
}

TEST(Loi_rien, ReadsOnlyTheTailOfTheBlock)
{
  for (const Genre& g : genres)
  {
    // the next material follows directly: nothing is consumed
    {
      // The record already belongs to the next material, so "mat2" must still be in the reader's
      // current line afterwards and the strain measure stays DEFORMATION_STANDART.
      FichierCourbes f("mat2 ISOELAS 200000 0.3\nfin\n");
      LesCourbes1D courbes;
      LesFonctions_nD fonctions(&courbes);
      std::unique_ptr<Loi_comp_abstraite> loi(g.cree());
      kvtest::CaptureCout([&] { loi->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
      EXPECT_EQ(loi->Type_de_deformation(), DEFORMATION_STANDART);
      EXPECT_NE(f.lecteur->ligne_filtree.find("mat2"), std::string::npos) << f.lecteur->ligne_filtree;
    }
    // a strain measure on the record after the law's line is taken
    {
      // Here one record is consumed: the reader must end on the "mat2" line, ready for the next
      // material.
      FichierCourbes f(" type_de_deformation DEFORMATION_LOGARITHMIQUE\nmat2 ISOELAS\n");
      LesCourbes1D courbes;
      LesFonctions_nD fonctions(&courbes);
      std::unique_ptr<Loi_comp_abstraite> loi(g.cree());
      kvtest::CaptureCout([&] { loi->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
      EXPECT_EQ(loi->Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
      EXPECT_NE(f.lecteur->ligne_filtree.find("mat2"), std::string::npos) << f.lecteur->ligne_filtree;
    }
  }
}

TEST(Loi_rien, RestartRoundTrip)
{
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  LesReferences refs;
  for (const Genre& g : genres)
  {
    // A measure other than DEFORMATION_STANDART is used so that a restart losing it would show up
    // in the reread law.
    FichierCourbes f(" type_de_deformation DEFORMATION_LOGARITHMIQUE\nsuite\n");
    std::unique_ptr<Loi_comp_abstraite> loi(g.cree());
    kvtest::CaptureCout([&] { loi->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
    std::ostringstream sort1, sort2;
    // Level 1 carries the law's name and its settings; level 2 must not repeat the name.
    loi->Ecriture_base_info_loi(sort1, 1);
    loi->Ecriture_base_info_loi(sort2, 2);
    EXPECT_EQ(sort1.str().find(g.nom_restart), 0u) << sort1.str();
    EXPECT_EQ(sort2.str().find(g.nom_restart), std::string::npos) << sort2.str();

    std::unique_ptr<Loi_comp_abstraite> relue(g.cree());
    std::istringstream ent1(sort1.str());
    kvtest::CaptureCout([&] { relue->Lecture_base_info_loi(ent1, 1, refs, courbes, fonctions); });
    EXPECT_EQ(relue->Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
    // Writing the reread law again and comparing the texts checks everything level 1 writes, not
    // just the strain measure.
    std::ostringstream relu;
    relue->Ecriture_base_info_loi(relu, 1);
    EXPECT_EQ(relu.str(), sort1.str());
    std::istringstream ent2(sort2.str());
    kvtest::CaptureCout([&] { relue->Lecture_base_info_loi(ent2, 2, refs, courbes, fonctions); });
    // Reaching the end of the stream is accepted, since level 2 may hold nothing to read.
    EXPECT_TRUE(ent2.good() || ent2.eof());
  }
}

TEST(Loi_rien, UmatComputationOnlyIn3D)
{
  // Built only when no global parameter object exists yet, and held until the test ends.
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  // The two stresses differ on purpose: sig(1,1) still being 4 afterwards rules out both a reset
  // to 0 and a copy of the 1 in sig_t.
  Tenseur3HH sig_t(1., 2., 3., 0., 0., 0.), sig(4., 5., 6., 0., 0., 0.);
  Tenseur3BB D, eps, delta;
  TenseurQ3geneHHHH tangent;
  EnergieMeca e, e_t;
  // K and G start at -1, so a modulus written by the law, even as 0, can be told from one left
  // alone.
  double J0 = 1., J = 1., K = -1., G = -1.;
  Met_abstraite::Umat_cont ex;
  for (const Genre& g : genres)
  {
    std::unique_ptr<Loi_comp_abstraite> loi(g.cree());
    if (g.dimension == 3)
    {
      loi->Calcul_dsigma_deps(true, sig_t, D, eps, delta, J0, J, sig, tangent, e, e_t, K, G, ex);
      EXPECT_EQ(sig(1, 1), 4.);
      EXPECT_EQ(K, -1.);
    }
    else
      KV_EXPECT_STOP(loi->Calcul_dsigma_deps(true, sig_t, D, eps, delta, J0, J, sig, tangent, e, e_t, K, G, ex),
                     "\n ERREUR: methode non encore implante !!!!");
  }
}

TEST(Loi_rien, DriversLeaveTheStressZero)
{
  using namespace pilotetest;
  Hexa h(DEFORMATION_STANDART);
  Loi_rien3D loi;
  for (int p = 1; p <= h.el.Nbi(); p++)
  {
    // Must come before the driver calls, which work on the point data held in h.
    h.Point(p);
    loi.Cal_implicit(nullptr, *h.def, h.tab_ddl, h.pt, h.d_epsBB, h.jacobien, h.d_jacobien, h.d_sigHH, h.pa, nullptr,
                     nullptr, false, h.energ, h.energ_t, true);
    EXPECT_EQ(h.pt.SigHH().MaxiComposante(), 0.);
    EXPECT_EQ(h.pt.Sig_equi()(1), 0.);
    // A positive Jacobian shows that the driver did its geometric work, so the zero stress does
    // not come from a call that returned early.
    EXPECT_GT(h.jacobien, 0.);
    // The explicit driver runs on the same point just after the implicit one, and takes no
    // Jacobian or stress derivatives.
    loi.Cal_explicit_tdt(nullptr, *h.def, h.tab_ddl, h.pt, h.d_epsBB, h.jacobien, nullptr, nullptr, false, h.energ,
                         h.energ_t, true);
    EXPECT_EQ(h.pt.SigHH().MaxiComposante(), 0.);
  }
}

}  // namespace
