// HYSTERESIS_3D: reading of its block and its errors, the restart records of the law and of
// its point state in the middle of a loop, the output quantities, no allocation once warm.

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "Hysteresis3DEssai.h"
#include "NombreAllocations.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"

namespace {

// Reads the block; true when the reader refused it (ErrNouvelleDonnee -1), with what was printed.
bool Refuse(const std::string& donnees, std::string& sortie)
{
  LoiH3DLue l(donnees);
  bool refuse = false;
  sortie = kvtest::CaptureCout([&] {
    try
    {
      l.loi.LectureDonneesParticulieres(l.f.lecteur.get(), l.courbes, l.fonctions);
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      refuse = (e.code == -1);
    }
  });
  return refuse;
}

std::string Record_loi(Hysteresis3D& loi)
{
  std::ostringstream sort;
  sort << std::setprecision(17);
  loi.Ecriture_base_info_loi(sort, 1);
  return sort.str();
}

std::string Record_point(Loi_comp_abstraite::SaveResul& s)
{
  std::ostringstream sort;  // at the stream's default precision: the record sets its own
  s.Ecriture_base_info(sort, 1);
  return sort.str();
}

const char* const bloc_newton =
    "np= 1. mu= 1000. Qzero= 200. avec_parametres_de_reglage_\n"
    " tolerance_residu_ 1.e-8 tolerance_residu_rel_ 1.e-10 nbMaxiAppel_ 3000\n"
    " fin_parametres_reglage_Hysteresis_\n";

}  // namespace

TEST(Hysteresis3DLecture, DonneesAcceptees)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* donnees;
    int type_resolution, type_tangent;
    double tol_coincidence, min_angle;
    bool phase_sig, phase_eps;
  };
  const Cas cas[] = {
      {"np= 2. mu= 4000 Qzero= 80\n", 1, 1, 0.1, 0.008, false, false},
      {"np= 1 mu= 10 Qzero= 5 avec_parametres_de_reglage_\n type_de_resolution_ 2\n"
       "fin_parametres_reglage_Hysteresis_\n",
       2, 2, 0.1, 0.008, false, false},
      {"np= 1 mu= 10 Qzero= 5 avec_parametres_de_reglage_\n type_de_resolution_ 1 tolerance_residu_ 1.e-4\n"
       " min_angle_trajet_neutre_ 1\nfin_parametres_reglage_Hysteresis_\n",
       1, 1, 0.1, 1., false, false},
      // the block ends on its first record: nothing read, the tangent follows the resolution
      {"np= 1 mu= 10 Qzero= 5 avec_parametres_de_reglage_\nfin_parametres_reglage_Hysteresis_\n", 1, 1, 0.1, 0.008,
       false, false},
      // both phase words: the stress phase; no phase curve on the next record
      {"np= 1 mu= 10 Qzero= 5 avec_phaseEps avec_phaseDeltaSig\n avec_parametres_de_reglage_\n"
       " tolerance_coincidence_ -0.1 min_angle_trajet_neutre_ 0\nfin_parametres_reglage_Hysteresis_\n",
       1, 1, -0.1, 0., true, false},
      {"np= 1 mu= 10 Qzero= 5 avec_phaseEps\n", 1, 1, 0.1, 0.008, false, true},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.donnees);
    LoiH3DLue l(c.donnees);
    l.Lit();
    EXPECT_EQ(l.loi.Type_de_resolution(), c.type_resolution);
    EXPECT_EQ(l.loi.Type_calcul_comportement_tangent(), c.type_tangent);
    EXPECT_EQ(l.loi.Tolerance_coincidence(), c.tol_coincidence);
    EXPECT_EQ(l.loi.Tolerance_centre(), 0.1);
    EXPECT_EQ(l.loi.Min_angle_trajet_neutre(), c.min_angle);
    EXPECT_EQ(l.loi.Avec_phaseDeltaSig(), c.phase_sig);
    EXPECT_EQ(l.loi.Avec_phaseEps(), c.phase_eps);
    EXPECT_EQ(l.loi.Xnp(), l.loi.Xnp_lu());
    EXPECT_EQ(l.loi.Xmu(), l.loi.Xmu_lu());
    EXPECT_EQ(l.loi.Qzero_(), l.loi.Qzero_lu_());
    EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(l.loi.TestComplet(), 1); }), "");
  }
  LoiH3DLue l("np= 2. mu= 4000 Qzero= 80\n");
  l.Lit();
  EXPECT_EQ(l.loi.Xnp(), 2.);
  EXPECT_EQ(l.loi.Xmu(), 4000.);
  EXPECT_EQ(l.loi.Qzero_(), 80.);
  // a law never read is incomplete, the three parameters reported, np first
  Hysteresis3D vide;
  std::string sortie = kvtest::CaptureCout([&] { EXPECT_EQ(vide.TestComplet(), 0); });
  const size_t a = sortie.find(" \n le parametre de prager n'est pas défini pour  la loi HYSTERESIS_3D\n");
  const size_t b = sortie.find(" \n le parametre de lame mu n'est pas défini pour  la loi HYSTERESIS_3D\n");
  const size_t c = sortie.find(" \n la limite de plasticite n'est pas défini pour  la loi HYSTERESIS_3D\n");
  EXPECT_NE(a, std::string::npos);
  EXPECT_NE(b, std::string::npos);
  EXPECT_NE(c, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
}

