// The 1D, plane-stress and plane-strain Hooke laws: stress along strain paths against
// the closed form (Cauchy from the Almansi strain), plane stress and plane strain against
// the 3D law with the normal component solved or blocked, tangents against central
// differences at finite strain, the ranges of nu per dimension, reading, restart of the
// law and of the point record, the thickness strain and the error exits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "ElastiqueEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMetriqueEssai.h"
#include "PointMetriqueEssaiN.h"
#include "RepertoireTemporaire.h"
#include "points/EnergieMeca.h"
#include "frame/ConstMath.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/elastic/Loi_iso_elas1D.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "laws/elastic/Loi_iso_elas2D_D.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "nodes/LesReferences.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

using Point1 = kvtest::PointMetriqueEssaiN<1>;
using Point2 = kvtest::PointMetriqueEssaiN<2>;

namespace {

// Sets the temperature of the point being computed.
template <class L>
class AvecTemperature : public L
{
 public:
  using L::L;
  void Temperature(double T)
  {
    this->temperature_tdt = T;
    this->temperature = &this->temperature_tdt;
  }
};
using Loi1D = AvecTemperature<Loi_iso_elas1D>;
using Loi2DC = AvecTemperature<Loi_iso_elas2D_C>;
using Loi2DD = AvecTemperature<Loi_iso_elas2D_D>;

// A command file with the curve "c" (E = 1000 + 10 T), the function "f_T"
// (0.2 + TEMP/1000), then the block of the law of that keyword.
struct DonneesIso1D2D
{
  DonneesIso1D2D(const std::string& mot_cle, const std::string& bloc)
      : f("les_courbes_1D\nc COURBEPOLYNOMIALE\n debut_coef= 1000. 10. fin_coef\n"
          "les_fonctions_nD\n"
          "f_T FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= 0.2+TEMP/1000\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "materiaux\nmat " +
          mot_cle + "\n" + bloc + "suite\n")
  {
    kvtest::CaptureCout([&] {
      courbes.Lecture(*f.lecteur);
      fonctions.Lecture(*f.lecteur);
    });
    while (f.lecteur->ligne_filtree.find(" " + mot_cle) == std::string::npos)
      f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  void Lit(LoiAbstraiteGeneral& loi)
  {
    kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
};

// A law read from its block (with constants only: the curves and functions go with the
// command file).
template <class L>
std::unique_ptr<L> LoiLue(const char* mot_cle, const std::string& bloc)
{
  DonneesIso1D2D d(mot_cle, bloc);
  auto loi = std::make_unique<L>();
  d.Lit(*loi);
  return loi;
}

template <int N>
Resultats Sigma(Loi_comp_abstraite& loi, kvtest::PointMetriqueEssaiN<N>& p, TenseurHH& sig)
{
  Resultats r;
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                     p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, r.energ, EnergieMeca(), r.K, r.G,
                     p.ex_expli);
  return r;
}

template <int N>
Resultats DSigma(Loi_comp_abstraite& loi, kvtest::PointMetriqueEssaiN<N>& p)
{
  Resultats r;
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH, p.d_giH,
                          p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH, p.jacobien_0,
                          p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, r.energ, EnergieMeca(), r.K, r.G, p.ex);
  return r;
}

// The same for the 3D fixture.
void Sigma3(Loi_comp_abstraite& loi, kvtest::PointMetriqueEssai& p, TenseurHH& sig)
{
  EnergieMeca energ;
  double K = 0., G = 0.;
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                     p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, energ, EnergieMeca(), K, G,
                     p.ex_expli);
}

template <int N>
double Contraction(const TenseurHH& s, const TenseurBB& e)
{
  double c = 0.;
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j)
      c += s(i, j) * e(i, j);
  return c;
}

// Strain paths of a plane element (initial base, current base), orthonormal at first;
// the last one skew and non-homogeneous.
struct Chemin2
{
  const char* nom;
  Point2::Mat G, g;
};
const Chemin2 CHEMINS2[] = {
    {"traction uniaxiale", {{{1, 0}, {0, 1}}}, {{{1.02, 0}, {0, 1}}}},
    {"compression uniaxiale", {{{1, 0}, {0, 1}}}, {{{0.97, 0}, {0, 1}}}},
    {"biaxiale egale", {{{1, 0}, {0, 1}}}, {{{1.01, 0}, {0, 1.01}}}},
    {"cisaillement simple", {{{1, 0}, {0, 1}}}, {{{1, 0}, {0.03, 1}}}},
    {"grande deformation biaise", {{{1.0, 0.1}, {0.2, 0.9}}}, {{{1.15, 0.22}, {0.05, 0.83}}}},
    // uniaxial stress at 20 %: the Almansi strain across the load is -nu times the one along it
    {"traction libre", {{{1, 0}, {0, 1}}}, {{{1.2, 0}, {0, 1. / std::sqrt(1. + NU0 * (1. - 1. / 1.44))}}}},
};
const Chemin2& TRACTION_LIBRE = CHEMINS2[sizeof(CHEMINS2) / sizeof(CHEMINS2[0]) - 1];

// Weights (of tr(e) I, of e) of the in-plane closed form, by law and case.
struct Poids
{
  double a, b;
};
Poids Poids2D(bool contraintes_planes, int cas, double E, double nu)
{
  const double lambda = contraintes_planes ? E * nu / (1 - nu * nu) : E * nu / ((1 + nu) * (1 - 2 * nu));
  const double deux_mu = E / (1 + nu);
  if (cas == 0) return {lambda, deux_mu};
  if (cas == 1) return {-deux_mu / 3., deux_mu};
  return {deux_mu / 3. + lambda, 0.};
}

const char* const MOT_CAS[] = {"", " seule_deviatorique", " seule_spherique"};

template <class L>
std::unique_ptr<L> Loi2D(const char* mot_cle, int cas, double E = E0, double nu = NU0)
{
  std::ostringstream bloc;
  bloc.precision(17);
  bloc << " " << E << " " << nu << MOT_CAS[cas] << "\n";
  return LoiLue<L>(mot_cle, bloc.str());
}

}  // namespace

