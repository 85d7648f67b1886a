// Results of the tetrahedron kinds after a homogeneous deformation: the point values asked
// by the output layers and the absolute point stresses equal the closed form; the
// recovery system carries the element's volume and resultant stress; where the main rule
// integrates the quadratic shape functions (all kinds but the one-point 10-node one) the
// stress recovered at the nodes is the same constant and the error estimate vanishes.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "RemonteeEssai.h"
#include "KvTestSupport.h"
#include "TetraEssai.h"
#include "containers/List_io.h"
#include "enums/Ddl_enum_etendu.h"

namespace tetratest::resultats {

namespace {

const M3 F_champ = {{{1.04, 0.02, 0.01}, {-0.01, 0.98, 0.03}, {0.02, 0.01, 1.02}}};
const int ordre[6][2] = {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 2}, {0, 2}};


class ResultatsParGenre : public ::testing::TestWithParam<Genre>
{
};

INSTANTIATE_TEST_SUITE_P(Tetraedres, ResultatsParGenre, ::testing::ValuesIn(Genres()), NomGenre);

}  // namespace

TEST_P(ResultatsParGenre, ChampHomogeneValeursAuxPointsRemonteeEtErreurNulle)
{
  const Genre& g = GetParam();
  Element1 e(g, Affine);
  ASSERT_TRUE(e.el);
  e.Deforme(F_champ);
  e.el->Calcul_implicit(e.pa);
  const M3 S = Contrainte_Hooke(F_champ, E_essai, nu_essai);

  List_io<Ddl_enum_etendu> noms;
  noms.push_back(Ddl_enum_etendu(SIG11));
  noms.push_back(Ddl_enum_etendu(SIG23));
  for (int p = 1; p <= g.nbi; p++) {
    const Tableau<double> v = e.el->Valeur_a_diff_temps(true, TEMPS_tdt, noms, p);
    ASSERT_EQ(v.Taille(), 2);
    EXPECT_NEAR(v(1), S[0][0], 1e-10 * E_essai) << p;
    EXPECT_NEAR(v(2), S[1][2], 1e-10 * E_essai) << p;
  }

  // the computed state becomes the state at t
  for (auto& n : e.noeuds) n->TdtversT();
  e.el->TdtversT();
  Tableau<Vecteur> tabSig;
  e.el->ContraintesAbsolues(tabSig);
  ASSERT_EQ(tabSig.Taille(), g.nbi);
  for (int p = 1; p <= g.nbi; p++)
    for (int k = 0; k < 6; k++) EXPECT_NEAR(tabSig(p)(k + 1), S[ordre[k][0]][ordre[k][1]], 1e-10 * E_essai);

  const Element::Er_ResRaid r = e.el->ContrainteAuNoeud_ResRaid();
  ASSERT_EQ(r.resErr->Taille(), 6);
  ASSERT_EQ(r.raidErr->Nb_ligne(), g.nbne);
  const double V = Volume_affine() * (F_champ[0][0] * (F_champ[1][1] * F_champ[2][2] - F_champ[1][2] * F_champ[2][1]) -
                                      F_champ[0][1] * (F_champ[1][0] * F_champ[2][2] - F_champ[1][2] * F_champ[2][0]) +
                                      F_champ[0][2] * (F_champ[1][0] * F_champ[2][1] - F_champ[1][1] * F_champ[2][0]));
  double somme = 0.;
  for (int n = 1; n <= g.nbne; n++)
    for (int m = 1; m <= g.nbne; m++) somme += (*r.raidErr)(n, m);
  EXPECT_NEAR(somme, V, 1e-13);
  for (int k = 1; k <= 6; k++) {
    double resultante = 0.;
    for (int n = 1; n <= g.nbne; n++) resultante += (*(*r.resErr)(k))(n);
    EXPECT_NEAR(resultante, S[ordre[k - 1][0]][ordre[k - 1][1]] * V, 1e-10 * E_essai) << k;
  }
  if (g.nbne == 10 && g.nbi == 1) return;  // one point cannot integrate the quadratic shapes
  e.el->Plus_ddl_Sigma();
  for (int k = 1; k <= 6; k++) {
    const std::vector<double> s = remonteeessai::Resout_dense(*r.raidErr, *(*r.resErr)(k));
    for (int n = 1; n <= g.nbne; n++) {
      EXPECT_NEAR(s[n - 1], S[ordre[k - 1][0]][ordre[k - 1][1]], 1e-9 * E_essai) << k << " " << n;
      e.noeuds[n - 1]->Change_val_t(Enum_ddl(SIG11 + k - 1), s[n - 1]);
    }
  }
  double relative = -1., erreur = -1., reference = -1.;
  e.el->ErreurElement(1, relative, erreur, reference);
  EXPECT_GT(reference, 1.);
  EXPECT_LT(erreur, 1e-7 * reference);
}

}  // namespace tetratest::resultats
