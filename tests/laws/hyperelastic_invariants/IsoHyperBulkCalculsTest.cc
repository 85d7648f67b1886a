// Stress and tangents of the volumetric laws through the family base: on the family's four
// paths and on paths with a change of volume the Cauchy stress is the pressure (w + V w') I
// with no deviator; the element tangent and d sigma / d eps equal central differences of
// the stress; the point record keeps V and the
// potential; an inadmissible volume ratio stops the point; nothing is allocated once warm.

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "BulkEssai.h"
#include "HyperEssai.h"
#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "points/EnergieMeca.h"
#include "points/PtIntegMecaInterne.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

using kvtest::Mat3;

// The family's four paths (isochoric but the dilatation), and the same with a change of
// volume: uniaxial and equibiaxial stretches with the sides held, simple shear with a
// stretch across.
struct CheminBulk
{
  const char* nom;
  Mat3 F;
};
const CheminBulk chemins_bulk[] = {
    {"uniaxial", GradientH(uniaxial, 1.2)},
    {"equibiaxial", GradientH(equibiaxial, 0.9)},
    {"cisaillement", GradientH(cisaillement, 0.3)},
    {"dilatation", GradientH(dilatation, 1.1)},
    {"uniaxial avec volume", {{{1.2, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"equibiaxial avec volume", {{{1.2, 0, 0}, {0, 1.2, 0}, {0, 0, 1}}}},
    {"cisaillement avec volume", {{{1, 0.3, 0}, {0, 1, 0}, {0, 0, 0.95}}}},
    {"compression", GradientH(dilatation, 0.8)},
};

// The two laws: K 160000 with f(T) and g(V) (T in force 30), and omega = K (ln V)^2 / 6.
struct LoisBulk
{
  LoisBulk()
      : d3("ISOHYPERBULK3", "  160000 K_thermo_dependant_ cT K_V_dependant_ gV sortie_post_ 1\n"),
        dg("ISOHYPERBULK_GENE", "  omega_V= cW\n")
  {
    d3.Lit(bulk3);
    dg.Lit(gene);
    bulk3.Temperature(30.);
  }
  // w + V w' at V.
  double Pression(int k, double V) const
  {
    const double L = std::log(V);
    if (k == 1)
      return 160000. * (L * L / 6. + L / 3.);
    const double f = 1.3, g = 1. + V / 2. + V * V / 4., g1 = 0.5 + V / 2.;
    return 160000. * f * (g * L * L / 6. + V * (g1 * L * L / 6. + g * L / (3. * V)));
  }
  DonneesBulk d3, dg;
  BulkAvecTemperature<IsoHyperBulk3> bulk3;
  BulkAvecTemperature<IsoHyperBulk_gene> gene;
};

}  // namespace

// Cartesian Cauchy stress on the paths, on a Cartesian and a skew initial base: the
// pressure (w + V w') I, no deviator (0 on the isochoric paths); the element form gives
// the same stress; the shear modulus given comes back unchanged. The dilatation of V = 1.1
// gives 5325.5 for K 160000.
TEST(IsoHyperBulkVolumiques, ContrainteSansDeviateur)
{
  LoisBulk lois;
  Hyper3D* tab[] = {&lois.bulk3, &lois.gene};
  for (int k = 0; k < 2; ++k)
    for (const CheminBulk& c : chemins_bulk)
      for (const Mat3* G : {&I3h, &G_biais})
      {
        SCOPED_TRACE(std::string(c.nom) + (G == &G_biais ? " biais " : " ") + std::to_string(k));
        PointHyper p(*G, c.F);
        std::unique_ptr<Loi_comp_abstraite::SaveResul> s(tab[k]->New_et_Initialise());
        tab[k]->IndiqueSaveResult(s.get());
        Tenseur3HH sig;
        const ResHyper r = SigmaH(*tab[k], p, sig);
        const Mat3 S = p.Cartesien(sig);
        const double V = p.jacobien / p.jacobien_0;
        EXPECT_NEAR(V, Det3H(c.F), 1e-12);
        const double pression = lois.Pression(k, V);
        const double tol = 1e-9 * (1. + std::fabs(pression));
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) EXPECT_NEAR(S[i][j], i == j ? pression : 0., tol) << i << j;
        EXPECT_EQ(r.G, -7.);
        DSigmaH(*tab[k], p);
        const Mat3 S2 = p.Cartesien(p.sigHH);
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) EXPECT_NEAR(S2[i][j], S[i][j], tol);
        if (k == 1 && std::string(c.nom) == "dilatation")
        {
          EXPECT_NEAR(S[0][0], 5325.5, 0.05);
        }
      }
}

