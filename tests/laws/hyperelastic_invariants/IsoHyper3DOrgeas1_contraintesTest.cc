// IsoHyper3DOrgeas1 at a point: the Cauchy stress against the derivative of the potential
// per initial volume, the tangents of the element form and of the orthonormal form against
// central differences of the stress on the four paths and on both branches of the
// small-deviator switch, the point record through the registry, no allocation once warm.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "PointMetriqueEssai.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/hyperelastic_invariants/IsoHyper3DOrgeas1.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

using kvtest::Mat3;

namespace {

const Mat3 orgeas1_I3 = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

double Orgeas1_det(const Mat3& a)
{
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
         a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// A point of deformation gradient F from the orthonormal base: g_i = F e_i (the rows of g
// are the columns of F); the Jacobians, their variations and the current base are filled.
class PointOrgeas1 : public kvtest::PointMetriqueEssai
{
 public:
  explicit PointOrgeas1(const Mat3& F) : PointMetriqueEssai(orgeas1_I3, kvtest::Transpose3(F))
  {
    ex.d_jacobien_tdt = &d_jacobien;
    ex.jacobien_tdt = &jacobien;
    ex.jacobien_0 = &jacobien_0;
    ex.giB_tdt = &giB;
    ex_expli.jacobien_tdt = &jacobien;
    ex_expli.jacobien_0 = &jacobien_0;
    ex_expli.giB_tdt = &giB;
    ex_umat.giB_tdt = &giB;
    ex_umat.jacobien_tdt = &jacobien;
    ex_umat.jacobien_0 = &jacobien_0;
    Complete();
  }
  void Bouge(int r, double h)
  {
    PointMetriqueEssai::Bouge(r, h);
    Complete();
  }
  // Jacobians, d J / d g_ac = J (g^-1)_ca, the current base.
  void Complete()
  {
    jacobien_0 = 1.;
    jacobien = Orgeas1_det(g);
    const Mat3 gi = kvtest::Inverse3(g);
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c)
      {
        d_jacobien(3 * a + c + 1) = jacobien * gi[c][a];
        giB.CoordoB(a + 1)(c + 1) = g[a][c];
      }
  }
};

struct Orgeas1Res
{
  double K = 0., G = 0.;
  EnergieMeca energ;
};

Orgeas1Res Orgeas1_sigma(Loi_comp_abstraite& loi, PointOrgeas1& p, TenseurHH& sig)
{
  Orgeas1Res r;
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB, p.gijBB,
                     p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, r.energ, EnergieMeca(), r.K, r.G, p.ex_expli);
  return r;
}

Orgeas1Res Orgeas1_dsigma(Loi_comp_abstraite& loi, PointOrgeas1& p)
{
  Orgeas1Res r;
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH, p.d_giH,
                          p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH, p.jacobien_0,
                          p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, r.energ, EnergieMeca(), r.K, r.G, p.ex);
  return r;
}

Orgeas1Res Orgeas1_dsigma_deps(Loi_comp_abstraite& loi, PointOrgeas1& p, bool orthonormee, TenseurHH& sig, TenseurHHHH& D)
{
  Orgeas1Res r;
  loi.Calcul_dsigma_deps(orthonormee, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, sig, D,
                         r.energ, EnergieMeca(), r.K, r.G, p.ex_umat);
  return r;
}

