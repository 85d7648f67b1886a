// The spherical hysteresis law's data: reading of its block and its errors, completeness,
// copies, restart of the law and of a point in the middle of a loop, output quantities.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "GabaritConsole.h"
#include "HysteresisBulkEssai.h"
#include "RepertoireTemporaire.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/Courbe1D.h"
#include "nodes/LesReferences.h"
#include "quantities/Tab_Grandeur_scalaire.h"

namespace {

// Law record written, read into a fresh law (after the registry's keyword), written again.
std::string RepriseLoiHB(Hysteresis_bulk& loi, DonneesHB& d, Hysteresis_bulk& neuve)
{
  std::ostringstream sort;
  loi.Ecriture_base_info_loi(sort, 1);
  std::istringstream ent(sort.str());
  LesReferences refs;
  kvtest::CaptureCout([&] { neuve.Lecture_base_info_loi(ent, 1, refs, d.courbes, d.fonctions); });
  EXPECT_FALSE(ent.fail());
  std::ostringstream encore;
  neuve.Ecriture_base_info_loi(encore, 1);
  EXPECT_EQ(encore.str(), sort.str());
  return sort.str();
}

}  // namespace

// The blocks the reader takes: constant parameters on one record, curves sending the next
// parameter to the following record, the settings block in any order and over several
// records; the record after the law's data is left current for the next material, also
// when the data end with a curve.
TEST(Hysteresis_bulk_donnees, Lecture)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* bloc;
    double np, mu, Q0;      // tresgrand: a curve
    int type, dichotomie, appels;
    double tol_residu, tol_coincidence;
  };
  const double C = ConstMath::tresgrand;
  const Cas cas[] = {
      {" np= 1.5 mu= 1000. Qzero= 200.\n", 1.5, 1000., 200., 1, 4, 120, 1e-3, 1e-3},
      {" np= np_thermo_dependant_ cT\n mu= 0. Qzero= 5.\n", C, 0., 5., 1, 4, 120, 1e-3, 1e-3},
      {" np= 1. mu= 1000. Qzero= Qzero_thermo_dependant_ cT\n", 1., 1000., C, 1, 4, 120, 1e-3, 1e-3},
      {" np= 1. mu= mu_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 1000. fin_coef\n Qzero= 200.\n", 1., C,
       200., 1, 4, 120, 1e-3, 1e-3},
      {" np= 2. mu= 1000. Qzero= 200. avec_parametres_de_reglage_\n type_de_resolution_ 2 nbMaxiAppel_ 50\n"
       " nb_dichotomie_maxi_ 7 tolerance_residu_ 1.e-6\n fin_parametres_reglage_Hysteresis_\n",
       2., 1000., 200., 2, 7, 50, 1e-6, 1e-3},
      {" np= 2. mu= 1000. Qzero= Qzero_thermo_dependant_ cT\n avec_parametres_de_reglage_\n"
       " tolerance_coincidence_ -0.01 type_de_resolution_ 3 fin_parametres_reglage_Hysteresis_\n",
       2., 1000., C, 3, 4, 120, 1e-3, -0.01},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    Hysteresis_bulk loi;
    DonneesHB d(c.bloc);
    d.Lit(loi);
    EXPECT_NE(d.Record().find("suite_du_fichier"), std::string::npos) << d.Record();
    EXPECT_EQ(c.np == C, loi.Courbe_np() != nullptr);
    EXPECT_EQ(c.mu == C, loi.Courbe_mu() != nullptr);
    EXPECT_EQ(c.Q0 == C, loi.Courbe_Qzero() != nullptr);
    if (c.np != C)
    {
      EXPECT_DOUBLE_EQ(loi.Np(), c.np);
    }
    if (c.mu != C)
    {
      EXPECT_DOUBLE_EQ(loi.Mu(), c.mu);
    }
    if (c.Q0 != C)
    {
      EXPECT_DOUBLE_EQ(loi.Q0(), c.Q0);
    }
    EXPECT_EQ(loi.ThermoDependante(), c.np == C || c.mu == C || c.Q0 == C);
    EXPECT_EQ(loi.Type_de_resolution(), c.type);
    EXPECT_EQ(loi.Nb_dichotomie_maxi(), c.dichotomie);
    EXPECT_EQ(loi.Nb_maxi_appel(), c.appels);
    EXPECT_DOUBLE_EQ(loi.Tolerance_residu(), c.tol_residu);
    EXPECT_DOUBLE_EQ(loi.Tolerance_coincidence(), c.tol_coincidence);
    EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(loi.TestComplet(), 1); }), "");
  }
}

