// Plane-stress hypoelastic law: the closed form of a uniaxial rate (and its parts), the
// zero normal stress against the 3D law driven with the thickness rate found, the update
// integrated along stretch paths against the closed form, the variations against central
// differences (also with multiplier curves, r varying with the moduli), reading, restart
// through the registry and of the point record, local quantities for functions nD.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "ElastiqueEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMetriqueEssai.h"
#include "control/ParaAlgoControle.h"
#include "points/EnergieMeca.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Vecteur.h"
#include "laws/elastic/Hypo_hooke2D_C.h"
#include "laws/elastic/Hypo_hooke3D.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/DdlElement.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"

namespace {

class LoiHypo2D : public Hypo_hooke2D_C
{
 public:
  using Hypo_hooke2D_C::Hypo_hooke2D_C;
  void Temperature(double T)
  {
    temperature_tdt = T;
    temperature = &temperature_tdt;
  }
};

// Works like its 1D counterpart, with one more function: f_G depends on the shear modulus, a
// quantity that the law itself has to supply at the point. Functions must be declared after the
// curves because they are given their address, and they are destroyed first.
struct DonneesHypo2D
{
  explicit DonneesHypo2D(const std::string& bloc)
      : f("les_courbes_1D\nc COURBEPOLYNOMIALE\n debut_coef= 2. 0.1 fin_coef\n"
          "les_fonctions_nD\n"
          "f_T FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= 1+TEMP\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "f_G FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= MODULE_CISAILLEMENT\n"
          "  fct= 1+MODULE_CISAILLEMENT\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "materiaux\nmat HYPO_ELAS2D_C\n" +
          bloc + "suite\n")
  {
    kvtest::CaptureCout([&] {
      courbes.Lecture(*f.lecteur);
      fonctions.Lecture(*f.lecteur);
    });
    // Stops on the keyword record that the constructor put in the text; the extra call then places
    // the reader on the first line of the block.
    while (f.lecteur->ligne_filtree.find("HYPO_ELAS2D_C") == std::string::npos)
      f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  std::string Lit(Hypo_hooke2D_C& loi)
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
};

// The curves and functions are gone when this returns, so it suits blocks that write their curves
// out in place. A block that names c or f_G needs a DonneesHypo2D kept alive next to the law.
std::unique_ptr<LoiHypo2D> LoiBlocHypo2D(const std::string& bloc)
{
  DonneesHypo2D d(bloc);
  auto loi = std::make_unique<LoiHypo2D>();
  d.Lit(*loi);
  return loi;
}

using Mat2 = std::array<std::array<double, 2>, 2>;

// One 2D point: the degrees of freedom are the components of the two current base
// vectors (dof 2(i-1)+c is component c of g_i); initial base the identity, base gt at t.
struct Point2D
{
  // Fixes the state at t once, then lets Calcul derive the current one. Calcul comes last because
  // it reads eps_t and dt. The tables point to this object's own arrays, so a point must not be
  // copied.
  Point2D(const Mat2& g_, const Mat2& gt, double dt_, bool contrainte) : g(g_), dt(dt_)
  {
    for (int r = 1; r <= 4; ++r)
    {
      d_gijBB(r) = &dgB[r - 1];
      d_gijHH(r) = &dgH[r - 1];
      d_epsBB(r) = &deps[r - 1];
      d_sigHH(r) = &dsig[r - 1];
    }
    const Mat2 gB = Gram(gt), gH = Inverse(gB);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= i; ++j)
      {
        gijBB_t.Coor(i, j) = gB[i - 1][j - 1];
        gijHH_t.Coor(i, j) = gH[i - 1][j - 1];
        // A plain array has no symmetry of its own, so both halves are filled, whereas the tensors
        // take the lower half alone.
        eps_t[i - 1][j - 1] = eps_t[j - 1][i - 1] = 0.5 * (gB[i - 1][j - 1] - (i == j ? 1. : 0.));
        // With contrainte set, the stress at t is 0.7 and 0.8 on the diagonal and 0.5 in shear. A
        // full, unequal stress brings the transport terms of the objective derivatives into play;
        // without it the point starts from rest.
        sigHH_t.Coor(i, j) = contrainte ? 0.4 * i - 0.3 * j + (i == j ? 0.6 : 0.) : 0.;
      }
    Calcul();
  }
  // The rows of a are the base vectors, so entry (i, j) is the dot product of vectors i and j,
  // which is the covariant metric.
  static Mat2 Gram(const Mat2& a)
  {
    Mat2 r{};
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        for (int k = 0; k < 2; ++k)
          r[i][j] += a[i][k] * a[j][k];
    return r;
  }
  // Needs a nonzero determinant, so the two base vectors must not be parallel.
  static Mat2 Inverse(const Mat2& a)
  {
    const double det = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    return Mat2{{{a[1][1] / det, -a[0][1] / det}, {-a[1][0] / det, a[0][0] / det}}};
  }
  // Shifts one degree of freedom by h and recomputes what depends on it; the state at t stays
  // fixed. For r = 3 the indices are 1 and 0, the first component of the second vector.
  void Bouge(int r, double h)
  {
    g[(r - 1) / 2][(r - 1) % 2] += h;
    Calcul();
  }
  void Calcul()
  {
    const Mat2 gB = Gram(g), gH = Inverse(gB);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= i; ++j)
      {
        gijBB.Coor(i, j) = gB[i - 1][j - 1];
        gijHH.Coor(i, j) = gH[i - 1][j - 1];
        epsBB.Coor(i, j) = 0.5 * (gB[i - 1][j - 1] - (i == j ? 1. : 0.));
        delta_epsBB.Coor(i, j) = epsBB(i, j) - eps_t[i - 1][j - 1];
        // The rate is the strain increment over the step, so it follows each move of the base.
        // Tests that need a given rate overwrite DepsBB after construction, and a later call to
        // Calcul would lose that value.
        DepsBB.Coor(i, j) = delta_epsBB(i, j) / dt;
      }
    for (int a = 0; a < 2; ++a)
      for (int c = 0; c < 2; ++c)
      {
        const int r = 2 * a + c;
        Mat2 d{};
        // Product rule on the dot product: only terms containing the moved vector a remain. On the
        // diagonal i = j = a both terms count, giving twice component c of that vector.
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j)
            d[i][j] = (i == a ? g[j][c] : 0.) + (j == a ? g[i][c] : 0.);
        for (int i = 1; i <= 2; ++i)
          for (int j = 1; j <= i; ++j)
          {
            // The derivative of an inverse is minus the inverse times the derivative times the
            // inverse; v collects the double sum and the sign is added when it is stored.
            double v = 0.;
            for (int k = 0; k < 2; ++k)
              for (int l = 0; l < 2; ++l)
                v += gH[i - 1][k] * d[k][l] * gH[l][j - 1];
            dgB[r].Coor(i, j) = d[i - 1][j - 1];
            dgH[r].Coor(i, j) = -v;
            // The initial metric does not move with the degrees of freedom, so the variation of
            // the strain is half that of the metric.
            deps[r].Coor(i, j) = 0.5 * d[i - 1][j - 1];
          }
      }
  }
  Mat2 g;
  double dt;
  Mat2 eps_t{};
  DdlElement ddl{2, 2};
  Tenseur2BB gijBB, gijBB_t, epsBB, delta_epsBB, DepsBB;
  Tenseur2HH gijHH, gijHH_t, sigHH_t, sigHH;
  std::array<Tenseur2BB, 4> dgB, deps;
  std::array<Tenseur2HH, 4> dgH, dsig;
  Tableau<TenseurBB*> d_gijBB{4}, d_epsBB{4};
  Tableau<TenseurHH*> d_gijHH{4}, d_sigHH{4};
  BaseB giB{2, 2}, giB_t{2, 2};
  BaseH giH{2, 2};
  Tableau<BaseB> d_giB;
  Tableau<BaseH> d_giH;
  Vecteur d_jacobien{4};
  double jacobien_0 = 1., jacobien = 1.;
  Met_abstraite::Impli ex;
  Met_abstraite::Expli_t_tdt ex_expli;
};

