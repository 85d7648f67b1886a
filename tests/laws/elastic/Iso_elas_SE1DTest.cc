// The 1D law given by a stress-strain curve: the template's curve, the odd extension of
// a curve given on positive strains, the secant modulus near zero and the equivalent
// modulus, the incremental energy, tangents against central differences at finite
// strain, reading, restart and refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "ElastiqueEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMetriqueEssaiN.h"
#include "RepertoireTemporaire.h"
#include "points/EnergieMeca.h"
#include "frame/ConstMath.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "laws/elastic/Iso_elas_SE1D.h"
#include "nodes/LesReferences.h"

using Point1 = kvtest::PointMetriqueEssaiN<1>;

namespace {

// The template's curve (non symmetric), a curve given on positive strains only and a
// smooth one: "modele", "positive", "lisse" (1000 x + 50000 x^2).
const char* const COURBES =
    "les_courbes_1D\n"
    "modele COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
    " Coordonnee dim= 2 -0.03 -350.\n Coordonnee dim= 2 -0.02 -300.\n Coordonnee dim= 2 -0.01 -200.\n"
    " Coordonnee dim= 2 0. 0.\n Coordonnee dim= 2 0.05 200.\n Coordonnee dim= 2 0.1 300.\n"
    " Coordonnee dim= 2 0.15 350.\n Fin_des_coordonnees_des_points\n"
    "positive COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
    " Coordonnee dim= 2 0. 0.\n Coordonnee dim= 2 0.05 200.\n Coordonnee dim= 2 0.1 300.\n"
    " Fin_des_coordonnees_des_points\n"
    "lisse COURBEPOLYNOMIALE\n debut_coef= 0. 1000. 50000. fin_coef\n";

// A command file with the curves, then the block of the law.
struct DonneesSE1D
{
  explicit DonneesSE1D(const std::string& bloc)
      : f(std::string(COURBES) + "materiaux\nbarre ISO_ELAS_SE1D\n" + bloc + "suite\n")
  {
    kvtest::CaptureCout([&] { courbes.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find("ISO_ELAS_SE1D") == std::string::npos)
      f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  void Lit(Iso_elas_SE1D& loi)
  {
    kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
};

Resultats Sigma(Iso_elas_SE1D& loi, Point1& p, TenseurHH& sig, const EnergieMeca& energ_t = EnergieMeca())
{
  Resultats r;
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                     p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, r.energ, energ_t, r.K, r.G,
                     p.ex_expli);
  return r;
}

Resultats DSigma(Iso_elas_SE1D& loi, Point1& p, const EnergieMeca& energ_t = EnergieMeca())
{
  Resultats r;
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH, p.d_giH,
                          p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH, p.jacobien_0,
                          p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, r.energ, energ_t, r.K, r.G, p.ex);
  return r;
}

// A bar of initial length G stretched so that its mixed strain (1 - G^2/g^2)/2 is e.
std::unique_ptr<Point1> BarreSE1D(double e, double G = 1.2)
{
  return std::make_unique<Point1>(Point1::Mat{{{G}}}, Point1::Mat{{{G / std::sqrt(1. - 2. * e)}}});
}

// The mixed stress sigma_1^1 = g_11 sigma^11.
double Mixte(const Point1& p, const TenseurHH& sig) { return p.gijBB(1, 1) * sig(1, 1); }

}  // namespace

// Strain paths against the curve: the template's seven points (non symmetric) and the
// odd extension of a curve given on positive strains, in the explicit and implicit
// computations, with the secant moduli reported.
TEST(Iso_elas_SE1D, ChemindeDeformation)
{
  struct Cas
  {
    const char* bloc;
    double e, sigma, secante;
  };
  const Cas cas[] = {
      {"non_symetrique f_coefficient modele\n", -0.015, -250., 250. / 0.015},
      {"non_symetrique f_coefficient modele\n", 0.075, 250., 250. / 0.075},
      {"non_symetrique f_coefficient modele\n", -0.03, -350., 350. / 0.03},
      // symmetric: sigma = sign(e) f(|e|), the same on both sides
      {"f_coefficient positive\n", 0.075, 250., 250. / 0.075},
      {"f_coefficient positive\n", -0.075, -250., 250. / 0.075},
      {"f_coefficient positive\n", -0.02, -80., 4000.},
      // a positive strain: the same with or without the option on the same curve
      {"f_coefficient modele\n", 0.075, 250., 250. / 0.075},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(std::string(c.bloc) + " e= " + std::to_string(c.e));
    DonneesSE1D d(c.bloc);
    Iso_elas_SE1D loi;
    d.Lit(loi);
    EXPECT_EQ(loi.TestComplet(), 1);
    auto p = BarreSE1D(c.e);
    Tenseur1HH sig;
    const Resultats r = Sigma(loi, *p, sig);
    const Resultats ri = DSigma(loi, *p);
    EXPECT_NEAR(Mixte(*p, sig), c.sigma, 1e-9);
    EXPECT_NEAR(Mixte(*p, p->sigHH), c.sigma, 1e-9);
    for (const Resultats* x : {&r, &ri})
    {
      // nu = 0: E/3 and E/4
      EXPECT_NEAR(x->K, c.secante / 3., 1e-6);
      EXPECT_NEAR(x->G, c.secante / 4., 1e-6);
    }
  }
}

// Near zero the secant modulus is taken at +-1e-12 on the side of the strain; the
// equivalent Young's modulus is the small-strain secant, not f(0) = 0.
TEST(Iso_elas_SE1D, SecanteAuVoisinageDeZero)
{
  DonneesSE1D d("non_symetrique f_coefficient modele nu= 0.25\n");
  Iso_elas_SE1D loi;
  loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions);
  EXPECT_EQ(loi.Nu(), 0.25);
  EXPECT_FALSE(loi.Symetrie());
  const struct
  {
    double e, secante;
  } cas[] = {{0., 4000.}, {1e-11, 4000.}, {-1e-11, 20000.}, {-0.005, 20000.}};
  for (const auto& c : cas)
  {
    Point1 p({{{1.}}}, {{{1. / std::sqrt(1. - 2. * c.e)}}});
    Tenseur1HH sig;
    const Resultats r = Sigma(loi, p, sig);
    EXPECT_NEAR(r.K, c.secante / (3. * 0.5), 1e-6) << c.e;
    EXPECT_NEAR(r.G, 0.5 * c.secante / 2.5, 1e-6) << c.e;
  }
  DefVide def;
  EXPECT_NEAR(loi.Module_young_equivalent(TEMPS_tdt, def, nullptr), 4000., 1e-6);
  // symmetric: the slope of the positive side
  DonneesSE1D d2("f_coefficient lisse\n");
  Iso_elas_SE1D sym;
  d2.Lit(sym);
  EXPECT_NEAR(sym.Module_young_equivalent(TEMPS_0, def, nullptr), 1000., 1e-3);
  EXPECT_EQ(sym.HsurH0(nullptr), ConstMath::tresgrand);
  KV_EXPECT_STOP(sym.Module_compressibilite_equivalent(TEMPS_0, def, nullptr),
                 "\n erreur , aucun module de compressibilite  equivalent n'est defini pour cette loi ");
}