// Both 2D laws, the three cases, every path: the Cartesian stress is a tr(e) I + b e of
// the Almansi strain e, in the explicit and the implicit computation; moduli, energy;
// the plane-stress thickness strain is -nu/(1-nu) tr(e) whatever the case.
TEST(Loi_iso_elas2D, ContrainteFormeFermee)
{
  for (bool cp : {true, false})
    for (int cas = 0; cas <= 2; ++cas)
    {
      std::unique_ptr<Loi_iso_elas_commun> loi;
      if (cp)
        loi = Loi2D<Loi2DC>("ISOELAS2D_C", cas);
      else
        loi = Loi2D<Loi2DD>("ISOELAS2D_D", cas);
      std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
      loi->IndiqueSaveResult(rec.get());
      const Poids w = Poids2D(cp, cas, E0, NU0);
      for (const Chemin2& c : CHEMINS2)
      {
        const std::string quoi = std::string(cp ? "CP " : "DP ") + std::to_string(cas) + " " + c.nom;
        Point2 p(c.G, c.g);
        Tenseur2HH sig;
        const Resultats r = Sigma(*loi, p, sig);
        const Resultats ri = DSigma(*loi, p);
        const Point2::Mat e = p.Almansi();
        const double tr = e[0][0] + e[1][1];
        const Point2::Mat s = p.Cartesien(sig), si = p.Cartesien(p.sigHH);
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j)
          {
            const double attendu = w.a * tr * (i == j ? 1. : 0.) + w.b * e[i][j];
            EXPECT_NEAR(s[i][j], attendu, 1e-9 * E0) << quoi << " " << i << j;
            EXPECT_NEAR(si[i][j], attendu, 1e-9 * E0) << quoi << " implicite " << i << j;
          }
        for (const Resultats* x : {&r, &ri})
        {
          EXPECT_DOUBLE_EQ(x->K, E0 / (3 * (1 - 2 * NU0))) << quoi;
          EXPECT_DOUBLE_EQ(x->G, E0 / (2 * (1 + NU0))) << quoi;
          EXPECT_NEAR(x->energ.EnergieElastique(), 0.5 * Contraction<2>(sig, p.epsBB), 1e-12 * E0) << quoi;
        }
        if (cp)
        {
          const double eps33 = loi->Eps33BH(rec.get());
          EXPECT_NEAR(eps33, -NU0 / (1 - NU0) * tr, 1e-14) << quoi;
          // the ratio a membrane takes, whose Almansi strain 1/2 (1 - (h0/h)^2) is eps33, and
          // its slope with the stress trace, of which eps33 is proportional in every case;
          // HsurH0 is that ratio
          double r = 0., pente = 0.;
          ASSERT_TRUE(loi->Rapport_epaisseur(rec.get(), r, pente)) << quoi;
          EXPECT_NEAR(r, 1. / std::sqrt(1. - 2. * eps33), 1e-15) << quoi;
          EXPECT_EQ(loi->HsurH0(rec.get()), r) << quoi;
          const double trace = s[0][0] + s[1][1];
          if (std::fabs(trace) > 1e-6 * E0 * std::fabs(tr))
          {
            EXPECT_NEAR(pente, r * r * r * eps33 / trace, 1e-12 * std::fabs(pente)) << quoi;
          }
        }
        else
        {
          EXPECT_EQ(loi->HsurH0(rec.get()), 0.);
        }
      }
    }
}

// The explicit stress of the 1D and 2D laws does not read the metric variations: with an
// empty table it is the same to the last bit, for every law and case, and the laws say so.
TEST(Loi_iso_elas1D2D, ContrainteExpliciteSansVariations)
{
  const Chemin2& c2 = CHEMINS2[sizeof(CHEMINS2) / sizeof(CHEMINS2[0]) - 1];
  const struct
  {
    const char* mot_cle;
    int dim;
  } lois[] = {{"ISOELAS1D", 1}, {"ISOELAS2D_C", 2}, {"ISOELAS2D_D", 2}};
  for (const auto& l : lois)
    for (int cas = 0; cas <= (l.dim == 1 ? 0 : 2); ++cas)
    {
      const std::string quoi = std::string(l.mot_cle) + " cas " + std::to_string(cas);
      std::unique_ptr<Loi_comp_abstraite> loi;
      if (l.dim == 1)
        loi = LoiLue<Loi1D>("ISOELAS1D", " 200000. 0.3\n");
      else if (std::string(l.mot_cle) == "ISOELAS2D_C")
        loi = Loi2D<Loi2DC>(l.mot_cle, cas);
      else
        loi = Loi2D<Loi2DD>(l.mot_cle, cas);
      EXPECT_TRUE(loi->Explicite_sans_variations()) << quoi;
      double s[2][4] = {};
      double energie[2] = {};
      for (int sans = 0; sans <= 1; ++sans)
      {
        std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
        loi->IndiqueSaveResult(rec.get());
        if (l.dim == 1)
        {
          Point1 p({{{1.5}}}, {{{1.2}}});
          if (sans == 1) p.d_gijBB.Change_taille(0);
          Tenseur1HH sig;
          energie[sans] = Sigma(*loi, p, sig).energ.EnergieElastique();
          s[sans][0] = sig(1, 1);
        }
        else
        {
          Point2 p(c2.G, c2.g);
          if (sans == 1) p.d_gijBB.Change_taille(0);
          Tenseur2HH sig;
          energie[sans] = Sigma(*loi, p, sig).energ.EnergieElastique();
          for (int k = 0; k < 4; ++k) s[sans][k] = sig(k / 2 + 1, k % 2 + 1);
        }
      }
      double maxi = 0.;
      for (int k = 0; k < 4; ++k)
      {
        EXPECT_EQ(s[1][k], s[0][k]) << quoi << " composante " << k;
        maxi = std::max(maxi, std::fabs(s[0][k]));
      }
      EXPECT_GT(maxi, 0.) << quoi;
      EXPECT_EQ(energie[1], energie[0]) << quoi;
    }
}