TEST(Hysteresis3DLecture, ErreursEtLeursMessages)
{
  ParaGlob para(3);
  const std::string lieu_A = "\n Hysteresis3D::LectureDonneesParticulieres  (UtilLecture * entreePrinc) \n";
  const std::string lieu_B = "\n Hysteresis3D::LectureDonneesParticulieres(UtilLecture * entreePrinc) \n";
  struct Cas
  {
    const char* donnees;
    std::string message;
  };
  const Cas cas[] = {
      {"mu= 1 np= 1 Qzero= 1\n",
       "\n erreur en lecture du parametre de prager  on attendait la chaine : np= et on a lue mu=" + lieu_A},
      {"np= 0 mu= 1 Qzero= 1\n", "\n erreur en lecture du parametre de prager np= 0 il doit etre superieur a 0 ! " + lieu_A},
      {"np= 1 nu= 1 Qzero= 1\n",
       "\n erreur en lecture du coefficient mu de lame  on attendait la chaine : mu= et on a lue nu=" + lieu_A},
      {"np= 1 mu= 1 Q0= 1\n", " on attendait la chaine : Qzero= et on a lue Q0=" + lieu_A},
      {"np= 1 mu= 1 Qzero= 1 avec_phase_paradefEqui\n",
       "\n erreur la dependance a la phase de la deformation n'est licite que "
       " conjointement avec la dependance  la deformation equivalente de xnp qui n'est pas ici"
       " activee on s'arrete donc !!  "},
      {"np= 1 mu= 1 Qzero= 1 avec_parametres_de_reglage_\n type_de_resolution_ 7\nfin_parametres_reglage_Hysteresis_\n",
       "\n erreur en lecture du type de resolution, on attendait un nombre compris entre 1 et 6  et on a lu : 7 ce cas "
       "n'est pas implante (cf. doc) " + lieu_B},
      {"np= 1 mu= 1 Qzero= 1 avec_parametres_de_reglage_\n type_calcul_comportement_tangent_ 3\n"
       "fin_parametres_reglage_Hysteresis_\n",
       "\n erreur en lecture du type de calcul du comportement tangent, on attendait un nombre compris entre 1 et 2 "
       " et on a lu : 3 ce cas n'est pas implante (cf. doc) " + lieu_B},
      {"np= 1 mu= 1 Qzero= 1 avec_parametres_de_reglage_\n min_angle_trajet_neutre_ 1.01\n"
       "fin_parametres_reglage_Hysteresis_\n",
       "\n erreur en lecture sur le l'angle mini pour les trajets neutre, \n il doit etre compris entre 0 et 1 on a "
       "lu : 1.01" + lieu_B},
      {"np= 1 mu= 1 Qzero= 1 avec_parametres_de_reglage_\n tolerance_inconnue_ 1\nfin_parametres_reglage_Hysteresis_\n",
       "\n erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : tolerance_inconnue_\n"},
      {"np= 1 mu= 1 Qzero= 1 avec_parametres_de_reglage_\n type_de_resolution_ 2\nmateriaux\n",
       "\n erreur de lecture des parametre de reglage d'hysteresis: on n'a pas trouve le mot cle "
       " fin_parametres_reglage_Hysteresis_ et par contre la ligne courante contient un mot cle global  "},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.donnees);
    std::string sortie;
    EXPECT_TRUE(Refuse(c.donnees, sortie));
    EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
  }
}

