// The stress and tangent computations of the nonlinear elastic laws with a multiplicative
// curve allocate nothing once warm, E given as a constant or by a function nD. Counted by
// the global operator new that this folder's test program replaces
// (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMetriqueEssai.h"
#include "points/EnergieMeca.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/elastic/Iso_elas_expo1D.h"
#include "laws/elastic/Iso_elas_expo3D.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

#include "NombreAllocations.h"

using kvtest::nb_allocations;

namespace {

// Reads the block of law `nom` into loi (curves and functions defined in place).
void Lit(Loi_comp_abstraite& loi, const std::string& nom, const std::string& bloc)
{
  // The block is set in a small material file: a heading, the line naming the law, the block, then
  // a closing word on which the reader can stop.
  FichierCourbes f("materiaux\nmat " + nom + "\n" + bloc + "suite\n");
  // Both registries are destroyed on return while the law lives on. A block must therefore define
  // its curves and functions in place, where the law owns them, and not refer to a registry curve
  // by name.
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  // Two records are passed, the heading and the line naming the law, so that the law starts
  // reading at the first line of its own block.
  f.lecteur->NouvelleDonnee();
  f.lecteur->NouvelleDonnee();
  kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
}

}  // namespace

// One pass runs the stress, the tangent and the derivative with respect to strain, so an
// allocation in one of the three shows in the count.
TEST(AllocationsExpo, Loi3DSansAllocation)
{
  const kvtest::Mat3 G = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
  const kvtest::Mat3 g = {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}};
  kvtest::PointMetriqueEssai p(G, g);
  Iso_elas_expo3D loi;
  // The multiplicative curve is 1 + 2 x: it varies with its argument, so the derivative terms of
  // the tangent are not trivially zero.
  Lit(loi, "ISO_ELAS_ESPO3D", " E= 1000. nu= 0.3\n f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n");
  Tenseur3HH sig;
  Tenseur3HHHH D;
  EnergieMeca energ, energ_t;
  double K = 0., mu = 0.;
  // Captures by reference: the passes write into the same tensors, and the counted ones construct
  // no results of their own.
  auto passe = [&] {
    loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                       p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, energ, energ_t, K, mu,
                       p.ex_expli);
    loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH,
                            p.d_giH, p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH,
                            p.jacobien_0, p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, energ, energ_t, K, mu,
                            p.ex);
    // The flag may select different code, so both values are run in the warm pass and in the
    // counted ones.
    for (bool ortho : {false, true})
      loi.Calcul_dsigma_deps(ortho, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, sig, D,
                             energ, energ_t, K, mu, p.ex_umat);
  };
  passe();  // warm
  // The counter is global and already includes the set-up and the warm pass, so only its
  // difference is meaningful.
  const long avant = nb_allocations;
  for (int i = 0; i < 5; ++i)
    passe();
  EXPECT_EQ(nb_allocations - avant, 0);
  // Shows that a stress was really computed: a law returning early would also allocate nothing.
  EXPECT_GT(sig.MaxiComposante(), 0.);
}

TEST(AllocationsExpo, Loi1DSansAllocation)
{
  // The second block goes through the evaluation of a function although its value is constant. In
  // the third the modulus feeds back on itself: a committed value of 100 gives 100 + 100/1000 =
  // 100.1 at the next evaluation.
  const char* blocs[] = {
      " E= 100. nu= 0.25\n f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. 1. fin_coef\n",
      " E= E_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n fct= 500\n"
      " fin_parametres_fonction_expression_litterale_ nu= 0.25\n"
      " f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. 1. fin_coef\n",
      // a function of the modulus committed at the point (a typed argument)
      " E= E_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n un_argument= E_YOUNG\n fct= 100+E_YOUNG/1000\n"
      " fin_parametres_fonction_expression_litterale_ nu= 0.25\n"
      " f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. 1. fin_coef\n",
  };
  for (const char* bloc : blocs)
  {
    Iso_elas_expo1D loi;
    Lit(loi, "ISO_ELAS_ESPO1D", bloc);
    std::list<EnumTypeQuelconque> demande{E_YOUNG};
    // The storage of the modulus has to be requested before New_et_Initialise, so that the record
    // created next can hold it. It is done for the three blocks, though only the third takes
    // E_YOUNG as an argument.
    loi.Activation_stockage_grandeurs_quelconques(demande);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi.New_et_Initialise());
    // The law works on this record through a plain pointer; rec keeps the ownership and must
    // outlive the calls.
    loi.IndiqueSaveResult(rec.get());
    DdlElement ddl(1, 1);
    Tenseur1BB gBB, eps, deps, dg, rien_BB;
    Tenseur1HH gHH, sig, dgH, dsig, rien_HH;
    // Values of a bar stretched by 1.1: g^11 = 1/1.1^2 = 1/1.21, strain (1.21 - 1)/2 = 0.105, its
    // derivative 1.1, and that of g^11, -2/1.331, rounded to -1.5.
    gHH.Coor(1, 1) = 1. / 1.21;
    eps.Coor(1, 1) = 0.105;
    deps.Coor(1, 1) = 1.1;
    dgH.Coor(1, 1) = -1.5;
    // The tables hold pointers to the local tensors and do not own them. One entry each, for a
    // single degree of freedom.
    Tableau<TenseurBB*> d_gBB(1, &dg), d_eps(1, &deps);
    Tableau<TenseurHH*> d_gHH(1, &dgH), d_sig(1, &dsig);
    BaseB giB(1, 1);
    BaseH giH(1, 1);
    Tableau<BaseB> d_giB;
    Tableau<BaseH> d_giH;
    Vecteur d_jac(1);
    double J0 = 1., J = 1., K = 0., mu = 0.;
    EnergieMeca energ, energ_t;
    Met_abstraite::Impli ex;
    Met_abstraite::Expli_t_tdt ex_expli;
    auto passe = [&] {
      loi.Calcul_SigmaHH(rien_HH, rien_BB, ddl, rien_BB, rien_HH, giB, giH, eps, eps, gBB, gHH, d_gBB, J0, J, sig,
                         energ, energ_t, K, mu, ex_expli);
      loi.Calcul_DsigmaHH_tdt(rien_HH, rien_BB, ddl, giB, rien_BB, rien_HH, giB, d_giB, giH, d_giH, eps, d_eps, eps,
                              gBB, gHH, d_gBB, d_gHH, J0, J, d_jac, sig, d_sig, energ, energ_t, K, mu, ex);
      // The commit belongs to the pass: it makes the modulus just computed the one that the third
      // block reads at the next pass, and it is checked for allocations too.
      rec->TdtversT();
    };
    passe();  // warm
    const long avant = nb_allocations;
    for (int i = 0; i < 5; ++i)
      passe();
    EXPECT_EQ(nb_allocations - avant, 0) << bloc;
    EXPECT_GT(sig(1, 1), 0.);
  }
}