// Reading errors, each with its message, then the reading error of the block.
TEST(Hysteresis_bulk_donnees, ErreursDeLecture)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* bloc;
    const char* message;
  };
  const Cas cas[] = {
      {" n= 1. mu= 1000. Qzero= 200.\n", "\n erreur en lecture du parametre de prager  on attendait la chaine : np= "
                                         "\n Hysteresis_bulk::LectureDonneesParticulieres  (UtilLecture * entreePrinc) "},
      {" np= cT np_thermo_dependant_\n", "\n erreur en lecture de la thermodependance de np, on aurait du lire le mot "
                                         "cle np_thermo_dependant_ suivi du nom d'une courbe de charge ou de la "
                                         "courbe elle meme "},
      {" np= 1. mu= cT mu_thermo_dependant_\n", "on aurait du lire le mot cle mu_thermo_dependant_"},
      {" np= 1. mu= 1. Qzero= cT Qzero_thermo_dependant_\n", "on aurait du lire le mot cle Qzero_thermo_dependant_"},
      {" np= 0. mu= 1000. Qzero= 200.\n", "\n erreur en lecture du parametre de prager np= 0 il doit etre superieur a 0 ! "},
      {" np= 1. mu= -1. Qzero= 200.\n", "le coefficient mu= -1 ne doit pas etre negatif"},
      {" np= 1. mu= 1000. Qzero= -5.\n", "le coefficient Qzero= -5 doit etre strictement positif"},
      {" np= 1. m= 1000. Qzero= 200.\n", "\n erreur en lecture du coefficient mu de lame  on attendait la chaine : mu= "},
      {" np= 1. mu= 1000. Q= 200.\n", " on attendait la chaine : Qzero= "},
      {" np= 1. mu= 1000. Qzero= 200. avec_parametres_de_reglage_\n type_de_resolution_ 2\n materiaux\n",
       " fin_parametres_reglage_Hysteresis_ et par contre la ligne courante contient un mot cle global  "},
      {" np= 1. mu= 1000. Qzero= 200. avec_parametres_de_reglage_\n tolerance_inconnue_ 2\n"
       " fin_parametres_reglage_Hysteresis_\n",
       "\n erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : tolerance_inconnue_\n"},
      {" np= 1. mu= 1000. Qzero= 200. avec_parametres_de_reglage_\n type_de_resolution_ 4\n"
       " fin_parametres_reglage_Hysteresis_\n",
       "\n erreur en lecture du type de resolution, on attendait un nombre compris entre 1 et 3  et on a lu : 4 ce "
       "cas n'est pas implante (cf. doc) \n Hysteresis_bulk::LectureDonneesParticulieres(UtilLecture * entreePrinc) "},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    Hysteresis_bulk loi;
    DonneesHB d(c.bloc);
    KV_EXPECT_EXCEPTION(loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                        UtilLecture::ErrNouvelleDonnee, c.message);
  }
}

// A law never read names its three missing parameters; curves make it complete.
TEST(Hysteresis_bulk_donnees, Completude)
{
  ParaGlob para(3);
  Hysteresis_bulk vide;
  int ret = -1;
  const std::string sortie = kvtest::CaptureCout([&] { ret = vide.TestComplet(); });
  EXPECT_EQ(ret, 0);
  for (const char* m : {" \n le parametre de prager n'est pas defini pour  la loi HYSTERESIS_BULK\n",
                        " \n la pente initiale mu n'est pas defini pour  la loi HYSTERESIS_BULK\n",
                        " \n la limite de plasticite n'est pas defini pour  la loi HYSTERESIS_BULK\n"})
    EXPECT_NE(sortie.find(m), std::string::npos) << m;
}

