// Stress and tangents of the volumetric laws through the family base: on the four paths
// (uniaxial, equibiaxial and simple shear with a change of volume, dilatation) the Cauchy
// stress is the pressure (w + V w') I with no deviator; the element tangent and d sigma /
// d eps equal central differences of the stress; the point record keeps V and the
// potential; an inadmissible volume ratio stops the point; nothing is allocated once warm.

#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "BulkEssai.h"
#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "PointMetriqueEssai.h"
#include "points/EnergieMeca.h"
#include "points/PtIntegMecaInterne.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

using kvtest::Mat3;

// A point of PointMetriqueEssai with its Jacobians J0 = det G, J = det g and the
// variations of J per degree of freedom.
class PointBulk : public kvtest::PointMetriqueEssai
{
 public:
  PointBulk(const Mat3& G_, const Mat3& g_) : PointMetriqueEssai(G_, g_)
  {
    ex_umat.jacobien_0 = &jacobien_0;
    ex_umat.jacobien_tdt = &jacobien;
    ex_umat.giB_tdt = &giB;
    Jacobiens();
  }
  void Bouge(int r, double h)
  {
    PointMetriqueEssai::Bouge(r, h);
    Jacobiens();
  }
  void Jacobiens()
  {
    jacobien_0 = Det(G);
    jacobien = Det(g);
    const Mat3 gi = kvtest::Inverse3(g);
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) d_jacobien(3 * a + c + 1) = jacobien * gi[c][a];
    for (int i = 1; i <= 3; ++i)
      for (int k = 1; k <= 3; ++k) giB.CoordoB(i)(k) = g[i - 1][k - 1];
  }
  static double Det(const Mat3& a)
  {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  }
};

// Current base vectors g_i = F e_i of a gradient F (rows of the result).
Mat3 Base_de(const Mat3& F) { return kvtest::Transpose3(F); }

const Mat3 I3b = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

struct ResBulk
{
  double K = 0., G = -7.;
  EnergieMeca energ;
};

ResBulk Sigma_bulk(Hyper3D& loi, PointBulk& p, TenseurHH& sig)
{
  ResBulk r;
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB, p.gijBB,
                     p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, r.energ, EnergieMeca(), r.K, r.G,
                     p.ex_expli);
  return r;
}

ResBulk DSigma_bulk(Hyper3D& loi, PointBulk& p)
{
  ResBulk r;
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH, p.d_giH,
                          p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH, p.jacobien_0,
                          p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, r.energ, EnergieMeca(), r.K, r.G, p.ex);
  return r;
}

ResBulk DSigmaDeps_bulk(Hyper3D& loi, bool orthonormee, PointBulk& p, TenseurHH& sig, TenseurHHHH& D)
{
  ResBulk r;
  loi.Calcul_dsigma_deps(orthonormee, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, sig, D,
                         r.energ, EnergieMeca(), r.K, r.G, p.ex_umat);
  return r;
}

