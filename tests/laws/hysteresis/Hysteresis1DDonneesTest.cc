// The data of the 1D hysteresis law: its block and settings, the refusals with their
// messages, the completeness check, the restart of the law through the registry and of its
// point record in the middle of a loop (the continued path equal to the uninterrupted
// one), the output quantities, the equivalent modulus, the template.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DeformationVide.h"
#include "GabaritConsole.h"
#include "Hysteresis1DEssai.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"

using h1d_essai::BarreH1D;
using h1d_essai::DonneesH1D;
using h1d_essai::FormeFermee;
using h1d_essai::LoiH1D;

namespace {

// The registry over one mesh "barre" (element reference E_tout) and one material.
struct RegistreH1D
{
  explicit RegistreH1D(const std::string& bloc)
      : f("choix_materiaux\nE_tout mat\nmateriaux\nmat HYSTERESIS_1D\n" + bloc + "masse_volumique\n")
  {
    refs.MiseAJourMap(noms_maillages);
    refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    kvtest::CaptureCout([&] { lois.LecturelesLoisDeComp(*f.lecteur, refs, courbes, fonctions); });
  }
  std::string Reprise(const LesLoisDeComp& l) const
  {
    std::ostringstream sort;
    l.Ecriture_base_info(sort, 1);
    return sort.str();
  }
  FichierCourbes f;
  std::map<std::string, int> noms_maillages{{"barre", 1}};
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesLoisDeComp lois;
};

const char* const BLOC_REGLE = " np= 2 mu= 1000 Qzero= 200 avec_parametres_de_reglage_\n"
                               " type_de_resolution_ 2 cas_kutta_ 4 nb_dichotomie_maxi_ 7 nbMaxiAppel_ 777\n"
                               " tolerance_coincidence_ 2.e-3 sortie_post_ 1\n"
                               " fin_parametres_reglage_Hysteresis_\n";

// The point record written to text.
std::string TexteRec(Loi_comp_abstraite::SaveResul& r)
{
  std::ostringstream s;
  r.Ecriture_base_info(s, 1);
  return s.str();
}

}  // namespace

// The block and its settings: defaults without a settings block, a settings block without
// the resolution keeps the linearised one and computes the stress, keywords in any order
// and over several records, a curve of the temperature (registry or in place) with the
// next keyword on the next record and the tail records read after it.
TEST(Hysteresis1DDonnees, LectureDuBloc)
{
  ParaGlob para(1);
  {
    auto loi = LoiH1D(1., 1000., 200.);
    EXPECT_EQ(loi->Type_de_resolution(), 1);
    EXPECT_EQ(loi->Np(), 1.);
    EXPECT_EQ(loi->Mu(), 1000.);
    EXPECT_EQ(loi->Qzero(), 200.);
    EXPECT_EQ(loi->TestComplet(), 1);
  }
  {
    // no type_de_resolution_ in the block: the linearised resolution, and a real stress
    auto loi = LoiH1D(1., 1000., 200., " sortie_post_ 1\n nb_iteration_maxi_ 20");
    EXPECT_EQ(loi->Type_de_resolution(), 1);
    EXPECT_EQ(loi->Sortie_post(), 1);
    BarreH1D b(*loi);
    FormeFermee ff(1., 1000., 200.);
    for (int k = 0; k < 20; ++k)
      b.Increment(0.001);
    ff.Va(b.eps);
    EXPECT_NEAR(b.sigma, ff.Sigma(b.eps), 0.5);
  }
  {
    // parameters on the first record of the block with its end: none of them is read
    DonneesH1D d(" np= 1 mu= 1000 Qzero= 200 avec_parametres_de_reglage_\n"
                 " type_de_resolution_ 2 fin_parametres_reglage_Hysteresis_\n");
    Hysteresis1D loi;
    d.Lit(loi);
    EXPECT_EQ(loi.Type_de_resolution(), 1);
  }
  {
    // curves: np from the registry, Qzero in place, then a tail record
    DonneesH1D d(" np= np_thermo_dependant_ c_np\n mu= 1000 Qzero= Qzero_thermo_dependant_ COURBEPOLYNOMIALE\n"
                 " debut_coef= 200. 1. fin_coef\n permet_affichage_ 3\n",
                 "les_courbes_1D\nc_np COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n");
    Hysteresis1D loi;
    d.Lit(loi);
    EXPECT_TRUE(loi.ThermoDependante());
    EXPECT_EQ(loi.Mu(), 1000.);
    EXPECT_EQ(loi.Permet_affichage(), 3);
    EXPECT_EQ(loi.TestComplet(), 1);
    EXPECT_NE(d.f.lecteur->ligne_filtree.find("suite_des_donnees"), std::string::npos);
  }
}

