// 1D hypoelastic law: stress and transverse strains against the closed form on a table of
// strain increments, the update integrated along a stretch path against the closed form
// of each derivative, the variations against central differences (with the restriction,
// clamped and free), reading and its refusals, restart through the registry and of the
// point record, ratios, quantities and moduli.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "ElastiqueEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "points/EnergieMeca.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Vecteur.h"
#include "laws/elastic/Hypo_hooke1D.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/DdlElement.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

// Holds the reader and the containers a law block may refer to: curve c and function f_T can be
// named by the block under test. A law can keep a pointer to a function in here, so a Donnees
// whose names are used has to live as long as the law.
struct Donnees
{
  explicit Donnees(const std::string& bloc)
      : f("les_courbes_1D\nc COURBEPOLYNOMIALE\n debut_coef= 900. 10. fin_coef\n"
          "les_fonctions_nD\n"
          "f_T FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= 1+TEMP\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "materiaux\nmat HYPO_ELAS1D\n" +
          bloc + "suite\n")
  {
    // Curves come before functions because the reader moves forward through the text and meets
    // them in that order. The printed output is swallowed to keep the test log readable.
    kvtest::CaptureCout([&] {
      courbes.Lecture(*f.lecteur);
      fonctions.Lecture(*f.lecteur);
    });
    // Moves on to the record with the law's keyword, then one further, where the law expects to
    // begin. The loop ends because the constructor itself puts that keyword in the text.
    while (f.lecteur->ligne_filtree.find("HYPO_ELAS1D") == std::string::npos)
      f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  // Returns what the law printed while reading, so that a test can look for a warning that raises
  // no exception.
  std::string Lit(Hypo_hooke1D& loi)
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
};

// The curves and functions die with d when this returns, so blocks given here write their curves
// out in place and do not name c or f_T.
std::unique_ptr<Hypo_hooke1D> LoiBloc(const std::string& bloc)
{
  Donnees d(bloc);
  auto loi = std::make_unique<Hypo_hooke1D>();
  d.Lit(*loi);
  return loi;
}

// One bar point: the base vector of length x at t+dt (one degree of freedom), xt at t,
// 1 initially.
struct Point1D
{
  // The tables receive the addresses of this object's own tensors, so a copied point would still
  // refer to the first one. The metric at t has to be set before Place, which subtracts it to get
  // the strain increment.
  Point1D(double x, double xt, double sig_t)
  {
    d_gijBB(1) = &dgB;
    d_gijHH(1) = &dgH;
    d_epsBB(1) = &deps;
    d_sigHH(1) = &dsig;
    gijBB_t.Coor(1, 1) = xt * xt;
    gijHH_t.Coor(1, 1) = 1. / (xt * xt);
    sigHH_t.Coor(1, 1) = sig_t;
    Place(x);
  }
  // Moves the bar to length x and leaves the state at t alone. For x = 1.1 and xt = 1.05 the
  // metric is 1.21, the strain 0.105 and the increment (1.21 - 1.1025) / 2 = 0.05375. The last
  // three values are the exact derivatives with respect to x of the metric, its inverse and the
  // strain, as the tangent needs them.
  void Place(double x)
  {
    gijBB.Coor(1, 1) = x * x;
    gijHH.Coor(1, 1) = 1. / (x * x);
    epsBB.Coor(1, 1) = 0.5 * (x * x - 1.);
    delta_epsBB.Coor(1, 1) = 0.5 * (x * x - gijBB_t(1, 1));
    dgB.Coor(1, 1) = 2. * x;
    dgH.Coor(1, 1) = -2. / (x * x * x);
    deps.Coor(1, 1) = x;
  }
  DdlElement ddl{1, 1};
  Tenseur1BB gijBB, gijBB_t, epsBB, delta_epsBB, DepsBB, dgB, deps;
  Tenseur1HH gijHH, gijHH_t, sigHH_t, sigHH, dgH, dsig;
  Tableau<TenseurBB*> d_gijBB{1}, d_epsBB{1};
  Tableau<TenseurHH*> d_gijHH{1}, d_sigHH{1};
  BaseB giB{1, 1}, giB_t{1, 1};
  BaseH giH{1, 1};
  Tableau<BaseB> d_giB;
  Tableau<BaseH> d_giH;
  Vecteur d_jacobien{1};
  // Both jacobians stay at 1 whatever x is; Place does not update them.
  double jacobien_0 = 1., jacobien = 1.;
  Met_abstraite::Impli ex;
  Met_abstraite::Expli_t_tdt ex_expli;
};

// Puts the stress in sig and leaves p.sigHH alone, so several stresses can be compared for one
// point. The law also writes the transverse strains into its current record, which the caller must
// have set with IndiqueSaveResult.
Resultats Sigma(Hypo_hooke1D& loi, Point1D& p, Tenseur1HH& sig)
{
  Resultats r;
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                     p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, r.energ, EnergieMeca(), r.K, r.G,
                     p.ex_expli);
  return r;
}

