// The laws whose tangent goes through the metric, each in a distorted hexahedron under a
// large stretch with shear and rotation, then a compression: the dense kernel of the implicit loop gives the
// residual of the general loop to the last bit and its tangent to round-off. A law with a
// history (plasticity, hysteresis, viscosity) is compared on a second increment, after a
// first one accepted.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BoucleImpliciteGenerale.h"
#include "HexaLoiEssai.h"
#include "LoiLueEssai.h"
#include "KvTestSupport.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/composed/LoiAdditiveEnSigma.h"
#include "laws/composed/LoiDesMelangesEnSigma.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/orthotropic/Projection_anisotrope_3D.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"

namespace loisdense {

using namespace hexatest;

// One row of the table, a constitutive law given as the text a data file would hold. Since LoiLue
// takes the keyword and the block as they stand, a new law is covered by adding a row, without
// touching the test.
struct Cas
{
  // Ends up in the test's name, so it has to be unique in cas_lois and made of letters, digits and
  // underscores; two rows that share a keyword still need different names.
  const char* nom;
  const char* mot_cle;
  // Adjacent literals are joined by the compiler, so the line ends of the data text are just the
  // \n written in it; dropping one would run two data lines together.
  const char* bloc;
  bool historique;  // compared on the second of two increments
};

// googletest finds this operator through the namespace of Cas and prints the law's name for the
// parameter, where it would otherwise print the raw bytes of the structure.
std::ostream& operator<<(std::ostream& o, const Cas& c) { return o << c.nom; }

// The expressions of the Hyper_externe_W row depend on each other: after the two energy terms come
// their derivatives, so 0.145 and 0.0167 repeat the factors of J1 and J2, and the last two are the
// first and second derivatives in J3 of the 100*(...) term. At J3 = 1 they give 0 and 100/4 = 25.
// Changing a coefficient in one place only would make the tangent inconsistent with the energy.
const Cas cas_lois[] = {
    // elastic
    {"Hypo_hooke3D", "HYPO_ELAS3D", " Kc= 3000. mu= 2000. type_derivee 0\nfin_loi_HYPO_ELAS3D\n", true},
    {"Hypo_hooke3D_derivee_moyenne", "HYPO_ELAS3D", " Kc= 3000. mu= 2000. type_derivee -1\nfin_loi_HYPO_ELAS3D\n",
     true},
    {"Iso_elas_expo3D", "ISO_ELAS_ESPO3D",
     " E= 2000. nu= 0.3\n f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n", false},
    // hyperelastic, invariants of the strain
    {"IsoHyper3DFavier3", "ISOHYPER3DFAVIER3", " 160000. 150. 17000. 220.\n", false},
    {"IsoHyper3DFavier3_phase", "ISOHYPER3DFAVIER3", " 160000. 150. 17000. 220. avec_phase\n 0.25 0.4 0.25 0.4\n",
     false},
    {"IsoHyper3DOrgeas1", "ISOHYPER3DORGEAS1", " 160000. 150. 17000. 220. 17000. 0.002 0.004 0.01\n", false},
    {"IsoHyper3DOrgeas2", "ISOHYPER3DORGEAS2", " 160000 150 17000 220 17000 0.002 0.004 0.01 avec_phase\n"
                                               " Q0s_phi= COURBEPOLYNOMIALE\n debut_coef= 2. -1. fin_coef\n"
                                               " fin_parametres_avec_phase_\n", false},
    {"IsoHyperBulk3", "ISOHYPERBULK3", " 160000\n", false},
    {"IsoHyperBulk_gene", "ISOHYPERBULK_GENE", " omega_V= COURBEPOLYNOMIALE\n debut_coef= 0. 0. 1000. fin_coef\n",
     false},
    {"TreloarN", "TRELOAR", " 160000. 150.\n", false},
    // hyperelastic potentials
    {"MooneyRivlin3D", "MOONEY_RIVLIN_3D", " C01= 0.0167 C10= 0.145 K= 100.\n", false},
    {"MooneyRivlin3D_courbure", "MOONEY_RIVLIN_3D",
     " C01= 0.0167 C10= 0.145 K= 100. type_potvol_ 4 avec_courbure_ a_courbure= 94 r_courbure= 1.24\n", false},
    {"Hart_Smith3D", "HART_SMITH3D", " C1= 1. C2= 0.145 C3= 1.e-4 K= 100 type_potvol_ 3\n", false},
    {"Poly_hyper3D", "POLY_HYPER3D",
     " degre_maxi= 2 C01= 0.0167 C10= 0.145 C02= 0.0167 C11= 0.01 C20= 0.0167 K= 100 type_potvol_ 4\n", false},
    {"Maheo_hyper", "MAHEO_HYPER", " Qsig_rev= 2. mu1_rev= 0.0167 mu2_rev= 0.45\n", false},
    {"Hyper_externe_W", "HYPER_EXTERNE_W",
     " W_potentiel_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
     "  un_argument= J1 un_argument= J2 un_argument= J3\n"
     "  fct= 0.145*(J1-3)+0.0167*(J2-3), 100*(1-(1+ln(sqrt(J3)))/sqrt(J3)), 0.145, 0.0167, 0,"
     " 0, 0, 100*ln(sqrt(J3))/(2*J3*sqrt(J3)), 100*(1-3*ln(sqrt(J3)))/(4*J3*J3*sqrt(J3))\n"
     "  fin_parametres_fonction_expression_litterale_\n", false},
    // with a history
    {"Prandtl_Reuss", "PRANDTL_REUSS",
     " E= 210000. nu= 0.3\n loi_ecrouissage COURBEPOLYNOMIALE\n debut_coef= 800. 8000. fin_coef\n", true},
    {"Loi_newton3D", "NEWTON3D", " mu= 2. xn= 0.5 Deps0= 0.003\nfin_coeff_NEWTON3D\n", true},
    {"Loi_maxwell3D", "MAXWELL3D", " E= 1000. nu= 0.25 mu= 400. mu_p= 300. type_derivee 0\nfin_coeff_MAXWELL3D\n",
     true},
    {"Loi_maxwell3D_derivee_1", "MAXWELL3D", " E= 1000. nu= 0.25 mu= 400. type_derivee 1\nfin_coeff_MAXWELL3D\n",
     true},
    {"Hysteresis3D", "HYSTERESIS_3D", " np= 1.5 mu= 1000. Qzero= 20.\n", true},
    {"Hysteresis3D_phase", "HYSTERESIS_3D",
     " np= 1.5 mu= 1000. Qzero= 20. avec_phaseDeltaSig\n xnp_phase= COURBEPOLYNOMIALE\n debut_coef= 1. 0.1 fin_coef\n"
     " avec_defEquivalente\n Qzero_defEqui= COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n", true},
    {"Hysteresis_bulk", "HYSTERESIS_BULK", " np= 1. mu= 1000. Qzero= 20.\n", true},
    // orthotropic, in the frame carried by the material
    {"Loi_ortho_elas3D", "ORTHOELA3D",
     " E1= 10000 E2= 5000 E3= 2000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 2000 G13= 1000 G23= 200\n"
     " nom_repere_associe_ repere1\n", false},
    {"Hypo_ortho3D_entrainee", "HYPO_ORTHO3D",
     " E1= 10000 E2= 5000 E3= 2000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 2000 G13= 1000 G23= 200\n"
     " nom_repere_associe_ repere1\n", true},
    {"Projection_anisotrope_3D", "PROJECTION_ANISOTROPE_3D",
     " TYPE_PROJ_ANISO_ PROJ_ORTHO\n A1= 2 A2= 1 A3= 0.5 B12= 1 B13= 0.25 B23= 1\n"
     " nom_repere_associe_ repere1\n MOONEY_RIVLIN_3D\n C01= 0.0167 C10= 0.145 K= 100.\n fin_loi_interne\n"
     " fin_loi_projection_anisotrope\n", false},
    // composite laws of flagged parts
    {"LoiAdditiveEnSigma", "LOI_ADDITIVE_EN_SIGMA",
     " ISOELAS\n 1000. 0.3\n PRANDTL_REUSS\n E= 2100. nu= 0.3\n"
     " loi_ecrouissage COURBEPOLYNOMIALE\n debut_coef= 8. 80. fin_coef\n fin_liste_lois_elementaires\n", true},
    {"LoiDesMelangesEnSigma", "LOI_DES_MELANGES_EN_SIGMA",
     " grandeur_proportion= def_equivalente type_melange= 2 valeur_aux_noeuds= 0 somme_pondere_etendue_\n"
     " A= 2. avec_fonction_proportion_\n fonction_prop= COURBEPOLYNOMIALE\n debut_coef= 0.25 2. fin_coef\n"
     " ISOELAS\n 1000. 0.3\n HYPO_ELAS3D\n Kc= 3000. mu= 2000. type_derivee 0\n fin_loi_HYPO_ELAS3D\n"
     " fin_liste_lois_elementaires\n", true},
};

class LoisNoyauDense : public ::testing::TestWithParam<Cas>
{
 protected:
  // Runs before each law's test body, so the dimension is set before LoiLue reads the law.
  void SetUp() override { Dimension3(); }
};

TEST_P(LoisNoyauDense, MemeResiduMemeTangenteQueLaBoucleGenerale)
{
  const Cas& c = GetParam();
  // Declared outside the loops: one law object serves the four elements (two amplitudes, two
  // kinds), and it outlives each of them, which matters because they are handed the law and the
  // address of its functions.
  LoiLue lue(c.mot_cle, c.bloc);
  Loi_comp_abstraite* loi = lue.Loi();
  ASSERT_NE(loi, nullptr);
  // The flag that declares the tangent goes through the metric, on which the comparison below
  // rests. Being an EXPECT, it lets the numerical comparison run even when the flag is wrong.
  EXPECT_TRUE(loi->Tangente_par_metrique());
  // the stretch with shear and rotation, and a compression with the opposite shear
  for (const double s : {1., -0.8}) {
    for (int g : {0, 4}) {  // Hexa, HexaQ
      SCOPED_TRACE(std::string(Genres()[g].nom) + (s > 0. ? " etirement" : " compression"));
      // A new element for each amplitude and kind, so that the compression does not start from the
      // state the stretch left at the points.
      ElementLoi e(Genres()[g], *loi, &lue.fonctions);
      ASSERT_NE(e.el, nullptr);
      e.pa.Modif_temps(0.1, 0.1);
      // A law with a history gets to s in two increments, through half the amplitude: 0.5 then 1
      // for the stretch, -0.4 then -0.8 for the compression. The loops are thus compared from a
      // state at t that is already loaded. The other laws go from the undeformed body to s in one
      // increment.
      if (c.historique) {
        e.Deforme(0.5 * s);
        kvtest::Calcule_implicite(*e.el, e.pa, false);
        kvtest::Calcule_implicite(*e.el, e.pa, false);
        // Must come before the times change and the nodes move again: it closes the first
        // increment, whose result becomes the starting state of the second.
        e.Accepte();
        e.pa.Modif_temps(0.2, 0.1);
      }
      e.Deforme(s);
      // the first computation stores the metric at 0 and t: both loops then start alike
      kvtest::Calcule_implicite(*e.el, e.pa, false);
      // The last argument chooses the loop, false for the general one and true for the dense
      // kernel. Nothing is accepted and no node moves between the two calls, so a difference comes
      // from the loops and not from the state at t.
      const kvtest::ResiduTangente general = kvtest::Calcule_implicite(*e.el, e.pa, false);
      const kvtest::ResiduTangente dense = kvtest::Calcule_implicite(*e.el, e.pa, true);
      // The bound is relative to rounding, not to the physics of a law, so it is the same for
      // every row; a NaN would fail too, as it compares false.
      EXPECT_LT(kvtest::Ecart_dense_general(general, dense), 1e-12);
    }
  }
}

// The generator makes the suffix of the test name, for example
// Lois/LoisNoyauDense.MemeResiduMemeTangenteQueLaBoucleGenerale/Prandtl_Reuss, which lets a single
// law be run with a filter.
INSTANTIATE_TEST_SUITE_P(Lois, LoisNoyauDense, ::testing::ValuesIn(cas_lois),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

// A composite law with a part whose tangent does not go through the metric keeps the
// general loop.
TEST(LoisNoyauDenseComposees, UnePartieHorsMetriqueSuffitPourRefuser)
{
  // This test has no fixture, so it sets the dimension itself before reading a law.
  Dimension3();
  // In each block LOI_RIEN3D is the last part read, which the checks on parties.back() rely on.
  // The field historique is not used here.
  const Cas cas[] = {
      {"additive", "LOI_ADDITIVE_EN_SIGMA", " ISOELAS\n 1000. 0.3\n LOI_RIEN3D\n fin_liste_lois_elementaires\n", false},
      {"melange", "LOI_DES_MELANGES_EN_SIGMA",
       " grandeur_proportion= def_equivalente type_melange= 2 valeur_aux_noeuds= 0\n"
       " ISOELAS\n 1000. 0.3\n LOI_RIEN3D\n fin_liste_lois_elementaires\n", false},
      {"projection", "PROJECTION_ANISOTROPE_3D",
       " TYPE_PROJ_ANISO_ PROJ_ORTHO\n A1= 2 A2= 1 A3= 0.5 B12= 1 B13= 0.25 B23= 1\n"
       " nom_repere_associe_ repere1\n LOI_RIEN3D\n fin_loi_interne\n fin_loi_projection_anisotrope\n", false},
  };
  for (const Cas& c : cas) {
    LoiLue lue(c.mot_cle, c.bloc);
    Loi_comp_abstraite* loi = lue.Loi();
    ASSERT_NE(loi, nullptr) << c.nom;
    // both parts read, the first one flagged
    std::vector<const Loi_comp_abstraite*> parties;
    // The cast gives null for a law of another class, so each block fills the list from the
    // accessor of its own class: the whole list for the additive law, two parts for the mixture,
    // one for the projection.
    if (auto* a = dynamic_cast<LoiAdditiveEnSigma*>(loi))
      parties.assign(a->Lois_internes().begin(), a->Lois_internes().end());
    if (auto* m = dynamic_cast<LoiDesMelangesEnSigma*>(loi)) parties = {m->Loi_interne1(), m->Loi_interne2()};
    if (auto* p = dynamic_cast<Projection_anisotrope_3D*>(loi)) parties = {p->Loi_interne()};
    // Stops the test before back() is called on an empty vector, which would be undefined
    // behaviour; the list stays empty if none of the three casts succeeds.
    ASSERT_FALSE(parties.empty()) << c.nom;
    for (const Loi_comp_abstraite* l : parties) ASSERT_NE(l, nullptr) << c.nom;
    // Shows that the unflagged part was really read, so that the refusal checked last can be put
    // down to it.
    EXPECT_EQ(parties.back()->Id_comport(), LOI_RIEN3D) << c.nom;
    // With two parts, the first one alone would allow the dense kernel, so one accepting and one
    // refusing part must give a refusal. The projection has a single part, which is LOI_RIEN3D
    // itself, and is left out.
    if (parties.size() == 2) { EXPECT_TRUE(parties.front()->Tangente_par_metrique()) << c.nom; }
    EXPECT_FALSE(loi->Tangente_par_metrique()) << c.nom;
  }
}

}  // namespace loisdense