// Sets the temperature of the point being computed.
class Hysteresis1DEnTemperature : public Hysteresis1D
{
 public:
  void Temperature(double T)
  {
    temperature_tdt = T;
    temperature = &temperature_tdt;
  }
};

// mu and Qzero curves of the temperature: the stress follows the closed form with their
// values at the point's temperature, and so does the equivalent modulus.
TEST(Hysteresis1DDonnees, ParametresFonctionsDeLaTemperature)
{
  ParaGlob para(1);
  DonneesH1D d(" np= 1 mu= mu_thermo_dependant_ c_mu\n Qzero= Qzero_thermo_dependant_ COURBEPOLYNOMIALE\n"
               " debut_coef= 100. 1. fin_coef\n",
               "les_courbes_1D\nc_mu COURBEPOLYNOMIALE\n debut_coef= 500. 10. fin_coef\n");
  Hysteresis1DEnTemperature loi;
  d.Lit(loi);
  for (double T : {20., 100.})
  {
    SCOPED_TRACE(T);
    loi.Temperature(T);
    const double mu = 500. + 10. * T, Q0 = 100. + T;
    BarreH1D b(loi);
    FormeFermee ff(1., mu, Q0);
    for (int k = 0; k < 100; ++k)
      b.Increment(0.0005);
    ff.Va(b.eps);
    EXPECT_NEAR(b.sigma, ff.Sigma(b.eps), 0.01 * Q0);
    EXPECT_EQ(loi.Mu(), mu);
    EXPECT_EQ(loi.Qzero(), Q0);
    kvtest::DeformationVide def;
    EXPECT_DOUBLE_EQ(loi.Module_young_equivalent(TEMPS_tdt, def, b.rec.get()), 2.6 * mu);
  }
}

// Refusals of the block, each with its message.
TEST(Hysteresis1DDonnees, ErreursDeLecture)
{
  ParaGlob para(1);
  struct Cas
  {
    const char* bloc;
    const char* message;
  };
  const Cas cas[] = {
      {" n= 1 mu= 1000 Qzero= 200\n", " on attendait la chaine : np= "},
      {" np= 0 mu= 1000 Qzero= 200\n", " il doit etre superieur a 0 ! "},
      {" np= -1 mu= 1000 Qzero= 200\n", " il doit etre superieur a 0 ! "},
      {" np= 1 E= 1000 Qzero= 200\n", " on attendait la chaine : mu= "},
      {" np= 1 mu= 1000 Q= 200\n", " on attendait la chaine : Qzero= "},
      {" np= c np_thermo_dependant_\n mu= 1000 Qzero= 200\n",
       "on aurait du lire le mot cle np_thermo_dependant_"},
      {" np= 1 mu= 1000 Qzero= 200 avec_parametres_de_reglage_\n type_de_resolution_ 0\n"
       " fin_parametres_reglage_Hysteresis_\n",
       "\n erreur en lecture du type de resolution, on attendait un nombre compris entre 1 et 6  et on a lu : 0"},
      {" np= 1 mu= 1000 Qzero= 200 avec_parametres_de_reglage_\n type_de_resolution_ 3\n"
       " fin_parametres_reglage_Hysteresis_\n",
       " et on a lu : 3 ce cas n'est pas implante (cf. doc) "},
      {" np= 1 mu= 1000 Qzero= 200 avec_parametres_de_reglage_\n type_de_resolution_ 6\n"
       " fin_parametres_reglage_Hysteresis_\n",
       " et on a lu : 6 ce cas n'est pas implante (cf. doc) "},
      {" np= 1 mu= 1000 Qzero= 200 avec_parametres_de_reglage_\n nb_iterations 3\n"
       " fin_parametres_reglage_Hysteresis_\n",
       "\n erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : nb_iterations"},
      {" np= 1 mu= 1000 Qzero= 200 avec_parametres_de_reglage_\n nb_maxInvCoinSurUnPas_ 0\n"
       " fin_parametres_reglage_Hysteresis_\n",
       "nb_maxInvCoinSurUnPas_: il doit etre strictement positif et on a lu : 0"},
      {" np= 1 mu= 1000 Qzero= 200 avec_parametres_de_reglage_\n nb_maxInvCoinSurUnPas_ -1\n"
       " fin_parametres_reglage_Hysteresis_\n",
       "nb_maxInvCoinSurUnPas_: il doit etre strictement positif et on a lu : -1"},
      {" np= 1 mu= 1000 Qzero= 200 avec_parametres_de_reglage_\n sortie_post_ 1\n materiaux\n",
       " fin_parametres_reglage_Hysteresis_ et par contre la ligne courante contient un mot cle global  "},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    DonneesH1D d(c.bloc);
    Hysteresis1D loi;
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions); }, &sortie));
    EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
  }
}

