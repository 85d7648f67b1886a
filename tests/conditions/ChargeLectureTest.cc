// The load manager's charges section: every load kind read with its options and
// displayed, where the section starts and ends, bad records refused with nothing kept,
// and the restart records (full and incremental) written, read back and written again.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "conditions/Charge.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

namespace {

// Curves "rampe" and "un", and functions of global quantities "f_quart" and "f_charge".
const char* const courbes_et_fonctions =
    "les_courbes_1D\n"
    "rampe COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
    " Coordonnee dim= 2 0. 0.\n Coordonnee dim= 2 10. 20.\n Fin_des_coordonnees_des_points\n"
    "un COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
    " Coordonnee dim= 2 0. 1.\n Coordonnee dim= 2 10. 1.\n Fin_des_coordonnees_des_points\n"
    "les_fonctions_nD\n"
    "f_quart FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.25\nfin_parametres_fonction_expression_litterale_\n"
    "f_charge FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 2.\nfin_parametres_fonction_expression_litterale_\n"
    "resultats\n";

// One line of each kind, each with its own curve, scale, window or attribute.
const char* const lignes_de_chaque_sorte =
    "N_bord PONCTUELLE 1 0 0 COURBE_CHARGE: rampe ECHELLE: 2 TEMPS_MINI= 0.5\n"
    "F_haut PRESSION 3.5 Fonction_nD_CHARGE: f_charge ECHELLE: 4 TEMPS_MAXI= 2\n"
    "F_haut UNIFORME 0 0 -1 ATTRIBUT_ essai COURBE_CHARGE: un\n"
    "F_haut PRESSDIR 0 1 0 TEMPS_MINI= fct_nD: f_quart TEMPS_MAXI= 5\n"
    "F_bas PHYDRO 0 nom_Xi_ rampe 0  0 0 nom_Xi_ rampe  9810 ATTRIBUT_ sans_limitation_ COURBE_CHARGE: un\n"
    "F_bas P_HYDRODYNA rampe NULL un 1000 TEMPS_MAXI= 4\n"
    "A_arete LINEIQUE 0 5 0 COURBE_CHARGE: rampe ECHELLE: 0.5\n"
    "A_arete LINEIC_SUIVEUSE 1 0 0 TEMPS_MINI= 1 TEMPS_MAXI= 2\n"
    "nom_mail= M2 E_tout VOLUMIQUE 0 0 -9.81 ATTRIBUT_ sur_volume_initial_\n"
    "N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= 1 2 3 centre_= 1 2.5 -3 COURBE_CHARGE: rampe TEMPS_MAXI= 3\n";

class Chargement : public ::testing::Test
{
 protected:
  Chargement()
  {
    FichierCourbes g(courbes_et_fonctions);
    kvtest::CaptureCout([&] {
      courbes.Lecture(*g.lecteur);
      fonctions.Lecture(*g.lecteur);
    });
    refs.MiseAJourMap(noms);
    for (const char* nom : {"N_bord", "N_haut"})
      refs.Ajout_reference(new ReferenceNE(nom, 1, 1));
    // each of the kind its loads take: faces, edges, elements
    for (const char* nom : {"F_haut", "F_bas"})
      refs.Ajout_reference(new ReferenceAF(nom, 1, 3));
    refs.Ajout_reference(new ReferenceAF("A_arete", 1, 4));
    refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    refs.Ajout_reference(new ReferenceNE("E_tout", 2, 2));
  }
  // Opens a command file; the reader stands on its first record.
  UtilLecture& Ouvre(const std::string& contenu)
  {
    f = std::make_unique<FichierCourbes>(contenu);
    return *f->lecteur;
  }
  // Reads the charges section of the file opened into c; returns what was printed.
  std::string Lit(Charge& c)
  {
    return kvtest::CaptureCout([&] { c.Lecture1(*f->lecteur, refs, courbes, fonctions); });
  }
  const std::string& Courant() const { return f->lecteur->ligne_filtree; }
  static std::string Ecrit(const Charge& c, int cas)
  {
    std::ostringstream os;
    os.precision(17);
    c.Ecriture_base_info(os, cas);
    return os.str();
  }
  // Reads texte into c as restart record cas.
  void Relit(Charge& c, const std::string& texte, int cas)
  {
    std::istringstream is(texte);
    c.Lecture_base_info(is, cas, refs, courbes, fonctions);
  }
  // The printout of c, at the default precision whatever an earlier printout left.
  static std::string Affichage(const Charge& c, bool blocs_seuls)
  {
    return kvtest::CaptureCout([&] {
      std::cout.precision(6);
      if (blocs_seuls)
        c.Affiche1();
      else
        c.Affiche();
    });
  }
  static std::vector<int> Tailles(Charge& c)
  {
    return {c.TabFvol().Taille(),       c.TabFsurfac().Taille(),     c.TabPresUnif().Taille(),
            c.TabPonctuel().Taille(),   c.TabPresUniDir().Taille(),  c.TabPHydro().Taille(),
            c.TabPHydrodyna().Taille(), c.TabFlineique().Taille(),   c.TabFlineiqueSuiv().Taille(),
            c.TabTorseurPonct().Taille()};
  }