// The elastic energy grows by half the new stress times the increment; the other parts
// keep their values at t.
TEST(Iso_elas_SE1D, EnergieIncrementale)
{
  DonneesSE1D d("f_coefficient lisse\n");
  Iso_elas_SE1D loi;
  d.Lit(loi);
  auto p = BarreSE1D(0.01);
  p->delta_epsBB.Coor(1, 1) = 0.002;
  const EnergieMeca energ_t(10., 2., 3.);
  Tenseur1HH sig;
  const Resultats r = Sigma(loi, *p, sig, energ_t);
  const double s = 1000. * 0.01 + 50000. * 1e-4;
  EXPECT_NEAR(Mixte(*p, sig), s, 1e-9);
  EXPECT_NEAR(r.energ.EnergieElastique(), 10. + 0.5 * sig(1, 1) * 0.002, 1e-12);
  EXPECT_EQ(r.energ.DissipationPlastique(), 2.);
  EXPECT_EQ(r.energ.DissipationVisqueuse(), 3.);
  const Resultats ri = DSigma(loi, *p, energ_t);
  EXPECT_DOUBLE_EQ(ri.energ.EnergieElastique(), r.energ.EnergieElastique());
}

// Summed over the increments from the stress at t to the new one, the energy on a linear
// curve is 1/2 sigma eps at the end whatever the number of increments, in both routes.
TEST(Iso_elas_SE1D, EnergieSurPlusieursIncrements)
{
  DonneesSE1D d("f_coefficient COURBEPOLYNOMIALE\n debut_coef= 0. 2000. fin_coef\n");
  Iso_elas_SE1D loi;
  d.Lit(loi);
  const double e = 0.003;
  for (int n : {1, 4, 7})
    for (bool implicite : {false, true})
    {
      Point1 p(Point1::Mat{{{1.}}}, Point1::Mat{{{1.}}});
      EnergieMeca energ(0., 2., 3.);
      for (int k = 1; k <= n; ++k)
      {
        p.epsBB.Coor(1, 1) = e * k / n;
        p.delta_epsBB.Coor(1, 1) = e / n;
        Tenseur1HH sig;
        const Resultats r = implicite ? DSigma(loi, p, energ) : Sigma(loi, p, sig, energ);
        energ = r.energ;
        p.sigHH_t = implicite ? p.sigHH : sig;
      }
      EXPECT_NEAR(p.sigHH_t(1, 1), 2000. * e, 1e-9) << n;
      EXPECT_NEAR(energ.EnergieElastique(), 0.5 * 2000. * e * e, 1e-12) << n << " " << implicite;
      EXPECT_EQ(energ.DissipationPlastique(), 2.);
    }
}

