// Plane-stress wrapper: reading (Newton settings, their refusals with their messages, a
// tolerance function of two values refused, shared or not), the category and thermal
// dependence from the inner law, the template, the display, the restart of the law (and
// after it the temperatures still handed to a thermo-dependent inner law), the point
// record (commit, roll-back, copy, restart), the output quantities.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "GabaritConsole.h"
#include "Resolin/Mat_pleine.h"
#include "LoiCPEssai.h"
#include "control/ParaAlgoControle.h"
#include "frame/ConstMath.h"
#include "laws/framework/LesLoisDeComp.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre4/Tenseur2HHHH.h"

namespace {

using SaveCP = LoiContraintesPlanes::SaveResul_LoiContraintesPlanes;

// The solver's own restart text, to compare settings.
std::string Reglages(const Algo_zero& a)
{
  // The settings are compared as printed text, so one string covers everything the solver writes
  // for its restart, including settings a test does not name. The stream keeps its default
  // precision, so two values count as equal once they print alike.
  std::ostringstream s;
  a.Ecriture_base_info(s, 1);
  return s.str();
}

// A block with only the method name must leave every setting at its construction value. The
// reference solver starts from its own default constructor and receives just the five values in
// which the law differs from it.
TEST(LectureCP, NewtonSeulGardeLesReglagesDeConstruction)
{
  DonneesCP d(" NEWTON_LOCAL\n" + interne_isoelas + " fin_loi_contrainte_plane\n");
  auto loi = d.Loi();
  Algo_zero attendu;
  attendu.Modif_prec_res_abs(0.005);
  attendu.Modif_prec_res_rel(1.e-4);
  attendu.Modif_iter_max(6);
  attendu.Modif_nbMaxiIncre(4);
  attendu.Modif_coef_mini_delta_x(ConstMath::trespetit);
  EXPECT_EQ(Reglages(loi->Algo_newton()), Reglages(attendu));
  EXPECT_EQ(loi->Type_de_contrainte(), NEWTON_LOCAL);
  EXPECT_EQ(loi->Maxi_delta_var_eps_sur_iter_pour_Newton(), 0.1);
  EXPECT_EQ(loi->Mini_hsurh0(), 0.001);
  EXPECT_EQ(loi->Maxi_hsurh0(), 1000.);
  // The two penalisation values can be read under any method. Here the block gives none, so the
  // construction values 0.005 and 30 remain; AutresMethodes replaces them with 0.01 and 50.
  EXPECT_EQ(loi->Prec(), 0.005);
  EXPECT_EQ(loi->Fac_penal(), 30.);
  EXPECT_EQ(loi->Id_categorie(), loi->Loi_associee()->Id_categorie());
  EXPECT_EQ(loi->Dimension_loi(), 2);
  // The wrapper answers with its own address, so a caller holding a more general law can reach the
  // plane-stress one through this call.
  EXPECT_EQ(loi->Contraintes_planes_de_3D(), loi.get());
  EXPECT_EQ(loi->TestComplet(), 1);
  // the reader stands on the record after the entry
  EXPECT_NE(d.f.lecteur->ligne_filtree.find("suite"), std::string::npos);
}

TEST(LectureCP, BlocDeReglagesSurPlusieursLignes)
{
  // The keywords are spread over several records, several to a record, so the reader has to move
  // on to a new record in the middle of the settings. The strain measure comes after the closing
  // keyword of the law and is read by the same call.
  DonneesCP d(BlocNewton(interne_isoelas,
                         " nb_iteration_maxi_ 12 nb_dichotomie_maxi_ 7\n tolerance_residu_ 1.e-3\n"
                         " tolerance_residu_rel_ 2.e-5 mini_delta_x_ 1.e-14 coef_mini_delta_x_ 1.e-11\n"
                         " maxi_delta_var_eps_sur_iter_pour_Newton_ -1 mini_hsurh0_ 0.01 maxi_hsurh0_ 50\n"
                         " sortie_post_ 1 permet_affichage_specifique_newton_ 3.7\n",
                         " fin_loi_contrainte_plane\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n"));
  auto loi = d.Loi();
  // Each value in the block differs from the construction value checked in the previous test, so a
  // keyword that was read but not stored would show up in the comparison.
  Algo_zero attendu;
  attendu.Modif_prec_res_abs(1.e-3);
  attendu.Modif_prec_res_rel(2.e-5);
  attendu.Modif_iter_max(12);
  attendu.Modif_nbMaxiIncre(7);
  attendu.Modif_mini_delta_x(1.e-14);
  attendu.Modif_coef_mini_delta_x(1.e-11);
  // The block gives 3.7 and the expected level is 3: the fraction is dropped, where rounding would
  // have given 4.
  attendu.Modif_affichage(3);
  EXPECT_EQ(Reglages(loi->Algo_newton()), Reglages(attendu));
  // A negative bound is accepted and stored as it stands, without being clipped or replaced by the
  // construction value 0.1.
  EXPECT_EQ(loi->Maxi_delta_var_eps_sur_iter_pour_Newton(), -1.);
  EXPECT_EQ(loi->Mini_hsurh0(), 0.01);
  EXPECT_EQ(loi->Maxi_hsurh0(), 50.);
  EXPECT_EQ(loi->Sortie_post(), 1);
  EXPECT_EQ(loi->Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
}

TEST(LectureCP, AutresMethodes)
{
  {
    // The order prec= then fac= is part of the syntax. The reverse order is the first refused case
    // of ErreursDeLecture.
    DonneesCP d(" PENALISATION prec= 0.01 fac= 50\n" + interne_isoelas + " fin_loi_contrainte_plane\n");
    auto loi = d.Loi();
    EXPECT_EQ(loi->Type_de_contrainte(), PENALISATION);
    EXPECT_EQ(loi->Prec(), 0.01);
    EXPECT_EQ(loi->Fac_penal(), 50.);
  }
  {
    DonneesCP d(" PERTURBATION deformation_epaisseur\n" + interne_isoelas + " fin_loi_contrainte_plane\n");
    EXPECT_EQ(d.Loi()->Type_de_contrainte(), PERTURBATION);
  }
}

TEST(LectureCP, ErreursDeLecture)
{
  // The literal expression lists two results, "1, 2", which makes the function a vector of two
  // components, while a tolerance needs a scalar. The text goes in the shared functions of the
  // data set, and the Newton block refers to it by the name deux.
  const std::string deux = "deux FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 2\n"
                           "fin_parametres_fonction_expression_litterale_\n";
  // One row is one refused input: the label shown on failure, the law's block, the shared
  // functions it may refer to, and a fragment of the expected message. A fragment is enough
  // because some messages go on with the file name or the current record.
  const struct
  {
    const char* nom;
    std::string bloc, fonctions, message;
  } cas[] = {
      {"fac_avant_prec", " PENALISATION fac= 50 prec= 0.01\n" + interne_isoelas + " fin_loi_contrainte_plane\n", "",
       "\n erreur en lecture de la loi Contraintes planes, on attendait le mot cle prec= alors que l'on a lue fac="},
      {"perturbation_seule", " PERTURBATION\n" + interne_isoelas, "",
       "\n erreur en lecture du type de perturbation : pour l'instant seule "},
      {"perturbation_autre", " PERTURBATION autre deformation_epaisseur\n" + interne_isoelas, "",
       "on attendait le mot cle deformation_epaisseur alors que l'on a lue autre"},
      {"rien", " RIEN_CONTRAINTE_MATHEMATIQUE\n" + interne_isoelas, "",
       "\nErreur : valeur incorrecte du type de contrainte lue !: RIEN_CONTRAINTE_MATHEMATIQUE \n"},
      {"mot_inconnu", BlocNewton(interne_isoelas, " nb_iteration_maxi_ 3 autre_ 5\n"), "",
       "\n erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : autre_ (loi LOI_CONTRAINTES_PLANES), fichier "},
      {"valeur_illisible", BlocNewton(interne_isoelas, " nb_iteration_maxi_ vingt\n"), "",
       "\n erreur de lecture inconnue  "},
      {"mot_cle_global", " NEWTON_LOCAL avec_parametres_de_reglage_\n nb_iteration_maxi_ 3\nmasse_volumique\n", "",
       " fin_parametres_reglage_Algo_Newton_ et par contre la ligne courante contient un mot cle global  "},
      {"thermo_physique", " NEWTON_LOCAL\n LOI_ISO_THERMO\n alphaT= 1.e-5 lambda= 0.2 cp= 1000\nfin_thermique_isotrope\n",
       "", "\n la loi lue: LOI_ISO_THERMO n'est pas une loi mecanique, elle fait partie  de la categorie: "},
      // a shared function of two values is refused as an inline one is
      {"fonction_partagee_deux", BlocNewton(interne_isoelas, " tolerance_residu_ =fonction_nD: deux\n"), deux,
       "\n erreur en lecture, la fonction deux est une fonction vectorielle a   2 composantes alors qu'elle devrait "
       "etre scalaire ! "},
      {"fonction_interne_deux",
       BlocNewton(interne_isoelas, " tolerance_residu_rel_ =fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
                                   "  fct= 1, 2\n fin_parametres_fonction_expression_litterale_\n"),
       "", " est une fonction vectorielle a   2 composantes alors qu'elle devrait etre scalaire ! "},
  };
  for (const auto& c : cas)
  {
    SCOPED_TRACE(c.nom);
    // Each case gets its own data set, since a refused reading leaves the reader somewhere in the
    // middle of the block.
    DonneesCP d(c.bloc, c.fonctions);
    // The law is built directly instead of through d.Loi(), so that the reading itself runs inside
    // the check, which catches the exception and collects the printed message.
    LoiCPEssai loi;
    std::string sortie;
    // Both parts of a refusal are checked: the exception type, which tells the caller that the
    // data are wrong, and then the message printed on the way.
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions); }, &sortie));
    EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
  }
}

