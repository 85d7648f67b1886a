// 3D hypoelastic law: stress rate against its closed form on a table of rates, the update
// integrated along proportional stretch paths against the closed form of each objective
// derivative, the implicit variations and d sigma / d eps against central differences,
// reading of the block and its refusals, the restart of the law through the registry and
// of its point record, commit and roll back, quantities and moduli.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "ElastiqueEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMetriqueEssai.h"
#include "control/ParaAlgoControle.h"
#include "points/EnergieMeca.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "kinematics/Deformation.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/Vecteur.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "points/PtIntegMecaInterne.h"
#include "laws/elastic/Hypo_hooke1D.h"
#include "laws/elastic/Hypo_hooke2D_C.h"
#include "laws/elastic/Hypo_hooke3D.h"
#include "laws/thermal/ThermoDonnee.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

using kvtest::Mat3;
using kvtest::PointMetriqueEssai;

namespace {

// Gives the tests a way to impose the temperature at a point. A law whose sources depend on it can
// then be evaluated without any thermal computation around it.
class LoiHypo3D : public Hypo_hooke3D
{
 public:
  using Hypo_hooke3D::Hypo_hooke3D;
  void Temperature(double T)
  {
    // The pointer aims at the law's own member, so the imposed value lives exactly as long as this
    // object and a later call simply overwrites it.
    temperature_tdt = T;
    temperature = &temperature_tdt;
  }
};

// A command file with curves ("c": 2 + T/10, "un": 1, "lin": 1 + 50 x), a function
// "f_T" (1 + TEMP), then the block.
struct DonneesHypo3D
{
  // Leaves the reader on the first record of the block, which is where LectureDonneesParticulieres
  // has to start. The record "suite" closes the text, so a test can look for it in the current
  // line to know that the law consumed its block and nothing more.
  explicit DonneesHypo3D(const std::string& bloc)
      : f("les_courbes_1D\nc COURBEPOLYNOMIALE\n debut_coef= 2. 0.1 fin_coef\n"
          "un COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n"
          "lin COURBEPOLYNOMIALE\n debut_coef= 1. 50. fin_coef\n"
          "les_fonctions_nD\n"
          "f_T FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= 1+TEMP\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "materiaux\nmat HYPO_ELAS3D\n" +
          bloc + "suite\n")
  {
    // The calls follow the order of the sections in the text, curves first and then functions,
    // because both read from the same advancing reader.
    kvtest::CaptureCout([&] {
      courbes.Lecture(*f.lecteur);
      fonctions.Lecture(*f.lecteur);
    });
    // Skips forward to the record that names the law. The loop has no other exit, so the text
    // built above must keep that word; the call after it moves on to the block itself.
    while (f.lecteur->ligne_filtree.find("HYPO_ELAS3D") == std::string::npos)
      f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  void Lit(Hypo_hooke3D& loi) { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); }
  FichierCourbes f;
  LesCourbes1D courbes;
  // Holds the address of courbes. Since members are destroyed in reverse order of declaration, the
  // functions go before the curves they point to.
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
};

// Reads with the output discarded. The data stay with the caller, so the curves and functions the
// law found by name remain available for comparison and evaluation.
std::unique_ptr<LoiHypo3D> LoiLue(DonneesHypo3D& d)
{
  auto loi = std::make_unique<LoiHypo3D>();
  kvtest::CaptureCout([&] { d.Lit(*loi); });
  return loi;
}

// The command data die on return, and the tables of named curves and functions with them. This
// suits blocks made of constants or inline curves; a block that names "c" or "f_T" needs LoiLue,
// with a DonneesHypo3D kept alive by the test.
std::unique_ptr<LoiHypo3D> LoiBlocHypo3D(const std::string& bloc)
{
  DonneesHypo3D d(bloc);
  return LoiLue(d);
}

// Kc = 3, mu = 2 (K = 1, G = 1), derivative td, case cas.
std::unique_ptr<LoiHypo3D> LoiSimple(int td, int cas, const std::string& extra = "")
{
  // The number cas indexes suffixe_cas: 0 for both parts of the stress, 1 for the deviatoric part
  // alone, 2 for the spherical part alone. The text in extra comes after the end keyword, so it
  // lies outside the law's own block.
  return LoiBlocHypo3D(" Kc= 3. mu= 2. type_derivee " + std::to_string(td) + suffixe_cas[cas] + "\nfin_loi_HYPO_ELAS3D\n" +
                       extra);
}

// Explicit update. The stress goes to sig and not to p.sigHH, so this call and DSigma can run on
// the same point and be compared. The energy at t is passed as 2 and not 0, which shows whether
// the law adds to it or overwrites it.
Resultats Sigma(Hypo_hooke3D& loi, PointMetriqueEssai& p, Tenseur3HH& sig)
{
  Resultats r;
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                     p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, r.energ, EnergieMeca(2., 0., 0.),
                     r.K, r.G, p.ex_expli);
  return r;
}

// Implicit update. The stress and its variations are written into the point itself, in p.sigHH and
// p.d_sigHH, and the same starting energy as in Sigma is used.
Resultats DSigma(Hypo_hooke3D& loi, PointMetriqueEssai& p)
{
  Resultats r;
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH, p.d_giH,
                          p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH, p.jacobien_0,
                          p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, r.energ, EnergieMeca(2., 0., 0.), r.K, r.G,
                          p.ex);
  return r;
}

// Update with the fourth-order tangent. The metric at t reaches the law through pointers in
// ex_umat, so they are aimed at the tensors of this very point before each call.
Resultats DSigmaDeps(Hypo_hooke3D& loi, PointMetriqueEssai& p, bool ortho, Tenseur3HH& sig, Tenseur3HHHH& D)
{
  Resultats r;
  p.ex_umat.gijBB_t = &p.gijBB_t;
  p.ex_umat.gijHH_t = &p.gijHH_t;
  loi.Calcul_dsigma_deps(ortho, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, sig, D,
                         r.energ, EnergieMeca(2., 0., 0.), r.K, r.G, p.ex_umat);
  return r;
}