// The closed forms for an in-plane strain diag(a, 0) in an orthonormal
// frame (mixed components), and the cases adding up to the complete law.
TEST(Loi_iso_elas2D, DeformationUniaxialeExacte)
{
  const double a = 1e-3;
  // g_1 such that the mixed strain eps_1^1 = (1 - 1/g^2)/2 is exactly a
  const double g1 = 1. / std::sqrt(1. - 2. * a);
  Point2 p({{{1, 0}, {0, 1}}}, {{{g1, 0}, {0, 1}}});
  auto cp = Loi2D<Loi2DC>("ISOELAS2D_C", 0);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(cp->New_et_Initialise());
  cp->IndiqueSaveResult(rec.get());
  Tenseur2HH sig;
  Sigma(*cp, p, sig);
  // sigma_1^1 = g_11 sigma^11
  EXPECT_NEAR(sig(1, 1) * p.gijBB(1, 1), E0 * a / (1 - NU0 * NU0), 1e-9);
  EXPECT_NEAR(sig(2, 2), NU0 * E0 * a / (1 - NU0 * NU0), 1e-9);
  EXPECT_NEAR(cp->Eps33BH(rec.get()), -NU0 * a / (1 - NU0), 1e-15);
  // the ratio whose Almansi strain 1/2 (1 - (h0/h)^2) is eps33
  EXPECT_NEAR(cp->HsurH0(rec.get()), 1. / std::sqrt(1. + 2. * NU0 * a / (1 - NU0)), 1e-15);

  auto dp = Loi2D<Loi2DD>("ISOELAS2D_D", 0);
  Sigma(*dp, p, sig);
  EXPECT_NEAR(sig(1, 1) * p.gijBB(1, 1), E0 * (1 - NU0) * a / ((1 + NU0) * (1 - 2 * NU0)), 1e-9);
  EXPECT_NEAR(sig(2, 2), E0 * NU0 / ((1 + NU0) * (1 - 2 * NU0)) * a, 1e-9);

  // nu = 0: both laws give sigma = E eps
  Point2 q({{{1.0, 0.1}, {0.2, 0.9}}}, {{{1.15, 0.22}, {0.05, 0.83}}});
  Tenseur2HH s_cp, s_dp;
  auto cp0 = Loi2D<Loi2DC>("ISOELAS2D_C", 0, E0, 0.);
  auto dp0 = Loi2D<Loi2DD>("ISOELAS2D_D", 0, E0, 0.);
  Sigma(*cp0, q, s_cp);
  Sigma(*dp0, q, s_dp);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      EXPECT_NEAR(s_cp(i, j), s_dp(i, j), 1e-9 * E0);

  // deviatoric + spherical = complete, for both laws
  for (const char* mot : {"ISOELAS2D_C", "ISOELAS2D_D"})
  {
    Tenseur2HH s[3];
    for (int cas = 0; cas <= 2; ++cas)
    {
      std::unique_ptr<Loi_comp_abstraite> l;
      if (std::string(mot) == "ISOELAS2D_C")
        l = Loi2D<Loi2DC>(mot, cas);
      else
        l = Loi2D<Loi2DD>(mot, cas);
      Sigma(*l, q, s[cas]);
    }
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
        EXPECT_NEAR(s[1](i, j) + s[2](i, j), s[0](i, j), 1e-9 * E0) << mot;
  }
}

// Plane stress is the 3D law with the normal stretch solved so that sigma^33 = 0, and
// plane strain the 3D law with no normal stretch: same in-plane stress, at finite strain.
TEST(Loi_iso_elas2D, CommeLaLoi3D)
{
  Loi_iso_elas3D loi3(E0, NU0);
  for (const Chemin2& c : CHEMINS2)
  {
    Point2 p(c.G, c.g);
    auto plan3D = [&](double etirement) {
      kvtest::Mat3 G3{}, g3{};
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
        {
          G3[i][j] = c.G[i][j];
          g3[i][j] = c.g[i][j];
        }
      G3[2][2] = 1.;
      g3[2][2] = etirement;
      return std::make_unique<kvtest::PointMetriqueEssai>(G3, g3);
    };
    // plane stress: the mixed normal strain x = -nu/(1-nu) tr(eps_plan) = (1 - 1/l^2)/2
    {
      Loi_iso_elas2D_C cp(E0, NU0);
      std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(cp.New_et_Initialise());
      cp.IndiqueSaveResult(rec.get());
      Tenseur2HH s2;
      Sigma(cp, p, s2);
      const double x = cp.Eps33BH(rec.get());
      const double h = 1. / std::sqrt(1. - 2. * x);
      auto p3 = plan3D(h);
      Tenseur3HH s3;
      Sigma3(loi3, *p3, s3);
      EXPECT_NEAR(s3(3, 3), 0., 1e-9 * E0) << c.nom;
      // the thickness ratio, whichever asks, is the block's stretch across the plane; in
      // uniaxial stress that is also its stretch across the load in the plane
      double r = 0., pente = 0.;
      ASSERT_TRUE(cp.Rapport_epaisseur(rec.get(), r, pente)) << c.nom;
      EXPECT_NEAR(r, h, 1e-15) << c.nom;
      EXPECT_EQ(cp.HsurH0(rec.get()), r) << c.nom;
      if (&c == &TRACTION_LIBRE)
      {
        EXPECT_NEAR(p.Cartesien(s2)[1][1], 0., 1e-12 * E0);
        EXPECT_NEAR(cp.HsurH0(rec.get()), c.g[1][1], 1e-15);
      }
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
          EXPECT_NEAR(s2(i, j), s3(i, j), 1e-9 * E0) << c.nom << " CP " << i << j;
    }
    // plane strain
    {
      Loi_iso_elas2D_D dp(E0, NU0);
      Tenseur2HH s2;
      Sigma(dp, p, s2);
      auto p3 = plan3D(1.);
      Tenseur3HH s3;
      Sigma3(loi3, *p3, s3);
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
          EXPECT_NEAR(s2(i, j), s3(i, j), 1e-9 * E0) << c.nom << " DP " << i << j;
    }
  }
}