  ParaGlob para{3};
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  std::map<std::string, int> noms{{"M1", 1}, {"M2", 2}};
  LesReferences refs;
  std::unique_ptr<FichierCourbes> f;
};

// Options of a block, as one text, to compare with the expected ones.
template <class B>
std::string Options(const B& b)
{
  std::ostringstream os;
  os << b.NomRef() << " " << (b.NomMaillage() ? *b.NomMaillage() : "-") << " courbe=" << b.NomCourbeCharge()
     << " f=" << b.NomF_charge() << " echelle=" << b.Echelle_courbe() << " ]" << b.Temps_mini() << ","
     << b.Temps_maxi() << "] fmin=" << b.NomFctnD_t_min() << " attribut=" << b.Attribut();
  return os.str();
}

TEST_F(Chargement, EveryKindWithItsOptions)
{
  Ouvre(std::string("charges\n") + lignes_de_chaque_sorte + "blocages\nfin_du_fichier\n");
  Charge c;
  Lit(c);
  EXPECT_NE(Courant().find("blocages"), std::string::npos);
  EXPECT_EQ(Tailles(c), std::vector<int>(10, 1));
  struct Attendu
  {
    std::string sorte, options;
  };
  const std::vector<Attendu> table = {
      {"PONCTUELLE", "N_bord - courbe=rampe f= echelle=2 ]0.5,1e+16] fmin= attribut=_"},
      {"PRESSION", "F_haut - courbe= f=f_charge echelle=4 ]0,2] fmin= attribut=_"},
      {"UNIFORME", "F_haut - courbe=un f= echelle=1 ]0,1e+16] fmin= attribut=essai"},
      {"PRESSDIR", "F_haut - courbe= f= echelle=1 ]0,5] fmin=f_quart attribut=_"},
      {"PHYDRO", "F_bas - courbe=un f= echelle=1 ]0,1e+16] fmin= attribut=sans_limitation_"},
      {"P_HYDRODYNA", "F_bas - courbe= f= echelle=1 ]0,4] fmin= attribut=_"},
      {"LINEIQUE", "A_arete - courbe=rampe f= echelle=0.5 ]0,1e+16] fmin= attribut=_"},
      {"LINEIC_SUIVEUSE", "A_arete - courbe= f= echelle=1 ]1,2] fmin= attribut=_"},
      {"VOLUMIQUE", "E_tout M2 courbe= f= echelle=1 ]0,1e+16] fmin= attribut=sur_volume_initial_"},
      {"TORSEUR_PONCT", "N_haut - courbe=rampe f= echelle=1 ]0,3] fmin= attribut=_"},
  };
  const std::map<std::string, std::string> lu = {
      {"PONCTUELLE", Options(c.TabPonctuel()(1))},      {"PRESSION", Options(c.TabPresUnif()(1))},
      {"UNIFORME", Options(c.TabFsurfac()(1))},         {"PRESSDIR", Options(c.TabPresUniDir()(1))},
      {"PHYDRO", Options(c.TabPHydro()(1))},            {"P_HYDRODYNA", Options(c.TabPHydrodyna()(1))},
      {"LINEIQUE", Options(c.TabFlineique()(1))},       {"LINEIC_SUIVEUSE", Options(c.TabFlineiqueSuiv()(1))},
      {"VOLUMIQUE", Options(c.TabFvol()(1))},           {"TORSEUR_PONCT", Options(c.TabTorseurPonct()(1))},
  };
  for (const Attendu& a : table)
    EXPECT_EQ(lu.at(a.sorte), a.options) << a.sorte;
  // the fluid loads have their curves
  EXPECT_NE(c.TabPHydrodyna()(1).Frot_fluid(), nullptr);
  EXPECT_EQ(c.Tab_P_i_TorseurPonct().Taille(), 1);
  EXPECT_EQ(c.Tab_F_i_TorseurPonct().Taille(), 1);

  const std::string s = Affichage(c, true);
  EXPECT_EQ(s.find("\n ******** Charges  ******** \n"), 0u) << s;
  // every kind, in the order of the tables
  size_t place = 0;
  for (const char* etiquette :
       {"1 reference de force volumique lue  \n", "1 reference de densite de force surfacique lue  \n",
        "1 reference de pression uniformement reparti lue  \n", "1 reference de force ponctuelle lue  \n",
        "1 reference de pression unidirectionnelle type pression dynamique des fluides lue  \n",
        "1 reference de pression hydrostatique lue  \n", "1 reference de pression hydrodynamique lue  \n",
        "1 reference de densite de force lineique lue  \n", "1 reference de densite de force lineique suiveuse lue  \n",
        "1 reference de torseur de forces ponctuelles lue  \n"})
  {
    const size_t ici = s.find(etiquette, place);
    ASSERT_NE(ici, std::string::npos) << etiquette << "\n" << s;
    place = ici;
  }
  EXPECT_NE(s.find("nom_courbe_de_charge: rampe echelle: 2 temps_mini= 0.5 temps_maxi= 1e+16"), std::string::npos)
      << s;
  EXPECT_NE(s.find("fct_nD: f_quart temps_maxi= 5"), std::string::npos) << s;
  EXPECT_NE(s.find("attribut: sur_volume_initial_"), std::string::npos) << s;
}

TEST_F(Chargement, LinesOfKindsInAnyOrder)
{
  Ouvre("charges\n"
        "N_bord PONCTUELLE 1 0 0\n"
        "F_haut PRESSION 3\n"
        "N_haut PONCTUELLE 0 2 0 COURBE_CHARGE: un\n"
        "resultats\nfin_du_fichier\n");
  Charge c;
  Lit(c);
  ASSERT_EQ(c.TabPonctuel().Taille(), 2);
  EXPECT_EQ(c.TabPonctuel()(1).NomRef(), "N_bord");
  EXPECT_EQ(c.TabPonctuel()(2).NomRef(), "N_haut");
  EXPECT_EQ(c.TabPresUnif().Taille(), 1);
}

TEST_F(Chargement, SectionPresentOrNot)
{
  Charge c;
  // an empty section: no block, no error
  Ouvre("charges\nblocages\nfin_du_fichier\n");
  Lit(c);
  EXPECT_EQ(Tailles(c), std::vector<int>(10, 0));
  EXPECT_NE(Courant().find("blocages"), std::string::npos);

  // no charges section: blocages is left to its reader, nothing is consumed
  Ouvre("blocages\nN_bord UX\nresultats\nfin_du_fichier\n");
  const std::string s = Lit(c);
  EXPECT_EQ(Courant(), "blocages") << s;
  EXPECT_EQ(Tailles(c), std::vector<int>(10, 0));

  // blocages first, charges after it: each call reads only its own section
  Ouvre("blocages\nN_bord UX\ncharges\nN_bord PONCTUELLE 1 0 0\nresultats\nfin_du_fichier\n");
  Lit(c);
  EXPECT_EQ(Courant(), "blocages");
  f->lecteur->NouvelleDonnee();  // what the conditions' reader would have read
  f->lecteur->NouvelleDonnee();
  Lit(c);
  EXPECT_EQ(c.TabPonctuel().Taille(), 1);
  EXPECT_NE(Courant().find("resultats"), std::string::npos);

  // a second reading appends
  Ouvre("charges\nN_haut PONCTUELLE 0 0 1\nresultats\nfin_du_fichier\n");
  Lit(c);
  ASSERT_EQ(c.TabPonctuel().Taille(), 2);
  EXPECT_EQ(c.TabPonctuel()(2).NomRef(), "N_haut");
}

TEST_F(Chargement, BadSectionsStopWithNothingKept)
{
  struct Cas
  {
    std::string section;
    std::string message;
  };
  const std::vector<Cas> table = {
      // a kind word that is none of the ten, or no kind word (a section keyword misspelt),
      // named with the reference, the file and the line, first or within a list
      {"N_bord FORCE 1 0 0\n",
       " erreur dans la lecture des chargements, on ne trouve pas de sous mot cle : le mot \"FORCE\" de la "
       "reference N_bord n'est pas un type de chargement, fichier calc.info ligne 2"},
      {"nom_mail= M1 F_haut PRESION 3\n", "le mot \"PRESION\" de la reference F_haut n'est pas un type"},
      {"blocage\nN_bord UX\n",
       "on ne trouve pas de sous mot cle : le mot \"blocage\" n'est ni un type de chargement ni un mot cle de "
       "section, fichier calc.info ligne 2"},
      {"F_haut PRESSION 3\nblocage\nN_bord UX\n",
       "le mot \"blocage\" n'est ni un type de chargement ni un mot cle de section, fichier calc.info ligne 3"},
      // a line of an unknown kind after a list is not taken for one of its lines
      {"F_haut PRESSION 3\nN_bord FORCE 1\n",
       " erreur dans la lecture des chargements, le mot cle lu FORCE n'est pas PRESSION pour la reference N_bord, "
       "fichier calc.info ligne 3"},
      {"F_haut PRESSION 3\nN_bord FORCE 1 0 0\n", "le mot cle lu FORCE n'est pas PRESSION pour la reference N_bord"},
      {"F_bas P_HYDRODYNA rampe NULL un 1000\nF_bas HYDRO rampe NULL un 1000\n",
       "le mot cle lu HYDRO n'est pas P_HYDRODYNA"},
      // a reference of a kind the load does not take, on the load's record
      {"N_bord PONCTUELLE 1 0 0\nN_haut PRESSION 3\n",
       "ERREUR la reference: N_haut ne correspond pas a des frontieres surfaciques d'element, ce qui est  "
       "necessaire pour les chargements de pression !!, fichier calc.info ligne 3"},
      {"F_haut PONCTUELLE 1 0 0\n", "ERREUR la reference: F_haut ne correspond pas a des noeuds !!, fichier calc.info"},
      {"F_haut LINEIQUE 0 5 0\n", "F_haut ne correspond pas a des frontieres d'arête d'element,"},
      {"A_arete VOLUMIQUE 0 0 1\n", "A_arete ne correspond pas a des element,"},
      {"E_tout PHYDRO 0 0 1  0 0 3  9810\n", "necessaire pour les chargements surfacique hydrostatique!!, fichier"},
      {"A_arete TORSEUR_PONCT Re= 0 0 -100 Mo= 1 2 3 centre_= 1 2.5 -3\n",
       "A_arete ne correspond pas a des noeuds !!, fichier calc.info ligne 2"},
      // a curve missing from the curves read before
      {"N_bord PONCTUELLE 1 0 0\nF_haut PRESSION 3 COURBE_CHARGE: c9 ECHELLE: 2\n",
       "erreur en lecture du chargement sur la reference F_haut : la courbe1D de nom c9 n'existe pas "
       "(COURBE_CHARGE:), fichier calc.info ligne 3"},
      {"N_bord PONCTUELLE 0 0 nom_Xi_ c9\n", "la courbe1D de nom c9 n'existe pas (nom_Xi_), fichier calc.info"},
      {"F_haut PRESSION nom_VAL_ c9\n", "la courbe1D de nom c9 n'existe pas (nom_VAL_)"},
      {"N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= 1 2 3 centre_= 1 2.5 -3 COURBE_CHARGE: c9\n",
       "reference N_haut : la courbe1D de nom c9 n'existe pas (COURBE_CHARGE:)"},
      {"F_bas P_HYDRODYNA rampe NULL un 1000 COURBE_CHARGE: c9\n", "la courbe1D de nom c9 n'existe pas"},
      // the fluid loads take no load function
      {"F_bas PHYDRO 0 0 1  0 0 3  9810 Fonction_nD_CHARGE: f_quart\n",
       "reference F_bas : le mot \"Fonction_nD_CHARGE:\" n'est pas lu par ce chargement (ce type de chargement "
       "n'utilise pas de fonction nD), fichier calc.info ligne 2"},
      {"F_bas P_HYDRODYNA rampe NULL un 1000 Fonction_nD_CHARGE: f_quart ECHELLE: 2\n",
       "le mot \"Fonction_nD_CHARGE:\" n'est pas lu par ce chargement (ce type de chargement n'utilise pas"},
      {"N_bord PONCTUELLE 1 0 0\nN_absente PRESSION 3\n", "la ref N_absente de(s) PRESSION ne correspond a aucun"},
      {"N_bord PONCTUELLE 1 0 0\nF_haut PRESSION 3 COURBE_CHARGE: un ECHELLE: 1,5\n",
       "erreur en lecture du facteur d'echelle, on attendait un nombre et on a lu: 1,5"},
      {"N_bord PONCTUELLE 1 0 0\nF_haut PRESSION 3 TEMPS_MAXI= deux\n", "on a lu: deux"},
      {"N_bord PONCTUELLE 1 0 0\nF_bas PHYDRO 0 nom_Xi_ absente 0  0 0 0  1\n",
       "** lecture des pressions hydrostatiques **"},
      {"N_bord PONCTUELLE 1 0 0\nF_bas P_HYDRODYNA absente NULL NULL 1\n", "** lecture des pressions hydrodynamiques **"},
      // a word that no reader of the record takes is refused, named with the file and the
      // line, where it was passed over (a value too many, an option misspelt)
      {"N_bord PONCTUELLE 1 0 0\nF_haut PRESSION 10. TEMPS_MAXI 0.5\n",
       "erreur en lecture du chargement sur la reference F_haut : le mot \"TEMPS_MAXI\" n'est pas lu par ce "
       "chargement (mot inconnu ou valeur en trop), fichier calc.info ligne 3"},
      {"F_haut PRESSION 1 0.\n", "le mot \"0.\" n'est pas lu par ce chargement"},
      {"N_bord PONCTUELLE 1 0 0 2\n", "reference N_bord : le mot \"2\" n'est pas lu"},
      {"F_haut PRESSION 3 zzz\n", "le mot \"zzz\" n'est pas lu"},
      {"F_haut PRESSION 3 // x\n", "le mot \"//\" n'est pas lu"},
      {"F_haut PRESSION 3 COURBE_CHARG: un\n", "le mot \"COURBE_CHARG:\" n'est pas lu"},
      {"F_haut UNIFORME 0 0 -1 1\n", "reference F_haut : le mot \"1\" n'est pas lu"},
      {"F_haut PRESSDIR 0 1 0 TEMPS_MAXI= 5 6\n", "le mot \"6\" n'est pas lu"},
      {"F_bas PHYDRO 0 0 1  0 0 3  9810 1\n", "reference F_bas : le mot \"1\" n'est pas lu"},
      {"F_bas P_HYDRODYNA rampe NULL un 1000 2\n", "reference F_bas : le mot \"2\" n'est pas lu"},
      {"A_arete LINEIQUE 0 5 0 0\n", "reference A_arete : le mot \"0\" n'est pas lu"},
      {"A_arete LINEIC_SUIVEUSE 1 0 0 x\n", "le mot \"x\" n'est pas lu"},
      {"E_tout VOLUMIQUE 0 0 -9.81 ECHELLE: 2\n", "le mot \"ECHELLE:\" n'est pas lu"},
      {"N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= 1 2 3 centre_= 1 2.5 -3 4\n", "reference N_haut : le mot \"4\""},
      {"N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= 1 2 3 centre_= 1 2.5 -3 x Fonction_nD_Poids: f_quart\n",
       "le mot \"x\" n'est pas lu"},
      {"F_haut PRESSION 3 COURBE_CHARGE: un ECHELLE: 2 3\n", "le mot \"3\" n'est pas lu"},
      {"F_haut PRESSION 3 TEMPS_MAXI= 2 TEMPS_MINI= 1\n",
       "le mot \"TEMPS_MINI=\" n'est pas lu par ce chargement (option repetee ou hors de l'ordre)"},
      {"F_haut PRESSION 3 TEMPS_MAXI= 2 TEMPS_MAXI= 3\n", "option repetee ou hors de l'ordre"},
      {"N_bord PONCTUELLE champ_de_valeurs:\n1 0 0\n2 fin_champ_de_valeurs:\n",
       "reference N_bord : le mot \"2\" n'est pas lu par ce chargement (mot inconnu ou valeur en trop), fichier "
       "calc.info ligne 4"},
      {"N_bord PONCTUELLE champ_de_valeurs:\n1 0 0\nfin_champ_de_valeurs: TEMPS_MAXI 2\n",
       "le mot \"TEMPS_MAXI\" n'est pas lu"},
  };
  for (const Cas& cas : table)
  {
    SCOPED_TRACE(cas.section);
    Charge c;
    Ouvre("charges\nN_haut PONCTUELLE 0 0 1\nresultats\n");
    Lit(c);
    const std::string avant = Ecrit(c, 1);
    Ouvre("charges\n" + cas.section + "resultats\nfin_du_fichier\n");
    KV_EXPECT_EXCEPTION(c.Lecture1(*f->lecteur, refs, courbes, fonctions), UtilLecture::ErrNouvelleDonnee,
                        cas.message);
    EXPECT_EQ(Ecrit(c, 1), avant);
  }
}

TEST_F(Chargement, FullRestartRecordRoundTrip)
{
  struct Cas
  {
    std::string typecharge;
    std::string lignes;
  };
  const std::vector<Cas> table = {
      {"", lignes_de_chaque_sorte},
      {"typecharge\nTYPE2 0.5 1.5\n",
       "F_haut PRESSION 3.5\n"
       "N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= 0 0 0 centre_= centre_noeud_= 7 TEMPS_t TEMPS_MINI= 1\n"
       "N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= 0 0 0 centre_= centre_gravite_ref_= N_bord TEMPS_0\n"
       "nom_mail= M1 N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= 0 0 0 centre_= centre_noeud_= nom_mail= M1 3 TEMPS_tdt\n"},
      {"typecharge\nTYPE5 rampe\n", "nom_mail= M2 E_tout VOLUMIQUE 0 0 -9.81\n"},
      {"typecharge\nTYPE4 COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 0.\n"
       " Coordonnee dim= 2 2. 1.\n Fin_des_coordonnees_des_points\n",
       ""},
  };
  for (const Cas& cas : table)
  {
    SCOPED_TRACE(cas.typecharge + cas.lignes);
    Charge c;
    Ouvre("charges\n" + cas.lignes + cas.typecharge + "resultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] {
      c.Lecture1(*f->lecteur, refs, courbes, fonctions);
      c.Lecture2(*f->lecteur, courbes, fonctions);
    });
    const std::string texte = Ecrit(c, 1);
    Charge relu;
    Relit(relu, texte, 1);
    EXPECT_EQ(Ecrit(relu, 1), texte);
    EXPECT_EQ(Tailles(relu), Tailles(c));
    EXPECT_EQ(Affichage(relu, false), Affichage(c, false));
  }
}