// A copy shares a registry curve and owns a duplicate of a curve defined in place; it
// keeps the settings.
TEST(Hysteresis_bulk_donnees, Copie)
{
  ParaGlob para(3);
  Hysteresis_bulk loi;
  DonneesHB d(" np= np_thermo_dependant_ cT\n mu= mu_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 1000. fin_coef\n"
              " Qzero= 200. avec_parametres_de_reglage_\n nbMaxiAppel_ 33 fin_parametres_reglage_Hysteresis_\n");
  d.Lit(loi);
  std::unique_ptr<Loi_comp_abstraite> copie(loi.Nouvelle_loi_identique());
  const auto& c = dynamic_cast<const Hysteresis_bulk&>(*copie);
  EXPECT_EQ(c.Courbe_np(), loi.Courbe_np());
  ASSERT_NE(c.Courbe_mu(), nullptr);
  EXPECT_NE(c.Courbe_mu(), loi.Courbe_mu());
  EXPECT_EQ(c.Courbe_mu()->NomCourbe(), "_");
  EXPECT_EQ(c.Nb_maxi_appel(), 33);
  EXPECT_DOUBLE_EQ(c.Q0(), 200.);
}

// The law's restart record reads back into a fresh law and writes again the same text:
// its own keyword first (after the registry's copy), the two solver limits kept; a record
// without them (an older one) is still read, with the defaults.
TEST(Hysteresis_bulk_donnees, RepriseDeLaLoi)
{
  ParaGlob para(3);
  Hysteresis_bulk loi;
  DonneesHB d(" np= np_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 1. 0.01 fin_coef\n"
              " mu= 1000.123456789 Qzero= 200. avec_parametres_de_reglage_\n type_de_resolution_ 2"
              " nb_dichotomie_maxi_ 7 nbMaxiAppel_ 50 sortie_post_ 1 cas_kutta_ 4\n"
              " fin_parametres_reglage_Hysteresis_\n");
  d.Lit(loi);
  Hysteresis_bulk neuve;
  const std::string record = RepriseLoiHB(loi, d, neuve);
  EXPECT_EQ(record.rfind("  HYSTERESIS_BULK   param_prager_(np) 1 fonction_xnp_temperature ", 0), 0u) << record;
  EXPECT_EQ(neuve.Nb_dichotomie_maxi(), 7);
  EXPECT_EQ(neuve.Nb_maxi_appel(), 50);
  EXPECT_EQ(neuve.Type_de_resolution(), 2);
  EXPECT_EQ(neuve.Cas_kutta(), 4);
  EXPECT_EQ(neuve.Sortie_post(), 1);
  EXPECT_DOUBLE_EQ(neuve.Mu(), loi.Mu());
  ASSERT_NE(neuve.Courbe_np(), nullptr);
  EXPECT_TRUE(neuve.ThermoDependante());
  // an older record
  std::string ancien = record;
  const std::string limites = " nb_dichotomie_maxi 7 nbMaxiAppel 50 ";
  ASSERT_NE(ancien.find(limites), std::string::npos);
  ancien.erase(ancien.find(limites), limites.size());
  Hysteresis_bulk vieille;
  std::istringstream ent(ancien);
  LesReferences refs;
  kvtest::CaptureCout([&] { vieille.Lecture_base_info_loi(ent, 1, refs, d.courbes, d.fonctions); });
  EXPECT_FALSE(ent.fail());
  EXPECT_EQ(vieille.Nb_dichotomie_maxi(), 4);
  EXPECT_EQ(vieille.Nb_maxi_appel(), 120);
  EXPECT_EQ(vieille.Type_de_resolution(), 2);
  // the incremental record holds the base's part only, and reads back
  std::ostringstream sort2, base2;
  loi.Ecriture_base_info_loi(sort2, 2);
  loi.Ecriture_don_base_info(base2, 2);
  EXPECT_EQ(sort2.str(), base2.str());
  std::istringstream ent2(sort2.str());
  kvtest::CaptureCout([&] { neuve.Lecture_base_info_loi(ent2, 2, refs, d.courbes, d.fonctions); });
  EXPECT_FALSE(ent2.fail());
  // a record of another law is refused
  std::istringstream faux("  HYSTERESIS_1D   param_prager_(np) 0 1 ");
  KV_EXPECT_STOP(vieille.Lecture_base_info_loi(faux, 1, refs, d.courbes, d.fonctions),
                 " et on a lue: HYSTERESIS_1D");
}

