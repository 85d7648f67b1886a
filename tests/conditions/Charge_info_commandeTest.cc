// Command template of the loads: each load line written from scripted console answers
// (values, block options, torsors) reads back through the section reader with the values
// answered; the dialogue ends cleanly wherever the input ends.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "GabaritConsole.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "blocks/BlocCharge.h"
#include "conditions/Charge.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

namespace {

// Console answers from a script drive the load dialogue, and the text it writes is fed back to the
// section reader. Construire runs the dialogue on a fresh Charge and returns the written text with
// the console output; Relire gives that text to Charge::Lecture1 together with the references,
// curves and functions held by the fixture. The tests then compare the loads read through Blocs,
// which dumps them as text, and Nb_blocs, which counts them. The fixture must be filled before a
// reading, because the load lines name its curves, functions and references.
const char* const courbes_rampe_et_un =
    "les_courbes_1D\n"
    "rampe COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
    " Coordonnee dim= 2 0. 0.\n Coordonnee dim= 2 10. 20.\n Fin_des_coordonnees_des_points\n"
    "un COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
    " Coordonnee dim= 2 0. 1.\n Coordonnee dim= 2 10. 1.\n Fin_des_coordonnees_des_points\n"
    "resultats\n";

// The functions the templates name, which the reading finds in the registry (the weights
// of a torsor take the distance to the centre and the 3 components of P - C).
const char* const fonctions_des_gabarits =
    "les_fonctions_nD\n"
    "f_quart FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.25\nfin_parametres_fonction_expression_litterale_\n"
    "f_re FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.\nfin_parametres_fonction_expression_litterale_\n"
    "f_mo FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.\nfin_parametres_fonction_expression_litterale_\n"
    "f_c FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.\nfin_parametres_fonction_expression_litterale_\n"
    "f_p FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= d un_argument= dx un_argument= dy un_argument= dz\n"
    "  fct= 1.+d+0.*dx+0.*dy+0.*dz\nfin_parametres_fonction_expression_litterale_\n"
    "resultats\n";

// Holds what a load line can name, rebuilt for each test. Only the reading receives these tables:
// Construire is static and hands none of them to the dialogue, so a name accepted there is checked
// against them when the text is read back.
class ModeleCharge : public ::testing::Test
{
 protected:
  ModeleCharge()
  {
    FichierCourbes g(courbes_rampe_et_un);
    FichierCourbes h(fonctions_des_gabarits);
    // The curves are read before the functions, which were built with the address of the curve
    // table. The captured output is dropped, so the readers' messages stay out of the test log.
    kvtest::CaptureCout([&] {
      courbes.Lecture(*g.lecteur);
      fonctions.Lecture(*h.lecteur);
    });
    // The mesh numbers given here are those the references below carry as their second argument.
    refs.MiseAJourMap(noms);
    for (const char* nom : {"N_bord", "N_haut"}) refs.Ajout_reference(new ReferenceNE(nom, 1, 1));
    // each of the kind its loads take: faces, edges, elements
    for (const char* nom : {"F_haut", "F_bas"}) refs.Ajout_reference(new ReferenceAF(nom, 1, 3));
    refs.Ajout_reference(new ReferenceAF("A_arete", 1, 4));
    refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    // The same name on mesh 2, for the case that loads M2 E_tout; the other references exist on
    // mesh 1 only.
    refs.Ajout_reference(new ReferenceNE("E_tout", 2, 2));
  }
  // The Charge is local to the call, so no answer of one dialogue can reach the next.
  // type_de_charge selects the second command entry point instead of the one that writes load
  // lines.
  static GabaritConsole Construire(const std::string& reponses, bool type_de_charge = false)
  {
    Charge c;
    return Execute_gabarit(reponses, [&](UtilLecture& lec) {
      if (type_de_charge)
        c.Info_commande_LesCharges2(lec);
      else
        c.Info_commande_LesCharges1(lec);
    });
  }
  // Reads the charges section of texte into c; false on a reading error.
  bool Relire(const std::string& texte, Charge& c)
  {
    return Relire_section(texte, [&](UtilLecture& lec) { c.Lecture1(lec, refs, courbes, fonctions); });
  }
  static std::string Blocs(const Charge& c)
  {
    std::ostringstream s;
    // 17 significant digits are enough to tell any two doubles apart, so a value altered in its
    // last bits by the round trip is not hidden by rounding in the dump.
    s.precision(17);
    c.Ecriture_base_info(s, 1);
    return s.str();
  }
  // Sums the ten load tables. A new kind of load must be added here, or the tests that expect zero
  // loads would not see it.
  static int Nb_blocs(Charge& c)
  {
    return c.TabFvol().Taille() + c.TabFsurfac().Taille() + c.TabPresUnif().Taille() + c.TabPonctuel().Taille() +
           c.TabPresUniDir().Taille() + c.TabPHydro().Taille() + c.TabPHydrodyna().Taille() +
           c.TabFlineique().Taille() + c.TabFlineiqueSuiv().Taille() + c.TabTorseurPonct().Taille();
  }