// The 1D law: sigma = E times the Almansi strain along the bar, whatever nu, in tension
// and compression; the moduli a bar reports.
TEST(Loi_iso_elas1D, ContrainteFormeFermee)
{
  const struct
  {
    double G, g;
  } chemins[] = {{1., 1.05}, {1., 0.9}, {2., 2.5}, {1.5, 1.2}};
  for (double nu : {0., 0.3, 0.45})
  {
    std::ostringstream bloc;
    bloc << " 200000. " << nu << "\n";
    auto loi = LoiLue<Loi1D>("ISOELAS1D", bloc.str());
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
    loi->IndiqueSaveResult(rec.get());
    for (const auto& c : chemins)
    {
      Point1 p({{{c.G}}}, {{{c.g}}});
      Tenseur1HH sig;
      const Resultats r = Sigma(*loi, p, sig);
      const Resultats ri = DSigma(*loi, p);
      const double almansi = 0.5 * (1. - c.G * c.G / (c.g * c.g));
      EXPECT_NEAR(p.Cartesien(sig)[0][0], E0 * almansi, 1e-9 * E0) << nu << " " << c.g;
      EXPECT_NEAR(p.Cartesien(p.sigHH)[0][0], E0 * almansi, 1e-9 * E0);
      for (const Resultats* x : {&r, &ri})
      {
        EXPECT_DOUBLE_EQ(x->K, E0 / (3 * (1 - 2 * nu)));
        EXPECT_DOUBLE_EQ(x->G, E0 / (4 * (1 + nu)));
        EXPECT_NEAR(x->energ.EnergieElastique(), 0.5 * Contraction<1>(sig, p.epsBB), 1e-12 * E0);
      }
    }
    // the output quantity keeps the 3D shear modulus
    List_io<TypeQuelconque> liste;
    loi->ListeGrandeurs_particulieres(true, liste);
    std::list<int> decal(liste.size(), 0);
    loi->Grandeur_particuliere(true, liste, rec.get(), decal);
    for (TypeQuelconque& q : liste)
    {
      if (q.EnuTypeQuelconque().EnumTQ() == MODULE_CISAILLEMENT)
      {
        EXPECT_DOUBLE_EQ(dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee())(1),
                         E0 / (2 * (1 + nu)));
      }
    }
  }
}

// Every law and case: d_sigHH against central differences of the stress over every
// degree of freedom, at a finite, skew deformation.
TEST(Loi_iso_elas1D2D, TangenteDifferencesFinies)
{
  const double h = 1e-6;
  for (bool cp : {true, false})
    for (int cas = 0; cas <= 2; ++cas)
    {
      std::unique_ptr<Loi_comp_abstraite> loi;
      if (cp)
        loi = Loi2D<Loi2DC>("ISOELAS2D_C", cas);
      else
        loi = Loi2D<Loi2DD>("ISOELAS2D_D", cas);
      const Chemin2& c = CHEMINS2[4];
      Point2 p(c.G, c.g);
      DSigma(*loi, p);
      for (int r = 1; r <= Point2::NDDL; ++r)
      {
        Point2 plus(c.G, c.g), moins(c.G, c.g);
        plus.Bouge(r, h);
        moins.Bouge(r, -h);
        Tenseur2HH sp, sm;
        Sigma(*loi, plus, sp);
        Sigma(*loi, moins, sm);
        for (int i = 1; i <= 2; ++i)
          for (int j = 1; j <= 2; ++j)
            EXPECT_NEAR((*p.d_sigHH(r))(i, j), (sp(i, j) - sm(i, j)) / (2 * h), 1e-5 * E0)
                << (cp ? "CP " : "DP ") << cas << " ddl " << r << " (" << i << "," << j << ")";
      }
    }
  Loi_iso_elas1D loi(E0, NU0);
  for (double g : {1.3, 0.8})
  {
    Point1 p({{{1.1}}}, {{{g}}});
    DSigma(loi, p);
    Point1 plus({{{1.1}}}, {{{g + h}}}), moins({{{1.1}}}, {{{g - h}}});
    Tenseur1HH sp, sm;
    Sigma(loi, plus, sp);
    Sigma(loi, moins, sm);
    EXPECT_NEAR((*p.d_sigHH(1))(1, 1), (sp(1, 1) - sm(1, 1)) / (2 * h), 1e-5 * E0) << g;
  }
}