// In the middle of the inner loop, the law and the point go through their restart records;
// the restarted point records the same text, and the path continued from them equals the
// uninterrupted one digit for digit, for both resolutions.
TEST(Hysteresis_bulk_donnees, RepriseAuMilieuDUneBoucle)
{
  ParaGlob para(3);
  for (const char* r : {"tolerance_coincidence_ 1.e-9", "type_de_resolution_ 2 tolerance_coincidence_ 1.e-9"})
  {
    SCOPED_TRACE(r);
    Hysteresis_bulk loi;
    DonneesHB d(std::string(" np= 1. mu= 1000. Qzero= 200. avec_parametres_de_reglage_\n ") + r +
                "\n fin_parametres_reglage_Hysteresis_\n");
    d.Lit(loi);
    std::vector<double> avant = PasHB(1., 1.01, 5e-4), apres;
    for (double V : PasHB(1.01, 1.004, 5e-4)) avant.push_back(V);
    for (double V : PasHB(1.004, 1.007, 5e-4)) avant.push_back(V);
    for (double V : PasHB(1.007, 1.012, 5e-4)) apres.push_back(V);
    SaveHB s;
    CheminHB(loi, s, 1., avant);
    ASSERT_EQ(s.MPr_R.size(), 3u);
    std::ostringstream sort;
    s.Ecriture_base_info(sort, 1);
    SaveHB relu;
    std::istringstream ent(sort.str());
    relu.Lecture_base_info(ent, 1);
    std::ostringstream encore;
    relu.Ecriture_base_info(encore, 1);
    EXPECT_EQ(encore.str(), sort.str());
    Hysteresis_bulk neuve;
    RepriseLoiHB(loi, d, neuve);
    const std::vector<double> suite = CheminHB(loi, s, avant.back(), apres);
    const std::vector<double> reprise = CheminHB(neuve, relu, avant.back(), apres);
    EXPECT_EQ(reprise, suite);
    EXPECT_EQ(MemoireHB(relu), MemoireHB(s));
    EXPECT_EQ(MemoireHB(s).size(), 1u);  // the loop closed
  }
}

// A virgin point's record: the three scalars and the two one-entry lists; a wrong list
// label stops the run.
TEST(Hysteresis_bulk_donnees, RecordDUnPointVierge)
{
  SaveHB s;
  std::ostringstream sort;
  s.Ecriture_base_info(sort, 2);
  const std::string r = sort.str();
  for (const char* m : {"  MPr_t 0", "  fct_aide_t 0", "  wprime_t 1", "  list_fct_aide taille= 1 ",
                        "  list_pt_inver taille= 1 0 "})
    EXPECT_NE(r.find(m), std::string::npos) << m << " in " << r;
  SaveHB relu;
  std::istringstream ent(r);
  relu.Lecture_base_info(ent, 1);
  EXPECT_EQ(relu.fct_aide.front(), ConstMath::tresgrand);
  std::string faux = r;
  faux.replace(faux.find("list_pt_inver"), 13, "list_pt_inv");
  std::istringstream ent2(faux);
  KV_EXPECT_STOP(relu.Lecture_base_info(ent2, 1), "list_pt_inver");
}