// Sets the metric at t to that of the base gt, the strain increment and the rate
// (eps - eps_t)/dt, and a stress at t.
void EtatA_t(PointMetriqueEssai& p, const Mat3& gt, double dt, bool avec_contrainte)
{
  // Mat3 counts from 0 and the tensors from 1, hence the shifted indices below. Filling j <= i is
  // enough because the tensors are symmetric.
  const Mat3 gB = kvtest::Gram(gt), gH = kvtest::Inverse3(gB), GB = kvtest::Gram(p.G);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
    {
      p.gijBB_t.Coor(i, j) = gB[i - 1][j - 1];
      p.gijHH_t.Coor(i, j) = gH[i - 1][j - 1];
      // The strain at t is half the change of metric since the initial base, so delta_epsBB is the
      // difference of two strains measured from the same origin. p.epsBB must therefore be up to
      // date before this call, and dt must not be zero.
      const double eps_t = 0.5 * (gB[i - 1][j - 1] - GB[i - 1][j - 1]);
      p.delta_epsBB.Coor(i, j) = p.epsBB(i, j) - eps_t;
      p.DepsBB.Coor(i, j) = p.delta_epsBB(i, j) / dt;
      // A full stress with distinct terms: component (1,1) is 0.3 - 0.2 + 0.5 = 0.6 and (2,1) is
      // 0.6 - 0.2 = 0.4. It depends on the indices alone, so it stays fixed when a degree of
      // freedom is moved for a central difference.
      p.sigHH_t.Coor(i, j) = avec_contrainte ? 0.3 * i - 0.2 * j + (i == j ? 0.5 : 0.) : 0.;
    }
}

// A strain object the moduli do not read.
class DefVideHexa : public Deformation
{
 public:
  // The base constructor runs before any ordinary member of this class exists. The objects it is
  // handed are static for that reason, and are already built when a test creates the object.
  DefVideHexa() : Deformation(met_, noeuds_, dphi_, phi_, DEFORMATION_STANDART) {}

 private:
  static inline Met_abstraite met_;
  static inline Tableau<Noeud*> noeuds_;
  static inline Tableau<Mat_pleine> dphi_;
  static inline Tableau<Vecteur> phi_{1, Vecteur(8)};
};

// Base vectors at t, used between G_INIT and G_DEF. The off-diagonal terms make the metric at t
// full, so the transport of the stress acts on all components; the matrix has to stay invertible
// for EtatA_t.
const Mat3 G_T = {{{1.03, 0.11, 0.02}, {0.18, 0.92, 0.09}, {0.01, -0.12, 1.05}}};

}  // namespace

