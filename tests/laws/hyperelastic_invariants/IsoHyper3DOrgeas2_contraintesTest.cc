// Orgeas 2 hyperelastic law in the family's stress operations: the closed form of the
// family along the four paths, both tangents against central differences on both
// branches of the small-deviator switch, the point record through the registry, and no
// allocation once warm.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "HyperEssai.h"
#include "NombreAllocations.h"
#include "Orgeas2Essai.h"
#include "frame/ParaGlob.h"
#include "laws/hyperelastic_invariants/SaveResulHyperD.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

// The Cartesian stress of the family's closed form, w and its derivatives taken from the
// law at the V and Q of F (a law without phase curve).
Mat3 Og2FormeFermee(IsoHyper3DOrgeas2& loi, const Mat3& F)
{
  const Mat3 e = AlmansiH(F);
  const double V = Det3H(F);
  const double I = e[0][0] + e[1][1] + e[2][2];
  double q2 = 0.;
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 3; ++q)
    {
      const double d = e[p][q] - (p == q ? I / 3. : 0.);
      q2 += d * d;
    }
  Hyper3D::Invariant2Qeps x;
  x.Qeps = std::sqrt(q2);
  const auto r = loi.PoGrenoble_et_var(x, Og2Volume(V));
  const double wq = x.Qeps > 0. ? r.EQ / x.Qeps : 0.;
  return FormeFermee(e, r.E + V * r.EV - wq * I / 3., wq * (1. + 2. * I / 3.), -2. * wq);
}

// The template's data; with phase curves on the five coefficients; with the small-deviator
// threshold raised.
const char* const og2_phase_partout =
    " avec_phase\n mu01_phi= c_a\n mu02_phi= c_b\n mu03_phi= c_a\n Q0s_phi= c_b\n Q0e_phi= c_a\n"
    " fin_parametres_avec_phase_\n";
// Phase curves whose value at cos3phi = 0 is not 1.
const char* const og2_phase_hors_un =
    " avec_phase\n mu01_phi= c_2mc\n mu02_phi= c_b\n mu03_phi= c_2mc\n Q0s_phi= c_2mc\n Q0e_phi= c_a\n"
    " fin_parametres_avec_phase_\n";

}  // namespace

// The three stress operations give the family's closed form along the paths, in a
// Cartesian and in a skew initial base; the phase path with a curve equal to 1 gives the
// same; simple shear 0.02 gives the figure of the manual's example.
TEST(IsoHyper3DOrgeas2Contraintes, FormeFermeeSurLesChemins)
{
  ParaGlob para(3);
  Og2Donnees d(std::string(og2_gabarit) + "\n");
  auto loi = d.Loi();
  Og2Donnees d1(std::string(og2_gabarit) + " avec_phase\n Q0s_phi= c_un\n mu01_phi= c_un\n fin_parametres_avec_phase_\n");
  auto un = d1.Loi();
  struct Cas
  {
    CheminH chemin;
    double t;
  };
  const Cas cas[] = {{uniaxial, 1.2}, {equibiaxial, 1.2}, {cisaillement, 0.3}, {cisaillement, 0.02},
                     {dilatation, 1.1}, {uniaxial, 1.003}};
  for (const Mat3* G : {&I3h, &G_biais})
    for (const Cas& c : cas)
    {
      SCOPED_TRACE(std::string(NomChemin(c.chemin)) + " " + std::to_string(c.t));
      const Mat3 F = GradientH(c.chemin, c.t);
      const Mat3 attendu = Og2FormeFermee(*loi, F);
      const double tol = 1e-9 * NormeMax(attendu) + 1e-9;
      for (IsoHyper3DOrgeas2* l : {loi.get(), un.get()})
      {
        PointHyper p(*G, F);
        Tenseur3HH sig;
        SigmaH(*l, p, sig);
        EXPECT_LT(EcartMax(p.Cartesien(sig), attendu), c.chemin == dilatation ? tol : 1e-7 * NormeMax(attendu));
        DSigmaH(*l, p);
        EXPECT_LT(EcartMax(p.Cartesien(p.sigHH), attendu), 1e-7 * NormeMax(attendu));
      }
      if (c.chemin == cisaillement && c.t == 0.02)
      {
        PointHyper p(*G, F);
        Tenseur3HH sig;
        SigmaH(*loi, p, sig);
        const double g = c.t, Q = g * std::sqrt(0.5 + g * g / 6.);
        Hyper3D::Invariant2Qeps x;
        x.Qeps = Q;
        const double wq = loi->PoGrenoble_et_var(x, Og2Volume(1.)).EQ / Q;
        EXPECT_NEAR(p.Cartesien(sig)[0][1], wq * g / 2. * (1. + 2. * g * g / 3.), 1e-9);
        EXPECT_NEAR(p.Cartesien(sig)[0][1], 217.889, 1e-3);
      }
    }
  // dilatation: sigma = (K/6) ln^2 V + (K/3) ln V
  const double L = std::log(1.1);
  PointHyper p(G_biais, GradientH(dilatation, 1.1));
  Tenseur3HH sig;
  const ResHyper r = SigmaH(*loi, p, sig);
  EXPECT_NEAR(p.Cartesien(sig)[2][2], 160000. / 6. * L * L + 160000. / 3. * L, 1e-8);
  EXPECT_NEAR(r.K, 160000. / 3. * (1. + L / 2.), 1e-8);
}