TEST(LectureCP, MesureNonPriseEnCompteRefuseeALaLecture)
{
  // The block itself is complete and valid; only the measure named after its end is refused. The
  // refusal therefore comes at reading, before any point is computed.
  DonneesCP d(" NEWTON_LOCAL\n" + interne_isoelas +
              " fin_loi_contrainte_plane\n type_de_deformation DEF_CUMUL_ROTATION_PROPRE\n");
  LoiCPEssai loi;
  KV_EXPECT_STOP(loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                 " erreur en lecture : la mesure de deformation DEF_CUMUL_ROTATION_PROPRE n'est pas disponible");
}

// The polynomial gives a modulus of 50000 + 2000 T: 50000 at T = 0 and 70000 at T = 10. The
// restart test relies on these two values.
const std::string interne_thermo = " ISOELAS\n thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 50000. 2000. fin_coef 0.2\n";

TEST(LectureCP, LoiInterneThermoDependante)
{
  DonneesCP d(" NEWTON_LOCAL\n" + interne_thermo + " fin_loi_contrainte_plane\n");
  auto loi = d.Loi();
  EXPECT_TRUE(loi->ThermoDependante());
  EXPECT_EQ(loi->Id_categorie(), loi->Loi_associee()->Id_categorie());
  // The same wrapper over an inner law without temperature gives the opposite answer, which shows
  // that the flag comes from the inner law and is not fixed by the wrapper.
  DonneesCP d2(" NEWTON_LOCAL\n" + interne_isoelas + " fin_loi_contrainte_plane\n");
  EXPECT_FALSE(d2.Loi()->ThermoDependante());
}