// Runs the stress computation alone and puts the result in sig. The thickness strain found on the
// way goes into the record last given to the law, so a second call replaces what the first one
// left there.
Resultats Sigma(Hypo_hooke2D_C& loi, Point2D& p, Tenseur2HH& sig)
{
  Resultats r;
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                     p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, r.energ, EnergieMeca(), r.K, r.G,
                     p.ex_expli);
  return r;
}

// Runs the tangent computation, which fills p.sigHH and, through the table of pointers, the four
// tensors of p.dsig.
Resultats DSigma(Hypo_hooke2D_C& loi, Point2D& p)
{
  Resultats r;
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH, p.d_giH,
                          p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH, p.jacobien_0,
                          p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, r.energ, EnergieMeca(), r.K, r.G, p.ex);
  return r;
}

const Mat2 I2 = {{{1., 0.}, {0., 1.}}};

}  // namespace

// Kc = 3, mu = 2, D11 = 1, dt = 1 from zero stress: 16/7 and 2/7 (plane-stress Hooke for
// E = 9/4, nu = 1/8), thickness rate D33 = -1/7, moduli 1 and 1; deviatoric part 10/7, -4/7;
// spherical part 6/7, 6/7. The thickness is the one whose rate over the step, as the
// kinematics takes it, is D33: (h0/h)^2 = 1 - 2 dt D33 = 9/7, ln(h/h0) = -ln(9/7)/2.
// Kc = mu: no thickness change.
TEST(Hypo_hooke2D_C, TauxUniaxialFormeFermee)
{
  // The law is not handed the length of the step by Sigma; it uses the time increment of the
  // calculation. The value here therefore has to agree with the dt given to the point.
  Temps temps(1.);
  // The first row is the sum of the other two: 10/7 + 6/7 = 16/7 and -4/7 + 6/7 = 2/7. With D33 =
  // -1/7 the trace of the rate is 6/7, which gives the spherical part 3/3 * 6/7 and the deviatoric
  // part 2 * (1 - 2/7) in direction 1.
  const double attendu[3][2] = {{16. / 7., 2. / 7.}, {10. / 7., -4. / 7.}, {6. / 7., 6. / 7.}};
  for (int cas = 0; cas <= 2; ++cas)
    for (int td = -1; td <= 1; ++td)
    {
      auto loi = LoiBlocHypo2D(" Kc= 3 mu= 2 type_derivee " + std::to_string(td) + suffixe_cas[cas] +
                               "\nfin_loi_HYPO_ELAS2D_C\n");
      std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
      loi->IndiqueSaveResult(rec.get());
      Point2D p(I2, I2, 1., false);
      // The base does not move between t and t+dt, so the rate is imposed by hand. With no stress
      // at t, the choice of derivative cannot change the result.
      p.DepsBB.Coor(1, 1) = 1.;
      Tenseur2HH sig;
      const Resultats r = Sigma(*loi, p, sig);
      EXPECT_NEAR(sig(1, 1), attendu[cas][0], 1e-14) << cas << " " << td;
      EXPECT_NEAR(sig(2, 2), attendu[cas][1], 1e-14) << cas << " " << td;
      EXPECT_EQ(sig(1, 2), 0.);
      // The expected thickness does not depend on cas: it is that of the complete law even when a
      // single part of the stress is returned.
      EXPECT_NEAR(loi->Eps33BH(rec.get()), -0.5 * std::log(9. / 7.), 1e-15);
      EXPECT_NEAR(loi->HsurH0(rec.get()), std::sqrt(7. / 9.), 1e-15);
      // the ratio a membrane takes, and its slope with the stress trace: the thickness and the
      // trace both follow D11, the first as sqrt(1 / (1 + 2 D11 / 7)), the second linearly
      double rapport = 0., pente = 0.;
      // The ratio and its slope are read before the loop below, because each Sigma on q overwrites
      // the thickness kept in the same record.
      ASSERT_TRUE(loi->Rapport_epaisseur(rec.get(), rapport, pente));
      EXPECT_NEAR(rapport, std::sqrt(7. / 9.), 1e-15);
      const double trace = sig(1, 1) + sig(2, 2), h = 1e-4;
      double rh[2], th[2];
      for (int k = 0; k < 2; ++k)
      {
        Point2D q(I2, I2, 1., false);
        q.DepsBB.Coor(1, 1) = 1. + (k == 0 ? h : -h);
        Tenseur2HH sh;
        Sigma(*loi, q, sh);
        double pk = 0.;
        loi->Rapport_epaisseur(rec.get(), rh[k], pk);
        th[k] = sh(1, 1) + sh(2, 2);
      }
      // central differences: the error is the third derivative's, h^2 of the slope
      if (std::fabs(th[0] - th[1]) > 0.)
        EXPECT_NEAR(pente, (rh[0] - rh[1]) / (th[0] - th[1]), 1e-6 * std::fabs(pente)) << cas << " " << td;
      else
        EXPECT_EQ(pente, 0.) << cas << " " << td;
      EXPECT_GT(std::fabs(trace), 0.);
      EXPECT_DOUBLE_EQ(r.K, 1.);
      EXPECT_DOUBLE_EQ(r.G, 1.);
      EXPECT_NEAR(loi->Deps33BH(p.epsBB, p.DepsBB, p.gijHH), -1. / 7., 1e-15);
      // The tangent computation must find the same stress as the plain one from the same state at
      // t; the record has not been committed in between.
      DSigma(*loi, p);
      EXPECT_NEAR(p.sigHH(2, 2), attendu[cas][1], 1e-14);
    }
  // With Kc = mu the plane-stress coefficient (Kc - mu) / (2 Kc + mu) is exactly zero, so the
  // thickness strain is compared without tolerance. The shear stress is mu times the rate, 2 * 0.1
  // = 0.2.
  auto loi = LoiBlocHypo2D(" Kc= 2 mu= 2\nfin_loi_HYPO_ELAS2D_C\n");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
  loi->IndiqueSaveResult(rec.get());
  Point2D p(I2, I2, 1., false);
  p.DepsBB.Coor(1, 1) = 0.3;
  p.DepsBB.Coor(2, 1) = 0.1;
  Tenseur2HH sig;
  Sigma(*loi, p, sig);
  EXPECT_EQ(loi->Eps33BH(rec.get()), 0.);
  EXPECT_NEAR(sig(1, 2), 0.2, 1e-15);
}