// The tangent per degree of freedom and the tangents with respect to the strain (natural
// and orthonormal forms) against central differences of the stress, on the four paths,
// with phase curves or a function nD, on both branches of the small-deviator switch.
TEST(IsoHyper3DOrgeas2Contraintes, TangentesParDifferencesCentrees)
{
  ParaGlob para(3);
  struct Loi
  {
    const char* nom;
    std::string bloc;
  };
  const Loi lois[] = {{"gabarit", std::string(og2_gabarit) + "\n"},
                      {"phase", std::string(og2_gabarit) + og2_phase_partout},
                      {"phase hors de 1 en 0", std::string(og2_gabarit) + og2_phase_hors_un},
                      {"fonction nD", std::string(og2_gabarit) + " avec_nD_\n mu02_nD= f_deux\n fin_parametres_avec_nD_\n"}};
  struct Cas
  {
    CheminH chemin;
    double t, h;
    double tol;
  };
  // A dilatation has bIIb = 0 and strains of 1e-5 have bIIb below limite_inf_bIIb: the
  // small-deviator branch, whose derivatives in bIIb are one-sided differences of w, every
  // point of them at cos3phi = 0; the others are regular.
  const Cas cas[] = {{uniaxial, 1.2, 1e-6, 1e-5},         {equibiaxial, 0.9, 1e-6, 1e-5},
                     {cisaillement, 0.3, 1e-6, 1e-5},     {uniaxial, 1.02, 1e-7, 1e-5},
                     {cisaillement, 0.012, 1e-7, 1e-5},   {dilatation, 1.1, 1e-6, 1e-5},
                     {cisaillement, 1e-5, 1e-9, 1e-4},    {uniaxial, 1. + 1e-5, 1e-9, 1e-4},
                     {equibiaxial, 1. - 1e-5, 1e-9, 1e-4}};
  for (const Loi& l : lois)
  {
    Og2Donnees d(l.bloc);
    auto loi = d.Loi();
    for (const Mat3* G : {&I3h, &G_biais})
      for (const Cas& c : cas)
      {
        SCOPED_TRACE(std::string(l.nom) + " " + NomChemin(c.chemin) + " " + std::to_string(c.t) +
                     (G == &I3h ? " cartesienne" : " biaise"));
        PointHyper p(*G, GradientH(c.chemin, c.t));
        EXPECT_LT(EcartTangenteDdl(*loi, p, c.h), c.tol);
        EXPECT_LT(EcartTangenteEps(*loi, p, false, c.h), c.tol);
        EXPECT_LT(EcartTangenteEps(*loi, p, true, c.h), c.tol);
      }
  }
}

// The point record of a law read by the registry, filled by a computation with
// sortie_post 1, through its restart record: read back by the point of the law restored
// from the registry's record, and written again to the same text.
TEST(IsoHyper3DOrgeas2Contraintes, RepriseDuPoint)
{
  ParaGlob para(3);
  Og2Materiaux m(std::string(og2_registres) + "choix_materiaux\nE_tout m1\nmateriaux\nm1 ISOHYPER3DORGEAS2\n" +
                 og2_gabarit + og2_phase_partout + " sortie_post_ 1\nmasse_volumique\n");
  m.Lit();
  auto* loi = dynamic_cast<IsoHyper3DOrgeas2*>(m.lois.PtLoi_abstraite("m1"));
  ASSERT_NE(loi, nullptr);
  ASSERT_EQ(loi->Sortie_post(), 1);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi->New_et_Initialise());
  loi->IndiqueSaveResult(s.get());
  PointHyper p(G_biais, GradientH(cisaillement, 0.05));
  Tenseur3HH sig;
  SigmaH(*loi, p, sig);
  s->TdtversT();
  std::ostringstream point;
  s->Ecriture_base_info(point, 1);
  EXPECT_NE(point.str().find("dat_sp_hyperelas: "), std::string::npos) << point.str();

  // the registry's record, read into a new registry
  std::ostringstream lois;
  m.lois.Ecriture_base_info(lois, 1);
  LesLoisDeComp relues;
  std::istringstream ent(lois.str());
  kvtest::CaptureCout([&] { relues.Lecture_base_info(ent, 1, m.refs, m.courbes, m.fonctions); });
  std::ostringstream lois2;
  relues.Ecriture_base_info(lois2, 1);
  EXPECT_EQ(lois2.str(), lois.str());
  auto* relue = dynamic_cast<IsoHyper3DOrgeas2*>(relues.PtLoi_abstraite("m1"));
  ASSERT_NE(relue, nullptr);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s2(relue->New_et_Initialise());
  std::istringstream ent_point(point.str());
  s2->Lecture_base_info(ent_point, 1);
  std::ostringstream point2;
  s2->Ecriture_base_info(point2, 1);
  EXPECT_EQ(point2.str(), point.str());
  // the restored law computes the same stress
  relue->IndiqueSaveResult(s2.get());
  Tenseur3HH sig2;
  SigmaH(*relue, p, sig2);
  EXPECT_LT(EcartMax(VersMat(sig2), VersMat(sig)), 1e-12 * NormeMax(VersMat(sig)));
}

// The stress and both tangents allocate nothing once warm, with phase curves and a
// function nD.
TEST(IsoHyper3DOrgeas2Contraintes, AucuneAllocationAChaud)
{
  ParaGlob para(3);
  Og2Donnees d(std::string(og2_gabarit) + og2_phase_partout + " avec_nD_\n mu02_nD= f_deux\n fin_parametres_avec_nD_\n");
  auto loi = d.Loi();
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi->New_et_Initialise());
  loi->IndiqueSaveResult(s.get());
  PointHyper p(G_biais, GradientH(uniaxial, 1.1));
  Tenseur3HH sig;
  Tenseur3HHHH D;
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { SigmaH(*loi, p, sig); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaH(*loi, p); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsH(*loi, p, false, sig, D); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsH(*loi, p, true, sig, D); }), 0);
}
