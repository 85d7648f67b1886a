// IsoHyper3DOrgeas1 at a point: the Cauchy stress against the derivative of the potential
// per initial volume, the tangents of the element form and of both forms of d sigma / d eps
// against central differences of the stress on the four paths and on both branches of the
// small-deviator switch, the point record's restart, no allocation once warm.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "HyperEssai.h"
#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/hyperelastic_invariants/IsoHyper3DOrgeas1.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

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

const char* const orgeas1_bloc =
    "     160000        150       17000       220     17000     0.002      0.004     0.01   \n";
const char* const orgeas1_bloc_phase =
    "  160000     150      17000    220    17000    0.002   0.004    0.01  avec_phase \n"
    " nQs= 0.2 gammaQs= 0.5  nQe= 0.2 gammaQe= 0.5  nMu1= 0.2 gammaMu1= 0.5 nMu2= 0.2 gammaMu2= 0.5  nMu3= 0.2"
    " gammaMu3= 0.5  \n";
// The phase block with a limit on Qeps above the points' (cos3phi taken as 0).
const char* const orgeas1_bloc_limite =
    "  160000     150      17000    220    17000    0.002   0.004    0.01  avec_phase \n"
    " nQs= 0.2 gammaQs= 0.5  nMu3= 0.2 gammaMu3= 0.5 limite_inf_Qeps_ 0.5\n";

// The four paths at the values of the family's examples.
struct Orgeas1Chemin
{
  CheminH chemin;
  double t;
};
const Orgeas1Chemin orgeas1_chemins[] = {{uniaxial, 1.2}, {equibiaxial, 1.2}, {cisaillement, 0.3}, {dilatation, 1.1}};

// Volume ratio and deviator intensity of the Almansi strain of F.
void Orgeas1_invariants_F(const Mat3& F, double& V, double& Q)
{
  V = Det3H(F);
  const Mat3 e = AlmansiH(F);
  const double tr = e[0][0] + e[1][1] + e[2][2];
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

}  // namespace

// The Cauchy stress of each path is (1/J) dPsi/dF F^T, Psi the potential per initial volume,
// on a Cartesian and on a skew initial base; the energy is w, the modulus (K/3)(1 + ln V/2).
TEST(IsoHyper3DOrgeas1, ContrainteDerivantDuPotentiel)
{
  ParaGlob para(3);
  Orgeas1Lue l(orgeas1_bloc);
  for (const Mat3* G : {&I3h, &G_biais})
    for (const Orgeas1Chemin& c : orgeas1_chemins)
    {
      SCOPED_TRACE(NomChemin(c.chemin));
      const Mat3 F = GradientH(c.chemin, c.t);
      PointHyper p(*G, F);
      Tenseur3HH sig;
      const ResHyper r = SigmaH(l.loi, p, sig);
      Mat3 P{};
      const double h = 1e-7;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
          Mat3 Fp = F, Fm = F;
          Fp[i][j] += h;
          Fm[i][j] -= h;
          P[i][j] = (Orgeas1_psi(l.loi, Fp) - Orgeas1_psi(l.loi, Fm)) / (2. * h);
        }
      Mat3 attendu = kvtest::Produit3(P, kvtest::Transpose3(F));
      for (auto& ligne : attendu)
        for (double& x : ligne) x /= Det3H(F);
      EXPECT_LT(EcartMax(p.Cartesien(sig), attendu), 1e-6 * NormeMax(attendu));
      double V, Q;
      Orgeas1_invariants_F(F, V, Q);
      const double w = l.loi.PoGrenoble(Q, HyperD::Invariant(0., V, 0., 0.));
      EXPECT_NEAR(r.energ.EnergieElastique(), w, 1e-9 * (1. + std::fabs(w)));
      EXPECT_NEAR(r.K, 160000. / 3. * (1. + 0.5 * std::log(V)), 1e-8);
    }
}