// Completeness and the range of nu per dimension: 3D and plane strain ]-1, 0.5[, plane
// stress ]-1, 1[, 1D any value (its moduli are guarded).
TEST(Loi_iso_elas1D2D, TestCompletEtDomaineDeNu)
{
  struct Cas
  {
    const char* mot;
    double nu;
    int verdict;
    const char* message;
  };
  const Cas cas[] = {
      {"ISOELAS2D_C", 0.3, 1, ""},
      {"ISOELAS2D_C", 0.5, 1, ""},
      {"ISOELAS2D_C", 0.9, 1, ""},
      {"ISOELAS2D_C", -0.99, 1, ""},
      {"ISOELAS2D_C", 1., 0, "nu= 1 est hors de l'intervalle ]-1, 1[ admissible pour  la loi ISOELAS2D_C"},
      {"ISOELAS2D_C", -1., 0, "nu= -1 est hors de l'intervalle ]-1, 1[ admissible pour  la loi ISOELAS2D_C"},
      {"ISOELAS2D_D", 0.49, 1, ""},
      {"ISOELAS2D_D", 0.5, 0, "nu= 0.5 est hors de l'intervalle ]-1, 0.5[ admissible pour  la loi ISOELAS2D_D"},
      {"ISOELAS2D_D", -1., 0, "est hors de l'intervalle ]-1, 0.5[ admissible pour  la loi ISOELAS2D_D"},
      {"ISOELAS1D", 0.5, 1, ""},
      {"ISOELAS1D", -1., 1, ""},
      {"ISOELAS1D", 3., 1, ""},
  };
  for (const Cas& c : cas)
  {
    std::ostringstream bloc;
    bloc << " 1000. " << c.nu << "\n";
    std::unique_ptr<Loi_comp_abstraite> loi;
    const std::string mot = c.mot;
    if (mot == "ISOELAS2D_C")
      loi = LoiLue<Loi2DC>(c.mot, bloc.str());
    else if (mot == "ISOELAS2D_D")
      loi = LoiLue<Loi2DD>(c.mot, bloc.str());
    else
      loi = LoiLue<Loi1D>(c.mot, bloc.str());
    int verdict = -1;
    const std::string sortie = kvtest::CaptureCout([&] { verdict = loi->TestComplet(); });
    EXPECT_EQ(verdict, c.verdict) << c.mot << " " << c.nu << sortie;
    EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
  }
  // missing values
  Loi_iso_elas2D_C cp;
  Loi_iso_elas2D_D dp;
  Loi_iso_elas1D un;
  for (Loi_comp_abstraite* l : std::initializer_list<Loi_comp_abstraite*>{&cp, &dp, &un})
  {
    int verdict = -1;
    const std::string sortie = kvtest::CaptureCout([&] { verdict = l->TestComplet(); });
    EXPECT_EQ(verdict, 0);
    const std::string nom = Nom_comp(l->Id_comport());
    EXPECT_NE(sortie.find(" \n le module d'young n'est pas defini pour  la loi " + nom + "\n"), std::string::npos)
        << sortie;
    EXPECT_NE(sortie.find(" \n le coefficient de poisson n'est pas défini pour  la loi " + nom + "\n"),
              std::string::npos)
        << sortie;
  }
  // a bar at nu = 0.5 or -1: the reported moduli stay finite
  for (double nu : {0.5, -1.})
  {
    Loi_iso_elas1D bar(E0, nu);
    Point1 p({{{1.}}}, {{{1.01}}});
    Tenseur1HH sig;
    const Resultats r = Sigma(bar, p, sig);
    EXPECT_TRUE(std::isfinite(r.K) && std::isfinite(r.G)) << nu;
    EXPECT_GT(std::fabs(nu == 0.5 ? r.K : r.G), 1e9 * E0) << nu;
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(bar.New_et_Initialise());
    bar.IndiqueSaveResult(rec.get());
    Sigma(bar, p, sig);
    List_io<TypeQuelconque> liste;
    bar.ListeGrandeurs_particulieres(true, liste);
    std::list<int> decal(liste.size(), 0);
    bar.Grandeur_particuliere(true, liste, rec.get(), decal);
    for (TypeQuelconque& q : liste)
      EXPECT_TRUE(std::isfinite(dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee())(1))) << nu;
  }
  // nu from a function: plane stress accepts 0.7 at a point, refuses 1.1
  DonneesIso1D2D d("ISOELAS2D_C", " 1000. nu= nu_fonction_nD: f_T\n");
  auto loi = std::make_unique<Loi2DC>();
  d.Lit(*loi);
  Point2 p(CHEMINS2[4].G, CHEMINS2[4].g);
  Tenseur2HH sig;
  loi->Temperature(500.);
  Sigma(*loi, p, sig);
  EXPECT_DOUBLE_EQ(loi->Nu(), 0.7);
  loi->Temperature(900.);
  KV_EXPECT_EXCEPTION(Sigma(*loi, p, sig), ErrNonConvergence_loiDeComportement,
                      "nu= 1.1 donne par la fonction nD f_T est hors de l'intervalle ]-1, 1[ pour la loi ISOELAS2D_C");
}

// Blocks of each law: the forms of E and nu, the case keywords (refused by the bar, which
// has none), the refusals with each member's buffer tag, the printed forms.
TEST(Loi_iso_elas1D2D, LectureEtAffichage)
{
  for (const char* mot : {"seule_deviatorique", "seule_spherique"})
  {
    DonneesIso1D2D d("ISOELAS1D", std::string(" 1000. 0.25 ") + mot + "\n");
    Loi1D loi;
    KV_EXPECT_EXCEPTION(loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                        UtilLecture::ErrNouvelleDonnee,
                        std::string("apres E et nu, le mot ") + mot + " est de trop, fichier");
  }
  {
    auto loi = LoiLue<Loi1D>("ISOELAS1D", " 1000. 0.25\n");
    EXPECT_EQ(loi->E_young(), 1000.);
    EXPECT_EQ(loi->Nu(), 0.25);
    EXPECT_EQ(loi->TestComplet(), 1);
    EXPECT_EQ(loi->Id_categorie(), CAT_THERMO_MECANIQUE);
    EXPECT_EQ(loi->Dimension_loi(), 1);
    const std::string aff = kvtest::CaptureCout([&] { loi->Affiche(); });
    EXPECT_EQ(aff.rfind(" \n loi de comportement isoelastique 1D  E = 1000 nu= 0.25\n type_de_deformation: ", 0),
              0u)
        << aff;
  }
  {
    DonneesIso1D2D d("ISOELAS2D_C", " thermo_dependant_ c 0.25 seule_spherique\n");
    auto loi = std::make_unique<Loi2DC>();
    d.Lit(*loi);
    EXPECT_EQ(loi->Cas_calcul(), 2);
    EXPECT_TRUE(loi->ThermoDependante());
    EXPECT_EQ(loi->Id_categorie(), CAT_MECANIQUE);
    EXPECT_EQ(loi->Dimension_loi(), 2);
    const std::string aff = kvtest::CaptureCout([&] { loi->Affiche(); });
    EXPECT_EQ(aff.rfind("\n loi de comportement isoelastique 2D contraintes planes  thermodependante courbe E=f(T): c "
                        " nu= 0.25 calcul uniquement spherique \n",
                        0),
              0u)
        << aff;
  }
  {
    DonneesIso1D2D d("ISOELAS2D_D", " E= E_fonction_nD: f_T 0.3 seule_deviatorique\n");
    auto loi = std::make_unique<Loi2DD>();
    d.Lit(*loi);
    EXPECT_EQ(loi->Cas_calcul(), 1);
    EXPECT_TRUE(loi->ThermoDependante());
    const std::string aff = kvtest::CaptureCout([&] { loi->Affiche(); });
    EXPECT_EQ(aff.rfind("\n loi de comportement 2D deformations planes isoelastique avec E fonction nD:  "
                        "E_fonction_nD: f_T nu= 0.3 calcul uniquement deviatorique \n",
                        0),
              0u)
        << aff;
    Loi2DD constante(5., 0.1);
    const std::string aff2 = kvtest::CaptureCout([&] { constante.Affiche(); });
    EXPECT_EQ(aff2.rfind(" \n loi de comportement isoelastique 2D deformations planes E = 5 nu= 0.1\n", 0), 0u)
        << aff2;
  }
  // "thermo_dependant_" not first: each member's tag
  const struct
  {
    const char* mot;
    const char* tag;
  } tags[] = {{"ISOELAS1D", "**erreur**"}, {"ISOELAS2D_D", "**erreur**"}, {"ISOELAS2D_C", "**erreur 01**"}};
  for (const auto& t : tags)
  {
    DonneesIso1D2D d(t.mot, " 200000. thermo_dependant_ c 0.3\n");
    std::unique_ptr<Loi_comp_abstraite> loi;
    if (std::string(t.mot) == "ISOELAS1D")
      loi = std::make_unique<Loi1D>();
    else if (std::string(t.mot) == "ISOELAS2D_D")
      loi = std::make_unique<Loi2DD>();
    else
      loi = std::make_unique<Loi2DC>();
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { loi->LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions); }, &sortie));
    EXPECT_NE(sortie.find(std::string("****** ") + t.tag), std::string::npos) << t.mot << sortie;
    EXPECT_EQ(sortie.find("erreur 01") == std::string::npos, std::string(t.tag) == "**erreur**") << sortie;
    EXPECT_NE(sortie.find("\n erreur en lecture de la thermodependance"), std::string::npos) << sortie;
  }
  // a missing Poisson's ratio
  {
    DonneesIso1D2D d("ISOELAS2D_C", " 200000.\n");
    Loi2DC loi;
    KV_EXPECT_EXCEPTION(loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                        UtilLecture::ErrNouvelleDonnee, "erreur en lecture du coefficient de poisson");
  }
}