  // Members are built in declaration order and destroyed in reverse, so this one exists before the
  // tables below and outlives them.
  ParaGlob para{3};
  RepertoireTemporaire rep;
  LesCourbes1D courbes;
  // Must stay declared after courbes, whose address it takes at construction.
  LesFonctions_nD fonctions{&courbes};
  std::map<std::string, int> noms{{"M1", 1}, {"M2", 2}};
  LesReferences refs;
};

struct Cas
{
  const char* nom;
  std::string reponses;
  std::string attendu;  // the line the answers stand for, as a user would type it
};

// Each script holds one answer per line. In the first case, "o" means no mesh name is asked, 1
// picks PONCTUELLE, then come the reference and the values, one "f" ends the options and the last
// "f" ends the loads. With "n" the mesh name follows the load number, and the expected line starts
// with nom_mail=. An empty line takes the default or ends a menu, as the second case shows.
const std::vector<Cas>& Table_des_cas()
{
  static const std::vector<Cas> cas = {
      {"ponctuelle", "o\n1\nN_bord\n1 0 -2.123456789\nf\nf\n", "N_bord PONCTUELLE 1 0 -2.123456789"},
      {"volumique, courbe et echelle", "\n2\nE_tout\n0 0 -9.81\n1\nrampe\n3\n2\n\n\n",
       "E_tout VOLUMIQUE 0 0 -9.81 COURBE_CHARGE: rampe ECHELLE: 2"},
      {"lineique, temps mini fixe et maxi par fonction", "o\n3\nA_arete\n0 5 0\n4\n1\n7\nf_quart\nf\nf\n",
       "A_arete LINEIQUE 0 5 0 TEMPS_MINI= 1 TEMPS_MAXI= fct_nD: f_quart"},
      // 6 then 4: the fixed minimum only
      {"lineique suiveuse, fonction puis fixe", "o\n4\nA_arete\n1 0 0\n6\nf_quart\n4\n0.5\nf\nf\n",
       "A_arete LINEIC_SUIVEUSE 1 0 0 TEMPS_MINI= 0.5"},
      // 4 then 6: the function
      {"uniforme, fixe puis fonction", "o\n5\nF_haut\n0 0 -1\n4\n0.5\n6\nf_quart\nf\nf\n",
       "F_haut UNIFORME 0 0 -1 TEMPS_MINI= fct_nD: f_quart"},
      // the scale follows each name: the line reads back
      {"pression, courbe, fonction et echelle", "o\n6\nF_haut\n3.5\n1\nrampe\n2\nf_quart\n3\n4\nf\nf\n",
       "F_haut PRESSION 3.5 COURBE_CHARGE: rampe ECHELLE: 4 Fonction_nD_CHARGE: f_quart ECHELLE: 4"},
      {"surfacique suiveuse, temps maxi", "o\n7\nF_haut\n0 1 0\n5\n2\nf\nf\n", "F_haut PRESSDIR 0 1 0 TEMPS_MAXI= 2"},
      {"hydrostatique avec l'attribut", "o\n8\nF_bas\n0 0 1\n0 0 0\n9810\n8\no\nf\nf\n",
       "F_bas PHYDRO 0 0 1 0 0 0 9810 ATTRIBUT_ sans_limitation_"},
      {"hydrostatique, attribut refuse", "o\n8\nF_bas\n0 0 1\n0 0 0\n9810\n8\no\n8\nn\nf\nf\n",
       "F_bas PHYDRO 0 0 1 0 0 0 9810"},
      {"hydrodynamique", "o\n9\nF_bas\nrampe\n\nun\n1000\nf\nf\n", "F_bas P_HYDRODYNA rampe NULL un 1000"},
      {"torseur fixe", "o\n10\nN_haut\n\n0 0 -100\n1\n1 2 3\n\n1 2.5 -3\n\nf\nf\n",
       "N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= 1 2 3 centre_= 1 2.5 -3"},
      {"torseur par fonctions, centre noeud, poids",
       "o\n10\nN_haut\n2\nf_re\n2\nf_mo\n3\n5\nTEMPS_X\nTEMPS_t\n1\nf_p\n1\nrampe\nf\nf\n",
       "N_haut TORSEUR_PONCT Re= Fonction_nD_Re: f_re Mo= Fonction_nD_Mo: f_mo centre_= centre_noeud_= 5 TEMPS_t "
       "Fonction_nD_Poids: f_p COURBE_CHARGE: rampe"},
      {"torseur, centre fonction", "o\n10\nN_haut\n1\n0 0 1\n1\n0 0 0\n2\nf_c\n2\nf\nf\n",
       "N_haut TORSEUR_PONCT Re= 0 0 1 Mo= 0 0 0 centre_= Fonction_nD_centre_: f_c"},
      {"torseur, centre de gravite, maillages",
       "n\n10\nM1\nN_haut\n1\n0 0 -1\n1\n0 0 0\n4\nM1\nN_bord\nTEMPS_0\n2\nf\nf\n",
       "nom_mail= M1 N_haut TORSEUR_PONCT Re= 0 0 -1 Mo= 0 0 0 centre_= centre_gravite_ref_= nom_mail= M1 N_bord "
       "TEMPS_0"},
      {"plusieurs maillages", "n\n2\nM2\nE_tout\n0 0 -9.81\nf\n1\nM1\nN_bord\n1 1 1\nf\nf\n",
       "nom_mail= M2 E_tout VOLUMIQUE 0 0 -9.81\nnom_mail= M1 N_bord PONCTUELLE 1 1 1"},
  };
  return cas;
}

// The answers and the hand-written line go through the same reader and are compared as dumps, so
// differences in spacing or number layout between the two texts do not matter.
TEST_F(ModeleCharge, ChaqueChargeRelueDonneLesValeursRepondues)
{
  for (const Cas& c : Table_des_cas())
  {
    SCOPED_TRACE(c.nom);
    const GabaritConsole g = Construire(c.reponses);
    EXPECT_EQ(g.sorties, 0);
    Charge relu, attendu;
    // A failed ASSERT leaves the whole test, so the cases after it in the table are not run.
    ASSERT_TRUE(Relire(g.fichier, relu)) << g.fichier;
    ASSERT_TRUE(Relire("charges\n" + c.attendu + "\n", attendu)) << c.attendu;
    // Two empty Charges would give equal dumps; this makes sure that the comparison below bears on
    // a real load.
    EXPECT_GT(Nb_blocs(attendu), 0);
    EXPECT_EQ(Blocs(relu), Blocs(attendu)) << g.fichier;
  }
}

TEST_F(ModeleCharge, LigneDeSectionEtFinImmediate)
{
  const std::string section = "\n\n       charges #------------#        ";
  // Four ways to give no load: input ended at the first question, then "f", an empty line and 0 at
  // the load menu.
  for (const char* reponses : {"", "o\nf\n", "o\n\n", "o\n0\n"})
  {
    const GabaritConsole g = Construire(reponses);
    EXPECT_EQ(g.sorties, 0);
    // The sizes are unsigned: with a shorter text the subtraction below would wrap round and
    // substr would throw.
    ASSERT_GE(g.fichier.size(), section.size());
    EXPECT_EQ(g.fichier.substr(g.fichier.size() - section.size()), section) << reponses;
  }
  // an empty answer at the menu of the options writes nothing after the values
  const GabaritConsole g = Construire("o\n6\nF_haut\n3.5\n\nf\n");
  EXPECT_EQ(g.sorties, 0);
  // Searching for the section line and the load line as one string also proves that nothing is
  // written between them.
  EXPECT_NE(g.fichier.find(section + "\nF_haut PRESSION 3.5 \n"), std::string::npos) << g.fichier;
  const GabaritConsole g2 = Construire("", true);
  EXPECT_EQ(g2.sorties, 0);
  EXPECT_NE(g2.console.find("\n cas non implante pour l'instant mais c'est en cours ! "), std::string::npos);
  EXPECT_EQ(g2.fichier.find("typecharge"), std::string::npos);
}

// A refused or abandoned load must leave a section that still reads without error and holds no
// load. The console message shows that the dialogue reached the intended refusal, since an empty
// section alone could come from stopping earlier.
TEST_F(ModeleCharge, RefusNEcriventRien)
{
  struct Refus
  {
    std::string reponses;
    std::string message;
  };
  const std::vector<Refus> refus = {
      {"o\n6\nA_arete\nf\n", "\n *** erreur, la premiere lettre de la ref surfacique A_arete doit etre F et non A !!"},
      {"o\n1\nF_haut\nf\n", "\n *** erreur, la premiere lettre de la ref de noeud F_haut doit etre N et non F !!"},
      {"o\n2\nN_bord\nf\n", "\n *** erreur, la premiere lettre de la ref d'element N_bord doit etre E et non N !!"},
      {"o\n3\nF_haut\nf\n", "\n *** erreur, la premiere lettre de la ref d'arete F_haut doit etre A et non F !!"},
      {"o\n10\nF_haut\nf\n", "\n *** erreur, la premiere lettre de la ref de noeuds F_haut doit etre N et non F !!"},
      {"o\n12\nf\n", "\n Erreur on attendait un entier entre 0 et 11 !!, \n redonnez une bonne valeur"
                     "\n ou taper f ou 0 pour arreter le programme"},
      {"o\n?\nf\n", "documentation"},
      // the user stops the torsor: nothing of its line is written
      {"o\n10\nN_haut\n3\nf\n", "\n --- definition de la resultante du torseur ---  "},
      {"o\n10\nN_haut\n7\nf\nf\n", "\n *** mauvais choix, vous devez donner une valeur entre 1 et 2 !\n recommencer "},
      {"o\n10\nN_haut\n\n0 0 1\n\n0 0 0\n5\nf\n", "\n --- definition du centre du torseur ---  "},
      {"o\n10\nN_haut\n\n0 0 1\n\n0 0 0\n\n0 0 0\nf\nf\n", "\n --- definition eventuelle d'une fonction poids ---  "},
  };
  for (const Refus& r : refus)
  {
    // The wrong-letter cases use names that the fixture does register, so the zero count is not
    // owed to an unknown reference.
    const GabaritConsole g = Construire(r.reponses);
    EXPECT_EQ(g.sorties, 0);
    EXPECT_NE(g.console.find(r.message), std::string::npos) << r.reponses << "\n" << g.console;
    Charge relu;
    ASSERT_TRUE(Relire(g.fichier, relu)) << g.fichier;
    EXPECT_EQ(Nb_blocs(relu), 0) << r.reponses << "\n" << g.fichier;
  }
}

TEST_F(ModeleCharge, MenuDesOptions)
{
  // with the attribute "_" the menu stops at 7: 8 is out of range
  std::ostringstream s;
  BlocCharge<BlocDdlLim<BlocForces> > b;
  std::string console;
  {
    // The answers run as follows: 8 is refused, 3 then 0.5 sets the scale, 1 then rampe sets the
    // curve, and the empty line ends the menu. The inner block ends the scripted input before the
    // checks.
    kvtest::CinScript cin("8\n3\n0.5\n1\nrampe\n\n");
    console = kvtest::CaptureCout([&] { b.Info_commande_BlocCharge(s, "_"); });
  }
  EXPECT_NE(console.find("\n Erreur on attendait un entier entre 0 et 7 !!, "), std::string::npos);
  EXPECT_EQ(console.find("(8)  attribut"), std::string::npos);
  // The scale was answered first but is written after the curve name: the text follows the order
  // the reader expects, not that of the answers.
  EXPECT_EQ(s.str(), " COURBE_CHARGE: rampe  ECHELLE: 0.5 ");
  // the block keeps the answers
  EXPECT_EQ(b.NomCourbeCharge(), "rampe");
  // Exact equality is fine here, as 0.5 has an exact binary form.
  EXPECT_EQ(b.Echelle_courbe(), 0.5);
  EXPECT_EQ(b.Attribut(), "_");
  // a scale with neither curve nor function multiplies nothing: it is not written
  std::ostringstream s2;
  {
    kvtest::CinScript cin("3\n2\nf\n");
    // A new block is used because b already holds a curve name, which would give the scale
    // something to multiply.
    kvtest::CaptureCout([&] { BlocCharge<BlocDdlLim<BlocForces> >().Info_commande_BlocCharge(s2, "_"); });
  }
  EXPECT_EQ(s2.str(), "");
}

// Wherever the input ends, the dialogue stops and what it wrote reads back as a leading
// part of the loads of the whole dialogue.
TEST_F(ModeleCharge, FinDEntreeAChaqueQuestion)
{
  // Five loads in a row: a pressure, a hydrostatic, a hydrodynamic and two torsors, each preceded
  // by its mesh name since the first answer is "n".
  const std::string script =
      "n\n6\nM1\nF_haut\n3.5\n1\nrampe\n3\n2\n4\n0.5\n7\nf_quart\nf\n"
      "8\nM1\nF_bas\n0 0 1\n0 0 0\n9810\n8\no\nf\n"
      "9\nM1\nF_bas\nrampe\nNULL\nun\n1000\nf\n"
      "10\nM1\nN_haut\n1\n0 0 -100\n2\nf_mo\n3\nM1\n5\nTEMPS_t\n1\nf_p\n5\n3\nf\n"
      "10\nM1\nN_haut\n1\n0 0 -1\n1\n0 0 0\n4\nM1\nN_bord\nTEMPS_0\n2\nf\n";
  Charge complet;
  ASSERT_TRUE(Relire(Construire(script).fichier, complet));
  ASSERT_EQ(Nb_blocs(complet), 5);
  // Offsets just after each newline, plus 0 for an empty input. The script starts with "n", "6",
  // "M1", which gives 0, 2, 4, 7 and so on.
  std::vector<size_t> fins = {0};
  for (size_t p = script.find('\n'); p != std::string::npos; p = script.find('\n', p + 1)) fins.push_back(p + 1);
  for (size_t fin : fins)
    for (bool coupe_en_ligne : {false, true})
    {
      // The second pass drops the final newline, so the last answer ends with the input itself:
      // for fin = 4 the script is "n", newline, "6". The test on fin keeps 0 from wrapping to a
      // huge length, which would make substr return the whole script.
      const size_t n = (coupe_en_ligne && fin > 1) ? fin - 1 : fin;
      const std::string partiel = script.substr(0, n);
      SCOPED_TRACE(partiel);
      const GabaritConsole g = Construire(partiel);
      EXPECT_EQ(g.sorties, 0);
      Charge relu;
      ASSERT_TRUE(Relire(g.fichier, relu)) << g.fichier;
      EXPECT_LE(Nb_blocs(relu), Nb_blocs(complet));
      // values are never cut: a load written has the values of the whole dialogue
      for (int i = 1; i <= relu.TabPresUnif().Taille(); ++i)
        EXPECT_EQ(relu.TabPresUnif()(i).Val(1), complet.TabPresUnif()(i).Val(1));
      // The same index serves both sides because a shortened dialogue gives its loads in the order
      // of the full one. Only the first value is compared here.
      for (int i = 1; i <= relu.TabPHydro().Taille(); ++i)
        EXPECT_EQ(relu.TabPHydro()(i).Val(1), complet.TabPHydro()(i).Val(1));
      // Torsors are compared by the name of their reference, not by their values.
      for (int i = 1; i <= relu.TabTorseurPonct().Taille(); ++i)
        EXPECT_EQ(relu.TabTorseurPonct()(i).Nom_Ref_pour_Ce().nom2, complet.TabTorseurPonct()(i).Nom_Ref_pour_Ce().nom2);
    }
}

}  // namespace