// The element tangent and d sigma / d eps (natural and absolute components) against
// central differences of the stress on every path and both bases: the paths with a
// deviator take the regular branch of the small-deviator switch, the dilatations the
// other.
TEST(IsoHyperBulkVolumiques, TangentesDifferencesFinies)
{
  LoisBulk lois;
  Hyper3D* tab[] = {&lois.bulk3, &lois.gene};
  for (int k = 0; k < 2; ++k)
    for (const CheminBulk& c : chemins_bulk)
      for (const Mat3* G : {&I3h, &G_biais})
      {
        SCOPED_TRACE(std::string(c.nom) + (G == &G_biais ? " biais " : " ") + std::to_string(k));
        PointHyper p(*G, c.F);
        EXPECT_LT(EcartTangenteDdl(*tab[k], p, 1e-6), 1e-5);
        EXPECT_LT(EcartTangenteEps(*tab[k], p, false, 1e-6), 1e-5);
        EXPECT_LT(EcartTangenteEps(*tab[k], p, true, 1e-6), 1e-5);
      }
}

// With sortie_post 1 the point record keeps V and the potential w of the last stress; its
// restart record read into a new point record is written again identical.
TEST(IsoHyperBulkVolumiques, SortiesDuPoint)
{
  LoisBulk lois;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s(lois.bulk3.New_et_Initialise());
  lois.bulk3.IndiqueSaveResult(s.get());
  PointHyper p(I3h, chemins_bulk[4].F);
  Tenseur3HH sig;
  const ResHyper r = SigmaH(lois.bulk3, p, sig);
  auto* h = dynamic_cast<SaveResulHyperD*>(s.get());
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(h->Avec_post());
  EXPECT_NEAR(h->post_tdt->V, 1.2, 1e-14);
  const double L = std::log(1.2), w = 160000. * 1.3 * (1. + 0.6 + 0.36) * L * L / 6.;
  EXPECT_NEAR(h->post_tdt->potent, w, 1e-9 * w);
  EXPECT_NEAR(r.energ.EnergieElastique(), w, 1e-9 * w);
  std::ostringstream sort;
  sort.precision(17);
  s->Ecriture_base_info(sort, 1);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> relu(lois.bulk3.New_et_Initialise());
  std::istringstream ent(sort.str());
  relu->Lecture_base_info(ent, 1);
  std::ostringstream sort2;
  sort2.precision(17);
  relu->Ecriture_base_info(sort2, 1);
  EXPECT_EQ(sort2.str(), sort.str());
  EXPECT_NE(sort.str().find("\n dat_sp_hyperelas:  1   V= 1.2"), std::string::npos) << sort.str();
}

// A volume ratio V <= 0 (an element turned inside out) stops the point with the law's
// non-convergence exception, naming the law, the element and the point.
TEST(IsoHyperBulkVolumiques, VolumeNonAdmissible)
{
  LoisBulk lois;
  Hyper3D* tab[] = {&lois.bulk3, &lois.gene};
  PtIntegMecaInterne pt(3);
  pt.Change_Nb_mail(1);
  pt.Change_Nb_ele(12);
  pt.Change_Nb_pti(4);
  const Mat3 F = {{{-1.1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  for (Hyper3D* loi : tab)
  {
    SCOPED_TRACE(Nom_comp(loi->Id_comport()));
    loi->IndiquePtIntegMecaInterne(&pt);
    PointHyper p(I3h, F);
    Tenseur3HH sig;
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<ErrNonConvergence_loiDeComportement>([&] { SigmaH(*loi, p, sig); }, &sortie));
    EXPECT_NE(sortie.find(Nom_comp(loi->Id_comport())), std::string::npos) << sortie;
    EXPECT_NE(sortie.find(" mail: 1 ele: 12 npti: 4"), std::string::npos) << sortie;
    EXPECT_TRUE(kvtest::Leve<ErrNonConvergence_loiDeComportement>([&] { DSigmaH(*loi, p); }, &sortie));
    // directly at the law, before the logarithm
    EXPECT_TRUE(kvtest::Leve<ErrNonConvergence_loiDeComportement>(
        [&] { loi->PoGrenoble_et_VV(0., HyperD::Invariant(0., 0., 0., 0.)); }, &sortie));
    EXPECT_NE(sortie.find("le rapport de volume V= 0"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find(" mail: 1 ele: 12 npti: 4"), std::string::npos) << sortie;
    loi->IndiquePtIntegMecaInterne(nullptr);
  }
}

// Once warm, the stress and both tangents allocate nothing.
TEST(IsoHyperBulkVolumiques, SansAllocationAChaud)
{
  LoisBulk lois;
  Hyper3D* tab[] = {&lois.bulk3, &lois.gene};
  for (Hyper3D* loi : tab)
  {
    std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi->New_et_Initialise());
    loi->IndiqueSaveResult(s.get());
    PointHyper p(I3h, chemins_bulk[6].F);
    Tenseur3HH sig;
    Tenseur3HHHH D;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { SigmaH(*loi, p, sig); }), 0);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaH(*loi, p); }), 0);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsH(*loi, p, false, sig, D); }), 0);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsH(*loi, p, true, sig, D); }), 0);
  }
}
