// The Maheo law in the framework's stress operations: the closed forms of the four paths,
// both tangents against central differences (constants and functions nD), the numeric
// guards, the values stored with sortie_post and their record, no allocation once warm.

#include <cmath>
#include <list>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "MaheoEssai.h"
#include "NombreAllocations.h"
#include "PointHyperEssai.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "laws/hyper_potentials/SaveResulHyper_W_gene_3D.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

using kvtest::Mat3;

const char* const maheo_gabarit = " Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45\n";

// dW/dJ1 of the potential in closed form (no regularisation).
double MaheoW1(double Qs, double mu1, double mu2, double J1)
{
  const double s = std::sqrt(J1 - 3.);
  return mu2 + Qs * std::tanh(mu1 * s / Qs) / (2. * s);
}

// Cartesian stress of W(J1) along a path, W1 = dW/dJ1.
Mat3 MaheoFormeFermee(CheminH c, double t, double Qs, double mu1, double mu2)
{
  Mat3 s{};
  switch (c)
  {
    case uniaxial:
      s[0][0] = 4. / 3. * (t * t - 1. / t) * MaheoW1(Qs, mu1, mu2, t * t + 2. / t);
      s[1][1] = s[2][2] = -s[0][0] / 2.;
      break;
    case equibiaxial:
      s[0][0] = s[1][1] = 2. / 3. * (t * t - std::pow(t, -4.)) * MaheoW1(Qs, mu1, mu2, 2. * t * t + std::pow(t, -4.));
      s[2][2] = -2. * s[0][0];
      break;
    case cisaillement:
    {
      const double W1 = MaheoW1(Qs, mu1, mu2, 3. + t * t);
      s[0][1] = s[1][0] = 2. * t * W1;
      s[0][0] = 4. / 3. * t * t * W1;
      s[1][1] = s[2][2] = -2. / 3. * t * t * W1;
      break;
    }
    case dilatation:
      break;
  }
  return s;
}

}  // namespace

// The three operations give the closed forms in a Cartesian and a skew initial base, and
// the figures of the task at lambda = 1.2, gamma = 0.3, V = 1.1.
TEST(MaheoContraintes, FormesFermeesDesQuatreChemins)
{
  ParaGlob para(3);
  LectureMaheo l(maheo_gabarit);
  auto loi = LoiMaheo(l);
  struct Cas
  {
    CheminH c;
    double t;
  };
  const Cas cas[] = {{uniaxial, 1.2}, {uniaxial, 0.8}, {equibiaxial, 1.2}, {cisaillement, 0.3}, {dilatation, 1.1}};
  for (const Mat3* G : {&I3h, &G_biais})
    for (const Cas& k : cas)
    {
      SCOPED_TRACE(std::string(NomChemin(k.c)) + " " + std::to_string(k.t) + (G == &I3h ? "" : " base biaise"));
      const Mat3 attendu = MaheoFormeFermee(k.c, k.t, 2., 0.0167, 0.45);
      const double tol = 1e-10 * std::max(1., NormeMax(attendu));
      PointHyper p(*G, GradientH(k.c, k.t));
      Tenseur3HH sig, sig_o;
      Tenseur3HHHH D;
      const ResHyper r = SigmaH(*loi, p, sig);
      EXPECT_LT(EcartMax(p.Cartesien(sig), attendu), tol);
      EXPECT_EQ(r.K, 0.);
      EXPECT_EQ(r.G, 0.);
      DSigmaH(*loi, p);
      EXPECT_LT(EcartMax(p.Cartesien(p.sigHH), attendu), tol);
      DSigmaDepsH(*loi, p, true, sig_o, D);
      EXPECT_LT(EcartMax(VersMat(sig_o), attendu), tol);
      DSigmaDepsH(*loi, p, false, sig_o, D);
      EXPECT_LT(EcartMax(p.Cartesien(sig_o), attendu), tol);
      // elastic energy W / V
      const double x = loi->Jr(1) - 3.;
      const double W = 0.45 * x + 4. / 0.0167 * std::log(std::cosh(0.0167 * std::sqrt(x) / 2.));
      EXPECT_NEAR(r.energ.EnergieElastique(), W / Det3H(GradientH(k.c, k.t)), 1e-13);
    }
  struct Chiffre
  {
    CheminH c;
    double t;
    int i, j;
    double valeur;
  };
  const Chiffre chiffres[] = {{uniaxial, 1.2, 0, 0, 0.37075},        {equibiaxial, 1.2, 0, 0, 0.29266},
                              {cisaillement, 0.3, 0, 1, 0.27501},    {cisaillement, 0.3, 0, 0, 0.055002},
                              {cisaillement, 0.3, 1, 1, -0.027501},  {cisaillement, 0.3, 2, 2, -0.027501},
                              {dilatation, 1.1, 0, 0, 0.},           {dilatation, 1.1, 2, 2, 0.}};
  for (const Chiffre& c : chiffres)
  {
    PointHyper p(G_biais, GradientH(c.c, c.t));
    Tenseur3HH sig;
    SigmaH(*loi, p, sig);
    EXPECT_NEAR(p.Cartesien(sig)[c.i][c.j], c.valeur, 5e-6) << NomChemin(c.c);
  }
  // small simple shear: sigma12 close to (mu1 + 2 mu2) gamma
  PointHyper p(I3h, GradientH(cisaillement, 1e-3));
  Tenseur3HH sig;
  SigmaH(*loi, p, sig);
  EXPECT_NEAR(p.Cartesien(sig)[0][1], (0.0167 + 2. * 0.45) * 1e-3, 1e-8);
}