// A law read from its block (the reader's output captured), with its point record.
struct Orgeas1Lue
{
  explicit Orgeas1Lue(const std::string& bloc)
  {
    FichierCourbes f("materiaux\nm ISOHYPER3DORGEAS1\n" + bloc + "suite\n");
    while (f.lecteur->ligne_filtree.find("ISOHYPER3DORGEAS1") == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
    kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
    s.reset(loi.New_et_Initialise());
    loi.IndiqueSaveResult(s.get());
  }
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  IsoHyper3DOrgeas1 loi;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s;
};

const char* const orgeas1_bloc = "     160000        150       17000       220     17000     0.002      0.004     0.01   \n";
const char* const orgeas1_bloc_phase =
    "  160000     150      17000    220    17000    0.002   0.004    0.01  avec_phase \n"
    " nQs= 0.2 gammaQs= 0.5  nQe= 0.2 gammaQe= 0.5  nMu1= 0.2 gammaMu1= 0.5 nMu2= 0.2 gammaMu2= 0.5  nMu3= 0.2"
    " gammaMu3= 0.5  \n";

// The four paths: uniaxial and equibiaxial stretch 1.2, simple shear 0.3, dilatation 1.1.
struct Orgeas1Chemin
{
  const char* nom;
  Mat3 F;
};
const double orgeas1_l12 = 1.2, orgeas1_r12 = 1. / std::sqrt(1.2), orgeas1_c11 = std::cbrt(1.1);
const Orgeas1Chemin orgeas1_chemins[] = {
    {"uniaxial", {{{orgeas1_l12, 0, 0}, {0, orgeas1_r12, 0}, {0, 0, orgeas1_r12}}}},
    {"equibiaxial", {{{orgeas1_l12, 0, 0}, {0, orgeas1_l12, 0}, {0, 0, 1. / (orgeas1_l12 * orgeas1_l12)}}}},
    {"cisaillement", {{{1, 0.3, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"dilatation", {{{orgeas1_c11, 0, 0}, {0, orgeas1_c11, 0}, {0, 0, orgeas1_c11}}}},
};

// Volume ratio and deviator intensity of the Almansi strain of F.
void Orgeas1_invariants_F(const Mat3& F, double& V, double& Q)
{
  V = Orgeas1_det(F);
  const Mat3 Bi = kvtest::Inverse3(kvtest::Produit3(F, kvtest::Transpose3(F)));
  Mat3 e;
  double tr = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      e[i][j] = 0.5 * ((i == j ? 1. : 0.) - Bi[i][j]);
      if (i == j)
        tr += e[i][j];
    }
  double q2 = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      const double d = e[i][j] - (i == j ? tr / 3. : 0.);
      q2 += d * d;
    }
  Q = std::sqrt(q2);
}

// The potential per initial volume V w(V, Q) of the law at F.
double Orgeas1_psi(IsoHyper3DOrgeas1& loi, const Mat3& F)
{
  double V, Q;
  Orgeas1_invariants_F(F, V, Q);
  return V * loi.PoGrenoble(Q, HyperD::Invariant(0., V, 0., 0.));
}

// d sigma^ij / d eps_kl of Calcul_dsigma_deps at F against central differences of the
// stress, the metric moving with the strain (g_ij = delta_ij + 2 eps_ij, J = sqrt(det g)).
void Orgeas1_ecart_dsigma_deps(IsoHyper3DOrgeas1& loi, const Mat3& F, bool orthonormee, double tol)
{
  PointOrgeas1 p(F);
  Tenseur3HH sig;
  Tenseur3HHHH D;
  Orgeas1_dsigma_deps(loi, p, orthonormee, sig, D);
  const double he = 1e-7;
  double Dk[3][3][3][3];
  double echelle = 0.;
  for (int k = 1; k <= 3; ++k)
    for (int m = 1; m <= k; ++m)
    {
      Tenseur3HH sk[2];
      for (int sg = 0; sg < 2; ++sg)
      {
        PointOrgeas1 q(F);
        q.epsBB.Coor(k, m) += sg == 0 ? he : -he;
        Mat3 gB;
        for (int a = 0; a < 3; ++a)
          for (int b = 0; b < 3; ++b) gB[a][b] = (a == b ? 1. : 0.) + 2. * q.epsBB(a + 1, b + 1);
        const Mat3 gH = kvtest::Inverse3(gB);
        for (int a = 1; a <= 3; ++a)
          for (int b = 1; b <= a; ++b)
          {
            q.gijBB.Coor(a, b) = gB[a - 1][b - 1];
            q.gijHH.Coor(a, b) = gH[a - 1][b - 1];
          }
        q.jacobien = std::sqrt(Orgeas1_det(gB));
        Tenseur3HHHH Dq;
        Orgeas1_dsigma_deps(loi, q, false, sk[sg], Dq);
      }
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
        {
          Dk[i - 1][j - 1][k - 1][m - 1] = (sk[0](i, j) - sk[1](i, j)) / (2 * he);
          echelle = std::max(echelle, std::fabs(Dk[i - 1][j - 1][k - 1][m - 1]));
        }
    }
  for (int k = 1; k <= 3; ++k)
    for (int m = 1; m <= k; ++m)
    {
      const double facteur = (k == m) ? 1. : 2.;
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
          EXPECT_NEAR(facteur * D(i, j, k, m), Dk[i - 1][j - 1][k - 1][m - 1], tol * echelle) << i << j << k << m;
    }
}

}  // namespace

// The Cauchy stress of each path is (1/J) dPsi/dF F^T, Orgeas1_psi the potential per initial volume.
TEST(IsoHyper3DOrgeas1, ContrainteDerivantDuPotentiel)
{
  ParaGlob para(3);
  Orgeas1Lue l(orgeas1_bloc);
  for (const Orgeas1Chemin& c : orgeas1_chemins)
  {
    SCOPED_TRACE(c.nom);
    PointOrgeas1 p(c.F);
    Tenseur3HH sig;
    const Orgeas1Res r = Orgeas1_sigma(l.loi, p, sig);
    const Mat3 s = p.Cartesien(sig);
    // P = dPsi/dF by central differences
    Mat3 P{};
    const double h = 1e-7;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
      {
        Mat3 Fp = c.F, Fm = c.F;
        Fp[i][j] += h;
        Fm[i][j] -= h;
        P[i][j] = (Orgeas1_psi(l.loi, Fp) - Orgeas1_psi(l.loi, Fm)) / (2. * h);
      }
    const Mat3 sF = kvtest::Produit3(P, kvtest::Transpose3(c.F));
    const double J = Orgeas1_det(c.F);
    double echelle = 0.;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) echelle = std::max(echelle, std::fabs(sF[i][j] / J));
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(s[i][j], sF[i][j] / J, 1e-6 * echelle) << i << j;
    // the energy is w, the modulus (K/3)(1 + ln V/2)
    double V, Q;
    Orgeas1_invariants_F(c.F, V, Q);
    EXPECT_NEAR(r.energ.EnergieElastique(), l.loi.PoGrenoble(Q, HyperD::Invariant(0., V, 0., 0.)),
                1e-9 * (1. + std::fabs(r.energ.EnergieElastique())));
    EXPECT_NEAR(r.K, 160000. / 3. * (1. + 0.5 * std::log(V)), 1e-8);
  }
}