// The three tangents against central differences of the stress, on the four paths (the
// dilatation on the small-deviator branch, the others regular), on a Cartesian and a skew
// base, without and with phase and with a limit on Qeps; then on the small-deviator branch
// of a raised limite_inf_bIIb under a slight shear, stretch and dilatation (the deviator
// of the differences in bIIb staying below alpha1, where the potential is smooth), without
// and with the phase laws (the branch takes w at cos3phi = 0).
TEST(IsoHyper3DOrgeas1, TangentesDifferencesFinies)
{
  ParaGlob para(3);
  for (const char* bloc : {orgeas1_bloc, orgeas1_bloc_phase, orgeas1_bloc_limite})
    for (const Mat3* G : {&I3h, &G_biais})
      for (const Orgeas1Chemin& c : orgeas1_chemins)
      {
        SCOPED_TRACE(std::string(NomChemin(c.chemin)) + " " + bloc);
        Orgeas1Lue l(bloc);
        PointHyper p(*G, GradientH(c.chemin, c.t));
        EXPECT_LT(EcartTangenteDdl(l.loi, p, 1e-6), 1e-5);
        EXPECT_LT(EcartTangenteEps(l.loi, p, false, 1e-6), 1e-5);
        EXPECT_LT(EcartTangenteEps(l.loi, p, true, 1e-6), 1e-5);
      }
  const Orgeas1Chemin petits[] = {{cisaillement, 5e-5}, {uniaxial, 1.00003}, {dilatation, 1.05}};
  for (const char* bloc : {orgeas1_bloc, orgeas1_bloc_phase})
    for (const Mat3* G : {&I3h, &G_biais})
      for (const Orgeas1Chemin& c : petits)
      {
        std::string b(bloc);
        b.replace(b.rfind("\n"), 1, " limite_inf_Qeps_ 0.01 limite_inf_bIIb_ 1e-8\n");
        SCOPED_TRACE(std::string(NomChemin(c.chemin)) + " " + b);
        Orgeas1Lue l(b);
        ASSERT_EQ(l.loi.Limite_inf_bIIb(), 1e-8);
        PointHyper p(*G, GradientH(c.chemin, c.t));
        EXPECT_LT(EcartTangenteDdl(l.loi, p, 1e-8), 1e-4);
        EXPECT_LT(EcartTangenteEps(l.loi, p, false, 1e-8), 1e-4);
        EXPECT_LT(EcartTangenteEps(l.loi, p, true, 1e-8), 1e-4);
      }
}

// The family's check of the derivatives (forward differences of w) reports none of the
// law's, without and with phase, at a strain whose cos3phi is well inside (-1, 1).
TEST(IsoHyper3DOrgeas1, VerificationDesDerivees)
{
  ParaGlob para(3);
  const Mat3 F = {{{1.08, 0.1, 0.}, {0., 0.97, 0.05}, {0., 0., 0.99}}};
  PointHyper p(G_biais, F);
  for (const char* bloc : {orgeas1_bloc, orgeas1_bloc_phase})
  {
    SCOPED_TRACE(bloc);
    std::string b(bloc);
    b.replace(b.rfind("\n"), 1, " limite_inf_bIIb_ 1e-7\n");
    Orgeas1Lue l(b);
    HyperD::InvariantVarDdl inv(0);
    Tenseur3BH epsBH;
    l.loi.Invariants(p.epsBB, p.gijBB, p.gijHH, p.jacobien_0, p.jacobien, inv, epsBH);
    const double c = l.loi.Invariant0Specif(inv).cos3phi;
    ASSERT_GT(std::fabs(c), 0.1);
    ASSERT_LT(std::fabs(c), 0.9);
    std::string t;
    if (l.loi.Avec_phase())
    {
      const HyperD::PotenAvecPhaseAvecVar pot = l.loi.PotentielPhase_et_var(inv, p.jacobien_0);
      t = kvtest::CaptureCout([&] { l.loi.Verif_Potentiel_et_var(inv, p.jacobien_0, pot); });
    }
    else
    {
      const HyperD::PotenSansPhaseAvecVar pot = l.loi.Potentiel_et_var(inv, p.jacobien_0);
      t = kvtest::CaptureCout([&] { l.loi.Verif_Potentiel_et_var(inv, p.jacobien_0, pot); });
    }
    EXPECT_NE(t.find("Hyper3D::Verif_Potentiel_et_var"), std::string::npos) << t;
    EXPECT_EQ(t.find(" \n err"), std::string::npos) << t;
  }
}

// The point record of the law, after a computation, written, read back into a record of the
// law and written again gives the same text.
TEST(IsoHyper3DOrgeas1, ReprisePoint)
{
  ParaGlob para(3);
  Orgeas1Lue l(std::string(orgeas1_bloc).replace(std::string(orgeas1_bloc).rfind("\n"), 1, " sortie_post_ 1\n"));
  PointHyper p(I3h, GradientH(cisaillement, 0.3));
  Tenseur3HH sig;
  SigmaH(l.loi, p, sig);
  std::ostringstream e1;
  l.s->Ecriture_base_info(e1, 1);
  EXPECT_NE(e1.str().find("dat_sp_hyperelas:  1 "), std::string::npos) << e1.str();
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
      SCOPED_TRACE(NomChemin(c.chemin));
      PointHyper p(G_biais, GradientH(c.chemin, c.t));
      Tenseur3HH sig;
      Tenseur3HHHH D;
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { SigmaH(l.loi, p, sig); }), 0);
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaH(l.loi, p); }), 0);
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsH(l.loi, p, false, sig, D); }), 0);
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsH(l.loi, p, true, sig, D); }), 0);
    }
  }
}