TEST_F(Chargement, FullRestartBindsTheFluidCurves)
{
  Charge c;
  Ouvre(std::string("charges\n") + lignes_de_chaque_sorte + "resultats\nfin_du_fichier\n");
  Lit(c);
  Charge relu;
  Relit(relu, Ecrit(c, 1), 1);
  EXPECT_EQ(relu.TabPHydrodyna()(1).Frot_fluid(), courbes.Trouve("rampe"));
  EXPECT_EQ(relu.TabPHydrodyna()(1).Coef_aero_t(), courbes.Trouve("un"));
  EXPECT_EQ(relu.Tab_P_i_TorseurPonct().Taille(), 1);

  // a curve the registry lacks stops the reading of the record
  std::string texte = Ecrit(c, 1);
  const size_t ici = texte.find("rampe NULL un");
  ASSERT_NE(ici, std::string::npos) << texte;
  texte.replace(ici, 5, "autre");
  Charge manque;
  KV_EXPECT_STOP(Relit(manque, texte, 1), "** lecture des pressions hydrodynamiques **");
}

TEST_F(Chargement, IncrementalRestartRecord)
{
  // a TYPE2 schedule two steps on
  Ouvre("typecharge\nTYPE2 0.5 1.5\ncontrole\nDELTAt 0.25\nTEMPSFIN 2\nresultats\nfin_du_fichier\n");
  Charge c;
  ParaAlgoControle pa;
  kvtest::CaptureCout([&] {
    c.Lecture2(*f->lecteur, courbes, fonctions);
    pa.Lecture_paraAlgoControle(*f->lecteur);
    c.Debut_calendrier(pa);
    c.Avance();
    c.Avance();
  });
  ASSERT_NE(c.IntensiteCharge(), 0.);
  const std::string texte = Ecrit(c, 2);
  EXPECT_NE(texte.find("\n multi_et_coeff "), std::string::npos) << texte;
  EXPECT_NE(texte.find(" 2 \n temps_cpu_charge:  U= "), std::string::npos) << texte;

  Ouvre("typecharge\nTYPE2 0.5 1.5\nresultats\nfin_du_fichier\n");
  Charge relu;
  kvtest::CaptureCout([&] { relu.Lecture2(*f->lecteur, courbes, fonctions); });
  Relit(relu, texte, 2);
  EXPECT_EQ(relu.IntensiteCharge(), c.IntensiteCharge());
  EXPECT_EQ(relu.MultCharge(), c.MultCharge());
  EXPECT_EQ(Ecrit(relu, 2), texte);

  // a TYPE2 record cannot restart a TYPE5 run
  Ouvre("typecharge\nTYPE5 rampe\nresultats\nfin_du_fichier\n");
  Charge type5;
  kvtest::CaptureCout([&] { type5.Lecture2(*f->lecteur, courbes, fonctions); });
  KV_EXPECT_STOP(Relit(type5, texte, 2),
                 "\n erreur en restart !! on ne peut pas redemarrer avec le type 5 de chargement ");
  // a TYPE5 record under another type: its point index is read and ignored
  const std::string texte5 = Ecrit(type5, 2);
  EXPECT_NE(texte5.find(" 5  para_type5 0 "), std::string::npos) << texte5;
  Charge type1;
  Relit(type1, texte5, 2);
  EXPECT_EQ(Ecrit(type1, 2).find("para_type5"), std::string::npos);
}