// A law never read reports its three parameters.
TEST(Hysteresis1DDonnees, TestComplet)
{
  ParaGlob para(1);
  Hysteresis1D loi;
  int complet = 1;
  const std::string sortie = kvtest::CaptureCout([&] { complet = loi.TestComplet(); });
  EXPECT_EQ(complet, 0);
  for (const char* m : {"le parametre de prager n'est pas défini pour  la loi HYSTERESIS_1D",
                        "le parametre de lame mu n'est pas défini pour  la loi HYSTERESIS_1D",
                        "la limite de plasticite n'est pas défini pour  la loi HYSTERESIS_1D"})
    EXPECT_NE(sortie.find(m), std::string::npos) << m;
}

// The law restarts through the registry: its record, settings included (the dichotomies
// and the call limit of Runge-Kutta too), reads back and writes again identically; a
// record without those two settings still reads; a record whose law keyword is not the
// law's own stops.
TEST(Hysteresis1DDonnees, RepriseParLeRegistre)
{
  ParaGlob para(1);
  for (const char* bloc : {BLOC_REGLE, " np= np_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 1. 0.01 fin_coef\n"
                                       " mu= 1000 Qzero= 200\n"})
  {
    SCOPED_TRACE(bloc);
    RegistreH1D r(bloc);
    const std::string record = r.Reprise(r.lois);
    EXPECT_NE(record.find("  HYSTERESIS_1D "), std::string::npos);
    LesLoisDeComp relue;
    std::istringstream ent(record);
    kvtest::CaptureCout([&] { relue.Lecture_base_info(ent, 1, r.refs, r.courbes, r.fonctions); });
    EXPECT_EQ(r.Reprise(relue), record);
  }
  RegistreH1D r(BLOC_REGLE);
  const std::string record = r.Reprise(r.lois);
  EXPECT_NE(record.find(" nb_dichotomie_maxi 7 nbMaxiAppel 777 "), std::string::npos);
  {
    std::string ancien = record;
    const std::string ajout = " nb_dichotomie_maxi 7 nbMaxiAppel 777 ";
    ancien.erase(ancien.find(ajout), ajout.size() - 1);
    LesLoisDeComp relue;
    std::istringstream ent(ancien);
    kvtest::CaptureCout([&] { relue.Lecture_base_info(ent, 1, r.refs, r.courbes, r.fonctions); });
    const std::string relu = r.Reprise(relue);
    EXPECT_NE(relu.find(" nb_dichotomie_maxi 4 nbMaxiAppel 120 "), std::string::npos) << relu;
  }
  {
    // the law's own copy of its keyword is checked
    Hysteresis1D loi;
    std::istringstream ent("  HYSTERESIS_3D   param_prager_(np) 0 1 ");
    KV_EXPECT_STOP(loi.Lecture_base_info_loi(ent, 1, r.refs, r.courbes, r.fonctions),
                   "on attendait le mot cle : HYSTERESIS_1D");
  }
}