// Both tangents against central differences of the stress, on the four paths, without and
// with phase (the dilatation is on the small-deviator branch), and with a limit on Qeps above
// the point's.
TEST(IsoHyper3DOrgeas1, TangentesDifferencesFinies)
{
  ParaGlob para(3);
  const std::string blocs[] = {orgeas1_bloc, orgeas1_bloc_phase,
                               std::string(orgeas1_bloc_phase).replace(
                                   std::string(orgeas1_bloc_phase).rfind("\n"), 1, " limite_inf_Qeps_ 0.5\n")};
  for (const std::string& bloc : blocs)
    for (const Orgeas1Chemin& c : orgeas1_chemins)
    {
      SCOPED_TRACE(std::string(c.nom) + " " + bloc);
      Orgeas1Lue l(bloc);
      PointOrgeas1 p(c.F);
      Orgeas1_dsigma(l.loi, p);
      double echelle = 0.;
      for (int r = 1; r <= 9; ++r)
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j) echelle = std::max(echelle, std::fabs((*p.d_sigHH(r))(i, j)));
      const double h = 1e-6;
      for (int r = 1; r <= 9; ++r)
      {
        PointOrgeas1 plus(c.F), moins(c.F);
        plus.Bouge(r, h);
        moins.Bouge(r, -h);
        Tenseur3HH sp, sm;
        Orgeas1_sigma(l.loi, plus, sp);
        Orgeas1_sigma(l.loi, moins, sm);
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR((*p.d_sigHH(r))(i, j), (sp(i, j) - sm(i, j)) / (2 * h), 1e-5 * echelle)
                << r << " " << i << j;
      }
      // d sigma / d eps, the metric moving with the strain (g_ij = delta_ij + 2 eps_ij)
      Orgeas1_ecart_dsigma_deps(l.loi, c.F, false, 1e-5);
    }
  // The orthonormal form holds a_0 PId in place of the metric variation -2 a_0 g (x)bar g
  // and PId in place of g (x)bar g in the a_1 term: it is the derivative of the stress at
  // rest (a_0 = 0, g = delta), on the small-deviator branch.
  for (const std::string& bloc : blocs)
  {
    SCOPED_TRACE(bloc);
    Orgeas1Lue l(bloc);
    Orgeas1_ecart_dsigma_deps(l.loi, orgeas1_I3, true, 1e-5);
  }
}

// The point record of the law, after a computation, written, read back into a record of the
// law and written again gives the same text.
TEST(IsoHyper3DOrgeas1, ReprisePoint)
{
  ParaGlob para(3);
  Orgeas1Lue l(std::string(orgeas1_bloc).replace(std::string(orgeas1_bloc).rfind("\n"), 1, " sortie_post_ 1\n"));
  PointOrgeas1 p(orgeas1_chemins[2].F);
  Tenseur3HH sig;
  Orgeas1_sigma(l.loi, p, sig);
  std::ostringstream e1;
  l.s->Ecriture_base_info(e1, 1);
  EXPECT_NE(e1.str().find("dat_sp_hyperelas:"), std::string::npos);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> relu(l.loi.New_et_Initialise());
  std::istringstream in(e1.str());
  relu->Lecture_base_info(in, 1);
  std::ostringstream e2;
  relu->Ecriture_base_info(e2, 1);
  EXPECT_EQ(e2.str(), e1.str());
}

// Stress and tangents at a warm point allocate nothing.
TEST(IsoHyper3DOrgeas1, AucuneAllocationAChaud)
{
  ParaGlob para(3);
  for (const char* bloc : {orgeas1_bloc, orgeas1_bloc_phase})
  {
    Orgeas1Lue l(bloc);
    for (const Orgeas1Chemin& c : orgeas1_chemins)
    {
      SCOPED_TRACE(c.nom);
      PointOrgeas1 p(c.F);
      Tenseur3HH sig;
      Tenseur3HHHH D;
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { Orgeas1_sigma(l.loi, p, sig); }), 0);
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { Orgeas1_dsigma(l.loi, p); }), 0);
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { Orgeas1_dsigma_deps(l.loi, p, false, sig, D); }), 0);
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { Orgeas1_dsigma_deps(l.loi, p, true, sig, D); }), 0);
    }
  }
}