TEST(LectureCP, GabaritEtAffichage)
{
  const std::string exemple = "\n   toto LOI_CONTRAINTES_PLANES    ";
  const std::string explication = "\n# .......  loi de comportement LoiContraintesPlanes ........";
  ParaGlob para(3);
  RepertoireTemporaire rep;
  // The reply O asks for the standard definition, and x stands for any other reply, which asks for
  // the full examples. The example line is expected in both files.
  for (const char* r : {"O", "x"})
  {
    LoiContraintesPlanes loi;
    const GabaritConsole g = Execute_gabarit(std::string(r) + "\n", [&](UtilLecture& l) { loi.Info_commande_LoisDeComp(l); });
    EXPECT_NE(g.fichier.find(exemple), std::string::npos) << r;
    // Two truth values are compared, so the line checks both directions: the explanation is
    // present for x and absent for O.
    EXPECT_EQ(g.fichier.find(explication) != std::string::npos, std::string(r) == "x") << r;
    EXPECT_NE(g.console.find("\n definition standart pour CP (rep o) ou exemples exhaustifs (rep n'importe quoi) ? "),
              std::string::npos);
  }
  // The absolute tolerance is driven by a shared function, so the display has a name to show,
  // f_tol, next to the fixed value prec= 0.005 that the law still holds.
  DonneesCP d(BlocNewton(interne_isoelas, " tolerance_residu_ =fonction_nD: f_tol sortie_post_ 1\n"),
              "f_tol FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.001\nfin_parametres_fonction_expression_litterale_\n");
  auto loi = d.Loi();
  const std::string aff = kvtest::CaptureCout([&] { loi->Affiche(); });
  for (const char* m : {"\n .......  loi de comportement LoiContraintesPlanes ........",
                        "\n type_de_contrainte: NEWTON_LOCAL prec= 0.005 ", "\n reglage_algo_newton_equadiff: ",
                        "\n pilotage tol_residu: f_tol", " sortie_post 1 ",
                        "\n .......  fin de la loi de comportement LoiContraintesPlanes ........"})
    EXPECT_NE(aff.find(m), std::string::npos) << m;
}