// Restart of each law for several forms: written, read back, written again identically.
TEST(Loi_iso_elas1D2D, RepriseDeLaLoi)
{
  const struct
  {
    const char* mot;
    const char* bloc;
    const char* entete;
  } cas[] = {
      {"ISOELAS1D", " 210000.123456789 0.2999999\n", " ISOELAS1D,thermodependance= 0 "},
      {"ISOELAS1D", " thermo_dependant_ c nu= nu_fonction_nD: f_T\n", " ISOELAS1D,thermodependance= 1 "},
      {"ISOELAS2D_C", " 210000.123456789 0.7 seule_deviatorique\n", " ISOELAS2D_C 0 "},
      {"ISOELAS2D_C", " thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 50. 2. fin_coef 0.2 seule_spherique\n",
       " ISOELAS2D_C 1 "},
      {"ISOELAS2D_D", " E= E_fonction_nD: f_T 0.3\n", " ISOELAS2D_D 1 "},
      {"ISOELAS2D_D", " 1. 0.1 seule_spherique\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n",
       " ISOELAS2D_D 0 "},
  };
  for (const auto& c : cas)
  {
    SCOPED_TRACE(std::string(c.mot) + c.bloc);
    DonneesIso1D2D d(c.mot, c.bloc);
    auto cree = [&]() -> std::unique_ptr<Loi_comp_abstraite> {
      const std::string mot = c.mot;
      if (mot == "ISOELAS1D") return std::make_unique<Loi_iso_elas1D>();
      if (mot == "ISOELAS2D_C") return std::make_unique<Loi_iso_elas2D_C>();
      return std::make_unique<Loi_iso_elas2D_D>();
    };
    auto loi = cree();
    d.Lit(*loi);
    std::ostringstream sort;
    loi->Ecriture_base_info_loi(sort, 1);
    const std::string ecrit = sort.str();
    EXPECT_EQ(ecrit.rfind(c.entete, 0), 0u) << ecrit;
    auto relue = cree();
    std::istringstream ent(ecrit);
    kvtest::CaptureCout([&] { relue->Lecture_base_info_loi(ent, 1, d.refs, d.courbes, d.fonctions); });
    std::ostringstream sort2;
    relue->Ecriture_base_info_loi(sort2, 1);
    EXPECT_EQ(sort2.str(), ecrit);
    EXPECT_EQ(relue->Type_de_deformation(), loi->Type_de_deformation());
    // an owned curve restarts as a copy of its own
    auto* commun = dynamic_cast<Loi_iso_elas_commun*>(relue.get());
    if (commun->E_fonction_temperature() != nullptr && commun->E_fonction_temperature()->NomCourbe() == "_")
    {
      EXPECT_NE(commun->E_fonction_temperature(), dynamic_cast<Loi_iso_elas_commun&>(*loi).E_fonction_temperature());
    }
  }
}