// Unlike Sigma, the results go into the point itself: the stress into p.sigHH and its derivative
// into p.dsig, reached through the table d_sigHH.
Resultats DSigma(Hypo_hooke1D& loi, Point1D& p)
{
  Resultats r;
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH, p.d_giH,
                          p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH, p.jacobien_0,
                          p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, r.energ, EnergieMeca(), r.K, r.G, p.ex);
  return r;
}

}  // namespace

// Unchanged metric, zero stress at t: sigma = f d_eps, eps22 = eps33 = -nu d_eps with
// nu = (3K - E)/(6K) (Kc = 2500, f = 1000: 0.3); moduli Kc/3 and f Kc / (3 Kc - f).
TEST(Hypo_hooke1D, IncrementFormeFermee)
{
  const double deltas[] = {1e-3, -2e-3, 0.};
  for (int td = -1; td <= 1; ++td)
    for (double de : deltas)
    {
      auto loi = LoiBloc(" Kc= 2500 f= 1000 type_derivee " + std::to_string(td) + "\nfin_loi_HYPO_ELAS1D\n");
      std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
      loi->IndiqueSaveResult(rec.get());
      Point1D p(1., 1., 0.);
      // The increment is overwritten while the metric stays at 1. With no stress at t and no
      // change of metric there is nothing to transport, so the three derivatives must agree. For
      // de = 1e-3 the stress is 1, the transverse strains are -3e-4 and the energy is 5e-4.
      p.delta_epsBB.Coor(1, 1) = de;
      Tenseur1HH sig;
      const Resultats r = Sigma(*loi, p, sig);
      EXPECT_NEAR(sig(1, 1), 1000. * de, 1e-12);
      EXPECT_NEAR(loi->Eps22BH(rec.get()), -0.3 * de, 1e-15);
      EXPECT_NEAR(loi->Eps33BH(rec.get()), -0.3 * de, 1e-15);
      EXPECT_NEAR(r.K, 2500. / 3., 1e-12);
      // This is the usual E / (2 (1 + nu)) written with Kc and f: 2500000 / 6500 is about 384.6,
      // the same as 1000 / 2.6.
      EXPECT_NEAR(r.G, 1000. * 2500. / (7500. - 1000.), 1e-12);
      EXPECT_NEAR(r.energ.EnergieElastique(), 0.5 * 1000. * de * de, 1e-12);
    }
  // Kc = 3, f = 2.25: the shear modulus 1
  auto loi = LoiBloc(" Kc= 3 f= 2.25\nfin_loi_HYPO_ELAS1D\n");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
  loi->IndiqueSaveResult(rec.get());
  Point1D p(1.01, 1., 0.);
  Tenseur1HH sig;
  // By the same formula G = 2.25 * 3 / (9 - 2.25) = 1. The bar is really stretched this time,
  // which must not affect the modulus.
  EXPECT_DOUBLE_EQ(Sigma(*loi, p, sig).G, 1.);
}