// The law's record read back by a law the registry built, which reads the keyword the record
// begins with; the integrator's limit travels with it, and an older record without it keeps
// the default.
TEST(Hysteresis3DReprise, RecordDeLaLoi)
{
  ParaGlob para(3);
  LoiH3DLue l(bloc_newton);
  l.Lit();
  const std::string record = Record_loi(l.loi);
  EXPECT_EQ(record.rfind("  HYSTERESIS_3D   param_prager_(np) 0 1 ", 0), 0u) << record;
  EXPECT_NE(record.find(" nbMaxiAppel 3000 "), std::string::npos);
  LesReferences refs;
  Hysteresis3D relue;
  {
    std::istringstream ent(record);
    relue.Lecture_base_info_loi(ent, 1, refs, l.courbes, l.fonctions);
    EXPECT_FALSE(ent.fail());
  }
  EXPECT_EQ(Record_loi(relue), record);
  EXPECT_EQ(relue.NbMaxiAppel(), 3000);
  EXPECT_EQ(relue.Xmu(), 1000.);
  EXPECT_EQ(relue.Xmu_lu(), 1000.);
  std::string ancien = record;
  ancien.erase(ancien.find(" nbMaxiAppel 3000 "), std::string(" nbMaxiAppel 3000 ").size());
  Hysteresis3D ancienne;
  std::istringstream ent(ancien);
  ancienne.Lecture_base_info_loi(ent, 1, refs, l.courbes, l.fonctions);
  EXPECT_FALSE(ent.fail());
  EXPECT_EQ(ancienne.NbMaxiAppel(), 1000);
  EXPECT_EQ(ancienne.Qzero_(), 200.);
}

// The record says which stress thresholds the block gave (the others follow Qzero): none, the
// phase's and the radius's, the centre's, the coincidence's, the Newton's and the Runge-Kutta's
// absolute tolerances; it reads back the same. A record without the word is older,
// when every threshold was a stress: it reads them all as given.
TEST(Hysteresis3DReprise, SeuilsDonnesOuALEchelle)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* reglage;
    const char* attendu;
  };
  const Cas cas[] = {{"", " seuils_donnes 0 "},
                     {" mini_Qsig_pour_phase_sigma_Oi_tdt_ 1.5 mini_rayon_ 1.e-12\n", " seuils_donnes 9 "},
                     {" tolerance_centre_ 0.1\n", " seuils_donnes 4 "},
                     {" tolerance_coincidence_ 0.1\n", " seuils_donnes 2 "},
                     {" tolerance_residu_ 1.e-3\n", " seuils_donnes 16 "},
                     {" erreurAbsolue_ 1.e-3\n", " seuils_donnes 32 "}};
  LesReferences refs;
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.attendu);
    LoiH3DLue l(std::string("np= 1. mu= 1000. Qzero= 200. avec_parametres_de_reglage_\n") + c.reglage +
                " fin_parametres_reglage_Hysteresis_\n");
    l.Lit();
    const std::string record = Record_loi(l.loi);
    EXPECT_NE(record.find(c.attendu), std::string::npos) << record;
    Hysteresis3D relue;
    std::istringstream ent(record);
    relue.Lecture_base_info_loi(ent, 1, refs, l.courbes, l.fonctions);
    EXPECT_FALSE(ent.fail());
    EXPECT_EQ(Record_loi(relue), record);
    std::string ancien = record;
    ancien.replace(ancien.find(c.attendu), std::string(c.attendu).size(), " ");
    Hysteresis3D ancienne;
    std::istringstream ent_ancien(ancien);
    ancienne.Lecture_base_info_loi(ent_ancien, 1, refs, l.courbes, l.fonctions);
    EXPECT_FALSE(ent_ancien.fail());
    EXPECT_NE(Record_loi(ancienne).find(" seuils_donnes 63 "), std::string::npos);
  }
}