// The quantities stored at a point and given to output: a virgin point has one reversal
// entry and a reference pressure 0; after a reversal they follow the memory; the
// indicators are stored and offered only with sortie_post_.
TEST(Hysteresis_bulk_donnees, GrandeursDeSortie)
{
  ParaGlob para(3);
  for (int sortie_post : {0, 1})
  {
    SCOPED_TRACE(sortie_post);
    auto loi = LoiHB("sortie_post_ " + std::to_string(sortie_post));
    std::list<EnumTypeQuelconque> demande = {PRESSION_HYST_REF_M1, NB_STEP, NB_INVERSION, PRESSION_HYST_T, SIGMA_REF};
    loi->Activation_stockage_grandeurs_quelconques(demande);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> sr(loi->New_et_Initialise());
    SaveHB& s = dynamic_cast<SaveHB&>(*sr);
    auto& map = *s.Map_type_quelconque();
    EXPECT_EQ(map.count(NB_STEP), static_cast<size_t>(sortie_post));
    EXPECT_EQ(map.count(SIGMA_REF), 0u);
    EXPECT_EQ(map.at(NB_INVERSION).Grandeur_pointee()->GrandeurNumOrdre(1), 1.);
    CheminHB(*loi, s, 1., {1.01, 1.008});
    EXPECT_EQ(map.at(NB_INVERSION).Grandeur_pointee()->GrandeurNumOrdre(1), 2.);
    EXPECT_DOUBLE_EQ(map.at(PRESSION_HYST_T).Grandeur_pointee()->GrandeurNumOrdre(1), -s.MPr_t);
    EXPECT_DOUBLE_EQ(map.at(PRESSION_HYST_REF_M1).Grandeur_pointee()->GrandeurNumOrdre(1), 0.);
    // output lists
    List_io<TypeQuelconque> liste;
    loi->ListeGrandeurs_particulieres(false, liste);
    EXPECT_EQ(liste.size(), sortie_post ? 9u : 4u);
    std::list<int> decompte(liste.size(), 0);
    loi->Grandeur_particuliere(false, liste, &s, decompte);
    for (TypeQuelconque& q : liste)
    {
      const double v = dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee())(1);
      switch (q.EnuTypeQuelconque().EnumTQ())
      {
        case PRESSION_HYST_REF: EXPECT_DOUBLE_EQ(v, -s.MPr_R.front()); break;
        case PRESSION_HYST: EXPECT_DOUBLE_EQ(v, -s.MPr_tdt); break;
        case NB_INVERSION: EXPECT_EQ(v, 2.); break;
        case FCT_AIDE: EXPECT_DOUBLE_EQ(v, s.fonction_aide_tdt); break;
        case NB_ITER_TOTAL_RESIDU: EXPECT_GT(v, 0.); break;
        default: break;
      }
    }
    for (int n : decompte)
      EXPECT_EQ(n, 1);
  }
}

// The command template, short and exhaustive: the parameter record np 1, mu 1000, Qzero
// 200, which reads back as the law's block.
TEST(Hysteresis_bulk_donnees, GabaritRelu)
{
  ParaGlob para(3);
  for (const char* reponse : {"o\n", "n\n"})
  {
    SCOPED_TRACE(reponse);
    RepertoireTemporaire rep;
    Hysteresis_bulk modele;
    const GabaritConsole g = Execute_gabarit(reponse, [&](UtilLecture& lec) { modele.Info_commande_LoisDeComp(lec); });
    EXPECT_EQ(g.sorties, 0);
    EXPECT_EQ(g.fichier.find("avec_parametres_de_reglage_") != std::string::npos, reponse[0] == 'n');
    Hysteresis_bulk loi;
    DonneesHB d(g.fichier);
    d.Lit(loi);
    EXPECT_DOUBLE_EQ(loi.Np(), modele.Np());
    EXPECT_DOUBLE_EQ(loi.Mu(), modele.Mu());
    EXPECT_DOUBLE_EQ(loi.Q0(), modele.Q0());
    kvtest::CaptureCout([&] { EXPECT_EQ(loi.TestComplet(), 1); });
    EXPECT_NE(d.Record().find("suite_du_fichier"), std::string::npos);
  }
}