// A bar stretched to lambda = exp(s) in many committed steps: the mixed stress follows
// sigma' = 2 c sigma + f (c = 0 Jaumann, -1 covariant, 1 contravariant).
TEST(Hypo_hooke1D, CheminFormeFermee)
{
  // S is the final logarithmic strain, reached in N equal steps of 5e-5. The steps are this small
  // because the closed form holds for a continuous path and the update is compared with it at the
  // end.
  const double f = 1000., S = 0.2;
  const int N = 4000;
  for (int td = -1; td <= 1; ++td)
  {
    auto loi = LoiBloc(" Kc= 2500 f= 1000 type_derivee " + std::to_string(td) + "\nfin_loi_HYPO_ELAS1D\n");
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
    loi->IndiqueSaveResult(rec.get());
    Tenseur1HH sig;
    double sig_t = 0.;
    for (int n = 0; n < N; ++n)
    {
      Point1D p(std::exp(S * (n + 1) / N), std::exp(S * n / N), sig_t);
      Sigma(*loi, p, sig);
      // The record is committed and the stress carried over by hand, since each step builds a new
      // point whose state at t has to be the end of the previous step.
      rec->TdtversT();
      sig_t = sig(1, 1);
    }
    const double c = (td == -1) ? 0. : (td == 0 ? -1. : 1.);
    // The case c = 0 is separate because the general formula would divide by zero. The expected
    // mixed stresses are 200 for Jaumann, about 164.8 for the covariant and about 245.9 for the
    // contravariant derivative.
    const double attendu = c == 0. ? f * S : f * (std::exp(2. * c * S) - 1.) / (2. * c);
    // The law returns the contravariant component, so it is multiplied by the final metric exp(2
    // S) to obtain the mixed stress of the closed form. The relative tolerance of 2e-4 leaves room
    // for the error of the finite steps.
    EXPECT_NEAR(sig_t * std::exp(2. * S), attendu, 2e-4 * attendu) << td;
  }
}

// d_sigHH against central differences of the stress, from a stress at t, for each
// derivative, with a multiplier curve of f, and with the restriction: zero where the
// stress is clamped, the free tangent where it is not.
TEST(Hypo_hooke1D, VariationsDifferencesFinies)
{
  const char* blocs[] = {
      " Kc= 2500 f= 1000 type_derivee -1\nfin_loi_HYPO_ELAS1D\n",
      " Kc= 2500 f= 1000 type_derivee 0\nfin_loi_HYPO_ELAS1D\n",
      " Kc= 2500 f= 1000 type_derivee 1\nfin_loi_HYPO_ELAS1D\n",
      " Kc= 2500 f= 1000 f_IIeps_ COURBEPOLYNOMIALE\n debut_coef= 1. 40. fin_coef\nfin_loi_HYPO_ELAS1D\n",
      " Kc= 2500 f= 1000\n restriction_traction_compression_ 1\nfin_loi_HYPO_ELAS1D\n",
      " Kc= 2500 f= 1000\n restriction_traction_compression_ -1\nfin_loi_HYPO_ELAS1D\n",
  };
  const double h = 1e-6;
  for (const char* bloc : blocs)
    for (double x : {1.05, 0.97})
    {
      auto loi = LoiBloc(bloc);
      std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
      loi->IndiqueSaveResult(rec.get());
      Point1D p(x, 1.01, 3.);
      DSigma(*loi, p);
      // The two neighbours are new points with the same state at t. The record is not committed
      // between the calls, so the four computations start from the same history and differ in x
      // alone.
      Point1D plus(x + h, 1.01, 3.), moins(x - h, 1.01, 3.);
      Tenseur1HH sp, sm, s0;
      Sigma(*loi, plus, sp);
      Sigma(*loi, moins, sm);
      Sigma(*loi, p, s0);
      EXPECT_DOUBLE_EQ(p.sigHH(1, 1), s0(1, 1)) << bloc;
      EXPECT_NEAR(p.dsig(1, 1), (sp(1, 1) - sm(1, 1)) / (2 * h), 1e-4) << bloc << " x " << x;
      if (loi->Restriction_traction_compression() != 0)
      {
        // A clamped stress is exactly zero, while the free stresses here are far from it. The
        // comparison below works in both directions: the tangent must vanish where the stress is
        // clamped and must not vanish elsewhere. The step h is too small to cross the change of
        // sign.
        const bool borne = loi->Restriction_traction_compression() * s0(1, 1) >= 0. && s0(1, 1) == 0.;
        EXPECT_EQ(p.dsig(1, 1) == 0., borne) << bloc << " x " << x;
      }
    }
}