// d_sigHH against central differences of the stress, at finite strain, in tension and
// compression, with and without the symmetric option (the odd extension has the slope
// f'(|e|) in compression).
TEST(Iso_elas_SE1D, TangenteDifferencesFinies)
{
  const double h = 1e-7;
  for (const char* bloc : {"f_coefficient lisse\n", "non_symetrique f_coefficient lisse\n"})
  {
    DonneesSE1D d(bloc);
    Iso_elas_SE1D loi;
    d.Lit(loi);
    for (double g : {1.5, 1.3, 1.0, 0.8})
    {
      Point1 p({{{1.2}}}, {{{g}}});
      DSigma(loi, p);
      Point1 plus({{{1.2}}}, {{{g + h}}}), moins({{{1.2}}}, {{{g - h}}});
      Tenseur1HH sp, sm;
      Sigma(loi, plus, sp);
      Sigma(loi, moins, sm);
      const double df = (sp(1, 1) - sm(1, 1)) / (2 * h);
      EXPECT_NEAR((*p.d_sigHH(1))(1, 1), df, 1e-6 * std::max(1., std::fabs(df))) << bloc << " g= " << g;
    }
  }
  // compression with the symmetric option gives a compressive stress
  DonneesSE1D d("f_coefficient lisse\n");
  Iso_elas_SE1D loi;
  d.Lit(loi);
  auto p = BarreSE1D(-0.01);
  Tenseur1HH sig;
  Sigma(loi, *p, sig);
  EXPECT_NEAR(Mixte(*p, sig), -(1000. * 0.01 + 50000. * 1e-4), 1e-9);
}