// A TYPE3 run restarted from a saved increment: its first step gave the factor 1 to the
// imposed values, the steps after the restart give nothing more.
TEST_F(Chargement, RestartOfType3GivesTheFactorOfTheStartOnce)
{
  const std::string donnees = "typecharge\nTYPE3\ncontrole\nDELTAt 0.25\nTEMPSFIN 2\nresultats\nfin_du_fichier\n";
  Ouvre(donnees);
  Charge c;
  ParaAlgoControle pa;
  kvtest::CaptureCout([&] {
    c.Lecture2(*f->lecteur, courbes, fonctions);
    pa.Lecture_paraAlgoControle(*f->lecteur);
    c.Debut_calendrier(pa);
    c.Avance();
  });
  ASSERT_EQ(c.MultCharge(), 1.);
  const std::string texte = Ecrit(c, 2);

  Ouvre(donnees);
  Charge relu;
  ParaAlgoControle pa2;
  kvtest::CaptureCout([&] {
    relu.Lecture2(*f->lecteur, courbes, fonctions);
    pa2.Lecture_paraAlgoControle(*f->lecteur);
    relu.Debut_calendrier(pa2);
  });
  Relit(relu, texte, 2);
  kvtest::CaptureCout([&] { relu.Avance(); });
  EXPECT_EQ(relu.IntensiteCharge(), 1.);
  EXPECT_EQ(relu.MultCharge(), 0.);
}