// ------------------------------------------------------------------ restart of the law

std::unique_ptr<LoiCPEssai> Relue(DonneesCP& d, LoiContraintesPlanes& loi, int cas, std::string* texte = nullptr)
{
  // Writes the law, reads the text into a new law, writes that one again and compares the two
  // texts. An item that is lost, shifted or read into the wrong place changes the second text. The
  // caller gets the new law for further checks.
  std::ostringstream e;
  // Seventeen significant digits are enough for a double to come back from text with exactly the
  // same value, which the strict comparison of the two texts needs.
  e.precision(17);
  loi.Ecriture_base_info_loi(e, cas);
  auto r = std::make_unique<LoiCPEssai>();
  // A record other than case 1 does not describe the law itself, so a newly built law could not
  // make sense of it. The full record is therefore read first, which creates the inner law, and
  // the requested one is read after it, in the order of a real restart.
  if (cas != 1)
  {
    std::ostringstream e1;
    loi.Ecriture_base_info_loi(e1, 1);
    std::istringstream in1(e1.str());
    kvtest::CaptureCout([&] { r->Lecture_base_info_loi(in1, 1, d.refs, d.courbes, d.fonctions); });
  }
  std::istringstream in(e.str());
  kvtest::CaptureCout([&] { r->Lecture_base_info_loi(in, cas, d.refs, d.courbes, d.fonctions); });
  // The first reading must not run past the end of the text or meet a word where a number is
  // expected; either would set the fail bit.
  EXPECT_FALSE(in.fail());
  std::ostringstream e2;
  e2.precision(17);
  r->Ecriture_base_info_loi(e2, cas);
  EXPECT_EQ(e2.str(), e.str());
  if (texte != nullptr) *texte = e.str();
  return r;
}