// Both tangents equal central differences of the stress, with constant coefficients and
// with functions nD on the three coefficients, on the paths, a general gradient and
// large stretches.
TEST(MaheoTangentes, DifferencesCentrees)
{
  ParaGlob para(3);
  const std::string blocs[] = {maheo_gabarit,
                               " Qsig_rev= 0.5 mu1_rev= 3 mu2_rev= 0.2 avec_nD_\n Qsig_nD= f_deux\n mu1_nD= f_deux\n"
                               " mu2_nD= f_deux\n fin_parametres_avec_nD_\n"};
  const Mat3 F_general = {{{1.15, 0.12, -0.05}, {0.03, 0.92, 0.1}, {-0.08, 0.06, 1.07}}};
  struct Etat
  {
    const Mat3* G;
    CheminH c;
    double t;
  };
  const Etat etats[] = {{&I3h, uniaxial, 1.2},       {&G_biais, uniaxial, 0.8},   {&G_biais, equibiaxial, 1.2},
                        {&I3h, cisaillement, 0.3},   {&G_biais, cisaillement, 0.05}, {&G_biais, dilatation, 1.1},
                        {&G_biais, uniaxial, 3.},    {&G_biais, dilatation, 1.},  {&I3h, uniaxial, 1.01}};
  for (const std::string& bloc : blocs)
  {
    LectureMaheo l(bloc);
    auto loi = LoiMaheo(l);
    auto verifie = [&](PointHyper& p, const std::string& nom) {
      EXPECT_LT(EcartTangenteDdl(*loi, p, 1e-6), 1e-7) << nom << " " << bloc;
      EXPECT_LT(EcartTangenteEps(*loi, p, false, 1e-6), 1e-7) << nom << " naturelle " << bloc;
      EXPECT_LT(EcartTangenteEps(*loi, p, true, 1e-6), 1e-7) << nom << " orthonormee " << bloc;
    };
    for (const Etat& e : etats)
    {
      PointHyper p(*e.G, GradientH(e.c, e.t));
      verifie(p, std::string(NomChemin(e.c)) + " " + std::to_string(e.t));
    }
    PointHyper p(G_biais, F_general);
    verifie(p, "general");
  }
}