// A restart on the first loading and in the middle of an inner loop: the point's record reads
// back and writes again the same, and the path continued from it is the uninterrupted one,
// digit for digit.
TEST(Hysteresis3DReprise, SuiteDuCheminIdentique)
{
  ParaGlob para(3);
  // Qzero follows the equivalent strain: the scalars of the record matter too
  LoiH3DLue l("np= 1. mu= 1000. Qzero= 200. avec_defEquivalente\n"
              " Qzero_defEqui= COURBEPOLYNOMIALE\n debut_coef= 1. 0.5 fin_coef\n" +
              std::string(bloc_newton).substr(std::string(bloc_newton).find("avec_parametres")));
  l.Lit();
  struct Cas
  {
    int montee, descente, remontee;  // steps of the path before the restart
    size_t nb_points;                // reversal points held at the restart
  };
  const Cas cas[] = {{40, 0, 0, 0}, {60, 30, 10, 2}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nb_points);
    PointH3D pt(l.loi);
    for (int i = 0; i < c.montee; ++i) pt.Pas(Cisaillement(0.005));
    for (int i = 0; i < c.descente; ++i) pt.Pas(Cisaillement(-0.005));
    for (int i = 0; i < c.remontee; ++i) pt.Pas(Cisaillement(0.005));
    ASSERT_EQ(pt.Etat().sigma_barre_BH_R.size(), c.nb_points);
    const std::string record = Record_point(*pt.save);
    // a law rebuilt from the law's record, a state from the point's record
    LesReferences refs;
    Hysteresis3D loi2;
    {
      std::istringstream ent(Record_loi(l.loi));
      loi2.Lecture_base_info_loi(ent, 1, refs, l.courbes, l.fonctions);
    }
    PointH3D pt2(loi2);
    {
      std::istringstream ent(record);
      pt2.save->Lecture_base_info(ent, 1);
    }
    EXPECT_EQ(Record_point(*pt2.save), record);
    // the continued path closes the loops, then goes on along the first loading
    for (int i = 0; i < 120; ++i)
    {
      const kvtest::Mat3 d = Cisaillement(0.005);
      pt.Pas(d);
      pt2.Pas(d);
      for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b) ASSERT_EQ(pt.sig(a, b), pt2.sig(a, b)) << "pas " << i;
      ASSERT_EQ(pt.Etat().sigma_barre_BH_R.size(), pt2.Etat().sigma_barre_BH_R.size());
    }
    EXPECT_TRUE(pt.Etat().sigma_barre_BH_R.empty());
  }
}

TEST(Hysteresis3D, MemoireDUnIncrementEtSonAnnulation)
{
  ParaGlob para(3);
  LoiH3DLue l(bloc_newton);
  l.Lit();
  PointH3D pt(l.loi);
  for (int i = 0; i < 20; ++i) pt.Pas(Cisaillement(0.005));
  // a reversal inside one increment: a reversal point waits in the secondary lists
  pt.Essai(Cisaillement(-0.005));
  auto& s = pt.Etat();
  EXPECT_EQ(s.modif, 2);
  EXPECT_EQ(s.sigma_barre_BH_R_t_a_tdt.size(), 1u);
  EXPECT_TRUE(s.oc_BH_t_a_tdt.empty());  // the first reversal point has the initial centre
  EXPECT_EQ(s.wBase_tdt, 2);
  EXPECT_TRUE(s.sigma_barre_BH_R.empty());
  // rolled back, then committed: the principal lists hold it, ending with the virgin entries
  s.TversTdt();
  EXPECT_TRUE(s.sigma_barre_BH_R_t_a_tdt.empty());
  pt.Pas(Cisaillement(-0.005));
  EXPECT_EQ(s.sigma_barre_BH_R.size(), 1u);
  ASSERT_EQ(s.def_equi.size(), 2u);
  ASSERT_EQ(s.fct_aide.size(), 2u);
  EXPECT_EQ(s.def_equi.back(), 0.);
  EXPECT_EQ(s.fct_aide.back(), ConstMath::tresgrand);
  EXPECT_GT(s.fct_aide.front(), 0.);
  EXPECT_EQ(s.modif, 0);
}