TEST(RepriseCP, FonctionPartageeEtFonctionInterne)
{
  // One tolerance uses a function shared by name and the other a function written inside the
  // block. The restart text has to tell them apart, as fct_globale with just the name and
  // fct_locale with the whole definition.
  DonneesCP d(BlocNewton(interne_isoelas,
                         " tolerance_residu_ =fonction_nD: f_tol\n"
                         " tolerance_residu_rel_ =fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
                         "  fct= 2.e-5\n fin_parametres_fonction_expression_litterale_\n"
                         " maxi_hsurh0_ 7.5 sortie_post_ 1\n"),
              "f_tol FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.001\nfin_parametres_fonction_expression_litterale_\n");
  auto loi = d.Loi();
  std::string texte;
  auto r = Relue(d, *loi, 1, &texte);
  for (const char* m : {"\n  LOI_CONTRAINTES_PLANES ", " type_de_contrainte= NEWTON_LOCAL",
                        "\n parametre_algo_newton_equadiff: ", " pilot_tol_residu ", " fct_globale f_tol ",
                        " pilot_tol_resi_rel ", " fct_locale FONCTION_EXPRESSION_LITTERALE_nD ",
                        "\n autres-parametres_loiCP:--> ", "\n maxi_hsurh0: 7.5", "\n -->loi_associee_CP: ISOELAS  "})
    EXPECT_NE(texte.find(m), std::string::npos) << m;
  // The shared function is found again by name in d.fonctions, so both laws point to the same
  // object.
  EXPECT_EQ(r->Fct_tolerance_residu(), loi->Fct_tolerance_residu());
  ASSERT_NE(r->Fct_tolerance_residu_rel(), nullptr);
  // The inline function is rebuilt from its text, so the new law has an object of its own. Equal
  // pointers would mean that two laws hold one private function. The check for null comes first
  // because a null pointer would also pass as different.
  EXPECT_NE(r->Fct_tolerance_residu_rel(), loi->Fct_tolerance_residu_rel());
  EXPECT_EQ(r->Maxi_hsurh0(), 7.5);
  EXPECT_EQ(r->Sortie_post(), 1);
  EXPECT_EQ(r->Dimension_loi(), 2);
  // a later increment carries only the inner law's record
  Relue(d, *loi, 2);
}

TEST(RepriseCP, SansFonctionEtEnteteFausse)
{
  DonneesCP d(" NEWTON_LOCAL\n" + interne_isoelas + " fin_loi_contrainte_plane\n");
  auto loi = d.Loi();
  std::string texte;
  Relue(d, *loi, 1, &texte);
  EXPECT_NE(texte.find(" non_pilot_tol_residu  non_pilot_tol_resi_rel "), std::string::npos);
  // Only the first occurrence, the header, is replaced, by a name of the same 22 characters, so
  // the rest of the record is unchanged. If the header were absent, find would return npos and
  // replace would throw.
  texte.replace(texte.find("LOI_CONTRAINTES_PLANES"), 22, "LOI_AUTRE_NOM_DE_LOI__");
  std::istringstream in(texte);
  LoiCPEssai r;
  KV_EXPECT_STOP(r.Lecture_base_info_loi(in, 1, d.refs, d.courbes, d.fonctions),
                 "\n erreur en lecture de la loi : LOI_CONTRAINTES_PLANES, on attendait le mot cle : "
                 "LOI_CONTRAINTES_PLANES  et on a lue: LOI_AUTRE_NOM_DE_LOI__");
}