// The potential and its derivatives against differences of themselves and the closed form,
// on both sides of the switch to the series; at the undeformed state W = 0 and W1 is its
// limit mu2 + mu1/2 (the tangent at rest is then the derivative of the stress); J_r(1)
// slightly below 3 is taken at |J_r(1) - 3|.
TEST(MaheoPotentiel, DeriveesEtEtatNonDeforme)
{
  ParaGlob para(3);
  LectureMaheo l(maheo_gabarit);
  auto loi = LoiMaheo(l);
  Hyper_W_gene_3D::DeriveesW w;
  for (double x : {1e-4, 0.1, 0.5, 2., 400.})
  {
    const double h = 1e-3 * x;
    loi->Impose_pour_essai(2., 0.0167, 0.45, 3. + x + h);
    loi->Potentiel_et_var(2, w);
    const double Wp = w.W, W1p = w.W1;
    loi->Impose_pour_essai(2., 0.0167, 0.45, 3. + x - h);
    loi->Potentiel_et_var(2, w);
    const double Wm = w.W, W1m = w.W1;
    loi->Impose_pour_essai(2., 0.0167, 0.45, 3. + x);
    loi->Potentiel_et_var(2, w);
    EXPECT_NEAR(w.W1, (Wp - Wm) / (2. * h), 1e-6 * std::fabs(w.W1)) << x;
    EXPECT_NEAR(w.W11, (W1p - W1m) / (2. * h), 1e-5 * std::fabs(w.W11) + 1e-15 * w.W1 / h) << x;
    EXPECT_NEAR(w.W1, MaheoW1(2., 0.0167, 0.45, 3. + x), 1e-10) << x;
    EXPECT_EQ(w.W2, 0.);
    EXPECT_EQ(w.W3, 0.);
    EXPECT_EQ(w.K_s, 0.);
    EXPECT_EQ(w.W_energie, w.W);
  }
  // no overflow of ln cosh at large arguments
  loi->Impose_pour_essai(1e-3, 10., 0.45, 3. + 1e4);
  loi->Potentiel_et_var(2, w);
  EXPECT_TRUE(std::isfinite(w.W));
  EXPECT_NEAR(w.W, 0.45 * 1e4 + 1e-6 / 10. * (10. * 100. / 1e-3 - std::log(2.)), 1e-6);
  for (double J1 : {3., 3. - 0.5e-10})
    for (int ordre : {1, 2})
    {
      loi->Impose_pour_essai(2., 0.0167, 0.45, J1);
      loi->Potentiel_et_var(ordre, w);
      EXPECT_NEAR(w.W1, 0.45 + 0.0167 / 2., 1e-14);
      EXPECT_NEAR(w.W, 0., 1e-10);
      if (ordre == 2)
      {
        EXPECT_NEAR(w.W11, -0.0167 * std::pow(0.0167 / 2., 2) / 6., 1e-14);
      }
    }
}