// Restart of a point in the middle of an inner loop: the record reads back and writes
// again identically, with the t+dt values equal to those at t; the path continued from it
// by a law restarted through the registry is the uninterrupted one, digit for digit.
TEST(Hysteresis1DDonnees, RepriseEnMilieuDeBoucle)
{
  ParaGlob para(1);
  for (const char* bloc : {" np= 1 mu= 1000 Qzero= 200\n", BLOC_REGLE})
  {
    SCOPED_TRACE(bloc);
    RegistreH1D r(bloc);
    auto& loi = dynamic_cast<Hysteresis1D&>(*r.lois.PtLoi_abstraite("mat"));
    const bool implicite = loi.Type_de_resolution() == 1;
    BarreH1D b(loi);
    FormeFermee ff(loi.Np(), 1000., 200.);
    h1d_essai::Parcours(b, ff, {0.2, 0.05, 0.12, 0.08}, 0.002, implicite, [](double, double, double) {});
    ASSERT_EQ(b.Rec().sigma_barre_BH_R.size(), 4u);
    // the law and the point written, read back
    LesLoisDeComp relue;
    {
      std::istringstream ent(r.Reprise(r.lois));
      kvtest::CaptureCout([&] { relue.Lecture_base_info(ent, 1, r.refs, r.courbes, r.fonctions); });
    }
    auto& loi2 = dynamic_cast<Hysteresis1D&>(*relue.PtLoi_abstraite("mat"));
    BarreH1D b2(loi2);
    const std::string texte = TexteRec(*b.rec);
    {
      std::istringstream ent(texte);
      b2.rec->Lecture_base_info(ent, 1);
    }
    EXPECT_EQ(TexteRec(*b2.rec), texte);
    EXPECT_EQ(b2.Rec().sigma_barre_BH_tdt(1, 1), b2.Rec().sigma_barre_BH_t(1, 1));
    EXPECT_EQ(b2.Rec().fct_aide.back(), ConstMath::tresgrand);
    b2.eps = b.eps;
    // both go on through the closing of the two loops
    for (double cible : {0.3, -0.1})
    {
      const int n = 100;
      const double d = (cible - b.eps) / n;
      for (int k = 0; k < n; ++k)
        EXPECT_EQ(b.Increment(d, implicite), b2.Increment(d, implicite)) << cible << " " << k;
    }
    EXPECT_EQ(TexteRec(*b2.rec), TexteRec(*b.rec));
  }
}

// A point record without its list labels stops the run.
TEST(Hysteresis1DDonnees, RepriseDuPointEndommagee)
{
  ParaGlob para(1);
  Hysteresis1D::SaveResulHysteresis1D rec;
  const std::string texte = TexteRec(rec);
  for (const char* label : {"list_fct_aide", "list_pt_inver"})
  {
    std::string abime = texte;
    abime.replace(abime.find(label), std::string(label).size(), "liste");
    std::istringstream ent(abime);
    Hysteresis1D::SaveResulHysteresis1D r;
    KV_EXPECT_STOP(r.Lecture_base_info(ent, 1), std::string("on attendait ") + label);
  }
}