// After a restart the law is thermo-dependent again and its inner law gets the temperature.
TEST(RepriseCP, LoiInterneThermoDependanteApresReprise)
{
  ParaAlgoControle pa;
  // The time step is set to 1 before any stress is computed, because the strain rates are divided
  // by it.
  pa.Modif_temps(0., 1.);
  DonneesCP d(" NEWTON_LOCAL\n" + interne_thermo + " fin_loi_contrainte_plane\n");
  auto loi = d.Loi();
  // The restart text carries the law but no temperature, so both laws below are given theirs again
  // before each calculation.
  auto r = Relue(d, *loi, 1);
  EXPECT_TRUE(r->ThermoDependante());
  EXPECT_EQ(r->Id_categorie(), loi->Id_categorie());
  auto sigma = [&](LoiCPEssai& l, double T) {
    // Each call starts from a new point record, so the thickness found at one temperature cannot
    // influence the result at the next.
    auto s = Record(l);
    l.Temperatures(T, T, T);
    // The order matters: the temperatures are first stored in the wrapper, then passed on to the
    // inner law, and only then is the stress computed. Without this call the inner law would keep
    // its previous modulus.
    l.RepercuteChangeTemperature(TEMPS_tdt);
    PointMembrane p(G_plan, G_plan, Etire(0.001, 0., 0.));
    EnergieMeca e;
    double K = 0., G = 0.;
    Tenseur2HHHH D;
    Tangente(l, p, D, e, K, G);
    return p.sigHH(1, 1);
  };
  const double attendu = sigma(*loi, 10.);
  // The tolerance is relative to the stress, so it does not depend on the size of the modulus.
  EXPECT_NEAR(sigma(*r, 10.), attendu, 1e-10 * std::fabs(attendu));
  // E(10) = 70000: the stress is that of the modulus at the temperature given
  EXPECT_NEAR(attendu / sigma(*r, 0.), 70000. / 50000., 1e-6);
}

// ------------------------------------------------------------------ point record

TEST(RecordCP, ValiderRevenirCopier)
{
  // The record accepts a null inner record, so its own commit and roll-back can be tested without
  // any law.
  SaveCP s(nullptr);
  s.hsurh0 = 0.8;
  s.def_cumulees(3) = 0.02;
  s.indicateurs_resolution.Change_taille(2);
  s.indicateurs_resolution(1) = 2.;
  s.indicateurs_resolution(2) = 7.;
  s.d_hsurh0.Change_taille(3, 0.5);
  // The commit does more than copy: the current values become those at t, then the resolution
  // indicators and the variations of h/h0 are set to zero so that the next step counts from
  // nothing. Their sizes are kept.
  s.TdtversT();
  EXPECT_EQ(s.h_tsurh0, 0.8);
  EXPECT_EQ(s.def_cumulees_t(3), 0.02);
  EXPECT_EQ(s.indicateurs_resolution_t(1), 2.);
  EXPECT_EQ(s.indicateurs_resolution_t(2), 7.);
  EXPECT_EQ(s.indicateurs_resolution(1), 0.);
  EXPECT_EQ(s.d_hsurh0(2), 0.);
  // The value 0.6 stands for a step that is given up. The roll-back brings back the committed 0.8
  // and leaves the indicators at t alone, although the current ones are already zero.
  s.hsurh0 = 0.6;
  s.TversTdt();
  EXPECT_EQ(s.hsurh0, 0.8);
  EXPECT_EQ(s.indicateurs_resolution_t(2), 7.);
  // an empty table stays empty, the indicators at t stay
  SaveCP v(nullptr);
  v.TdtversT();
  EXPECT_EQ(v.indicateurs_resolution.Taille(), 0);
  // a copy has no variations, an assignment copies them
  s.d_hsurh0.Change_taille(3, 0.25);
  // The copy still takes the scalar state, here h_t/h0 = 0.8; only the table of variations is left
  // empty.
  SaveCP c(s);
  EXPECT_EQ(c.d_hsurh0.Taille(), 0);
  EXPECT_EQ(c.h_tsurh0, 0.8);
  SaveCP a(nullptr);
  a = s;
  EXPECT_EQ(a.d_hsurh0.Taille(), 3);
  EXPECT_EQ(a.d_hsurh0(1), 0.25);
  // the mechanical strains are made once
  a.Creation_def_mecanique();
  // The address is kept to show that the second call allocates nothing. A new tensor would lose
  // the strains already stored and break pointers held elsewhere.
  TenseurBB* e = a.eps_mecaBB;
  a.Creation_def_mecanique();
  EXPECT_EQ(a.eps_mecaBB, e);
  ASSERT_NE(a.eps_P_mecaBB_t, nullptr);
}