// In an orthonormal frame that does not move, from zero stress: the stress is dt times
// Kc/3 tr(D) I + mu D_barre, its deviatoric or spherical part; moduli K and G; the
// energy grows by dt/2 sigma : D.
TEST(Hypo_hooke3D, TauxContrainteFormeFermee)
{
  const struct
  {
    const char* nom;
    Mat3 D;
  } taux[] = {
      {"dilatation", {{{0.1, 0, 0}, {0, 0.1, 0}, {0, 0, 0.1}}}},
      {"uniaxial", {{{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
      {"cisaillement", {{{0, 0.5, 0}, {0.5, 0, 0}, {0, 0, 0}}}},
      {"quelconque", {{{0.3, -0.2, 0.1}, {-0.2, -0.4, 0.05}, {0.1, 0.05, 0.7}}}},
  };
  const double Kc = 3., mu = 2., dt = 0.5;
  Temps temps(dt);
  // One expected value serves the three derivatives: they differ by terms that multiply the
  // carried stress or the change of metric, and both are zero here.
  for (int td = -1; td <= 1; ++td)
    for (int cas = 0; cas <= 2; ++cas)
      for (const auto& t : taux)
      {
        auto loi = LoiSimple(td, cas);
        std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
        loi->IndiqueSaveResult(rec.get());
        PointMetriqueEssai p(I3, I3);
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= i; ++j)
          {
            // The metric at t is made equal to the one at t+dt while a rate is still imposed by
            // hand. This isolates the rate law from the transport of the stress.
            p.gijBB_t.Coor(i, j) = p.gijBB(i, j);
            p.gijHH_t.Coor(i, j) = p.gijHH(i, j);
            p.DepsBB.Coor(i, j) = t.D[i - 1][j - 1];
            p.delta_epsBB.Coor(i, j) = dt * t.D[i - 1][j - 1];
          }
        const double tr = t.D[0][0] + t.D[1][1] + t.D[2][2];
        Tenseur3HH sig;
        const Resultats r = Sigma(*loi, p, sig);
        // Runs on the same point and record as the explicit call. Nothing has been committed in
        // between, so both start from the same state at t.
        DSigma(*loi, p);
        double puissance = 0.;
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
          {
            const double id = (i == j) ? 1. : 0.;
            // For the uniaxial rate tr = 1, so the spherical part is 1 and the first deviatoric
            // term is 2 (1 - 1/3) = 4/3. With both parts, sigma_11 = 0.5 * 7/3, about 1.167.
            const double sph = Kc / 3. * tr * id, dev = mu * (t.D[i - 1][j - 1] - tr / 3. * id);
            const double attendu = dt * (cas == 0 ? sph + dev : cas == 1 ? dev : sph);
            const std::string quoi = std::string(t.nom) + " derivee " + std::to_string(td) + " cas " +
                                     std::to_string(cas) + " (" + std::to_string(i) + std::to_string(j) + ")";
            EXPECT_NEAR(sig(i, j), attendu, 1e-14) << quoi;
            EXPECT_NEAR(p.sigHH(i, j), attendu, 1e-14) << quoi << " implicite";
            // The sum runs over the nine components, so each shear term counts twice, as the
            // double contraction requires.
            puissance += sig(i, j) * t.D[i - 1][j - 1];
          }
        // The moduli are K = Kc/3 and G = mu/2. They do not depend on which part of the stress is
        // kept, so the same values hold for the three cases.
        EXPECT_DOUBLE_EQ(r.K, 1.);
        EXPECT_DOUBLE_EQ(r.G, 1.);
        // The stress grows linearly from zero, so its mean over the step is half the final value,
        // which gives the factor 0.5. The 2 is the energy passed in at t.
        EXPECT_NEAR(r.energ.EnergieElastique(), 2. + 0.5 * dt * puissance, 1e-14);
      }
}

// Stretches lambda_i = exp(a_i s) of a convected orthogonal frame, in many steps with the
// record committed after each: the mixed stress follows sigma_i' = 2 c a_i sigma_i + b_i
// (c = -1 covariant Lie, 1 contravariant Lie, 0 Jaumann; b_i the rate of the law), whose
// solution is b_i (exp(2 c a_i s) - 1) / (2 c a_i), or b_i s when c a_i = 0 (the cases
// that keep one part only drop the other part of the carried stress: Jaumann alone,
// which carries each part onto itself, gives them that form).
TEST(Hypo_hooke3D, CheminProportionnelFormeFermee)
{
  const double Kc = 3., mu = 2., dt = 0.01, S = 0.2;
  const int N = 4000;
  const std::array<double, 3> a = {1., -0.3, -0.2};
  const double tr = a[0] + a[1] + a[2];
  Temps temps(dt);
  // The cases that keep one part alone are run for Jaumann only, since the closed form below does
  // not describe them for the two Lie derivatives.
  for (int td = -1; td <= 1; ++td)
    for (int cas = 0; cas <= (td == -1 ? 2 : 0); ++cas)
    {
      auto loi = LoiSimple(td, cas);
      std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
      loi->IndiqueSaveResult(rec.get());
      PointMetriqueEssai p(I3, I3);
      // Writes the diagonal alone, the frame staying orthogonal along the path. The contravariant
      // term is the inverse of the covariant one, so the two metrics remain consistent.
      auto metrique = [&](double s, TenseurBB& gB, TenseurHH& gH) {
        for (int i = 1; i <= 3; ++i)
        {
          const double l2 = std::exp(2. * a[i - 1] * s);
          gB.Coor(i, i) = l2;
          gH.Coor(i, i) = 1. / l2;
        }
      };
      Tenseur3HH sig;
      for (int n = 0; n < N; ++n)
      {
        // Both ends of the step are computed from the path parameter and not carried over from the
        // previous step, so rounding does not build up in the metric.
        metrique(S * n / N, p.gijBB_t, p.gijHH_t);
        metrique(S * (n + 1) / N, p.gijBB, p.gijHH);
        for (int i = 1; i <= 3; ++i)
        {
          p.epsBB.Coor(i, i) = 0.5 * (p.gijBB(i, i) - 1.);
          p.delta_epsBB.Coor(i, i) = 0.5 * (p.gijBB(i, i) - p.gijBB_t(i, i));
          // The rate is the mean one over the step, so dt times D gives back the strain increment.
          // The value of dt therefore cancels out of the stress, and the accuracy rests on the
          // number of steps.
          p.DepsBB.Coor(i, i) = p.delta_epsBB(i, i) / dt;
        }
        Sigma(*loi, p, sig);
        // Two things have to advance together: the record, which carries the cumulated strain, and
        // the stress at t, which the caller holds. Without the second, every step would start
        // again from zero stress.
        rec->TdtversT();
        p.sigHH_t = sig;
      }
      const double c = (td == -1) ? 0. : (td == 0 ? -1. : 1.);
      for (int i = 1; i <= 3; ++i)
      {
        const double sph = Kc / 3. * tr, dev = mu * (a[i - 1] - tr / 3.);
        const double b = cas == 0 ? sph + dev : cas == 1 ? dev : sph;
        const double k = 2. * c * a[i - 1];
        // The exact test on zero is reached for Jaumann alone, as no a_i is zero, and avoids 0/0.
        // In direction 1 with both parts b = 0.5 + 2 (1 - 1/6) = 2.1667, giving 0.4333 for Jaumann
        // and 2.1667 (exp(0.4) - 1) / 2 = 0.5328 for the contravariant derivative.
        const double attendu = (k == 0.) ? b * S : b * (std::exp(k * S) - 1.) / k;
        // The law returns contravariant components on a stretched frame. Multiplying by g_ii gives
        // the mixed component, the one for which the closed form is written.
        const double mixte = sig(i, i) * p.gijBB(i, i);
        // The relative term leaves room for the error of the time discretisation, which is far
        // larger than rounding here.
        EXPECT_NEAR(mixte, attendu, 2e-4 * std::fabs(attendu) + 1e-12)
            << "derivee " << td << " cas " << cas << " direction " << i;
        EXPECT_EQ(sig(1, 2), 0.);
      }
      // the cumulated strain, carried by the derivative, stays diagonal and positive along a_1
      const auto& s = static_cast<Hypo_hooke3D::SaveResulLoi_Hypo3D&>(*rec);
      EXPECT_GT(s.eps_cumulBB(1, 1), 0.);
      EXPECT_EQ(s.eps_cumulBB(1, 2), 0.);
    }
}

// d_sigHH against central differences of Calcul_SigmaHH over the nine degrees of freedom
// (the rate moving as the strain over dt), for each derivative and case, with and without
// multiplier curves of eps:eps, from a stress at t.
TEST(Hypo_hooke3D, VariationsDifferencesFinies)
{
  const double dt = 0.2, h = 1e-6;
  Temps temps(dt);
  // inline curves: the law owns them
  const std::string multiplicateurs = " Kc= 3. Kc_IIeps_ COURBEPOLYNOMIALE\n debut_coef= 1. 50. fin_coef\n"
                                      " mu= 2. mu_IIeps_ COURBEPOLYNOMIALE\n debut_coef= 1. 30. fin_coef\n";
  for (int avec_courbes = 0; avec_courbes <= 1; ++avec_courbes)
    for (int td = -1; td <= 1; ++td)
      for (int cas = 0; cas <= 2; ++cas)
      {
        // The multiplier text ends with a line break, so type_derivee then opens a record of its
        // own; after plain constants it follows on the same record. Both layouts are thus read.
        const std::string bloc = (avec_courbes ? multiplicateurs : std::string(" Kc= 3. mu= 2.")) + " type_derivee " +
                                 std::to_string(td) + suffixe_cas[cas] + "\nfin_loi_HYPO_ELAS3D\n";
        auto loi = LoiBlocHypo3D(bloc);
        // These stop the test if the block was misread. Otherwise the differences could agree
        // perfectly for a law other than the one meant.
        ASSERT_EQ(loi->Cas_calcul(), cas);
        ASSERT_EQ(loi->Type_derivee(), td);
        std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
        loi->IndiqueSaveResult(rec.get());
        PointMetriqueEssai p(G_INIT, G_DEF);
        EtatA_t(p, G_T, dt, true);
        // The record is never committed in this test, so every call, at the base point or at a
        // moved one, starts from the same state at t.
        DSigma(*loi, p);
        Tenseur3HH s0;
        Sigma(*loi, p, s0);
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
            ASSERT_NEAR(p.sigHH(i, j), s0(i, j), 1e-13);
        for (int r = 1; r <= 9; ++r)
        {
          // Two fresh points are built for each degree of freedom, so no displacement is left over
          // from the previous one.
          PointMetriqueEssai plus(G_INIT, G_DEF), moins(G_INIT, G_DEF);
          plus.Bouge(r, h);
          moins.Bouge(r, -h);
          // Must come after Bouge: the strain has just changed, and the increment and the rate are
          // recomputed from it. Called before, it would leave them at their unmoved values and the
          // difference would miss their contribution.
          EtatA_t(plus, G_T, dt, true);
          EtatA_t(moins, G_T, dt, true);
          Tenseur3HH sp, sm;
          Sigma(*loi, plus, sp);
          Sigma(*loi, moins, sm);
          for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
              EXPECT_NEAR((*p.d_sigHH(r))(i, j), (sp(i, j) - sm(i, j)) / (2 * h), 2e-6)
                  << bloc << " ddl " << r << " (" << i << "," << j << ")";
        }
      }
  auto loi = LoiSimple(-1, 0);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
  loi->IndiqueSaveResult(rec.get());
  PointMetriqueEssai p(G_INIT, G_DEF);
  // Eight variations for a point with nine degrees of freedom: the law must stop and not index
  // past the table.
  p.d_gijBB.Change_taille(8);
  KV_EXPECT_STOP(DSigma(*loi, p), "\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
                                  " Hypo_hooke3D::Calcul_SDsigmaHH_tdt\n");
}

// d sigma / d eps: in an orthonormal frame at zero stress Kc/3 delta(x)delta + mu P (P the
// deviatoric projector); in the natural frame, central differences with the metric
// following the strain (g_ij = G_ij + 2 eps_ij) and the rate (eps - eps_t)/dt.
TEST(Hypo_hooke3D, TangenteQuatriemeOrdre)
{
  const double dt = 0.2;
  Temps temps(dt);
  auto delta = [](int i, int j) { return i == j ? 1. : 0.; };
  for (int td = -1; td <= 1; ++td)
    for (int cas = 0; cas <= 2; ++cas)
    {
      auto loi = LoiSimple(td, cas);
      std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
      loi->IndiqueSaveResult(rec.get());
      {
        PointMetriqueEssai p(I3, I3);
        Tenseur3HH sig;
        Tenseur3HHHH D;
        DSigmaDeps(*loi, p, true, sig, D);
        // Coefficients of the two parts, Kc/3 = 1 and mu = 2, each set to zero when its part is
        // dropped. With both, D(1,1,1,1) = 1 + 2 * 2/3 = 7/3, D(1,1,2,2) = 1 - 2/3 = 1/3 and
        // D(1,2,1,2) = 1.
        const double a = cas == 1 ? 0. : 1., b = cas == 2 ? 0. : 2.;
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k)
              for (int l = 1; l <= 3; ++l)
              {
                const double P = 0.5 * (delta(i, k) * delta(j, l) + delta(i, l) * delta(j, k)) -
                                 delta(i, j) * delta(k, l) / 3.;
                EXPECT_NEAR(D(i, j, k, l), a * delta(i, j) * delta(k, l) + b * P, 1e-9)
                    << td << " " << cas << ": " << i << j << k << l;
              }
      }
      {
        PointMetriqueEssai p(G_INIT, G_DEF);
        EtatA_t(p, G_T, dt, true);
        Tenseur3HH sig;
        Tenseur3HHHH D;
        DSigmaDeps(*loi, p, false, sig, D);
        // The tangent is only meaningful if it belongs to the same stress as the explicit update,
        // the one that is differentiated below.
        Tenseur3HH sig_expl;
        Sigma(*loi, p, sig_expl);
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
            ASSERT_NEAR(sig(i, j), sig_expl(i, j), 1e-13);
        const Mat3 GB = kvtest::Gram(G_INIT);
        const double h = 1e-7;
        // Six independent components are moved, since the strain is symmetric.
        for (int k = 1; k <= 3; ++k)
          for (int l = 1; l <= k; ++l)
          {
            Tenseur3HH s[2];
            for (int sgn = 0; sgn < 2; ++sgn)
            {
              PointMetriqueEssai q(G_INIT, G_DEF);
              EtatA_t(q, G_T, dt, true);
              const double dh = sgn == 0 ? h : -h;
              // Total strain, increment and rate move together because the strain at t is held
              // fixed. The rate moves by dh/dt, so dt times the rate moves by dh again.
              q.epsBB.Coor(k, l) += dh;
              q.delta_epsBB.Coor(k, l) += dh;
              q.DepsBB.Coor(k, l) += dh / dt;
              Mat3 gB;
              // The metric has to follow the strain, otherwise the transport of the stress would
              // be differentiated as if the frame were frozen. Reading epsBB in both orders keeps
              // the metric symmetric when a shear term is moved.
              for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                  gB[a][b] = GB[a][b] + 2. * q.epsBB(a + 1, b + 1);
              const Mat3 gH = kvtest::Inverse3(gB);
              for (int a = 1; a <= 3; ++a)
                for (int b = 1; b <= a; ++b)
                {
                  q.gijBB.Coor(a, b) = gB[a - 1][b - 1];
                  q.gijHH.Coor(a, b) = gH[a - 1][b - 1];
                }
              Sigma(*loi, q, s[sgn]);
            }
            // Moving eps_kl off the diagonal moves eps_lk as well, so the difference measures
            // D_ijkl + D_ijlk, which is twice D_ijkl by symmetry. On the diagonal a single term
            // moves.
            const double facteur = (k == l) ? 1. : 2.;
            for (int i = 1; i <= 3; ++i)
              for (int j = 1; j <= 3; ++j)
                EXPECT_NEAR(facteur * D(i, j, k, l), (s[0](i, j) - s[1](i, j)) / (2 * h), 1e-5)
                    << td << " " << cas << ": " << i << j << k << l;
          }
      }
    }
}

// The explicit stress does not read the metric variations: with an empty table it is the
// same to the last bit, for each derivative and case, with a carried stress and a metric
// that changes over the step.
TEST(Hypo_hooke3D, ContrainteExpliciteSansVariations)
{
  const double dt = 0.25;
  Temps temps(dt);
  const Mat3 D = {{{0.3, -0.2, 0.1}, {-0.2, -0.4, 0.05}, {0.1, 0.05, 0.7}}};
  const Mat3 S = {{{1.5, 0.2, -0.3}, {0.2, -0.7, 0.4}, {-0.3, 0.4, 2.1}}};
  for (int td = -1; td <= 1; ++td)
    for (int cas = 0; cas <= 2; ++cas)
    {
      auto loi = LoiSimple(td, cas);
      EXPECT_TRUE(loi->Explicite_sans_variations()) << "derivee " << td << " cas " << cas;
      Tenseur3HH sig[2];
      Resultats r[2];
      for (int sans = 0; sans <= 1; ++sans)
      {
        // A new record for each pass, so that nothing written by the first call can reach the
        // second.
        std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
        loi->IndiqueSaveResult(rec.get());
        // The second point is undeformed and is used for its metric alone, which becomes the
        // metric at t. The step then goes from G_INIT to G_DEF and the stress S is really
        // transported.
        PointMetriqueEssai p(G_INIT, G_DEF), debut(G_INIT, G_INIT);
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= i; ++j)
          {
            p.gijBB_t.Coor(i, j) = debut.gijBB(i, j);
            p.gijHH_t.Coor(i, j) = debut.gijHH(i, j);
            p.sigHH_t.Coor(i, j) = S[i - 1][j - 1];
            p.DepsBB.Coor(i, j) = D[i - 1][j - 1];
            p.delta_epsBB.Coor(i, j) = dt * D[i - 1][j - 1];
          }
        // On the second pass the table is emptied, so any use of its entries would change the
        // result or fail.
        if (sans == 1) p.d_gijBB.Change_taille(0);
        r[sans] = Sigma(*loi, p, sig[sans]);
      }
      double maxi = 0.;
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
        {
          EXPECT_EQ(sig[1](i, j), sig[0](i, j)) << "derivee " << td << " cas " << cas << " (" << i << j << ")";
          maxi = std::max(maxi, std::fabs(sig[0](i, j)));
        }
      // Guards against a trivial success, as two stresses left at zero would also be equal.
      EXPECT_GT(maxi, 0.);
      EXPECT_EQ(r[1].energ.EnergieElastique(), r[0].energ.EnergieElastique()) << "derivee " << td << " cas " << cas;
      EXPECT_EQ(r[1].K, r[0].K);
      EXPECT_EQ(r[1].G, r[0].G);
    }
}

// A vanishing time increment: the explicit update takes the strain increment in place
// of dt D.
TEST(Hypo_hooke3D, PasDeTempsNul)
{
  Temps temps(0.);
  auto loi = LoiSimple(-1, 0);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
  loi->IndiqueSaveResult(rec.get());
  PointMetriqueEssai p(I3, I3);
  for (int i = 1; i <= 3; ++i)
  {
    p.gijBB_t.Coor(i, i) = 1.;
    p.gijHH_t.Coor(i, i) = 1.;
  }
  // The increment is given while the time step is zero, so dt times any rate would yield no stress
  // at all. With tr = 0.01 the expected values are 0.01 + 0.01333 = 0.02333 along 1 and 0.01 -
  // 0.00667 = 0.00333 across.
  p.delta_epsBB.Coor(1, 1) = 0.01;
  Tenseur3HH sig;
  Sigma(*loi, p, sig);
  EXPECT_NEAR(sig(1, 1), 0.01 * (1. + 2. * 2. / 3.), 1e-15);
  EXPECT_NEAR(sig(2, 2), 0.01 * (1. - 2. / 3.), 1e-15);
}

// Blocks: constants, derivative, cases, sources and multipliers; where reading stops.
TEST(Hypo_hooke3D, LectureDuBloc)
{
  {
    DonneesHypo3D d(" Kc= 10 mu= 0.15\nfin_loi_HYPO_ELAS3D\n");
    auto loi = LoiLue(d);
    EXPECT_EQ(loi->Type_derivee(), -1);
    EXPECT_EQ(loi->Cas_calcul(), 0);
    EXPECT_EQ(loi->Valeur_Kc(), 10.);
    EXPECT_EQ(loi->Valeur_mu(), 0.15);
    EXPECT_EQ(loi->TestComplet(), 1);
    EXPECT_EQ(loi->Id_categorie(), CAT_THERMO_MECANIQUE);
    // The reader must be left on the record after the end keyword, since whatever follows the law
    // is read from there.
    EXPECT_NE(d.f.lecteur->ligne_filtree.find("suite"), std::string::npos);
  }
  {
    DonneesHypo3D d(" Kc= 10 mu= 0.15 type_derivee 2\nfin_loi_HYPO_ELAS3D\n");
    LoiHypo3D loi;
    // Read without LoiLue because the warning itself is wanted. A type out of range is not an
    // error: the law reports it and falls back to -1.
    const std::string sortie = kvtest::CaptureCout([&] { d.Lit(loi); });
    EXPECT_EQ(loi.Type_derivee(), -1);
    EXPECT_NE(sortie.find("\n le type de derivee indique pour la loi de Hypo_hooke3D:  2 n'est pas acceptable "
                          "(uniquement -1 ou 0 ou 1), on utilise le type par defaut (-1)"),
              std::string::npos)
        << sortie;
  }
  // Asking for both parts alone is read as asking for the whole stress, hence case 0 for the first
  // block.
  const struct
  {
    const char* bloc;
    int cas;
  } cas[] = {{" Kc= 1 mu= 2 seule_deviatorique seule_spherique\nfin_loi_HYPO_ELAS3D\n", 0},
             {" Kc= 1 mu= 2 seule_spherique\nfin_loi_HYPO_ELAS3D\n", 2},
             {" Kc= 1 mu= 2 type_derivee 0 seule_deviatorique\nfin_loi_HYPO_ELAS3D\n", 1}};
  for (const auto& c : cas)
    EXPECT_EQ(LoiBlocHypo3D(c.bloc)->Cas_calcul(), c.cas) << c.bloc;
  {
    // sources on their own records, the base's records after the end one
    DonneesHypo3D d(" Kc= Kc_thermo_dependant_ c\n Kc_IIeps_ un\n mu= mu_fonction_nD: f_T\n fin_loi_HYPO_ELAS3D\n"
                    " type_de_deformation DEFORMATION_LOGARITHMIQUE\n");
    auto loi = LoiLue(d);
    EXPECT_EQ(loi->Kc_fonction_temperature(), d.courbes.Trouve("c"));
    EXPECT_EQ(loi->Kc_fonction_IIeps(), d.courbes.Trouve("un"));
    EXPECT_EQ(loi->Mu_fonction_nD(), d.fonctions.Trouve("f_T"));
    EXPECT_TRUE(loi->ThermoDependante());
    EXPECT_EQ(loi->Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
    EXPECT_EQ(loi->TestComplet(), 1);
    EXPECT_NE(d.f.lecteur->ligne_filtree.find("suite"), std::string::npos);
    // values at a point: temperature 10 gives Kc = 3, mu = 11
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
    loi->IndiqueSaveResult(rec.get());
    // Curve "c" gives 2 + 0.1 * 10 = 3, multiplied by the constant curve "un", and f_T gives 1 +
    // 10. The moduli follow as 3/3 = 1 and 11/2 = 5.5.
    loi->Temperature(10.);
    Temps temps(1.);
    PointMetriqueEssai p(I3, I3);
    Tenseur3HH sig;
    const Resultats r = Sigma(*loi, p, sig);
    EXPECT_DOUBLE_EQ(loi->Valeur_Kc(), 3.);
    EXPECT_DOUBLE_EQ(loi->Valeur_mu(), 11.);
    EXPECT_DOUBLE_EQ(r.K, 1.);
    EXPECT_DOUBLE_EQ(r.G, 5.5);
    // a copy owns nothing of the source's named curves
    LoiHypo3D copie(*loi);
    EXPECT_EQ(copie.Kc_fonction_temperature(), loi->Kc_fonction_temperature());
  }
  {
    // inline curve: owned, cloned by a copy; external compressibility
    DonneesHypo3D d(" Kc= Kc_avec_compressibilite_externe mu= mu_thermo_dependant_ COURBEPOLYNOMIALE\n"
                    " debut_coef= 5. 1. fin_coef\nfin_loi_HYPO_ELAS3D\n");
    auto loi = LoiLue(d);
    EXPECT_TRUE(loi->Compress_thermophysique());
    ASSERT_NE(loi->Mu_fonction_temperature(), nullptr);
    EXPECT_EQ(loi->Mu_fonction_temperature()->NomCourbe(), "_");
    EXPECT_EQ(loi->TestComplet(), 1);
    auto copie = std::unique_ptr<Loi_comp_abstraite>(loi->Nouvelle_loi_identique());
    auto& c = dynamic_cast<Hypo_hooke3D&>(*copie);
    EXPECT_TRUE(c.Compress_thermophysique());
    // The clone must have its own curve. A shared pointer would give two laws the same inline
    // curve to delete.
    EXPECT_NE(c.Mu_fonction_temperature(), loi->Mu_fonction_temperature());
    // The source is destroyed before the clone's curve is read again, so a curve still tied to the
    // source would show up here.
    loi.reset();
    EXPECT_EQ(c.Mu_fonction_temperature()->NomCourbe(), "_");
  }
}

// Each block breaks one rule: order of Kc and mu, external compressibility combined with a
// function or with a multiplier, wrong keyword, text in place of a number, a source after a
// constant, and a missing end keyword, where "suite" is met instead.
TEST(Hypo_hooke3D, RefusDuBloc)
{
  const struct
  {
    const char* bloc;
    const char* message;
  } cas[] = {
      {" mu= 2 Kc= 3\nfin_loi_HYPO_ELAS3D\n",
       "\n erreur en lecture de la loi de HYPO_ELAS3D, on attendait Kc= suivi d'un nombre  ou du mot cle "
       "Kc_thermo_dependant_ et ensuite une courbe "},
      {" Kc= Kc_avec_compressibilite_externe Kc_fonction_nD: f_T\n mu= 2\nfin_loi_HYPO_ELAS3D\n",
       "il n'est pas possible d'avoir une compressibilite externe  et une compressibilite thermo_dependante "
       "simultanement: incoherent !! "},
      {" Kc= Kc_avec_compressibilite_externe Kc_IIeps_ un\n mu= 2\nfin_loi_HYPO_ELAS3D\n",
       "\n erreur on ne peut pas avoir Kc_avec_compressibilite_externe  et Kc dependant du deuxieme invariant "
       "d'epsilon, "},
      {" Kc= 3 nu= 2\nfin_loi_HYPO_ELAS3D\n",
       "\n erreur en lecture du coef de cisaillement instantane , on aurait du lire le mot mu="},
      {" Kc= 3 mu= deux\nfin_loi_HYPO_ELAS3D\n", "**erreur3 Hypo_hooke3D::LectureDonneesParticulieres (...**"},
      {" Kc= 3 Kc_thermo_dependant_ c\n mu= 2\nfin_loi_HYPO_ELAS3D\n", "**erreur2"},
      {" Kc= 3 mu= 2\n", "on attendait le mot cle fin_loi_HYPO_ELAS3D qui termine les donnees de la loi "},
  };
  for (const auto& c : cas)
  {
    // Data and law are rebuilt for each block, because a refused reading leaves the reader part
    // way and may leave the law half filled.
    DonneesHypo3D d(c.bloc);
    LoiHypo3D loi;
    KV_EXPECT_EXCEPTION(d.Lit(loi), UtilLecture::ErrNouvelleDonnee, c.message);
  }
  {
    // the same multiplier after a constant Kc is taken
    DonneesHypo3D d(" Kc= 3 Kc_IIeps_ un\n mu= 2\nfin_loi_HYPO_ELAS3D\n");
    LoiHypo3D loi;
    d.Lit(loi);
    EXPECT_EQ(loi.Kc_fonction_IIeps(), d.courbes.Trouve("un"));
  }
  // a missing parameter is reported by the completeness check
  LoiHypo3D neuve;
  // Starts at a value that is neither of the verdicts 0 and 1 tested in this file, so a call that
  // did not run cannot pass for an answer. Both missing parameters must be reported by the single
  // call.
  int verdict = -1;
  const std::string sortie = kvtest::CaptureCout([&] { verdict = neuve.TestComplet(); });
  EXPECT_EQ(verdict, 0);
  EXPECT_NE(sortie.find(" \n le coef de compressibilite instantane n'est pas defini pour  la loi HYPO_ELAS3D\n"),
            std::string::npos);
  EXPECT_NE(sortie.find(" \n le coef de cisaillement instantane mu n'est pas defini pour  la loi HYPO_ELAS3D\n"),
            std::string::npos);
}

// The law's restart record through the registry reads back identically, for constant,
// named and inline sources, multipliers and external compressibility.
TEST(Hypo_hooke3D, RepriseParLeRegistre)
{
  const char* blocs[] = {
      " Kc= 3.3333333333333335 mu= 2. type_derivee 0 seule_deviatorique\nfin_loi_HYPO_ELAS3D\n",
      " Kc= Kc_thermo_dependant_ c\n Kc_IIeps_ lin\n mu= mu_fonction_nD: f_T\n mu_IIeps_ un\nfin_loi_HYPO_ELAS3D\n",
      " Kc= Kc_avec_compressibilite_externe mu= mu_thermo_dependant_ COURBEPOLYNOMIALE\n"
      " debut_coef= 5. 1. fin_coef\nfin_loi_HYPO_ELAS3D\n",
      " Kc= Kc_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n un_argument= TEMP\n fct= 2*TEMP\n"
      " fin_parametres_fonction_expression_litterale_\n mu= 1. seule_spherique\nfin_loi_HYPO_ELAS3D\n",
  };
  ParaGlob para(3);
  for (const char* bloc : blocs)
  {
    std::map<std::string, int> noms{{"m", 1}};
    // Two texts are built from the same block: this one supplies the named curves and functions,
    // the other is the complete command text that the registry reads.
    DonneesHypo3D d(std::string(bloc) + "masse_volumique\n");
    // the registry reads the whole command file from its materials
    FichierCourbes f(std::string("choix_materiaux\nE_tout mat\nmateriaux\nmat HYPO_ELAS3D\n") + bloc +
                     "masse_volumique\n");
    d.refs.MiseAJourMap(noms);
    d.refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    LesLoisDeComp lois;
    kvtest::CaptureCout([&] { lois.LecturelesLoisDeComp(*f.lecteur, d.refs, d.courbes, d.fonctions); });
    std::ostringstream sort;
    lois.Ecriture_base_info(sort, 1);
    const std::string ecrit = sort.str();
    // Makes sure the law's record is really in the text, as the comparison at the end would also
    // hold for two texts that lack it.
    EXPECT_NE(ecrit.find("HYPO_ELAS3D  HYPO_ELAS3D  type_derivee"), std::string::npos) << ecrit;
    LesLoisDeComp relue;
    std::istringstream ent(ecrit);
    // The second registry receives the same curves and functions, so a source saved by its name
    // can be found again.
    kvtest::CaptureCout([&] { relue.Lecture_base_info(ent, 1, d.refs, d.courbes, d.fonctions); });
    std::ostringstream sort2;
    relue.Ecriture_base_info(sort2, 1);
    EXPECT_EQ(sort2.str(), ecrit) << bloc;
  }
  LoiHypo3D loi;
  DonneesHypo3D d(" Kc= 1 mu= 1\nfin_loi_HYPO_ELAS3D\n");
  // The record is well formed up to the kind of source for Kc, given as 4 where 1, 2 or 3 is
  // expected. The next one fails earlier, on the keyword of another law.
  std::istringstream mauvais(" HYPO_ELAS3D  type_derivee -1\n  compressibilite  compress_thermophysique= 0  4 ");
  KV_EXPECT_STOP(loi.Lecture_base_info_loi(mauvais, 1, d.refs, d.courbes, d.fonctions),
                 "\n erreur en lecture de Kc, on attendait un nombre 1,2 ou 3  et on a lue 4");
  std::istringstream autre(" HYPO_ELAS1D ");
  KV_EXPECT_STOP(loi.Lecture_base_info_loi(autre, 1, d.refs, d.courbes, d.fonctions),
                 "\n erreur en lecture de la loi : Hypo_hooke3D, on attendait le mot cle : HYPO_ELAS3D ");
}

// The point record: restart, commit and roll back keep t and t+dt apart; quantities.
TEST(Hypo_hooke3D, EnregistrementDuPoint)
{
  KV_EXPECT_STOP(Hypo_hooke3D::SaveResulLoi_Hypo3D(),
                 "\n erreur, le constructeur par defaut ne doit pas etre utilise !");
  auto loi = LoiSimple(1, 0, "");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> r(loi->New_et_Initialise());
  auto& s = static_cast<Hypo_hooke3D::SaveResulLoi_Hypo3D&>(*r);
  EXPECT_EQ(s.Kc, 0.);
  loi->IndiqueSaveResult(r.get());
  Temps temps(1.);
  PointMetriqueEssai p(G_INIT, G_DEF);
  EtatA_t(p, G_T, 1., true);
  Tenseur3HH sig;
  Sigma(*loi, p, sig);
  EXPECT_EQ(s.Kc, 3.);
  EXPECT_EQ(s.Kc_t, 0.);
  // Taken by value, so it keeps the first result while later calls and the roll back change the
  // record.
  const Tenseur3BB cumul = s.eps_cumulBB;
  EXPECT_NE(cumul(1, 1), 0.);
  EXPECT_EQ(s.eps_cumulBB_t(1, 1), 0.);
  // a second iteration of the same increment starts again from t
  Sigma(*loi, p, sig);
  // Exact equality is expected: the cumulated strain is rebuilt from its value at t. If it were
  // added to the value at t+dt, the second call would count the step twice.
  EXPECT_EQ(s.eps_cumulBB(1, 1), cumul(1, 1));
  s.TdtversT();
  EXPECT_EQ(s.mu_t, 2.);
  EXPECT_EQ(s.eps_cumulBB_t(2, 1), cumul(2, 1));
  // Spoils the values at t+dt on purpose, so that the roll back has something to restore from the
  // values just committed.
  s.eps_cumulBB.Coor(1, 1) = 9.;
  s.Kc = 7.;
  s.TversTdt();
  EXPECT_EQ(s.Kc, 3.);
  EXPECT_EQ(s.eps_cumulBB(1, 1), cumul(1, 1));

  // A value without a finite binary form, which checks that enough digits are written to read back
  // the same number. Kc_t is still 3 at this point, so the text also shows that the t+dt side is
  // the one saved.
  s.Kc = 1. / 3.;
  std::ostringstream sort;
  s.Ecriture_base_info(sort, 1);
  // Searching backwards from position 0 can match at the very start alone, so this tests the
  // beginning of the text.
  EXPECT_EQ(sort.str().rfind("\n HYPO_E_ISO_3D  \n  Kc= 0.33333333333333331 mu= 2 eps_cumulBB= ", 0), 0u)
      << sort.str();
  Hypo_hooke3D::SaveResulLoi_Hypo3D relu(nullptr);
  std::istringstream ent(sort.str());
  relu.Lecture_base_info(ent, 1);
  EXPECT_EQ(relu.Kc, s.Kc);
  // Reading fills both sides of the record from the single saved value, so a restarted point
  // begins with t and t+dt equal.
  EXPECT_EQ(relu.Kc_t, s.Kc);
  EXPECT_EQ(relu.mu_t, 2.);
  std::ostringstream sort2;
  relu.Ecriture_base_info(sort2, 1);
  EXPECT_EQ(sort2.str(), sort.str());
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(relu.eps_cumulBB_t(i, j), s.eps_cumulBB(i, j));
  std::istringstream faux("\n HYPO_E_ISO_2D_C ");
  KV_EXPECT_STOP(relu.Lecture_base_info(faux, 1),
                 "\n erreur en lecture du conteneur pour la loi 3D, on a lue: HYPO_E_ISO_2D_C au lieu de "
                 "HYPO_E_ISO_3D  ");

  // quantities: two points fill consecutive slots
  List_io<TypeQuelconque> liste;
  loi->ListeGrandeurs_particulieres(false, liste);
  // The second declaration enlarges the existing entries and adds none: there are still three
  // quantities, each now with room for two points.
  loi->ListeGrandeurs_particulieres(false, liste);
  ASSERT_EQ(liste.size(), 3u);
  // One counter per quantity, advanced by each call. The first point writes slot 1 with K =
  // (1/3)/3 = 1/9, the second writes slot 2 with 6/3 = 2, and every counter ends at 2.
  std::list<int> decal(3, 0);
  loi->Grandeur_particuliere(false, liste, r.get(), decal);
  s.Kc = 6.;
  loi->Grandeur_particuliere(false, liste, r.get(), decal);
  const auto& tab = dynamic_cast<const Tab_Grandeur_scalaire_double&>(*liste.front().Const_Grandeur_pointee());
  EXPECT_EQ(tab.Taille(), 2);
  EXPECT_NEAR(tab.GrandeurNumOrdre(1), 1. / 9., 1e-16);
  EXPECT_EQ(tab.GrandeurNumOrdre(2), 2.);
  EXPECT_EQ(decal, (std::list<int>{2, 2, 2}));

  // moduli: Kc = 3, mu = 2 give K = 1, E = 2.25
  DefVideHexa aucune;
  // The t side now holds Kc = 3 while the t+dt side still holds 6, so the results tell which one
  // is read. At times 0 and t, E = 9KG/(3K + G) = 9/4 with K = G = 1; at t+dt the compressibility
  // modulus is 6/3 = 2.
  s.Kc_t = 3.;
  s.mu_t = 2.;
  EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_0, aucune, r.get()), 2.25);
  EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_t, aucune, r.get()), 2.25);
  EXPECT_DOUBLE_EQ(loi->Module_compressibilite_equivalent(TEMPS_tdt, aucune, r.get()), 2.);
  // Without a point record there is nothing to compute the ratio from, and the law answers with
  // the very large constant.
  EXPECT_EQ(loi->HsurH0(nullptr), ConstMath::tresgrand);
}