// The plane-stress point record: thickness strain committed and rolled back, restart form
// with its header word, printed form; the plain records of the other two members.
TEST(Loi_iso_elas2D_C, EnregistrementDuPoint)
{
  Loi_iso_elas2D_C loi(1000., 0.25);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> r(loi.New_et_Initialise());
  auto& s = dynamic_cast<Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C&>(*r);
  EXPECT_EQ(loi.Eps33BH(r.get()), 0.);
  EXPECT_EQ(loi.HsurH0(r.get()), 1.);
  loi.IndiqueSaveResult(r.get());
  Point2 p(CHEMINS2[2].G, CHEMINS2[2].g);
  Tenseur2HH sig;
  Sigma(loi, p, sig);
  const double eps33 = s.eps33;
  EXPECT_LT(eps33, 0.);
  EXPECT_EQ(s.eps33_t, 0.);
  s.TdtversT();
  EXPECT_EQ(s.eps33_t, eps33);
  s.eps33 = 7.;
  s.E = 3.;
  s.TversTdt();
  EXPECT_EQ(s.eps33, eps33);
  EXPECT_EQ(s.E, 1000.);

  s.eps33 = -1. / 3.;
  std::ostringstream sort;
  s.Ecriture_base_info(sort, 1);
  EXPECT_EQ(sort.str(), "\n E_ISO_2D_C  \n E= 1000 nu= 0.25  eps33= -0.33333333333333331 ");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> lu(loi.New_et_Initialise());
  std::istringstream ent(sort.str());
  lu->Lecture_base_info(ent, 2);
  auto& l = dynamic_cast<Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C&>(*lu);
  EXPECT_EQ(l.eps33, s.eps33);
  EXPECT_EQ(l.eps33_t, s.eps33);
  EXPECT_EQ(l.nu_t, 0.25);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> copie(s.Nevez_SaveResul());
  EXPECT_EQ(dynamic_cast<Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C&>(*copie).eps33, s.eps33);
  *lu = s;
  EXPECT_EQ(l.eps33_t, eps33);
  EXPECT_EQ(kvtest::CaptureCout([&] { s.Affiche(); }),
            "\n SaveResul_Loi_iso_elas2D_C: \n SaveResul: eps33= -0.333333 \n E= 1000 nu= 0.25 "
            "\n .. fin SaveResul_Loi_iso_elas2D_C:.. \n");
  std::istringstream faux("\n E_ISO_3D \n E= 1 nu= 0.2 eps33= 0 ");
  KV_EXPECT_STOP(lu->Lecture_base_info(faux, 1),
                 "\n erreur en lecture du conteneur pour la loi de contrainte plane generique, on a lue: E_ISO_3D au "
                 "lieu de E_ISO_2D_C   \n Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C::Lecture_base_info(..");
  KV_EXPECT_STOP(s.Deformation_plastique(), "\n pour l'instant cette option n'est pas implante dans le cas d'une loi"
                                            "\n contrainte plane quelconque ");

  // the two other members keep the family's record
  for (Loi_iso_elas_commun* autre : std::initializer_list<Loi_iso_elas_commun*>{
           new Loi_iso_elas1D(1., 0.2), new Loi_iso_elas2D_D(1., 0.2)})
  {
    std::unique_ptr<Loi_iso_elas_commun> garde(autre);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(autre->New_et_Initialise());
    std::ostringstream o;
    rec->Ecriture_base_info(o, 1);
    EXPECT_EQ(o.str().rfind("\n E= ", 0), 0u);
    EXPECT_EQ(typeid(*rec), typeid(Loi_iso_elas_commun::SaveResul_iso_elas));
  }
}

// Two plane-stress laws at one point: the four moduli and the thickness strain, tables of
// two slots filled in turn.
TEST(Loi_iso_elas2D_C, GrandeursParticulieres)
{
  Loi_iso_elas2D_C a(1000., 0.25), b(3000., 0.);
  List_io<TypeQuelconque> liste;
  a.ListeGrandeurs_particulieres(true, liste);
  b.ListeGrandeurs_particulieres(true, liste);
  ASSERT_EQ(liste.size(), 5u);
  EXPECT_EQ(liste.back().EnuTypeQuelconque().EnumTQ(), DEF_EPAISSEUR);
  EXPECT_EQ(liste.back().Enum(), EPS11);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> ra(a.New_et_Initialise()), rb(b.New_et_Initialise());
  Point2 p(CHEMINS2[2].G, CHEMINS2[2].g);
  Tenseur2HH sig;
  a.IndiqueSaveResult(ra.get());
  Sigma(a, p, sig);
  b.IndiqueSaveResult(rb.get());
  Sigma(b, p, sig);
  std::list<int> decal(liste.size(), 0);
  a.Grandeur_particuliere(true, liste, ra.get(), decal);
  b.Grandeur_particuliere(true, liste, rb.get(), decal);
  const double tr = p.epsBB(1, 1) * p.gijHH(1, 1) + p.epsBB(2, 2) * p.gijHH(2, 2);
  const double attendu[5][2] = {
      {1000., 3000.}, {0.25, 0.}, {1000. / 1.5, 1000.}, {400., 1500.}, {-0.25 / 0.75 * tr, 0.}};
  int k = 0;
  for (TypeQuelconque& q : liste)
  {
    auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee());
    ASSERT_EQ(tab.Taille(), 2);
    EXPECT_NEAR(tab(1), attendu[k][0], 1e-12) << k;
    EXPECT_NEAR(tab(2), attendu[k][1], 1e-12) << k;
    ++k;
  }
  EXPECT_EQ(decal, (std::list<int>{2, 2, 2, 2, 2}));
  EXPECT_EQ(a.Contraintes_planes_de_3D(), &a);
  Loi_iso_elas2D_D dp(1., 0.2);
  EXPECT_EQ(dp.Contraintes_planes_de_3D(), nullptr);
}

// The out-of-plane stress of plane strain, lambda tr(eps), with the E and nu of the point last
// computed; a warning and the law's values on a record never computed.
TEST(Loi_iso_elas2D_D, Sig33BH)
{
  DonneesIso1D2D d("ISOELAS2D_D", " thermo_dependant_ c 0.25\n");
  auto loi = std::make_unique<Loi2DD>();
  d.Lit(*loi);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
  loi->IndiqueSaveResult(rec.get());
  Point2 p(CHEMINS2[4].G, CHEMINS2[4].g);
  const double tr = p.epsBB(1, 1) * p.gijHH(1, 1) + 2 * p.epsBB(1, 2) * p.gijHH(1, 2) + p.epsBB(2, 2) * p.gijHH(2, 2);
  double s33 = 0.;
  const std::string avert = kvtest::CaptureCout([&] { s33 = loi->Sig33BH(p.epsBB, p.gijHH); });
  EXPECT_NE(avert.find("\n *** attention, dans le calcul de Sig33BH, E et nu n'ont pas ete encore "), std::string::npos);
  loi->Temperature(100.);
  Tenseur2HH sig;
  Sigma(*loi, p, sig);
  loi->Temperature(0.);  // the law's field E changes, the record keeps 2000
  Sigma(*loi, p, sig);
  auto& s = dynamic_cast<Loi_iso_elas_commun::SaveResul_iso_elas&>(*rec);
  s.E = 2000.;
  const std::string rien = kvtest::CaptureCout([&] { s33 = loi->Sig33BH(p.epsBB, p.gijHH); });
  EXPECT_TRUE(rien.empty()) << rien;
  // E = 2000, nu = 0.25: lambda = E nu / ((1 + nu)(1 - 2 nu)) = 800
  EXPECT_NEAR(s33, 800. * tr, 1e-9);
  Tenseur3BB eps3;
  KV_EXPECT_STOP(loi->Sig33BH(eps3, p.gijHH), "\nErreur : la dimension devrait etre 2 !\n Loi_iso_elas2D_D::Sig33BH(\n");
}