// A change of frame acts on the stresses (gamma A gamma^T) and on the mechanical strains
// (beta A beta^T); h/h0 stays.
TEST(RecordCP, ChangementDeRepere)
{
  ParaGlob para(3);
  SaveCP s(nullptr);
  // The mechanical strains are optional and their pointers stay null until this call, so it has to
  // come before the first access to eps_mecaBB.
  s.Creation_def_mecanique();
  s.l_sigoHH->Coor(1, 2) = 3.;
  s.l_sigoHH_t->Coor(2, 2) = 5.;
  s.eps_mecaBB->Coor(1, 1) = 0.01;
  s.hsurh0 = 0.9;
  Mat_pleine beta(3, 3), gamma(3, 3);
  for (int i = 1; i <= 3; ++i)
  {
    beta(i, i) = 0.5;
    gamma(i, i) = 2.;
  }
  s.ChBase_des_grandeurs(beta, gamma);
  EXPECT_NEAR((*s.l_sigoHH)(1, 2), 12., 1e-14);
  EXPECT_NEAR((*s.l_sigoHH_t)(2, 2), 20., 1e-14);
  EXPECT_NEAR((*s.eps_mecaBB)(1, 1), 0.0025, 1e-16);
  EXPECT_EQ(s.hsurh0, 0.9);
}

std::string Ecrit(SaveCP& s)
{
  std::ostringstream o;
  o.precision(17);
  s.Ecriture_base_info(o, 1);
  return o.str();
}

TEST(RecordCP, RepriseAvecEtSansDeformationMecanique)
{
  ParaGlob para(3);
  std::unique_ptr<LoiAbstraiteGeneral> iso(LesLoisDeComp::Def_loi("ISOELAS"));
  // The test owns this inner record and uses it for the written and the read records in both
  // rounds. It is declared after the law that made it, so it is destroyed first.
  std::unique_ptr<Loi_comp_abstraite::SaveResul> interne(static_cast<Loi_comp_abstraite*>(iso.get())->New_et_Initialise());
  for (const bool meca : {false, true})
  {
    SaveCP s(interne.get());
    // Only values at t are filled in, because a restart resumes from the last committed state. The
    // reading must then set the current values to the same numbers, which the checks on hsurh0,
    // l_sigoHH and def_cumulees confirm.
    s.h_tsurh0 = 0.85;
    s.l_sigoHH_t->Coor(1, 1) = 12.5;
    s.def_cumulees_t(2) = 0.0125;
    s.invariants_deformation_t(1) = -0.25;
    if (meca)
    {
      s.Creation_def_mecanique();
      s.eps_mecaBB_t->Coor(1, 1) = 0.001;
      s.eps_P_mecaBB_t->Coor(2, 2) = -0.002;
    }
    const std::string texte = Ecrit(s);
    EXPECT_EQ(texte.find("\n S_C_Plane  "), 0u);
    EXPECT_NE(texte.find(meca ? " 1 eps_mecaBB_t: " : " 0 "), std::string::npos);
    // The new record has no mechanical strains yet, even in the round that wrote some. The flag in
    // the text, 1 or 0, decides whether the reading creates them.
    SaveCP r(interne.get());
    std::istringstream in(texte);
    r.Lecture_base_info(in, 1);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(Ecrit(r), texte);
    EXPECT_EQ(r.hsurh0, 0.85);
    EXPECT_EQ((*r.l_sigoHH)(1, 1), 12.5);
    EXPECT_EQ(r.def_cumulees(2), 0.0125);
    EXPECT_EQ(r.eps_mecaBB != nullptr, meca);
    if (meca)
    {
      EXPECT_EQ((*r.eps_mecaBB)(1, 1), 0.001);
    }
  }
  // A record without an inner one is enough here, since the reading stops at the wrong header
  // before reaching any other data.
  SaveCP s(nullptr);
  std::istringstream faux("\n S_C_Autre ");
  KV_EXPECT_STOP(s.Lecture_base_info(faux, 1),
                 "\n erreur en lecture du conteneur pour la loi de contrainte plane generique ");
}