// Kc from the thermo-physical law: 3 over its compressibility; one that is not strictly
// positive refuses the step.
TEST(Hypo_hooke3D, CompressibiliteExterne)
{
  auto loi = LoiBlocHypo3D(" Kc= Kc_avec_compressibilite_externe mu= 2\nfin_loi_HYPO_ELAS3D\n");
  PtIntegMecaInterne pt;
  DefVideHexa def;
  ThermoDonnee thermo;
  thermo.ChangeCompressibilite(0.5);
  loi->CalculGrandeurTravail(pt, def, TEMPS_tdt, thermo, nullptr, nullptr, nullptr, nullptr, nullptr);
  // 3 / 0.5 = 6. The value replaces a constant that the block never gave.
  EXPECT_DOUBLE_EQ(loi->Valeur_Kc(), 6.);
  thermo.ChangeCompressibilite(0.);
  std::string sortie;
  EXPECT_TRUE(kvtest::Leve<ErrNonConvergence_loiDeComportement>(
      [&] { loi->CalculGrandeurTravail(pt, def, TEMPS_tdt, thermo, nullptr, nullptr, nullptr, nullptr, nullptr); },
      &sortie));
  EXPECT_NE(sortie.find("la compressibilite donnee par la loi thermophysique vaut 0"), std::string::npos) << sortie;
  // The refusal comes before the new value is stored, so Kc keeps the one from the last accepted
  // call.
  EXPECT_DOUBLE_EQ(loi->Valeur_Kc(), 6.);
}