TEST_F(Chargement, BadRestartRecordsStop)
{
  Charge c;
  Ouvre("typecharge\nTYPE4 rampe\nresultats\nfin_du_fichier\n");
  kvtest::CaptureCout([&] { c.Lecture2(*f->lecteur, courbes, fonctions); });
  const std::string texte = Ecrit(c, 1);
  struct Cas
  {
    std::string avant, apres, message;
  };
  const std::vector<Cas> table = {
      {"****chargement", "****charge", "\n *** erreur en lecture, on attendait ****chargement  et on a lue ****charge"},
      {"fonction_de_charge:", "fonction_charge:",
       "\n erreur en lecture de la fonction de charge,  on attendait fonction_de_charge: et on a lue fonction_charge:"},
      {"parametres 1", "parametres x", "le nombre de parametres du type illisible"},
  };
  for (const Cas& cas : table)
  {
    SCOPED_TRACE(cas.apres);
    std::string faux = texte;
    const size_t ici = faux.find(cas.avant);
    ASSERT_NE(ici, std::string::npos) << faux;
    faux.replace(ici, cas.avant.size(), cas.apres);
    Charge relu;
    KV_EXPECT_STOP(Relit(relu, faux, 1), cas.message);
  }
  Charge relu;
  KV_EXPECT_STOP(Relit(relu, texte, 3), "Charge::Lecture_base_info(istream& entr,const int cas) cas= 3");
  std::ostringstream os;
  KV_EXPECT_STOP(c.Ecriture_base_info(os, 0), "Charge::Ecriture_base_info(ostream& sort,const int cas) cas= 0");
}