// ------------------------------------------------------------------ output quantities

TEST(GrandeursCP, EpaisseurEtIndicateurs)
{
  for (const int post : {0, 1})
  {
    // Without post-processing the block repeats the construction value of 6 iterations, so the two
    // rounds differ only in sortie_post_.
    DonneesCP d(BlocNewton(interne_isoelas, post ? " sortie_post_ 1\n" : " nb_iteration_maxi_ 6\n"));
    auto loi = d.Loi();
    List_io<TypeQuelconque> liste;
    loi->ListeGrandeurs_particulieres(true, liste);
    // Returns a pointer to the entry inside the list, or null if the quantity was not declared.
    // Null is a normal answer, used just below to check that the iteration counts are absent
    // without sortie_post_.
    auto cherche = [&](EnumTypeQuelconque e) -> TypeQuelconque* {
      for (TypeQuelconque& q : liste)
        if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e)) return &q;
      return nullptr;
    };
    EXPECT_EQ(cherche(NB_ITER_TOTAL_RESIDU) != nullptr, post == 1);
    ASSERT_NE(cherche(DEF_EPAISSEUR), nullptr);
    // the wrapper's stress comes first in a table the inner law also declares
    ASSERT_NE(cherche(contrainte_individuelle_a_chaque_loi_a_t), nullptr);
    auto s = Record(*loi);
    // The Almansi thickness strain is 1/2 (1 - 1/h^2), so h = 0.5 gives 1/2 (1 - 4) = -1.5; the
    // logarithmic one is ln 0.5. A ratio of 0 means that no thickness has been computed yet, and
    // the output is 0 instead of a division by zero or the logarithm of zero.
    const struct
    {
      Enum_type_deformation mesure;
      double h, attendu;
    } cas[] = {{DEFORMATION_STANDART, 0.5, -1.5},
               {DEFORMATION_LOGARITHMIQUE, 0.5, std::log(0.5)},
               {DEFORMATION_STANDART, 0., 0.},
               {DEFORMATION_LOGARITHMIQUE, 0., 0.}};
    for (const auto& c : cas)
    {
      loi->Mesure(c.mesure);
      s->hsurh0 = c.h;
      // Both indicators receive the same value 3, so the check below does not depend on which of
      // the two feeds the quantity.
      s->indicateurs_resolution_t.Change_taille(2, 3.);
      // There is one counter for each listed quantity, set back to zero for every case. The
      // results are read at index 1, so a counter left over from the previous case would move them
      // to another place.
      std::list<int> decompte(liste.size(), 0);
      loi->Grandeur_particuliere(true, liste, s.get(), decompte);
      // The cast to a reference throws if the quantity is stored under another type, so a wrong
      // container fails the test instead of being misread.
      EXPECT_NEAR(dynamic_cast<Tab_Grandeur_scalaire_double&>(*cherche(DEF_EPAISSEUR)->Grandeur_pointee())(1),
                  c.attendu, 1e-15);
      // The count is looked up only when it was asked for; otherwise the search would return null
      // and be dereferenced.
      if (post == 1)
      {
        EXPECT_EQ(dynamic_cast<Tab_Grandeur_scalaire_double&>(*cherche(NB_INCRE_TOTAL_RESIDU)->Grandeur_pointee())(1),
                  3.);
      }
    }
  }
}

}  // namespace