TEST(Hysteresis3D, GrandeursParticulieres)
{
  ParaGlob para(3);
  for (int post : {0, 1})
  {
    SCOPED_TRACE(post);
    LoiH3DLue l(std::string("np= 1. mu= 1000. Qzero= 200. avec_parametres_de_reglage_\n sortie_post_ ") +
                std::to_string(post) + "\n fin_parametres_reglage_Hysteresis_\n");
    l.Lit();
    PointH3D pt(l.loi);
    List_io<TypeQuelconque> liste;
    l.loi.ListeGrandeurs_particulieres(true, liste);
    EXPECT_EQ(liste.size(), post ? 15u : 10u);
    l.loi.ListeGrandeurs_particulieres(true, liste);  // a second law offering: one more slot each
    std::list<int> decompte(liste.size(), 0);
    // a virgin point: no reversal, and the phases of a zero stress are 0 (not a division by zero)
    l.loi.Grandeur_particuliere(true, liste, pt.save.get(), decompte);
    for (int i = 0; i < 20; ++i) pt.Pas(Cisaillement(0.005));
    pt.Pas(Cisaillement(-0.005));
    l.loi.Grandeur_particuliere(true, liste, pt.save.get(), decompte);
    for (int n : decompte) EXPECT_EQ(n, 2);
    for (TypeQuelconque& q : liste)
    {
      const EnumTypeQuelconque e = q.EnuTypeQuelconque().EnumTQ();
      if (e == HYPER_CENTRE_HYSTERESIS || e == SIGMA_REF)
      {
        auto& tab = dynamic_cast<Tab_Grandeur_TenseurBH&>(*q.Grandeur_pointee());
        ASSERT_EQ(tab.Taille(), 2);
        EXPECT_EQ(tab.Element(1).RefConteneurTenseur().MaxiComposante(), 0.);
        if (e == SIGMA_REF)
        {
          EXPECT_GT(tab.Element(2).RefConteneurTenseur().MaxiComposante(), 50.);
        }
        continue;
      }
      auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee());
      ASSERT_EQ(tab.Taille(), 2);
      EXPECT_TRUE(std::isfinite(tab(1)));
      EXPECT_TRUE(std::isfinite(tab(2)));
      if (e == NB_INVERSION)
      {
        EXPECT_EQ(tab(1), 0.);
        EXPECT_EQ(tab(2), 1.);
      }
      if (e == COS3PHI_SIG_HYSTERESIS || e == COS3PHI_DELTA_SIG_HYSTERESIS)
      {
        EXPECT_EQ(tab(1), 0.);
      }
      if (e == COS_ALPHA_HYSTERESIS)
      {
        EXPECT_NEAR(tab(2), 1., 1.e-9);  // straight back along the path
      }
      if (e == NB_ITER_TOTAL_RESIDU)
      {
        EXPECT_GT(tab(2), 0.);
      }
    }
  }
}

TEST(Hysteresis3D, AucuneAllocationUneFoisChaud)
{
  ParaGlob para(3);
  LoiH3DLue l(bloc_newton);
  l.Lit();
  PointH3D pt(l.loi);
  Tenseur3HH sig;
  Tenseur3HHHH D;
  auto pas = [&](double de) {
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j) pt.p.delta_epsBB.Coor(i, j) = Cisaillement(de)[i - 1][j - 1];
    kvtest::SigmaLoi(l.loi, pt.p, sig, pt.energ, pt.K, pt.G);
    kvtest::DSigmaLoi(l.loi, pt.p, pt.energ, pt.K, pt.G);
    kvtest::DSigmaDepsLoi(l.loi, pt.p, sig, D, pt.energ, pt.K, pt.G, true);
    pt.save->TdtversT();
  };
  // first loading, then a branch after a reversal (the memory lists hold entries)
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { pas(0.002); }), 0);
  pas(-0.002);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { pas(-0.002); }), 0);
  EXPECT_EQ(pt.Etat().sigma_barre_BH_R.size(), 1u);
}