// Output quantities of a point: a fresh point, after a reversal, the indicators of the
// resolution summed over the calls of an increment and offered only with sortie_post_.
TEST(Hysteresis1DDonnees, GrandeursParticulieres)
{
  ParaGlob para(1);
  auto valeurs = [](const Hysteresis1D& loi, Loi_comp_abstraite::SaveResul* rec) {
    List_io<TypeQuelconque> liste;
    loi.ListeGrandeurs_particulieres(true, liste);
    std::list<int> decal(liste.size(), 0);
    loi.Grandeur_particuliere(true, liste, rec, decal);
    std::map<EnumTypeQuelconque, double> v;
    for (TypeQuelconque& q : liste)
    {
      const EnumTypeQuelconque e = q.EnuTypeQuelconque().EnumTQ();
      if (e == SIGMA_REF)
        v[e] = dynamic_cast<Tab_Grandeur_TenseurBH&>(*q.Grandeur_pointee()).Element(1).RefConteneurTenseur()(1, 1);
      else
        v[e] = dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee())(1);
    }
    return v;
  };
  {
    auto loi = LoiH1D(1., 1000., 200.);
    BarreH1D b(*loi);
    auto v = valeurs(*loi, b.rec.get());
    EXPECT_EQ(v.size(), 5u);
    EXPECT_EQ(v[NB_INVERSION], 1.);
    EXPECT_EQ(v[SIGMA_REF], 0.);
    EXPECT_EQ(v[FCT_AIDE], 0.);
    for (int k = 0; k < 10; ++k)
      b.Increment(0.002);
    const double s_R = b.sigma;
    b.Increment(-0.002);
    v = valeurs(*loi, b.rec.get());
    EXPECT_EQ(v[NB_INVERSION], 2.);
    EXPECT_EQ(v[SIGMA_REF], s_R);
    EXPECT_DOUBLE_EQ(v[Q_SIG_HYST_R_A_T], std::fabs(b.sigma - s_R));
    EXPECT_EQ(v[Q_DELTA_SIG_HYST], 0.);  // after the commit
    EXPECT_EQ(v[FCT_AIDE], b.Rec().fonction_aide_tdt);
  }
  {
    auto loi = LoiH1D(1., 1000., 200., " sortie_post_ 1");
    BarreH1D b(*loi);
    auto v = valeurs(*loi, b.rec.get());
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(v[NB_ITER_TOTAL_RESIDU], 0.);
    b.Calcule(0.002, true);
    b.Calcule(0.002, false);
    const Tableau<double> ind = b.Rec().indicateurs_resolution;
    b.rec->TdtversT();
    v = valeurs(*loi, b.rec.get());
    EXPECT_EQ(v[NB_INCRE_TOTAL_RESIDU], ind(1));
    EXPECT_GE(v[NB_INCRE_TOTAL_RESIDU], 2.);
    EXPECT_EQ(v[NB_ITER_TOTAL_RESIDU], ind(2));
    EXPECT_GE(v[NB_ITER_TOTAL_RESIDU], 2.);
    EXPECT_EQ(v[NB_APPEL_FCT], 0.);
    EXPECT_EQ(v[NB_STEP], 0.);
    EXPECT_EQ(v[ERREUR_RK], 0.);
  }
}

// The equivalent Young modulus is 2.6 mu, mu at the current temperature when it is a
// curve; HsurH0 stops the run.
TEST(Hysteresis1DDonnees, ModuleEtEpaisseur)
{
  ParaGlob para(1);
  auto loi = LoiH1D(1., 4000., 200.);
  BarreH1D b(*loi);
  kvtest::DeformationVide def;
  EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_tdt, def, b.rec.get()), 2.6 * 4000.);
  KV_EXPECT_STOP(loi->HsurH0(b.rec.get()), "\n Hysteresis1D::HsurH0(.. , methode non implante pour l'instant ");
}

// The command template, for both answers, gives np = 1, mu = 1000 and Qzero = 200 on a
// data record that reads back as a complete law (the explanations are comments); the
// display names the law and its parameters.
TEST(Hysteresis1DDonnees, GabaritEtAffichage)
{
  ParaGlob para(1);
  for (const char* reponse : {"o\n", "n\n"})
  {
    SCOPED_TRACE(reponse);
    RepertoireTemporaire rep;
    Hysteresis1D modele;
    const GabaritConsole g = Execute_gabarit(reponse, [&](UtilLecture& l) { modele.Info_commande_LoisDeComp(l); });
    EXPECT_EQ(modele.Np(), 1.);
    EXPECT_EQ(modele.Mu(), 1000.);
    EXPECT_EQ(modele.Qzero(), 200.);
    EXPECT_NE(g.console.find("\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? "),
              std::string::npos);
    const bool exhaustif = std::string(reponse) == "n\n";
    EXPECT_EQ(g.fichier.find("type_de_resolution_ 2") != std::string::npos, exhaustif) << g.fichier;
    DonneesH1D d(g.fichier + "\n");
    Hysteresis1D relue;
    d.Lit(relue);
    EXPECT_EQ(relue.Np(), 1.);
    EXPECT_EQ(relue.Mu(), 1000.);
    EXPECT_EQ(relue.Qzero(), 200.);
    EXPECT_EQ(relue.TestComplet(), 1);
    const std::string vu = kvtest::CaptureCout([&] { relue.Affiche(); });
    EXPECT_NE(vu.find(" \n loi_de_comportement d'hysteresis1D "), std::string::npos) << vu;
    EXPECT_NE(vu.find(" Qzero= 200 "), std::string::npos) << vu;
  }
}