// Blocks: a named curve, a curve defined in place followed by nu, the option; the
// refusals; completeness and the printed form.
TEST(Iso_elas_SE1D, LectureDuBloc)
{
  {
    DonneesSE1D d("f_coefficient positive nu= 0.3\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n");
    Iso_elas_SE1D loi;
    d.Lit(loi);
    EXPECT_EQ(loi.F_coefficient(), d.courbes.Trouve("positive"));
    EXPECT_TRUE(loi.Symetrie());
    EXPECT_EQ(loi.Nu(), 0.3);
    EXPECT_EQ(loi.Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
    EXPECT_NE(d.f.lecteur->ligne_filtree.find("suite"), std::string::npos);
    const std::string aff = kvtest::CaptureCout([&] { loi.Affiche(); });
    EXPECT_EQ(aff.rfind(" \n loi de comportement isoelastique non lineaire 1D de type contrainte = f(epsilon) \n "
                        "fonction f() ",
                        0),
              0u)
        << aff;
    EXPECT_NE(aff.find("\n nu= 0.3\n"), std::string::npos) << aff;
    // a copy shares the named curve
    Iso_elas_SE1D copie(loi);
    EXPECT_EQ(copie.F_coefficient(), loi.F_coefficient());
  }
  {
    DonneesSE1D d("non_symetrique f_coefficient COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
                  " Coordonnee dim= 2 -0.01 -100.\n Coordonnee dim= 2 0.01 100.\n"
                  " Fin_des_coordonnees_des_points nu= 0.2\n");
    auto loi = std::make_unique<Iso_elas_SE1D>();
    d.Lit(*loi);
    ASSERT_NE(loi->F_coefficient(), nullptr);
    EXPECT_EQ(loi->F_coefficient()->NomCourbe(), "_");
    EXPECT_FALSE(loi->Symetrie());
    EXPECT_EQ(loi->Nu(), 0.2);
    std::unique_ptr<Loi_comp_abstraite> copie(loi->Nouvelle_loi_identique());
    EXPECT_NE(static_cast<Iso_elas_SE1D&>(*copie).F_coefficient(), loi->F_coefficient());
    loi.reset();
    auto p = BarreSE1D(0.005);
    Tenseur1HH sig;
    Sigma(static_cast<Iso_elas_SE1D&>(*copie), *p, sig);
    EXPECT_NEAR(Mixte(*p, sig), 50., 1e-9);
  }
  {
    DonneesSE1D d("positive 0.3\n");
    Iso_elas_SE1D loi;
    KV_EXPECT_EXCEPTION(loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions), UtilLecture::ErrNouvelleDonnee,
                        "\n erreur en lecture de la courbe de coefficient multiplicatif "
                        " on attendait la chaine : f_coefficient\n Iso_elas_SE1D::LectureDonneesParticulieres  "
                        "(UtilLecture * entreePrinc) \n");
  }
  {
    DonneesSE1D d("f_coefficient positive non_symetrique\n");
    Iso_elas_SE1D loi;
    KV_EXPECT_EXCEPTION(loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions), UtilLecture::ErrNouvelleDonnee, "elle doit etre le premier mot");
  }
  Iso_elas_SE1D neuve;
  int verdict = -1;
  const std::string sortie = kvtest::CaptureCout([&] { verdict = neuve.TestComplet(); });
  EXPECT_EQ(verdict, 0);
  EXPECT_NE(sortie.find(" \n la fonction f(epsilon) n'est pas défini pour  la loi ISO_ELAS_SE1D\n"),
            std::string::npos);
  EXPECT_EQ(neuve.Id_categorie(), CAT_MECANIQUE);
  EXPECT_EQ(neuve.Dimension_loi(), 1);
  EXPECT_EQ(neuve.New_et_Initialise(), nullptr);
}