// One law object serves every point of its material: two points computed in turn on one
// law give, digit for digit, what each gives alone on a law of its own (the memory cursor
// and the parameters evaluated at a point live within one point's call).
TEST(Hysteresis3D, DeuxPointsSurUneMemeLoi)
{
  ParaGlob para(3);
  const std::string donnees =
      "np= 1.5 mu= 1000. Qzero= 200. avec_phaseDeltaSig\n"
      " Qzero_phase= COURBEPOLYNOMIALE\n debut_coef= 1. 0.3 fin_coef\n"
      " avec_defEquivalente\n Qzero_defEqui= COURBEPOLYNOMIALE\n debut_coef= 1. 0.5 fin_coef\n" +
      std::string(bloc_newton).substr(std::string(bloc_newton).find("avec_parametres"));
  LoiH3DLue commune(donnees), seule1(donnees), seule2(donnees);
  commune.Lit();
  seule1.Lit();
  seule2.Lit();
  PointH3D a(commune.loi), b(commune.loi), a_seul(seule1.loi), b_seul(seule2.loi);
  for (int i = 0; i < 90; ++i)
  {
    // a: shear, reversed at 40; b: tension, reversed at 60 then at 75
    const kvtest::Mat3 da = Cisaillement(i < 40 ? 0.004 : -0.004);
    const kvtest::Mat3 db = Traction(i < 60 ? 0.003 : (i < 75 ? -0.003 : 0.003));
    a.Pas(da);
    b.Pas(db);
    a_seul.Pas(da);
    b_seul.Pas(db);
    for (int k = 1; k <= 3; ++k)
      for (int m = 1; m <= 3; ++m)
      {
        ASSERT_EQ(a.sig(k, m), a_seul.sig(k, m)) << "pas " << i;
        ASSERT_EQ(b.sig(k, m), b_seul.sig(k, m)) << "pas " << i;
      }
  }
  EXPECT_EQ(a.Etat().sigma_barre_BH_R.size(), 1u);
  // b's inner loop closes at the end of its last step, back on its first reversal point
  EXPECT_EQ(b.Etat().sigma_barre_BH_R.size(), 1u);
}

TEST(Hysteresis3DLecture, AffichageDesDonnees)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* donnees;
    std::vector<std::string> pieces;  // in this order
  };
  const Cas cas[] = {
      {"np= 2. mu= 4000 Qzero= 80\n",
       {" \n loi_de_comportement d'hysteresis3D ", " np= 2", " Qzero= 80", " mu= 4000",
        "\n type_resolution_equa_constitutive 1 type_calcul_comportement_tangent 1",
        " \n type de resolution: linearisation, nbmax iteration= 6 nbmax_dichotonmie= 4", " sortie_post 0 "}},
      {"np= 1 mu= 10 Qzero= 5 avec_phaseEps\n Qzero_phase= COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n"
       " avec_parametres_de_reglage_\n type_de_resolution_ 3 cas_kutta_ 4\nfin_parametres_reglage_Hysteresis_\n",
       {" \n dependance a la phase de la deformation ", " Qzero dependant de la phase ",
        " courbe Qzero=f(3cos(phi)): _ ", " \n type de resolution: Runge_Kutta 4 erreurAbsolue 0.001"}},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.donnees);
    LoiH3DLue l(c.donnees);
    l.Lit();
    const std::string sortie = kvtest::CaptureCout([&] { l.loi.Affiche(); });
    size_t pos = 0;
    for (const std::string& p : c.pieces)
    {
      const size_t trouve = sortie.find(p, pos);
      ASSERT_NE(trouve, std::string::npos) << p << "\n" << sortie;
      pos = trouve + p.size();
    }
  }
}