// The stops: thickness of a bar, fourth-order tangent of the 1D and 2D members, the plane
// strain thickness strain, dimensions and counts of degrees of freedom.
TEST(Loi_iso_elas1D2D, ArretsDesCalculs)
{
  Loi_iso_elas1D bar(E0, NU0);
  Loi_iso_elas2D_C cp(E0, NU0);
  Loi_iso_elas2D_D dp(E0, NU0);
  KV_EXPECT_STOP(bar.HsurH0(nullptr), "\n Loi_iso_elas1D::HsurH0(.. , methode non implante pour l'instant ");
  KV_EXPECT_STOP(dp.Eps33BH(nullptr), "\n erreur , la methode Eps33BH() n'est defini pour cette loi ");
  {
    kvtest::PointMetriqueEssai p3(kvtest::Mat3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
                                  kvtest::Mat3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
    Tenseur3HH sig;
    Tenseur3HHHH D;
    EnergieMeca energ;
    double K = 0., G = 0.;
    for (Loi_comp_abstraite* l : std::initializer_list<Loi_comp_abstraite*>{&bar, &cp, &dp})
      KV_EXPECT_STOP(l->Calcul_dsigma_deps(true, p3.sigHH_t, p3.DepsBB, p3.epsBB, p3.delta_epsBB, p3.jacobien_0,
                                           p3.jacobien, sig, D, energ, EnergieMeca(), K, G, p3.ex_umat),
                     "\n ERREUR: methode non encore implante !!!!");
  }
  // a strain of another dimension
  {
    Point2 p(CHEMINS2[0].G, CHEMINS2[0].g);
    Tenseur2HH sig;
    KV_EXPECT_STOP(Sigma(bar, p, sig), "\nErreur : la dimension devrait etre 1 !\n Loi_iso_elas1D::Calcul_SigmaHH\n");
    KV_EXPECT_STOP(DSigma(bar, p), "\nErreur : la dimension devrait etre 1 !\n Loi_iso_elas1D::Calcul_DsigmaHH_tdt\n");
    Point1 q({{{1.}}}, {{{1.1}}});
    Tenseur1HH s1;
    KV_EXPECT_STOP(Sigma(cp, q, s1), "\nErreur : la dimension devrait etre 2 !\n Loi_iso_elas2D_C::Calcul_SigmaHH\n");
    KV_EXPECT_STOP(DSigma(dp, q),
                   "\nErreur : la dimension devrait etre 2 !\n Loi_iso_elas2D_D::Calcul_DsigmaHH_tdt\n");
  }
  // a table of variations that differs from the element's degrees of freedom: plane
  // strain computes its explicit stress all the same
  {
    Point2 p(CHEMINS2[0].G, CHEMINS2[0].g);
    p.d_gijBB.Change_taille(3);
    Tenseur2HH sig;
    KV_EXPECT_STOP(Sigma(cp, p, sig), "\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
                                      " Loi_iso_elas2D_C::Calcul_SigmaHH\n");
    KV_EXPECT_STOP(DSigma(cp, p), "\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
                                  " Loi_iso_elas2D_C::Calcul_SDsigmaHH_tdt\n");
    Sigma(dp, p, sig);
    EXPECT_GT(sig(1, 1), 0.);
    KV_EXPECT_STOP(DSigma(dp, p), "\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n");
    Point1 q({{{1.}}}, {{{1.1}}});
    q.d_gijBB.Change_taille(2);
    Tenseur1HH s1;
    KV_EXPECT_STOP(Sigma(bar, q, s1), "\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
                                      " Loi_iso_elas1D::Calcul_SigmaHH\n");
    KV_EXPECT_STOP(DSigma(bar, q), "\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
                                   " Loi_iso_elas1D::Calcul_SDsigmaHH_tdt\n");
  }
}

// The templates: each member's title, the defaults left in the law.
TEST(Loi_iso_elas1D2D, ModeleDeCommande)
{
  const struct
  {
    const char* titre;
    const char* fin;
    std::function<Loi_iso_elas_commun*()> cree;
  } cas[] = {
      {"# .......  loi de comportement isoelastique 1D ........\n#    module d'young :\n 210000  0.3",
       "#  La declaration des fonctions suit la meme logique que pour les courbes 1D \n#  \n#  \n",
       [] { return new Loi_iso_elas1D(); }},
      {"# .......  loi de comportement isoelastique 2D, contraintes planes ........",
       "#   la partie deviatorique de la loi, pour cela on met le mot cle: seule_deviatorique   \n#  \n#  \n",
       [] { return new Loi_iso_elas2D_C(); }},
      {"# .......  loi de comportement isoelastique 2D, deformation planes ........",
       "#   la partie deviatorique de la loi, pour cela on met le mot cle: seule_deviatorique   \n#  \n#  \n",
       [] { return new Loi_iso_elas2D_D(); }},
  };
  for (const auto& c : cas)
  {
    std::unique_ptr<Loi_iso_elas_commun> loi(c.cree());
    RepertoireTemporaire rep;
    std::unique_ptr<UtilLecture> lecteur = LecteurArguments({"KVpp", "-n", "modele"});
    kvtest::CaptureCout([&] { lecteur->OuvrirFichier(); });
    ASSERT_NE(lecteur->Commande_pointInfo(), nullptr);
    {
      kvtest::CinScript reponses("n\n");
      kvtest::CaptureCout([&] { loi->Info_commande_LoisDeComp(*lecteur); });
    }
    lecteur->fermeture_pointInfo();
    const std::string texte = RepertoireTemporaire::Lire("modele.info");
    EXPECT_NE(texte.find(c.titre), std::string::npos) << texte;
    EXPECT_NE(texte.find(c.fin), std::string::npos) << texte;
    EXPECT_EQ(loi->E_young(), 210000.);
    EXPECT_EQ(loi->Nu(), 0.3);
    EXPECT_EQ(loi->TestComplet(), 1);
  }
}