// The command template of a fresh law of each member leaves Kc = 10 and 0.15 for the
// second parameter, a complete law.
TEST(Hypo_hooke3D, ModeleDeCommandeDeLaFamille)
{
  // Held through the common base, so that the same checks run on the three members of the family.
  std::unique_ptr<Hypo_hooke_commun> lois[] = {std::make_unique<Hypo_hooke3D>(), std::make_unique<Hypo_hooke2D_C>(),
                                               std::make_unique<Hypo_hooke1D>()};
  for (auto& loi : lois)
  {
    // Two empty answers stand for a user who presses return at the prompts and so accepts what is
    // proposed. The object must exist before the call that asks for them.
    kvtest::CinScript reponses("\n\n");
    FichierCourbes f("rien\n");
    kvtest::CaptureCout([&] { loi->Info_commande_LoisDeComp(*f.lecteur); });
    EXPECT_EQ(loi->Valeur_Kc(), 10.) << loi->Nom_comport();
    EXPECT_EQ(loi->Valeur_mu(), 0.15) << loi->Nom_comport();
    int verdict = -1;
    // The values left by the template must be enough for the completeness check, so the same law
    // can go on to be used without reading a block.
    kvtest::CaptureCout([&] { verdict = loi->TestComplet(); });
    EXPECT_EQ(verdict, 1) << loi->Nom_comport();
  }
}