// The 3D law driven with the in-plane rate and the thickness rate the plane-stress law
// finds gives the same in-plane stress and a zero normal stress; the thickness is the one
// whose rate over the step is that D33.
TEST(Hypo_hooke2D_C, ContrainteNormaleNulle)
{
  Temps temps(0.5);
  const double D[2][2] = {{0.3, -0.1}, {-0.1, 0.7}};
  auto loi2 = LoiBlocHypo2D(" Kc= 5 mu= 1.5\nfin_loi_HYPO_ELAS2D_C\n");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec2(loi2->New_et_Initialise());
  loi2->IndiqueSaveResult(rec2.get());
  Point2D p(I2, I2, 0.5, false);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      p.DepsBB.Coor(i, j) = D[i - 1][j - 1];
  Tenseur2HH sig2;
  Sigma(*loi2, p, sig2);
  // For these moduli D33 is -(5 - 1.5) / (5 + 2 * 1.5) times the in-plane trace 1, so -0.4375. The
  // trace in space is then 0.5625, and the normal stress is 1.5 * (-0.4375 - 0.1875) + 5/3 *
  // 0.5625 = 0.
  const double D33 = loi2->Deps33BH(p.epsBB, p.DepsBB, p.gijHH);

  Hypo_hooke3D loi3;
  {
    FichierCourbes f("materiaux\nmat HYPO_ELAS3D\n Kc= 5 mu= 1.5\nfin_loi_HYPO_ELAS3D\nsuite\n");
    f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
    LesCourbes1D courbes;
    LesFonctions_nD fonctions{&courbes};
    kvtest::CaptureCout([&] { loi3.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec3(loi3.New_et_Initialise());
  loi3.IndiqueSaveResult(rec3.get());
  const kvtest::Mat3 I3 = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  kvtest::PointMetriqueEssai q(I3, I3);
  // The metric at t is set to the identity, like the current one, so that the 3D law sees the same
  // motionless base as the plane one and is loaded by the rate alone.
  for (int i = 1; i <= 3; ++i)
  {
    q.gijBB_t.Coor(i, i) = 1.;
    q.gijHH_t.Coor(i, i) = 1.;
  }
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      q.DepsBB.Coor(i, j) = D[i - 1][j - 1];
  q.DepsBB.Coor(3, 3) = D33;
  Tenseur3HH sig3;
  EnergieMeca e;
  double K = 0., G = 0.;
  loi3.Calcul_SigmaHH(q.sigHH_t, q.DepsBB, q.ddl, q.gijBB_t, q.gijHH_t, q.giB, q.giH, q.epsBB, q.delta_epsBB, q.gijBB,
                      q.gijHH, q.d_gijBB, q.jacobien_0, q.jacobien, sig3, e, EnergieMeca(), K, G, q.ex_expli);
  EXPECT_NEAR(sig3(3, 3), 0., 1e-14);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      EXPECT_NEAR(sig3(i, j), sig2(i, j), 1e-14) << i << j;
  // the thickness of that rate over the step of 0.5: (h0/h)^2 = 1 - 2 dt D33
  EXPECT_NEAR(loi2->Eps33BH(rec2.get()), -0.5 * std::log1p(-2. * 0.5 * D33), 1e-15);
}

// Kc = 3, mu = 2 from rest: D33 = -D11 / 7, and (h_t/h)^2 = 1 - 2 dt D33 leaves no thickness
// from dt D33 = 1/2 on (a compression dt D11 = -7/2): the law fails there, in a step of 1 or of
// 1/4, and just short of it the thickness is the inverted one.
TEST(Hypo_hooke2D_C, PasSansEpaisseur)
{
  // The rows lie on either side of dt * D11 = -3.5. At that value the squared inverse ratio is
  // exactly 0 and has no logarithm to give; in the last row it is 1 - 10/7, negative. The rows
  // with dt = 0.25 show that the product decides and not the rate alone.
  const struct
  {
    double dt, D11;
    bool echec;
  } lignes[] = {{1., -3.5, true}, {1., -3.4, false}, {0.25, -14., true}, {0.25, -13.6, false}, {1., -5., true}};
  for (const auto& l : lignes)
  {
    Temps temps(l.dt);
    // Each row gets a new law and a new record, so a step that failed leaves nothing behind for
    // the next one.
    auto loi = LoiBlocHypo2D(" Kc= 3 mu= 2\nfin_loi_HYPO_ELAS2D_C\n");
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
    loi->IndiqueSaveResult(rec.get());
    Point2D p(I2, I2, l.dt, false);
    p.DepsBB.Coor(1, 1) = l.D11;
    Tenseur2HH sig;
    if (l.echec)
      KV_EXPECT_EXCEPTION(Sigma(*loi, p, sig), ErrNonConvergence_loiDeComportement,
                          "pas d'epaisseur pour la vitesse D33 du pas");
    else
    {
      Sigma(*loi, p, sig);
      // This is dt * D33. For D11 = -3.4 and dt = 1 it is about 0.4857, leaving 1 - 2x = 0.0286
      // and a thickness strain of about 1.78: large but finite, as the next check asks.
      const double x = -l.dt * l.D11 / 7.;
      EXPECT_NEAR(loi->Eps33BH(rec.get()), -0.5 * std::log1p(-2. * x), 1e-14) << l.dt << " " << l.D11;
      EXPECT_TRUE(std::isfinite(loi->HsurH0(rec.get())));
    }
  }
}

// A stretch path lambda_i = exp(a_i s) of the plane in committed steps (cas 0): the mixed
// stress follows sigma_i' = 2 c a_i sigma_i + b_i with b_i the plane-stress rate.
TEST(Hypo_hooke2D_C, CheminProportionnelFormeFermee)
{
  // The path parameter s runs from 0 to S in N steps. The duration dt serves to turn increments
  // into rates and back, so it does not appear in the expected values.
  const double Kc = 3., mu = 2., dt = 0.01, S = 0.2;
  const int N = 4000;
  const double a[2] = {1., -0.3};
  Temps temps(dt);
  for (int td = -1; td <= 1; ++td)
  {
    auto loi = LoiBlocHypo2D(" Kc= 3 mu= 2 type_derivee " + std::to_string(td) + "\nfin_loi_HYPO_ELAS2D_C\n");
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
    loi->IndiqueSaveResult(rec.get());
    Tenseur2HH sig, sig_t;
    for (int n = 0; n < N; ++n)
    {
      const double s0 = S * n / N, s1 = S * (n + 1) / N;
      Point2D p(Mat2{{{std::exp(a[0] * s1), 0.}, {0., std::exp(a[1] * s1)}}},
                Mat2{{{std::exp(a[0] * s0), 0.}, {0., std::exp(a[1] * s0)}}}, dt, false);
      // Each step has a new point, built without stress, so the stress of the previous step is put
      // in here. The thickness strain is carried on by the commit of the record.
      p.sigHH_t = sig_t;
      Sigma(*loi, p, sig);
      rec->TdtversT();
      sig_t = sig;
    }
    const double c = (td == -1) ? 0. : (td == 0 ? -1. : 1.);
    // A is the plane-stress coefficient, 1/8 here, and r = 6/7 turns the in-plane trace of the
    // rate into the trace in space: ID = 6/7 * 0.7 = 0.6.
    const double A = (Kc - mu) / (2. * Kc + mu), r = (1. - 2. * A) / (1. - A);
    const double ID = r * (a[0] + a[1]);
    for (int i = 0; i < 2; ++i)
    {
      // Deviatoric plus spherical rate. The values are 2 * (1 - 0.2) + 0.6 = 2.2 and 2 * (-0.3 -
      // 0.2) + 0.6 = -0.4, so the Jaumann case ends at 0.44 and -0.08. A zero k is treated apart
      // because the general expression divides by it.
      const double b = mu * (a[i] - ID / 3.) + Kc / 3. * ID;
      const double k = 2. * c * a[i];
      const double attendu = (k == 0.) ? b * S : b * (std::exp(k * S) - 1.) / k;
      // The law returns contravariant components; multiplying by the final metric of direction i
      // gives the mixed stress that the closed form describes.
      const double mixte = sig(i + 1, i + 1) * std::exp(2. * a[i] * S);
      EXPECT_NEAR(mixte, attendu, 2e-4 * std::fabs(attendu)) << td << " " << i;
    }
    // thickness strain: the integral of D33 = -A/(1-A) tr(D)
    EXPECT_NEAR(loi->Eps33BH(rec.get()), -A / (1. - A) * (a[0] + a[1]) * S, 1e-4);
  }
}

// d_sigHH against central differences over the four degrees of freedom, from a stress at
// t, for each derivative and case, and with multiplier curves (r moves with them).
TEST(Hypo_hooke2D_C, VariationsDifferencesFinies)
{
  const double dt = 0.2, h = 1e-6;
  Temps temps(dt);
  // Both bases are skew and differ from each other, so no term of the tangent disappears through
  // symmetry or through an unchanged metric.
  const Mat2 g = {{{1.05, 0.1}, {-0.08, 0.93}}}, gt = {{{1.02, 0.05}, {-0.03, 0.97}}};
  const std::string multiplicateurs = " Kc= 3. Kc_IIeps_ COURBEPOLYNOMIALE\n debut_coef= 1. 50. fin_coef\n"
                                      " mu= 2. mu_IIeps_ COURBEPOLYNOMIALE\n debut_coef= 1. 20. fin_coef\n";
  for (int avec = 0; avec <= 1; ++avec)
    for (int td = -1; td <= 1; ++td)
      for (int cas = 0; cas <= 2; ++cas)
      {
        // The block with curves ends its last record, so the derivative type and the case then
        // stand on a new one; with constant moduli they follow on the same record. Both layouts
        // have to be readable.
        const std::string bloc = (avec ? multiplicateurs : std::string(" Kc= 3. mu= 2.")) + " type_derivee " +
                                 std::to_string(td) + suffixe_cas[cas] + "\nfin_loi_HYPO_ELAS2D_C\n";
        auto loi = LoiBlocHypo2D(bloc);
        // Makes sure that the suffix really selected the case meant; otherwise the comparison
        // could pass while testing another one.
        ASSERT_EQ(loi->Cas_calcul(), cas);
        std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
        loi->IndiqueSaveResult(rec.get());
        Point2D p(g, gt, dt, true);
        DSigma(*loi, p);
        for (int r = 1; r <= 4; ++r)
        {
          // New points for each degree of freedom, so a shift never adds to an earlier one. The
          // record is not committed, so both sides start from the same thickness at t as the
          // tangent did.
          Point2D plus(g, gt, dt, true), moins(g, gt, dt, true);
          // Moving the base by h changes the rate by something of the order of h / dt, since Bouge
          // recomputes it. The differences therefore include the dependence of the stress on the
          // rate.
          plus.Bouge(r, h);
          moins.Bouge(r, -h);
          Tenseur2HH sp, sm;
          Sigma(*loi, plus, sp);
          Sigma(*loi, moins, sm);
          for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j)
              EXPECT_NEAR(p.dsig[r - 1](i, j), (sp(i, j) - sm(i, j)) / (2 * h), 2e-6)
                  << bloc << " ddl " << r << " (" << i << "," << j << ")";
        }
      }
}

// Reading, refusals, restart through the registry, the point record and the local
// quantities a function nD reads at t.
TEST(Hypo_hooke2D_C, LectureRepriseEtGrandeursLocales)
{
  {
    DonneesHypo2D d(" Kc= 3 mu= mu_fonction_nD: f_G\nfin_loi_HYPO_ELAS2D_C\n");
    LoiHypo2D loi;
    d.Lit(loi);
    // The law announces which quantities its functions expect from it; the record then keeps a
    // place for each, here a single one.
    EXPECT_EQ(loi.ListQuelc_mis_en_acces_localement(), (std::list<EnumTypeQuelconque>{MODULE_CISAILLEMENT}));
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi.New_et_Initialise());
    auto& s = static_cast<Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C&>(*rec);
    ASSERT_EQ(s.Map_type_quelconque()->size(), 1u);
    loi.IndiqueSaveResult(rec.get());
    Temps temps(1.);
    Point2D p(I2, I2, 1., false);
    Tenseur2HH sig;
    Sigma(loi, p, sig);
    EXPECT_DOUBLE_EQ(loi.Valeur_mu(), 1.);  // 1 + mu at t (0)
    // The function reads the modulus at t, so the commit is what makes the second result differ:
    // the first call sees 0 and gives 1, the commit moves that 1 to t, and the second call gives
    // 2.
    s.TdtversT();
    Sigma(loi, p, sig);
    EXPECT_DOUBLE_EQ(loi.Valeur_mu(), 2.);  // 1 + mu at t (1)
    // a copy of the record keeps its quantities
    std::unique_ptr<Loi_comp_abstraite::SaveResul> copie(s.Nevez_SaveResul());
    EXPECT_EQ(copie->Map_type_quelconque()->size(), 1u);
  }
  {
    DonneesHypo2D d(" Kc= 3 mu= 2 type_derivee 7\nfin_loi_HYPO_ELAS2D_C\n");
    LoiHypo2D loi;
    const std::string sortie = d.Lit(loi);
    // An unknown derivative type is not an error here; the law warns and falls back on Jaumann, so
    // the message is what the test looks for.
    EXPECT_NE(sortie.find(" n'est pas acceptable (uniquement -1 ou 0 ou 1), on utilise le type par defaut (-1)"
                          " qui correspond \u00e0 la derivee de Jauman"),
              std::string::npos)
        << sortie;
  }
  {
    DonneesHypo2D d(" Kc= 3 mu= 2\n");
    LoiHypo2D loi;
    KV_EXPECT_EXCEPTION(loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                        UtilLecture::ErrNouvelleDonnee, "on attendait le mot cle fin_loi_HYPO_ELAS2D_C");
  }
  // restart through the registry
  const char* blocs[] = {" Kc= 3 mu= 2 seule_deviatorique\nfin_loi_HYPO_ELAS2D_C\n",
                         " Kc= Kc_thermo_dependant_ c\n mu= mu_fonction_nD: f_G\nfin_loi_HYPO_ELAS2D_C\n"};
  ParaGlob para(2);
  for (const char* bloc : blocs)
  {
    std::map<std::string, int> noms{{"m", 1}};
    DonneesHypo2D d(bloc);
    FichierCourbes f(std::string("choix_materiaux\nE_tout mat\nmateriaux\nmat HYPO_ELAS2D_C\n") + bloc +
                     "masse_volumique\n");
    d.refs.MiseAJourMap(noms);
    d.refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    LesLoisDeComp lois;
    kvtest::CaptureCout([&] { lois.LecturelesLoisDeComp(*f.lecteur, d.refs, d.courbes, d.fonctions); });
    std::ostringstream sort;
    lois.Ecriture_base_info(sort, 1);
    LesLoisDeComp relue;
    std::istringstream ent(sort.str());
    kvtest::CaptureCout([&] { relue.Lecture_base_info(ent, 1, d.refs, d.courbes, d.fonctions); });
    std::ostringstream sort2;
    relue.Ecriture_base_info(sort2, 1);
    // Equal texts show that what was written is read back. The list of local quantities is
    // compared separately on the laws themselves, because without it a restarted law could not
    // feed its function.
    EXPECT_EQ(sort2.str(), sort.str()) << bloc;
    EXPECT_EQ(relue.PtLoi_abstraite("mat")->Id_comport(), HYPO_ELAS2D_C);
    auto* l = dynamic_cast<Loi_comp_abstraite*>(relue.PtLoi_abstraite("mat"));
    auto* l0 = dynamic_cast<Loi_comp_abstraite*>(lois.PtLoi_abstraite("mat"));
    EXPECT_EQ(l->ListQuelc_mis_en_acces_localement(), l0->ListQuelc_mis_en_acces_localement());
  }
  // the point record
  auto loi = LoiBlocHypo2D(" Kc= 3 mu= 2\nfin_loi_HYPO_ELAS2D_C\n");
  // A record cannot be made without its law argument: the default constructor stops the program.
  KV_EXPECT_STOP(Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C(),
                 "\n Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C()");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> r(loi->New_et_Initialise());
  auto& s = static_cast<Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C&>(*r);
  EXPECT_EQ(loi->HsurH0(r.get()), 1.);
  loi->IndiqueSaveResult(r.get());
  Temps temps(1.);
  Point2D p({{{1.02, 0.}, {0.01, 0.99}}}, I2, 1., true);
  Tenseur2HH sig;
  Sigma(*loi, p, sig);
  const double e33 = s.epsBH33;
  EXPECT_NE(e33, 0.);
  EXPECT_EQ(s.epsBH33_t, 0.);
  s.TdtversT();
  // The current value is spoiled on purpose, so that the return to the value at t is visible.
  s.epsBH33 = 4.;
  s.TversTdt();
  EXPECT_EQ(s.epsBH33, e33);
  std::ostringstream sort;
  s.Ecriture_base_info(sort, 1);
  EXPECT_EQ(sort.str().rfind("\n HYPO_E_ISO_2D_C  \n  Kc= 3 mu= 2 epsBH33= ", 0), 0u) << sort.str();
  Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C relu(nullptr);
  std::istringstream ent(sort.str());
  relu.Lecture_base_info(ent, 1);
  // Reading restores the values at t, and without any loss, since both comparisons are exact.
  EXPECT_EQ(relu.epsBH33_t, e33);
  EXPECT_EQ(relu.Kc_t, 3.);
  std::ostringstream sort2;
  relu.Ecriture_base_info(sort2, 1);
  EXPECT_EQ(sort2.str(), sort.str());
  std::istringstream faux(" HYPO_E_ISO_3D ");
  KV_EXPECT_STOP(relu.Lecture_base_info(faux, 1),
                 "\n erreur en lecture du conteneur pour la loi de contrainte plane generique, on a lue: "
                 "HYPO_E_ISO_3D au lieu de HYPO_E_ISO_2D_C  ");
  KV_EXPECT_STOP(s.Deformation_plastique(), "\n contrainte plane quelconque ");
  // particular quantities at two points
  List_io<TypeQuelconque> liste;
  loi->ListeGrandeurs_particulieres(false, liste);
  // The second call does not lengthen the list: it still has four quantities, each now with room
  // for a second point.
  loi->ListeGrandeurs_particulieres(false, liste);
  ASSERT_EQ(liste.size(), 4u);
  std::list<int> decal(4, 0);
  loi->Grandeur_particuliere(false, liste, r.get(), decal);
  // The offsets left by the first call send this point to the second place of each quantity. That
  // is why index 2 is read below and why the offsets end at 2.
  loi->Grandeur_particuliere(false, liste, r.get(), decal);
  auto it = liste.begin();
  ++it;
  EXPECT_EQ(it->Const_Grandeur_pointee()->GrandeurNumOrdre(2), 2.);  // mu itself
  ++it;
  EXPECT_EQ(it->Const_Grandeur_pointee()->GrandeurNumOrdre(2), e33);
  EXPECT_EQ(decal, (std::list<int>{2, 2, 2, 2}));
  EXPECT_NE(loi->Contraintes_planes_de_3D(), nullptr);
}