// Restriction: 1 clamps a traction; on the data record it is not taken and warned about;
// 5 is refused for 0.
TEST(Hypo_hooke1D, Restriction)
{
  {
    // The restriction has to stand on a record of its own after the moduli; the next block puts it
    // on the same record and shows that it is then ignored.
    auto loi = LoiBloc(" Kc= 2500 f= 1000\n restriction_traction_compression_ 1\nfin_loi_HYPO_ELAS1D\n");
    EXPECT_EQ(loi->Restriction_traction_compression(), 1);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
    loi->IndiqueSaveResult(rec.get());
    Point1D p(1.01, 1., 0.);
    Tenseur1HH sig;
    Sigma(*loi, p, sig);
    // The comparison is exact because the clamp sets the stress to zero and does not merely reduce
    // it. The shortened bar that follows shows that compression still passes.
    EXPECT_EQ(sig(1, 1), 0.);
    Point1D q(0.99, 1., 0.);
    Sigma(*loi, q, sig);
    EXPECT_LT(sig(1, 1), 0.);
  }
  {
    Donnees d(" Kc= 2500 f= 1000 restriction_traction_compression_ 1\nfin_loi_HYPO_ELAS1D\n");
    Hypo_hooke1D loi;
    const std::string sortie = d.Lit(loi);
    EXPECT_EQ(loi.Restriction_traction_compression(), 0);
    EXPECT_NE(sortie.find("restriction_traction_compression_ n'est pas pris en compte"), std::string::npos)
        << sortie;
  }
  {
    // An unacceptable value raises no exception: the law prints a message and keeps 0, meaning no
    // restriction. The test has to check both the value and the output.
    Donnees d(" Kc= 2500 f= 1000\n restriction_traction_compression_ 5\nfin_loi_HYPO_ELAS1D\n");
    Hypo_hooke1D loi;
    const std::string sortie = d.Lit(loi);
    EXPECT_EQ(loi.Restriction_traction_compression(), 0);
    EXPECT_NE(sortie.find("\n le type de restriction lu pour la loi de Hypo_hooke1D:  5 n'est pas acceptable"),
              std::string::npos)
        << sortie;
  }
}