// At the display level -77 the increment traces its passes and its memory events; at 0 it
// prints nothing.
TEST(Hysteresis_bulk_donnees, TraceDeLaMemoire)
{
  ParaGlob para(3);
  for (int niveau : {-77, 0})
  {
    SCOPED_TRACE(niveau);
    para.Change_niveau_impression(0);
    auto loi = LoiHB("tolerance_coincidence_ 1.e-12 permet_affichage_ " + std::to_string(niveau));
    SaveHB s;
    std::vector<double> chemin = PasHB(1., 1.01, 5e-4);
    for (double V : PasHB(1.01, 1.005, 5e-4)) chemin.push_back(V);
    for (double V : PasHB(1.005, 1.0105, 5e-4)) chemin.push_back(V);
    const std::string sortie = kvtest::CaptureCout([&] { CheminHB(*loi, s, 1., chemin); });
    for (const char* m : {"\n$$$ === Hysteresis_bulk::Avancement_temporel: debut de l'algo ", " phi_1_dt= ",
                          "\ninversion ", "\ncas d'une coïncidence ", " fin_traitement = "})
      EXPECT_EQ(sortie.find(m) != std::string::npos, niveau == -77) << m;
    EXPECT_EQ(s.MPr_R.size(), 1u);
  }
}

// The stress thresholds of the settings (the Newton's and the Runge-Kutta's absolute
// tolerances, the coincidence's): left to their defaults they follow Qzero (the default at
// Q0 = 200 times Q0 / 200), a value given stays the stress given. The record says which
// were given and reads back the same; a record without the word is older, when every
// threshold was a stress: it reads them all as given.
TEST(Hysteresis_bulk_donnees, SeuilsDonnesOuALEchelle)
{
  ParaGlob para(3);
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
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.attendu);
    Hysteresis_bulk loi;
    DonneesHB d(std::string(" np= 1. mu= 1000. Qzero= 20. avec_parametres_de_reglage_\n") + c.reglage +
                "\n fin_parametres_reglage_Hysteresis_\n");
    d.Lit(loi);
    EXPECT_NEAR(loi.Tolerance_residu_en_service(), c.residu, 1e-15 * std::fabs(c.residu));
    EXPECT_NEAR(loi.ErreurAbsolue_en_service(), c.kutta, 1e-15 * std::fabs(c.kutta));
    EXPECT_NEAR(loi.Tolerance_coincidence_en_service(), c.coincidence, 1e-15 * std::fabs(c.coincidence));
    Hysteresis_bulk neuve;
    const std::string record = RepriseLoiHB(loi, d, neuve);
    EXPECT_NE(record.find(c.attendu), std::string::npos) << record;
    EXPECT_EQ(neuve.Tolerance_residu_en_service(), loi.Tolerance_residu_en_service());
    std::string ancien = record;
    ancien.replace(ancien.find(c.attendu), std::string(c.attendu).size(), " ");
    Hysteresis_bulk vieille;
    std::istringstream ent(ancien);
    LesReferences refs;
    kvtest::CaptureCout([&] { vieille.Lecture_base_info_loi(ent, 1, refs, d.courbes, d.fonctions); });
    EXPECT_FALSE(ent.fail());
    std::ostringstream relu;
    vieille.Ecriture_base_info_loi(relu, 1);
    EXPECT_NE(relu.str().find(" seuils_donnes 7 "), std::string::npos) << relu.str();
    EXPECT_EQ(vieille.Tolerance_residu_en_service(), c.residu == 1.e-4 ? 1.e-3 : c.residu);
  }
}