// Restart: named and owned curves, the option and nu read back to the same record; a
// wrong word stops.
TEST(Iso_elas_SE1D, RepriseDeLaLoi)
{
  const char* blocs[] = {
      "f_coefficient positive nu= 0.123456789123\n",
      "non_symetrique f_coefficient COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
      " Coordonnee dim= 2 -0.01 -100.\n Coordonnee dim= 2 0.01 100.\n Fin_des_coordonnees_des_points\n",
  };
  for (const char* bloc : blocs)
  {
    DonneesSE1D d(bloc);
    Iso_elas_SE1D loi;
    d.Lit(loi);
    std::ostringstream sort;
    loi.Ecriture_base_info_loi(sort, 1);
    const std::string ecrit = sort.str();
    EXPECT_EQ(ecrit.rfind(" \n symetrie ", 0), 0u) << ecrit;
    Iso_elas_SE1D relue;
    std::istringstream ent(ecrit);
    kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(ent, 1, d.refs, d.courbes, d.fonctions); });
    std::ostringstream sort2;
    relue.Ecriture_base_info_loi(sort2, 1);
    EXPECT_EQ(sort2.str(), ecrit) << bloc;
    EXPECT_EQ(relue.Symetrie(), loi.Symetrie());
    EXPECT_EQ(relue.Nu(), loi.Nu());
    ASSERT_NE(relue.F_coefficient(), nullptr);
    EXPECT_EQ(relue.F_coefficient()->NomCourbe() == "_", loi.F_coefficient()->NomCourbe() == "_");
    std::ostringstream sort3;
    loi.Ecriture_base_info_loi(sort3, 2);
    EXPECT_EQ(sort3.str().find("symetrie"), std::string::npos);
  }
  DonneesSE1D d("f_coefficient positive\n");
  Iso_elas_SE1D loi;
  std::istringstream faux(" \n symetrie 1 fonction_sigma positive COURBEPOLYLINEAIRE_1_D");
  KV_EXPECT_STOP(loi.Lecture_base_info_loi(faux, 1, d.refs, d.courbes, d.fonctions),
                 "\n erreur en lecture de la fonction epsilon, on attendait fonction_epsilon et on a lue "
                 "fonction_sigma\n Iso_elas_SE1D::Lecture_base_info_loi(...");
}

// Dimension and count checks of both computations.
TEST(Iso_elas_SE1D, ArretsDesCalculs)
{
  DonneesSE1D d("f_coefficient lisse\n");
  Iso_elas_SE1D loi;
  d.Lit(loi);
  auto p = BarreSE1D(0.01);
  p->d_gijBB.Change_taille(2);
  Tenseur1HH sig;
  KV_EXPECT_STOP(Sigma(loi, *p, sig), "\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
                                      " Iso_elas_SE1D::Calcul_SigmaHH\n");
  KV_EXPECT_STOP(DSigma(loi, *p), "\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
                                  " Iso_elas_SE1D::Calcul_SDsigmaHH_tdt\n");
  Iso_elas_SE1D sans_courbe;
  auto q = BarreSE1D(0.01);
  KV_EXPECT_STOP(Sigma(sans_courbe, *q, sig), "la courbe f(epsilon) n'est pas definie");
}

// The template: the standard line, then on another answer the curve defined in place,
// which reads back as a block of the law.
TEST(Iso_elas_SE1D, ModeleDeCommande)
{
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lecteur = LecteurArguments({"KVpp", "-n", "modele"});
  kvtest::CaptureCout([&] { lecteur->OuvrirFichier(); });
  ASSERT_NE(lecteur->Commande_pointInfo(), nullptr);
  Iso_elas_SE1D loi;
  {
    kvtest::CinScript reponses("n\n");
    kvtest::CaptureCout([&] { loi.Info_commande_LoisDeComp(*lecteur); });
  }
  lecteur->fermeture_pointInfo();
  const std::string texte = RepertoireTemporaire::Lire("modele.info");
  EXPECT_NE(texte.find("\n       f_coefficient   courbe1    # exemple d'une courbe deja existante symetrique par "
                       "rapport a 0"),
            std::string::npos)
      << texte;
  const std::size_t debut = texte.find("\n   non_symetrique  f_coefficient COURBEPOLYLINEAIRE_1_D");
  const std::size_t fin = texte.find("Fin_des_coordonnees_des_points");
  ASSERT_NE(debut, std::string::npos) << texte;
  ASSERT_NE(fin, std::string::npos);
  // the example block is a block of the law: -0.015 gives -250
  DonneesSE1D d(texte.substr(debut + 1, fin - debut - 1) + "Fin_des_coordonnees_des_points\n");
  Iso_elas_SE1D lue;
  d.Lit(lue);
  auto p = BarreSE1D(-0.015);
  Tenseur1HH sig;
  Sigma(lue, *p, sig);
  EXPECT_NEAR(Mixte(*p, sig), -250., 1e-9);
}