// The four paths: uniaxial stretch, equibiaxial stretch, simple shear with a stretch
// across, dilatation.
struct CheminBulk
{
  const char* nom;
  Mat3 F;
};
const CheminBulk chemins_bulk[] = {
    {"uniaxial", {{{1.2, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"equibiaxial", {{{1.2, 0, 0}, {0, 1.2, 0}, {0, 0, 1}}}},
    {"cisaillement", {{{1, 0.3, 0}, {0, 1, 0}, {0, 0, 0.95}}}},
    {"dilatation", {{{std::cbrt(1.1), 0, 0}, {0, std::cbrt(1.1), 0}, {0, 0, std::cbrt(1.1)}}}},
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

// Cartesian Cauchy stress on the four paths and on a skew initial base: the pressure
// (w + V w') I, no deviator; the energy is w, the bulk modulus the law's; the shear
// modulus given comes back unchanged. The dilatation of V = 1.1 gives 5325.5 for K 160000.
TEST(IsoHyperBulkVolumiques, ContrainteSansDeviateur)
{
  LoisBulk lois;
  Hyper3D* tab[] = {&lois.bulk3, &lois.gene};
  const Mat3 G_biais = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
  for (int k = 0; k < 2; ++k)
    for (const CheminBulk& c : chemins_bulk)
      for (bool biais : {false, true})
      {
        SCOPED_TRACE(std::string(c.nom) + (biais ? " biais " : " ") + std::to_string(k));
        const Mat3 G = biais ? G_biais : I3b;
        const Mat3 g = kvtest::Produit3(G, kvtest::Transpose3(c.F));  // g_i = F G_i
        PointBulk p(G, g);
        std::unique_ptr<Loi_comp_abstraite::SaveResul> s(tab[k]->New_et_Initialise());
        tab[k]->IndiqueSaveResult(s.get());
        Tenseur3HH sig;
        const ResBulk r = Sigma_bulk(*tab[k], p, sig);
        const Mat3 S = p.Cartesien(sig);
        const double V = p.jacobien / p.jacobien_0;
        const double pression = lois.Pression(k, V);
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(S[i][j], i == j ? pression : 0., 1e-9 * (1. + std::fabs(pression))) << i << j;
        EXPECT_EQ(r.G, -7.);
        // the element form gives the same stress
        DSigma_bulk(*tab[k], p);
        const Mat3 S2 = p.Cartesien(p.sigHH);
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) EXPECT_NEAR(S2[i][j], S[i][j], 1e-9 * (1. + std::fabs(pression)));
        if (k == 1 && std::string(c.nom) == "dilatation")
        {
          EXPECT_NEAR(S[0][0], 5325.5, 0.05);
        }
      }
}

// The element tangent against central differences of the stress in each of the nine
// degrees of freedom, and d sigma / d eps (natural frame, the metric moving with the
// strain) against central differences in the strain, on the four paths and a skew base:
// the paths with a deviator take the regular branch, the dilatation the small-deviator one.
TEST(IsoHyperBulkVolumiques, TangentesDifferencesFinies)
{
  LoisBulk lois;
  Hyper3D* tab[] = {&lois.bulk3, &lois.gene};
  const Mat3 G = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
  for (int k = 0; k < 2; ++k)
    for (const CheminBulk& c : chemins_bulk)
    {
      SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(k));
      const Mat3 g = kvtest::Produit3(G, kvtest::Transpose3(c.F));
      PointBulk p(G, g);
      DSigma_bulk(*tab[k], p);
      const double h = 1e-6, tol = 1e-6 * 1e5;
      for (int r = 1; r <= 9; ++r)
      {
        PointBulk plus(G, g), moins(G, g);
        plus.Bouge(r, h);
        moins.Bouge(r, -h);
        Tenseur3HH sp, sm;
        Sigma_bulk(*tab[k], plus, sp);
        Sigma_bulk(*tab[k], moins, sm);
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR((*p.d_sigHH(r))(i, j), (sp(i, j) - sm(i, j)) / (2 * h), tol) << r << " " << i << j;
      }
      Tenseur3HH sig;
      Tenseur3HHHH D;
      DSigmaDeps_bulk(*tab[k], false, p, sig, D);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(sig(i, j), p.sigHH(i, j), 1e-9 * 1e4);
      const Mat3 GB = kvtest::Gram(G);
      const double he = 1e-7;
      for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= a; ++b)
        {
          Tenseur3HH sk[2];
          for (int sg = 0; sg < 2; ++sg)
          {
            PointBulk q(G, g);
            q.epsBB.Coor(a, b) += sg == 0 ? he : -he;
            Mat3 gB;
            for (int m = 0; m < 3; ++m)
              for (int n = 0; n < 3; ++n) gB[m][n] = GB[m][n] + 2. * q.epsBB(m + 1, n + 1);
            const Mat3 gH = kvtest::Inverse3(gB);
            for (int m = 1; m <= 3; ++m)
              for (int n = 1; n <= m; ++n)
              {
                q.gijBB.Coor(m, n) = gB[m - 1][n - 1];
                q.gijHH.Coor(m, n) = gH[m - 1][n - 1];
              }
            q.jacobien = std::sqrt(PointBulk::Det(gB));
            Tenseur3HHHH Dq;
            DSigmaDeps_bulk(*tab[k], false, q, sk[sg], Dq);
          }
          const double facteur = (a == b) ? 1. : 2.;
          for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
              EXPECT_NEAR(facteur * D(i, j, a, b), (sk[0](i, j) - sk[1](i, j)) / (2 * he), tol)
                  << i << j << a << b;
        }
    }
}

// With sortie_post 1 the point record keeps V and the potential w of the last stress; its
// restart record read into a new point record is written again identical.
TEST(IsoHyperBulkVolumiques, SortiesDuPoint)
{
  LoisBulk lois;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s(lois.bulk3.New_et_Initialise());
  lois.bulk3.IndiqueSaveResult(s.get());
  PointBulk p(I3b, Base_de(chemins_bulk[0].F));
  Tenseur3HH sig;
  const ResBulk r = Sigma_bulk(lois.bulk3, p, sig);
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
    PointBulk p(I3b, Base_de(F));
    Tenseur3HH sig;
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<ErrNonConvergence_loiDeComportement>([&] { Sigma_bulk(*loi, p, sig); }, &sortie));
    EXPECT_NE(sortie.find(Nom_comp(loi->Id_comport())), std::string::npos) << sortie;
    EXPECT_NE(sortie.find(" mail: 1 ele: 12 npti: 4"), std::string::npos) << sortie;
    EXPECT_TRUE(kvtest::Leve<ErrNonConvergence_loiDeComportement>([&] { DSigma_bulk(*loi, p); }, &sortie));
    // directly at the law, before the logarithm
    EXPECT_TRUE(kvtest::Leve<ErrNonConvergence_loiDeComportement>(
        [&] { loi->PoGrenoble_et_VV(0., HyperD::Invariant(0., 0., 0., 0.)); }, &sortie));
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
    PointBulk p(I3b, Base_de(chemins_bulk[2].F));
    Tenseur3HH sig;
    Tenseur3HHHH D;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { Sigma_bulk(*loi, p, sig); }), 0);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigma_bulk(*loi, p); }), 0);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDeps_bulk(*loi, false, p, sig, D); }), 0);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDeps_bulk(*loi, true, p, sig, D); }), 0);
  }
}