// The numeric guards: J_r(1) - 3 below -petit, mu1/Qs negative, a Qs not positive at the
// point (from a function), a denominator of the derivatives not positive: the law's
// non-convergence exception, in each operation.
TEST(MaheoGarde, Echecs)
{
  ParaGlob para(3);
  {
    LectureMaheo l(maheo_gabarit);
    auto loi = LoiMaheo(l);
    Hyper_W_gene_3D::DeriveesW w;
    loi->Impose_pour_essai(2., 0.0167, 0.45, 3. - 1e-8);
    KV_EXPECT_EXCEPTION(loi->Potentiel_et_var(1, w), ErrNonConvergence_loiDeComportement,
                        "\nErreur : (J_r(1)-3.)= -1e-08 est < 0. ! ce n'est pas possible avec les formules actuelles "
                        "\n Maheo_hyper::Calcul_dsigma_deps\n");
    KV_EXPECT_EXCEPTION(loi->Potentiel_et_var(2, w), ErrNonConvergence_loiDeComportement,
                        "\n  Maheo_hyper::Calcul_dsigma_deps\n");
  }
  struct Cas
  {
    const char* bloc;
    const char* texte;
  };
  const Cas cas[] = {
      {" Qsig_rev= 2 mu1_rev= -0.0167 mu2_rev= 0.45\n", "\nErreur : mu1_rev/Qsig_rev= -0.00835 est < 0. !"},
      {" Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 avec_nD_\n Qsig_nD= f_moins\n fin_parametres_avec_nD_\n",
       "\n Qsig_rev= -2 devrait etre strictement positif"},
  };
  for (const Cas& c : cas)
  {
    LectureMaheo l(c.bloc);
    auto loi = LoiMaheo(l);
    PointHyper p(G_biais, GradientH(uniaxial, 1.2));
    Tenseur3HH sig;
    Tenseur3HHHH D;
    KV_EXPECT_EXCEPTION(SigmaH(*loi, p, sig), ErrNonConvergence_loiDeComportement, c.texte);
    KV_EXPECT_EXCEPTION(DSigmaH(*loi, p), ErrNonConvergence_loiDeComportement, c.texte);
    for (bool ortho : {false, true})
      KV_EXPECT_EXCEPTION(DSigmaDepsH(*loi, p, ortho, sig, D), ErrNonConvergence_loiDeComportement, c.texte);
    KV_EXPECT_EXCEPTION(SigmaH(*loi, p, sig), ErrNonConvergence_loiDeComportement, "*** erreur loi MAHEO_HYPER");
  }
  // a regularisation that cancels the denominators
  LectureMaheo l(" Qsig_rev= 2 mu1_rev= 1 mu2_rev= 0.45 avec_regularisation_ -1\n");
  auto loi = LoiMaheo(l);
  PointHyper p(G_biais, GradientH(uniaxial, 1.2));
  Tenseur3HH sig;
  KV_EXPECT_EXCEPTION(SigmaH(*loi, p, sig), ErrNonConvergence_loiDeComportement,
                      "fact_regularisation + J_r(1)-3 est nul");
  // none: no division by 0 at rest, nor away from it
  LectureMaheo l0(" Qsig_rev= 2 mu1_rev= 1 mu2_rev= 0.45 avec_regularisation_ 0\n");
  auto loi0 = LoiMaheo(l0);
  for (const Mat3& F : {I3h, GradientH(uniaxial, 1.2)})
  {
    PointHyper q(G_biais, F);
    SigmaH(*loi0, q, sig);
    EXPECT_LT(EcartMax(q.Cartesien(sig), MaheoFormeFermee(uniaxial, F[0][0], 2., 1., 0.45)), 1e-12);
  }
}

// With sortie_post_ 1 the point's record holds the three values in force (a function of
// value 2 doubles mu2) and the potential; its restart form reads back identical.
TEST(MaheoSortiePost, ValeursEnCoursEtReprise)
{
  ParaGlob para(3);
  LectureMaheo l(" Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 avec_nD_\n mu2_nD= f_deux\n fin_parametres_avec_nD_\n"
                 " sortie_post_ 1\n");
  auto loi = LoiMaheo(l);
  ASSERT_EQ(loi->Sortie_post(), 1);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
  loi->IndiqueSaveResult(rec.get());
  PointHyper p(G_biais, GradientH(uniaxial, 1.2));
  DSigmaH(*loi, p);
  auto& r = dynamic_cast<SaveResulHyper_W_gene_3D&>(*rec);
  ASSERT_NE(r.para_loi, nullptr);
  ASSERT_EQ(r.para_loi->Taille(), 3);
  EXPECT_EQ((*r.para_loi)(1), 2.);
  EXPECT_EQ((*r.para_loi)(2), 0.0167);
  EXPECT_EQ((*r.para_loi)(3), 0.9);
  ASSERT_NE(r.invP, nullptr);
  const double x = loi->Jr(1) - 3.;
  EXPECT_NEAR(r.invP->potentiel, 0.9 * x + 4. / 0.0167 * std::log(std::cosh(0.0167 * std::sqrt(x) / 2.)), 1e-11);
  std::ostringstream o;
  rec->Ecriture_base_info(o, 1);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> relu(loi->New_et_Initialise());
  std::istringstream in(o.str());
  relu->Lecture_base_info(in, 1);
  std::ostringstream o2;
  relu->Ecriture_base_info(o2, 1);
  EXPECT_EQ(o2.str(), o.str());
  EXPECT_NE(o.str().find(" avec_para_taille= 3 "), std::string::npos) << o.str();
}