// The auxiliary factor w' and its rate: straight back towards the centre side, orthogonal
// (neutral), and a negative cosine refused or taken with its sign reversed.
TEST(Hysteresis3DMemoire, FacteurWPrime)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* reglage;
    Tenseur3BH t1;
    double wprime;
    bool neutre;
  };
  const Tenseur3BH t2(0., 1., 0., 1., 0., 0., 0., 0., 0.);  // reference seen from the centre
  const double c = std::sqrt(3.) / 2.;
  const Cas cas[] = {
      {"", Tenseur3BH(0., -2., 0., -2., 0., 0., 0., 0., 0.), 2., false},                            // cos alpha 1
      {"", Tenseur3BH(1., 0., 0., 0., -1., 0., 0., 0., 0.), 0., true},                              // orthogonal
      {" possibilite_cosAlphaNegatif_ 0", Tenseur3BH(c, 0.5, 0., 0.5, -c, 0., 0., 0., 0.), 0., true},  // cos -0.5
      {"", Tenseur3BH(c, 0.5, 0., 0.5, -c, 0., 0., 0., 0.), 1., false},                             // 0.5 w_base
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.reglage);
    LoiH3DLue l(std::string("np= 1 mu= 10 Qzero= 5 avec_parametres_de_reglage_\n") + k.reglage +
                "\nfin_parametres_reglage_Hysteresis_\n");
    l.Lit();
    const double Q1 = std::sqrt(k.t1.II()), Q2 = std::sqrt(t2.II());
    double wp = -1., wpp = -1.;
    bool neutre = false;
    l.loi.Cal_wprime(Q1, k.t1, Q2, t2, 2., k.t1, wp, wpp, neutre);
    EXPECT_EQ(neutre, k.neutre);
    EXPECT_NEAR(wp, k.wprime, 1.e-12);
    EXPECT_NEAR(wpp, 0., 1.e-12);  // the path goes along t1: the angle does not change
    // first loading: 1 whatever the tensors
    l.loi.Cal_wprime(Q1, k.t1, Q2, t2, 1., k.t1, wp, wpp, neutre);
    EXPECT_EQ(wp, 1.);
    EXPECT_FALSE(neutre);
  }
}

// The pending change of the memory: table of its transitions.
TEST(Hysteresis3DMemoire, TransitionsDeModif)
{
  ParaGlob para(3);
  Hysteresis3D loi;
  Hysteresis3D::SaveResulHysteresis3D s;
  // columns: a reversal point added; a coincidence with the pointers back on the principal
  // lists; a coincidence with the pointers still on the secondary lists
  const int attendu[4][3] = {{2, 1, 1}, {3, 1, 1}, {2, 0, 2}, {3, 1, 3}};
  for (int modif = 0; modif < 4; ++modif)
    for (int colonne = 0; colonne < 3; ++colonne)
    {
      s.modif = modif;
      loi.Gestion_para_Saveresult_Modif(colonne == 1, s, colonne == 0);
      EXPECT_EQ(s.modif, attendu[modif][colonne]) << modif << " " << colonne;
    }
}

// A copy of the law (Nouvelle_loi_identique) owns its inline curves: it computes what the
// original computes, also once the original is gone.
TEST(Hysteresis3D, CopieDeLaLoi)
{
  ParaGlob para(3);
  const std::string donnees =
      "np= 1.5 mu= 1000. Qzero= 200. avec_phaseDeltaSig\n"
      " Qzero_phase= COURBEPOLYNOMIALE\n debut_coef= 1. 0.3 fin_coef\n" +
      std::string(bloc_newton).substr(std::string(bloc_newton).find("avec_parametres"));
  auto original = std::make_unique<LoiH3DLue>(donnees);
  original->Lit();
  std::unique_ptr<Loi_comp_abstraite> copie(original->loi.Nouvelle_loi_identique());
  auto& loi2 = dynamic_cast<Hysteresis3D&>(*copie);
  EXPECT_EQ(Record_loi(loi2), Record_loi(original->loi));
  PointH3D a(original->loi);
  std::vector<Tenseur3HH> attendus;
  for (int i = 0; i < 60; ++i) attendus.push_back(a.Pas(Traction(i < 40 ? 0.004 : -0.004)));
  original.reset();
  PointH3D b(loi2);
  for (int i = 0; i < 60; ++i)
  {
    b.Pas(Traction(i < 40 ? 0.004 : -0.004));
    for (int k = 1; k <= 3; ++k)
      for (int m = 1; m <= 3; ++m) ASSERT_EQ(b.sig(k, m), attendus[i](k, m)) << "pas " << i;
  }
}