// A mesh name further on in the line belongs to the block's data, not to the block.
TEST_F(Chargement, MeshNameOfTheCentreIsNotTheBlocksMesh)
{
  Charge c;
  Ouvre("charges\n"
        "N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= 0 0 0 centre_= centre_noeud_= nom_mail= M1 3 TEMPS_tdt\n"
        "resultats\nfin_du_fichier\n");
  Lit(c);
  ASSERT_EQ(c.TabTorseurPonct().Taille(), 1);
  EXPECT_EQ(c.TabTorseurPonct()(1).NomMaillage(), nullptr);
  EXPECT_EQ(c.TabTorseurPonct()(1).Type_centre(), 3);
}

}  // namespace

// In dimension 2 a pressure (or a hydrostatic pressure) cannot be computed: refused at
// reading, naming the reference and the line-density kinds; a line density is read.
TEST(ChargementPlan, PressionRefuseeEnDimension2)
{
  ParaGlob para(2);
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  std::map<std::string, int> noms{{"M1", 1}};
  LesReferences refs;
  refs.MiseAJourMap(noms);
  refs.Ajout_reference(new ReferenceAF("A_droite", 1, 4));
  struct Cas
  {
    const char* section;
    const char* message;  // empty: read
  };
  const Cas table[] = {
      {"A_droite PRESSION -10.\n", "\n erreur dans la lecture des chargements : une charge PRESSION sur la reference "
                                   "A_droite n'est pas calculable en dimension 2"},
      {"A_droite LINEIQUE 1 0\nA_droite PHYDRO 0 1  0 0  9810\n",
       "une charge PHYDRO sur la reference A_droite n'est pas calculable en dimension 2"},
      {"A_droite LINEIQUE 1 0\n", ""},
      {"A_droite LINEIC_SUIVEUSE 0 -10\n", ""},
  };
  for (const Cas& cas : table)
  {
    SCOPED_TRACE(cas.section);
    Charge c;
    FichierCourbes f(std::string("charges\n") + cas.section + "resultats\n");
    if (std::string(cas.message).empty())
    {
      kvtest::CaptureCout([&] { c.Lecture1(*f.lecteur, refs, courbes, fonctions); });
      EXPECT_EQ(c.TabFlineique().Taille() + c.TabFlineiqueSuiv().Taille(), 1);
      continue;
    }
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { c.Lecture1(*f.lecteur, refs, courbes, fonctions); }, &sortie));
    EXPECT_NE(sortie.find(cas.message), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("LINEIQUE (direction fixe) ou LINEIC_SUIVEUSE"), std::string::npos) << sortie;
    EXPECT_EQ(c.TabPresUnif().Taille() + c.TabPHydro().Taille(), 0);
  }
}