// Asked by the output while sortie_post is 0, either quantity switches it on with the
// warning, and the record gets the law's three parameters.
TEST(MaheoSortiePost, DemandeeParLaSortie)
{
  ParaGlob para(3);
  for (EnumTypeQuelconque demande : {POTENTIEL, PARA_LOI_TYPE_MOONEY})
  {
    LectureMaheo l(maheo_gabarit);
    auto loi = LoiMaheo(l);
    ASSERT_EQ(loi->Sortie_post(), 0);
    std::list<EnumTypeQuelconque> li{demande};
    loi->Activation_stockage_grandeurs_quelconques(li);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec;
    const std::string dit = kvtest::CaptureCout([&] { rec.reset(loi->New_et_Initialise()); });
    EXPECT_NE(dit.find("on met arbitrairement sortie_post_ = 1"), std::string::npos) << dit;
    EXPECT_EQ(loi->Sortie_post(), 1);
    loi->IndiqueSaveResult(rec.get());
    PointHyper p(I3h, GradientH(cisaillement, 0.3));
    Tenseur3HH sig;
    SigmaH(*loi, p, sig);
    auto& r = dynamic_cast<SaveResulHyper_W_gene_3D&>(*rec);
    ASSERT_NE(r.para_loi, nullptr);
    ASSERT_EQ(r.para_loi->Taille(), 3);
    EXPECT_EQ((*r.para_loi)(3), 0.45);
    ASSERT_NE(r.invP, nullptr);
    EXPECT_GT(r.invP->potentiel, 0.);
  }
}

// The three operations allocate nothing once warm, functions nD and sortie_post included.
TEST(MaheoAllocations, CalculsAuPointSansAllocation)
{
  ParaGlob para(3);
  LectureMaheo l(" Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 avec_nD_\n mu2_nD= f_deux\n fin_parametres_avec_nD_\n"
                 " sortie_post_ 1\n");
  auto loi = LoiMaheo(l);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
  loi->IndiqueSaveResult(rec.get());
  PointHyper p(G_biais, GradientH(cisaillement, 0.3));
  Tenseur3HH sig;
  Tenseur3HHHH D;
  const long n = kvtest::AllocationsAChaud([&] {
    SigmaH(*loi, p, sig);
    DSigmaH(*loi, p);
    for (bool ortho : {false, true}) DSigmaDepsH(*loi, p, ortho, sig, D);
  });
  EXPECT_EQ(n, 0);
  EXPECT_GT(sig.MaxiComposante(), 0.);
}

namespace {

// The law with the temperature of its point set from outside, as the framework does.
class MaheoTemperature : public Maheo_hyper
{
 public:
  void Met_temperature(double* T) { temperature = T; }
};

}  // namespace

// Coefficients given by curves are taken at the point's temperature (c1 = 2 + 0.01 T); a
// point without temperature stops.
TEST(MaheoContraintes, CoefficientsALaTemperature)
{
  ParaGlob para(3);
  LectureMaheo l(" Qsig_rev= Qsig_rev_thermo_dependant_ c1 mu1_rev= 0.0167 mu2_rev= mu2_rev_temperature_ c1\n");
  MaheoTemperature loi;
  l.Lit(loi);
  ASSERT_TRUE(loi.ThermoDependante());
  PointHyper p(G_biais, GradientH(uniaxial, 1.2));
  Tenseur3HH sig;
  KV_EXPECT_STOP(SigmaH(loi, p, sig), "\n erreur : la temperature du point n'est pas definie pour la loi MAHEO_HYPER");
  double T = 100.;
  loi.Met_temperature(&T);
  SigmaH(loi, p, sig);
  EXPECT_DOUBLE_EQ(loi.Valeur_en_cours(Maheo_hyper::c_Qsig), 3.);
  EXPECT_DOUBLE_EQ(loi.Valeur_en_cours(Maheo_hyper::c_mu2), 3.);
  EXPECT_LT(EcartMax(p.Cartesien(sig), MaheoFormeFermee(uniaxial, 1.2, 3., 0.0167, 3.)), 1e-12);
  EXPECT_LT(EcartTangenteDdl(loi, p, 1e-6), 1e-7);
  EXPECT_LT(EcartTangenteEps(loi, p, true, 1e-6), 1e-7);
}
