// The tangent of the 8- and 20-node hexahedra against central differences of their residual,
// every degree of freedom, on the distorted body under a stretch of about 10 % with shear and
// rotation, for a law of each kind read from its block: Hooke on the measure, potentials of B,
// strain invariants, plasticity; under the Almansi and the logarithmic measures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "HexaLoiEssai.h"
#include "KvTestSupport.h"
#include "LoiLueEssai.h"

namespace {

using hexatest::ElementLoi;

struct Cas
{
  const char* nom;
  const char* mot_cle;
  const char* bloc;
};

const Cas cas_lois[] = {
    {"Iso_elas3D", "ISOELAS", " 1000. 0.3\n"},
    {"MooneyRivlin3D", "MOONEY_RIVLIN_3D", " C01= 50. C10= 150. K= 1000.\n"},
    {"Hart_Smith3D", "HART_SMITH3D", " C1= 200. C2= 0.5 C3= 1.e-4 K= 1000. type_potvol_ 3\n"},
    {"Poly_hyper3D", "POLY_HYPER3D",
     " degre_maxi= 2 C01= 50. C10= 150. C02= 5. C11= 3. C20= 5. K= 1000. type_potvol_ 4\n"},
    {"TreloarN", "TRELOAR", " 1000. 200.\n"},
    {"IsoHyper3DFavier3", "ISOHYPER3DFAVIER3", " 160000. 150. 17000. 220.\n"},
    {"IsoHyperBulk3", "ISOHYPERBULK3", " 160000\n"},
    {"Prandtl_Reuss", "PRANDTL_REUSS",
     " E= 1000. nu= 0.3\n loi_ecrouissage COURBEPOLYNOMIALE\n debut_coef= 20. 500. fin_coef\n"},
};

struct CasMesure
{
  Cas loi;
  const char* mesure;
};

std::string Nom(const CasMesure& c) { return std::string(c.loi.nom) + "_" + (c.mesure[12] == 'S' ? "almansi" : "log"); }

void PrintTo(const CasMesure& c, std::ostream* o) { *o << Nom(c); }

std::vector<CasMesure> Table()
{
  std::vector<CasMesure> t;
  for (const Cas& c : cas_lois)
    for (const char* m : {"DEFORMATION_STANDART", "DEFORMATION_LOGARITHMIQUE"}) t.push_back({c, m});
  return t;
}

class TangenteMesures : public ::testing::TestWithParam<CasMesure>
{
 protected:
  void SetUp() override { hexatest::Dimension3(); }
};

// Largest gap between the tangent and the central differences of the residual (step h on
// each coordinate at t+dt, from the same state at t), relative to the largest tangent term.
double EcartTangente(ElementLoi& e, double h)
{
  const Element::ResRaid rr = e.el->Calcul_implicit(e.pa);
  const Mat_pleine K(*rr.raid);
  const int n = K.Nb_ligne();
  double ecart = 0., maxi = 0.;
  for (int r = 1; r <= n / 3; r++)
    for (int i = 1; i <= 3; i++) {
      Noeud& nd = *e.noeuds[r - 1];
      const Coordonnee x = *nd.Coord2();
      Coordonnee y = x;
      y(i) = x(i) + h;
      nd.Change_coord2(y);
      const Vecteur Rp(*e.el->Calcul_implicit(e.pa).res);
      y(i) = x(i) - h;
      nd.Change_coord2(y);
      const Vecteur Rm(*e.el->Calcul_implicit(e.pa).res);
      nd.Change_coord2(x);
      const int l = 3 * (r - 1) + i;
      for (int k = 1; k <= n; k++) {
        const double df = -(Rp(k) - Rm(k)) / (2. * h);  // the residual holds minus the internal forces
        ecart = std::max(ecart, std::fabs(df - K(k, l)));
        maxi = std::max(maxi, std::fabs(K(k, l)));
      }
    }
  return ecart / maxi;
}

TEST_P(TangenteMesures, EgaleAuxDifferencesCentrees)
{
  const CasMesure& c = GetParam();
  LoiLue lue(c.loi.mot_cle, std::string(c.loi.bloc) + " type_de_deformation " + c.mesure + "\n");
  Loi_comp_abstraite* loi = lue.Loi();
  ASSERT_NE(loi, nullptr);
  for (int g : {0, 4}) {  // Hexa, HexaQ
    SCOPED_TRACE(hexatest::Genres()[g].nom);
    ElementLoi e(hexatest::Genres()[g], *loi);
    ASSERT_NE(e.el, nullptr);
    e.pa.Modif_temps(0.1, 0.1);
    e.Deforme(1.);
    // On a body of size 1 the differences' error, h^2 times the third derivative plus the
    // residual's round-off over h (1e-16 / 1e-5), stays near 1e-10 of the largest term; a
    // term left out or taken from another measure is of the order of the stress over the
    // modulus, above 1e-3.
    EXPECT_LT(EcartTangente(e, 1e-5), 1e-7);
  }
}

INSTANTIATE_TEST_SUITE_P(Lois, TangenteMesures, ::testing::ValuesIn(Table()),
                         [](const ::testing::TestParamInfo<CasMesure>& i) { return Nom(i.param); });

}  // namespace