TEST(Hypo_hooke1D, LectureEtRefus)
{
  {
    // The strain type follows the end keyword on a record of its own and still belongs to the law.
    // Reading must stop on "suite", neither before it nor beyond it.
    Donnees d(" Kc= 2500 f= 1000\nfin_loi_HYPO_ELAS1D\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n");
    Hypo_hooke1D loi;
    d.Lit(loi);
    EXPECT_EQ(loi.Type_derivee(), -1);
    EXPECT_EQ(loi.Valeur_f(), 1000.);
    EXPECT_EQ(loi.Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
    EXPECT_EQ(loi.TestComplet(), 1);
    EXPECT_EQ(loi.Dimension_loi(), 1);
    EXPECT_NE(d.f.lecteur->ligne_filtree.find("suite"), std::string::npos);
  }
  {
    // f from a function: the reader passes to the next record whatever it holds
    Donnees d(" Kc= Kc_thermo_dependant_ c\n f= f_fonction_nD: f_T\nfin_loi_HYPO_ELAS1D\n");
    Hypo_hooke1D loi;
    d.Lit(loi);
    EXPECT_TRUE(loi.ThermoDependante());
    // Comparing pointers shows that the law refers to the function held by d and has no copy of
    // its own.
    EXPECT_EQ(loi.Mu_fonction_nD(), d.fonctions.Trouve("f_T"));
  }
  // One block per place where reading can fail: Kc missing at the start, another word where f= is
  // due, a stray word before the multiplier keyword, and no end keyword.
  const struct
  {
    const char* bloc;
    const char* message;
  } cas[] = {
      {" f= 2 Kc= 3\nfin_loi_HYPO_ELAS1D\n",
       "\n erreur en lecture de la loi de HYPO_ELAS1D, on attendait Kc= suivi d'un scalaire  ou du mot cle "
       "Kc_thermo_dependant_ et ensuite une courbe  ou du mot cle Kc_fonction_nD: et ensuite une fonction nD "},
      {" Kc= 3 mu= 2\nfin_loi_HYPO_ELAS1D\n", "\n erreur en lecture de la fonction f , on aurait du lire le mot f="},
      {" Kc= 3 f= 2 x f_IIeps_ c\nfin_loi_HYPO_ELAS1D\n",
       "\n erreur en lecture de la dependance de f au deuxieme invariant d'epsilon,  on aurait du lire le mot cle "
       "f_IIeps_ suivi du nom d'une courbe de charge ou de la courbe elle meme "},
      {" Kc= 3 f= 2\n", "on attendait le mot cle fin_loi_HYPO_ELAS1D"},
  };
  for (const auto& c : cas)
  {
    // A refusal leaves the reader wherever it failed, so each case gets a fresh text and a fresh
    // law.
    Donnees d(c.bloc);
    Hypo_hooke1D loi;
    KV_EXPECT_EXCEPTION(loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                        UtilLecture::ErrNouvelleDonnee, c.message);
  }
  Hypo_hooke1D neuve;
  std::string sortie = kvtest::CaptureCout([&] { EXPECT_EQ(neuve.TestComplet(), 0); });
  EXPECT_NE(sortie.find(" \n la fonction f n'est pas defini pour  la loi HYPO_ELAS1D\n"), std::string::npos);
}

// Restart through the registry, with and without external compressibility, and of the
// point record; ratios; quantities; d sigma / d eps refused.
TEST(Hypo_hooke1D, RepriseEtEnregistrement)
{
  // Together the blocks cover the derivative type with a restriction, the external compressibility
  // with a modulus taken from the named curve c, and a multiplier curve written in place.
  const char* blocs[] = {
      " Kc= 2500 f= 1000 type_derivee 0\n restriction_traction_compression_ -1\nfin_loi_HYPO_ELAS1D\n",
      " Kc= Kc_avec_compressibilite_externe f= f_thermo_dependant_ c\nfin_loi_HYPO_ELAS1D\n",
      " Kc= 7 Kc_IIeps_ COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n f= 3\nfin_loi_HYPO_ELAS1D\n",
  };
  ParaGlob para(1);
  for (const char* bloc : blocs)
  {
    std::map<std::string, int> noms{{"m", 1}};
    Donnees d(bloc);
    // The registry reads its own text, which adds the choice of material for the reference E_tout.
    // From d it takes the curves, functions and references; the law block held by d itself is not
    // read here.
    FichierCourbes f(std::string("choix_materiaux\nE_tout mat\nmateriaux\nmat HYPO_ELAS1D\n") + bloc +
                     "masse_volumique\n");
    d.refs.MiseAJourMap(noms);
    d.refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    LesLoisDeComp lois;
    kvtest::CaptureCout([&] { lois.LecturelesLoisDeComp(*f.lecteur, d.refs, d.courbes, d.fonctions); });
    std::ostringstream sort;
    lois.Ecriture_base_info(sort, 1);
    const std::string ecrit = sort.str();
    EXPECT_NE(ecrit.find("HYPO_ELAS1D  HYPO_ELAS1D  type_derivee"), std::string::npos) << ecrit;
    LesLoisDeComp relue;
    std::istringstream ent(ecrit);
    kvtest::CaptureCout([&] { relue.Lecture_base_info(ent, 1, d.refs, d.courbes, d.fonctions); });
    std::ostringstream sort2;
    relue.Ecriture_base_info(sort2, 1);
    // Writing, reading and writing again must give the same text. That alone would miss a value
    // that is never written, which is why the restriction and the compressibility are also
    // compared directly on the two laws.
    EXPECT_EQ(sort2.str(), ecrit) << bloc;
    auto* l = dynamic_cast<Hypo_hooke1D*>(relue.PtLoi_abstraite("mat"));
    ASSERT_NE(l, nullptr);
    auto* l0 = dynamic_cast<Hypo_hooke1D*>(lois.PtLoi_abstraite("mat"));
    EXPECT_EQ(l->Restriction_traction_compression(), l0->Restriction_traction_compression());
    EXPECT_EQ(l->Compress_thermophysique(), l0->Compress_thermophysique());
    std::unique_ptr<Loi_comp_abstraite> copie(l0->Nouvelle_loi_identique());
    EXPECT_EQ(dynamic_cast<Hypo_hooke1D&>(*copie).Restriction_traction_compression(),
              l0->Restriction_traction_compression());
  }

  auto loi = LoiBloc(" Kc= 2500 f= 1000\nfin_loi_HYPO_ELAS1D\n");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> r(loi->New_et_Initialise());
  auto& s = static_cast<Hypo_hooke1D::SaveResulLoi_Hypo1D&>(*r);
  loi->IndiqueSaveResult(r.get());
  Point1D p(1.1, 1.05, 2.);
  Tenseur1HH sig;
  Sigma(*loi, p, sig);
  const double e22 = s.eps22;
  EXPECT_NE(e22, 0.);
  EXPECT_EQ(s.eps22_t, 0.);
  s.TdtversT();
  EXPECT_EQ(s.eps33_t, e22);
  // A wrong current value is planted so that TversTdt has something to undo; without it the check
  // would pass even if the call did nothing.
  s.eps33 = 5.;
  s.TversTdt();
  EXPECT_EQ(s.eps33, e22);
  // The transverse strain is logarithmic for this derivative, so the thickness and width ratios
  // are both its exponential.
  EXPECT_DOUBLE_EQ(loi->HsurH0(r.get()), std::exp(e22));
  EXPECT_DOUBLE_EQ(loi->BsurB0(r.get()), std::exp(e22));
  std::ostringstream sort;
  s.Ecriture_base_info(sort, 1);
  // Searching backwards from position 0 can match at the start alone, so this checks that the text
  // begins with the given header.
  EXPECT_EQ(sort.str().rfind("\n HYPO_E_ISO_1D  \n  Kc= 2500 f= 1000 eps22= ", 0), 0u) << sort.str();
  Hypo_hooke1D::SaveResulLoi_Hypo1D relu(nullptr);
  std::istringstream ent(sort.str());
  relu.Lecture_base_info(ent, 1);
  std::ostringstream sort2;
  relu.Ecriture_base_info(sort2, 1);
  EXPECT_EQ(sort2.str(), sort.str());
  // The equality is exact, so the text must carry enough digits to restore the double without
  // loss.
  EXPECT_EQ(relu.eps22_t, e22);
  EXPECT_EQ(relu.eps_cumulBB_t(1, 1), s.eps_cumulBB(1, 1));
  std::istringstream faux(" HYPO_E_ISO_3D ");
  KV_EXPECT_STOP(relu.Lecture_base_info(faux, 1), " au lieu de HYPO_E_ISO_1D  ");

  // quantities, in the declared order
  List_io<TypeQuelconque> liste;
  loi->ListeGrandeurs_particulieres(false, liste);
  ASSERT_EQ(liste.size(), 5u);
  // One offset per quantity. Each starts at 0 and is moved forward by one when the point has been
  // written, which is why the list must hold five ones afterwards.
  std::list<int> decal(5, 0);
  loi->Grandeur_particuliere(false, liste, r.get(), decal);
  auto it = liste.begin();
  EXPECT_NEAR(it->Const_Grandeur_pointee()->GrandeurNumOrdre(1), 2500. / 3., 1e-12);
  ++it;
  EXPECT_EQ(it->Const_Grandeur_pointee()->GrandeurNumOrdre(1), 1000.);
  ++it;
  EXPECT_EQ(it->Const_Grandeur_pointee()->GrandeurNumOrdre(1), e22);
  EXPECT_EQ(decal, (std::list<int>{1, 1, 1, 1, 1}));

  // the contravariant derivative has no thickness ratio; no d sigma / d eps
  auto contra = LoiBloc(" Kc= 2500 f= 1000 type_derivee 1\nfin_loi_HYPO_ELAS1D\n");
  // The law is built only to show the refusal: asking it for a thickness ratio stops the program
  // with this message, whereas the default derivative answered above.
  KV_EXPECT_STOP(contra->HsurH0(r.get()), "\nErreur : type de derivee qui n'est pas actuellement pris en compte, type= 1");
  Tenseur3HHHH D;
  EnergieMeca e;
  double a = 0., b = 0.;
  Met_abstraite::Umat_cont u;
  KV_EXPECT_STOP(loi->Calcul_dsigma_deps(true, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, a, b, sig, D, e, e, a, b, u),
                 "\n ***** la loi Hypo_hooke1D::Calcul_dsigma_deps (  n'est pas encore finalisee !! ");
}