// A mixed 1D stress does not change with the base (beta gamma^T = 1); the display of the
// record names each of its fields.
TEST(Hysteresis1DDonnees, ChangementDeBaseEtAffichageDuPoint)
{
  ParaGlob para(1);
  auto loi = LoiH1D(1., 1000., 200.);
  BarreH1D b(*loi);
  for (int k = 0; k < 10; ++k)
    b.Increment(0.002);
  b.Increment(-0.002);
  const std::string avant = TexteRec(*b.rec);
  Mat_pleine beta(1, 1, 2.), gamma(1, 1, 0.5);
  b.rec->ChBase_des_grandeurs(beta, gamma);
  EXPECT_EQ(TexteRec(*b.rec), avant);
  const std::string vu = kvtest::CaptureCout([&] { b.rec->Affiche(); });
  for (const char* m : {"\n SaveResulHysteresis1D: ", "\n sigma_barre_BH_t= ", " wprime_tdt= 2",
                        "\n list sigma_barre_BH_R: ", "\n list fct_aide: "})
    EXPECT_NE(vu.find(m), std::string::npos) << m << vu;
}

// The stress thresholds of the settings (the Newton's and the Runge-Kutta's absolute
// tolerances, the coincidence's): left to their defaults they follow Qzero (the default at
// Q0 = 200 times Q0 / 200), a value given stays the stress given. The record says which
// were given and reads back the same; a record without the word is older, when every
// threshold was a stress: it reads them all as given.
TEST(Hysteresis1DDonnees, SeuilsDonnesOuALEchelle)
{
  ParaGlob para(1);
  struct Cas
  {
    const char* reglage;
    const char* attendu;
    double residu, kutta, coincidence;  // in service at Q0 = 20
  };
  const Cas cas[] = {{"", " seuils_donnes 0 ", 1.e-4, 1.e-4, 1.e-4},
                     {" tolerance_residu_ 1.e-3", " seuils_donnes 1 ", 1.e-3, 1.e-4, 1.e-4},
                     {" erreurAbsolue_ 1.e-3", " seuils_donnes 2 ", 1.e-4, 1.e-3, 1.e-4},
                     {" tolerance_coincidence_ 5.e-3", " seuils_donnes 4 ", 1.e-4, 1.e-4, 5.e-3},
                     {" tolerance_coincidence_ -0.01 tolerance_residu_ 1.e-6", " seuils_donnes 5 ", 1.e-6, 1.e-4,
                      -0.01}};
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.attendu);
    auto loi = h1d_essai::LoiH1D(1., 1000., 20., c.reglage);
    EXPECT_NEAR(loi->Tolerance_residu_en_service(), c.residu, 1e-15 * std::fabs(c.residu));
    EXPECT_NEAR(loi->ErreurAbsolue_en_service(), c.kutta, 1e-15 * std::fabs(c.kutta));
    EXPECT_NEAR(loi->Tolerance_coincidence_en_service(), c.coincidence, 1e-15 * std::fabs(c.coincidence));
    std::ostringstream sort;
    loi->Ecriture_base_info_loi(sort, 1);
    const std::string record = sort.str();
    EXPECT_NE(record.find(c.attendu), std::string::npos) << record;
    Hysteresis1D relue;
    std::istringstream ent(record);
    kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(ent, 1, refs, courbes, fonctions); });
    EXPECT_FALSE(ent.fail());
    std::ostringstream encore;
    relue.Ecriture_base_info_loi(encore, 1);
    EXPECT_EQ(encore.str(), record);
    EXPECT_EQ(relue.Tolerance_residu_en_service(), loi->Tolerance_residu_en_service());
    std::string ancien = record;
    ancien.replace(ancien.find(c.attendu), std::string(c.attendu).size(), " ");
    Hysteresis1D ancienne;
    std::istringstream ent_ancien(ancien);
    kvtest::CaptureCout([&] { ancienne.Lecture_base_info_loi(ent_ancien, 1, refs, courbes, fonctions); });
    EXPECT_FALSE(ent_ancien.fail());
    std::ostringstream relu;
    ancienne.Ecriture_base_info_loi(relu, 1);
    EXPECT_NE(relu.str().find(" seuils_donnes 7 "), std::string::npos) << relu.str();
    EXPECT_EQ(ancienne.Tolerance_residu_en_service(), c.residu == 1.e-4 ? 1.e-3 : c.residu);
  }
}
