// Command templates of the condition sections: each blocked or linear condition written
// from scripted console answers reads back through the section reader with the values
// answered; the dialogues end cleanly wherever the input ends.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GabaritConsole.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "conditions/DdlLim.h"
#include "conditions/I_O_Condilineaire.h"
#include "conditions/LesCondLim.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

namespace {

// The fixture in a space of dimension D.
template <int D>
class ModeleCondLimD : public ::testing::Test
{
 protected:
  // The body uses noms and refs, which are already built by then: members are constructed in
  // declaration order before the body runs. N_bord exists in both meshes with the same nodes, so
  // only the mesh name tells the two apart. N_bas and N_haut exist in mesh 1 alone, which is why
  // the scripts with several meshes answer M1 for them.
  ModeleCondLimD()
  {
    refs.MiseAJourMap(noms);
    for (int m : {1, 2}) refs.Ajout_reference(new ReferenceNE(Noeuds({1, 2}), m, 1, "N_bord"));
    refs.Ajout_reference(new ReferenceNE(Noeuds({3, 6}), 1, 1, "N_bas"));
    refs.Ajout_reference(new ReferenceNE(Noeuds({4, 5}), 1, 1, "N_haut"));
    // Tangent conditions take a reference whose name starts with A; node references are refused
    // there, and the other conditions need an N.
    refs.Ajout_reference(new ReferenceAF("A_arete", 1, 4));
  }
  static Tableau<int> Noeuds(const std::vector<int>& v)
  {
    Tableau<int> t(static_cast<int>(v.size()));
    // Tableau counts from 1 and std::vector from 0, hence the shift: {3, 6} gives t(1) = 3 and
    // t(2) = 6.
    for (int i = 1; i <= t.Taille(); ++i) t(i) = v[i - 1];
    return t;
  }
  // Runs the template of section `section` (1 blocages, 2 linear conditions).
  static GabaritConsole Construire(const std::string& reponses, int section)
  {
    // The dialogue works on an empty LesCondLim and receives no reference table, so a name
    // answered here is looked up only when Relire reads the result.
    LesCondLim cl;
    // Any section number other than 1 or 2 falls through to the third template, so a wrong number
    // in a case does not fail here.
    return Execute_gabarit(reponses, [&](UtilLecture& lec) {
      if (section == 1)
        cl.Info_commande_LesCondLim1(lec);
      else if (section == 2)
        cl.Info_commande_LesCondLim2(lec);
      else
        cl.Info_commande_LesCondLim3(lec);
    });
  }
  // Reads the sections of texte into cl; false on a reading error.
  bool Relire(const std::string& texte, LesCondLim& cl)
  {
    // Both readers run for every text, even one holding a single section, so each must leave its
    // table empty when its own section is absent. The order is fixed: blocages come before the
    // linear conditions when a text holds both.
    return Relire_section(texte, [&](UtilLecture& lec) {
      cl.Lecture1(lec, refs);
      cl.Lecture2(lec, refs);
    });
  }
  // The input tables in their restart form, reals at 17 digits.
  static std::string Tables(const LesCondLim& cl)
  {
    std::ostringstream s;
    // Seventeen significant digits distinguish any two doubles, so equal texts mean equal reals
    // and a last-bit difference shows up in the comparison.
    s.precision(17);
    cl.Ecriture_base_info(s, 1);
    return s.str();
  }

  // Declared first, so the dimension is set before the references are built and outlives them on
  // destruction.
  ParaGlob para{D};
  RepertoireTemporaire rep;
  std::map<std::string, int> noms{{"M1", 1}, {"M2", 2}};
  LesReferences refs;
};
using ModeleCondLim = ModeleCondLimD<3>;
using ModeleCondLim2D = ModeleCondLimD<2>;

// Pairs a dialogue with the section it must amount to. The two are compared after reading, through
// Tables, so the comment lines and layout of the generated file do not matter.
struct CasCondLim
{
  const char* nom;
  int section;
  // One answer per line. A first answer "o" leaves the mesh name out; after "n" the name is asked
  // for each condition once its menu is closed, which is why M2 follows the 0 in the scripts with
  // several meshes.
  std::string reponses;  // console answers
  std::string attendu;   // the section the answers stand for, as a user would type it
};

const std::vector<CasCondLim>& Table_des_cas_condlim()
{
  // In "deplacement bloque", o drops mesh names, 1 opens a condition, 1 picks a displacement, UX
  // and N_bas fill it, 0 closes it and f ends the dialogue, giving "N_bas UX". Displacements are
  // also accepted in lower case or by rank, 2 being UY. A general linear condition takes one
  // coefficient per reference and per direction: N_haut with N_bas in 3D needs 2 x 3 = 6. With
  // curves there is one more than the coefficients, the first for the value: c0 to c3 for three.
  static const std::vector<CasCondLim> cas = {
      {"deplacement bloque", 1, "o\n1\n1\nUX\nN_bas\n0\nf\n", "blocages\nN_bas UX\n"},
      {"valeur et temps mini", 1, "\n1\n1\n2\nN_haut\n3\n0.5\n6\n1\n\n\n", "blocages\nN_haut 'UY= 0.5' TEMPS_MINI= 1\n"},
      {"courbe, echelle, temps maxi, relatif", 1, "o\n1\n1\nuz\nN_haut\n4\nrampe\n5\n2.5\n7\n3\n8\n0\nf\n",
       "blocages\nN_haut 'UZ= COURBE_CHARGE: rampe ECHELLE: 2.5' TEMPS_MAXI= 3 BLOCAGE_RELATIF_\n"},
      {"autre ddl par fonction nD", 1, "o\n1\n2\nPAS_UN_DDL\n2\nTEMP\nN_bas\n15\nf_T\n5\n3\n0\nf\n",
       "blocages\nN_bas 'TEMP= Fonction_nD_CHARGE: f_T ECHELLE: 3'\n"},
      {"courbe et fonction", 1, "o\n1\n1\n1\nN_bas\n4\nrampe\n15\nf_T\n0\nf\n",
       "blocages\nN_bas 'UX= COURBE_CHARGE: rampe Fonction_nD_CHARGE: f_T'\n"},
      {"plusieurs deplacements", 1, "o\n1\n14\n1\n3\n9\n1\nf\nN_bord\n0\nf\n", "blocages\nN_bord UX UZ\n"},
      {"tangente", 1, "o\n1\n9\nA_arete\n1\n2\n0.5\n3\nrampe\n2\n6\n1\n0\nf\n",
       "blocages\nA_arete typeCL_= TANGENTE_CL UX 'UY= 0.5' 'UZ= COURBE_CHARGE: rampe ECHELLE: 2' TEMPS_MINI= 1\n"},
      {"mouvement solide", 1, "o\n1\n10\nN_bord\n1\n1 2 3\nf\n4\nrampe\n5\n2\n0\nf\n",
       "blocages\nN_bord mouvement_solide_\n translation_= 1 2 3\nfin_mouvement_solide_ COURBE_CHARGE: rampe "
       "ECHELLE: 2\n"},
      {"champ de valeurs", 1, "o\n1\n11\nN_haut\n2\nUX\n1\n0.25\nUY\n2\nrampe\n3\n6\n0.5\n0\nf\n",
       "blocages\nN_haut champ_de:\n'UX= 0.25'\n'UY= COURBE_CHARGE: rampe ECHELLE: 3'\nfin_champ_de_ TEMPS_MINI= 0.5\n"},
      {"plusieurs maillages, deux conditions", 1, "n\n1\n1\n1\nN_bord\n0\nM2\n1\n1\n2\nN_bas\n0\nM1\nf\n",
       "blocages\nnom_mail= M2 N_bord UX\nnom_mail= M1 N_bas UY\n"},
      {"condition generale", 2,
       "o\n1\n4\n1\nN_haut\n2\nN_bas\nf\n3\nUY\n4\n2\n5\n1\n0\n0\n-1\n0\n0.125\n7\n0.5\n8\n4\n10\n0\nf\n",
       "condition_limite_lineaire_\nN_haut enu= UY\n refs_associe= N_bas fin_list_refs_associe_ TEMPS_MINI= 0.5 "
       "TEMPS_MAXI= 4\n val_condi_lineaire= 2 coefficients= 1 0 0 -1 0 0.125 fin_list_coefficients_\n"},
      {"condition generale avec courbes, relative", 2,
       "o\n1\n4\n1\nN_haut\n5\n1\n2\n3\n6\no\n9\nc0\nc1\nc2\nc3\n0\nf\n",
       "condition_limite_lineaire_\nN_haut enu= X1\n CONDITION_RELATIVE= 1\n val_condi_lineaire= 0 coefficients= 1 2 3 "
       "fin_list_coefficients_ AvecFonctionsDeCharges_\n deb_fonction_de_charge= c0 c1 c2 c3 "
       "fin_list_fonctions_de_charges_\n"},
      {"projection, centre fixe", 2, "o\n1\n3\n1\nN_haut\n2\n0 0 1\n5\n0 0 2\n0\nf\n",
       "condition_limite_lineaire_\nN_haut enu= X1\n def_auto_coef_planOuDroite_ centre_fixe_ 0 0 1 coefficients= 0 0 2 "
       "fin_list_coefficients_\n"},
      {"projection, noeud a t, temps, courbes", 2, "o\n1\n3\n1\nN_haut\n2\n1 1 1\n4\n5\n5\n1 1 0\n6\n1\n7\n2\n8\nca\ncb\ncc\n0\nf\n",
       "condition_limite_lineaire_\nN_haut enu= X1\n TEMPS_MINI= 1 TEMPS_MAXI= 2\n def_auto_coef_planOuDroite_ "
       "centre_noeud_a_t_ 5 coefficients= 1 1 0 fin_list_coefficients_ AvecFonctionsDeCharges_\n"
       " deb_fonction_de_charge= ca cb cc fin_list_fonctions_de_charges_\n"},
      {"stricte egalite", 2, "o\n1\n5\n1\nN_haut\n2\nN_bas\nN_bord\no\n3\nUX\n5\n3\n6\n0\nf\n",
       "condition_limite_lineaire_\nN_haut enu= UX\n refs_associe= N_bas N_bord fin_list_refs_associe_ "
       "TEMPS_MAXI= 3\n stricte_egalite_\n"},
      {"plusieurs maillages", 2, "n\n1\n4\n1\nN_bord\nM2\n2\nN_bord\nM1\nf\n5\n1\n0\n0\n0\n0\n0\n0\nf\n",
       "condition_limite_lineaire_\nnom_mail= M2 N_bord enu= X1\n refs_associe= nom_mail= M1 N_bord "
       "fin_list_refs_associe_\n val_condi_lineaire= 0 coefficients= 1 0 0 0 0 0 fin_list_coefficients_\n"},
      {"projection, noeud a t0 d'un maillage", 2, "n\n1\n3\n1\nN_bord\nM2\n3\nM1\n4\n5\n0 1 0\n0\nf\n",
       "condition_limite_lineaire_\nnom_mail= M2 N_bord enu= X1\n def_auto_coef_planOuDroite_ centre_noeud_a_t0_ "
       "nom_mail= M1 4 coefficients= 0 1 0 fin_list_coefficients_\n"},
  };
  return cas;
}

TEST_F(ModeleCondLim, ChaqueConditionRelueDonneLesValeursRepondues)
{
  for (const CasCondLim& c : Table_des_cas_condlim())
  {
    SCOPED_TRACE(c.nom);
    const GabaritConsole g = Construire(c.reponses, c.section);
    EXPECT_EQ(g.sorties, 0);
    // Fresh objects on each turn, since conditions left from the previous case would be counted
    // again.
    LesCondLim relu, attendu;
    // ASSERT leaves the whole test here, so the tables of a text that failed to read are not
    // compared, and the cases after it do not run.
    ASSERT_TRUE(Relire(g.fichier, relu)) << g.fichier;
    ASSERT_TRUE(Relire(c.attendu, attendu)) << c.attendu;
    EXPECT_EQ(relu.TabBloq().Taille() + relu.Tab_iocondiline().Taille(),
              attendu.TabBloq().Taille() + attendu.Tab_iocondiline().Taille());
    // Two empty tables would compare equal, so the expected section must have produced at least
    // one condition.
    EXPECT_GT(attendu.TabBloq().Taille() + attendu.Tab_iocondiline().Taille(), 0);
    EXPECT_EQ(Tables(relu), Tables(attendu)) << g.fichier;
  }
}

TEST_F(ModeleCondLim, LignesDeSection)
{
  // The closing answer is given as a capital F here, where the other scripts use f.
  const GabaritConsole g = Construire("o\nF\n", 1);
  EXPECT_EQ(g.sorties, 0);
  EXPECT_NE(g.fichier.find("\n       blocages #------------# "
                           "\n#-----------------------------------------------------------"
                           "\n#  nom du maillage | Ref noeud |  Blocages"
                           "\n#-----------------------------------------------------------"),
            std::string::npos)
      << g.fichier;
  EXPECT_NE(g.console.find("\n# ----- definition des conditions limites cinematiques ----- "), std::string::npos);
  // At this menu only 0, 1 or f is accepted. The 2 is refused with a message and the question is
  // put again, so the f that follows still ends the dialogue.
  const GabaritConsole g2 = Construire("n\n2\nf\n", 2);
  EXPECT_EQ(g2.sorties, 0);
  EXPECT_NE(g2.fichier.find("\n       condition_limite_lineaire_  #------------# "
                            "\n#-----------------------------------------------------------"
                            "\n#  nom du maillage | Ref noeud |  CLL "),
            std::string::npos);
  EXPECT_NE(g2.console.find("\n --> les prochaines CLL seront associees a un nom de maillage "), std::string::npos);
  EXPECT_NE(g2.console.find("\n Erreur on attendait un entier entre 0 et 1 !!, \n redonnez une bonne valeur"
                            "\n ou taper f ou 0 pour arreter le programme\n le cas 2 n'est pas  traite !!"),
            std::string::npos);
  // The third template asks nothing that this test answers: with empty input it must return, warn
  // on the console and leave its keyword out of the command file.
  const GabaritConsole g3 = Construire("", 3);
  EXPECT_EQ(g3.sorties, 0);
  EXPECT_NE(g3.console.find("\n *** warning : la partie initialisation n'est pas encore operationnelle *** "),
            std::string::npos);
  EXPECT_EQ(g3.fichier.find("initialisation"), std::string::npos);
}

TEST_F(ModeleCondLim, RefusNEcriventRien)
{
  struct Refus
  {
    int section;
    std::string reponses;
    std::string message;
  };
  // Each script makes one bad or incomplete answer, then closes the menus with 0 and f. The
  // closing matters for linear conditions: completeness is checked there, as with N_haut alone and
  // no coefficients, where 3 are needed in 3D.
  const std::vector<Refus> refus = {
      {1, "o\n1\n1\nUX\nE_tout\n0\nf\n", "\n *** erreur, la premiere lettre de la ref de noeud E_tout doit etre N et non E !!"},
      {1, "o\n1\n1\nUW\n0\nf\n", "\n *** choix non valide !"},
      {1, "o\n1\n2\nPAS_UN_DDL\n0\nf\n", "\n *** erreur, ce ddl n'existe pas ****"},
      {1, "o\n1\n16\n0\nf\n", "\n Erreur on attendait un entier entre 0 et 16 !!, "},
      {1, "o\n1\n11\nN_haut\n1\nPAS_UN_DDL\n0\nf\n", "\n *** erreur, ce ddl n'existe pas ****, on sort de la condition !!"},
      {1, "o\n1\n9\nN_haut\n0\nf\n", "\n *** erreur, la premiere lettre de la ref d'aretes N_haut doit etre A et non N !!"},
      {2, "o\n1\n4\n1\nN_haut\n0\nf\n", "\n ** CLL incomplete, le nombre de coef n'est pas coherent avec le nb de ref et la dimension "},
      {2, "o\n1\n4\n0\nf\n", "\n ** CLL incomplete, il manque le nom de la reference principale \n ** CLL incomplete, pas d'ecriture "},
      {2, "o\n1\n5\n1\nN_haut\n0\nf\n", "\n ** CLL incomplete, il n'y a pas de liste secondaire ref et la dimension "},
      {2, "o\n1\n3\n1\nE_tout\n0\nf\n", "\n *** erreur, la premiere lettre de la ref de noeuds E_tout doit etre N et non E !! *** "},
      {2, "o\n1\n6\n0\nf\n", "\n Erreur on attendait un entier entre 0 et 5 !!, "},
      {2, "o\n1\n3\n9\n0\nf\n", "\n Erreur on attendait un entier entre 0 et 8 !!, "},
      // the list of the kinds of degree of freedom and the help write nothing
      {1, "o\n1\n12\n13\n?\n0\nf\n", " X1 X2 X3 EPAIS TEMP UX UY UZ "},
      {2, "o\n1\n2\n?\n0\nf\n", "\n trois sortes de conditions lineaires"},
      {1, "o\n1\nx\n0\nf\n", " grandeur lue x"},
  };
  for (const Refus& r : refus)
  {
    const GabaritConsole g = Construire(r.reponses, r.section);
    EXPECT_EQ(g.sorties, 0);
    EXPECT_NE(g.console.find(r.message), std::string::npos) << r.reponses << "\n" << g.console;
    LesCondLim relu;
    // The file must still read without error: a refusal may leave the section heading and
    // comments, but no half-written condition.
    ASSERT_TRUE(Relire(g.fichier, relu)) << g.fichier;
    EXPECT_EQ(relu.TabBloq().Taille() + relu.Tab_iocondiline().Taille(), 0) << r.reponses << "\n" << g.fichier;
  }
}

TEST_F(ModeleCondLim, GabaritDUneConditionSeul)
{
  // the item writers alone: nothing chosen writes an end of line only
  std::ostringstream s;
  {
    // Each script sits in its own block, so the first is destroyed before the second is built.
    kvtest::CinScript cin("0\n");
    // The text captured from the console is dropped; only what goes to the stream passed as
    // argument is checked.
    kvtest::CaptureCout([&] { DdlLim().Info_commande_DdlLim(s, false); });
  }
  EXPECT_EQ(s.str(), "\n");
  std::ostringstream s2;
  {
    // The script holds a single answer, so after printing the help the dialogue also meets the end
    // of the input and has to return.
    kvtest::CinScript cin("1\n");
    kvtest::CaptureCout([&] { I_O_Condilineaire().Info_commande_conditionLineaire(s2, false); });
  }
  // the detailed help goes to the command file as comment lines only
  EXPECT_FALSE(s2.str().empty());
  std::istringstream lignes(s2.str());
  // The # must stand in the first column; a help line that starts with a space fails.
  for (std::string l; std::getline(lignes, l);) EXPECT_TRUE(l.empty() || l[0] == '#') << l;
}

// Wherever the input ends, the dialogue stops and what it wrote reads back as a leading
// part of the conditions of the whole dialogue.
TEST_F(ModeleCondLim, FinDEntreeAChaqueQuestion)
{
  // The scripts visit as many menu entries as they can, and neither ends with f, so even the whole
  // script finishes on the end of the input. With "n" as first answer, script 1 can also be cut
  // between the 0 that closes a condition and its mesh name.
  const std::vector<std::pair<int, std::string> > scripts = {
      {1, "n\n1\n1\nUY\nN_haut\n3\n0.5\n4\nrampe\n5\n2\n6\n1\n7\n3\n8\n0\nM1\n1\n9\nA_arete\n1\n2\n0.5\n3\nrampe\n2\n0\nM1\n"
          "1\n11\nN_haut\n2\nUX\n1\n0.25\nUY\n3\nf_c\n0\nM1\n1\n10\nN_bord\n1\n1 2 3\nf\n4\nrampe\n0\nM2\n"
          "1\n14\n1\n2\nf\nN_bas\n0\nM1\n"},
      {2, "o\n1\n4\n1\nN_haut\n2\nN_bas\nf\n3\nX1\n4\n2\n5\n1\n0\n0\n-1\n0\n0\n6\no\n7\n0.5\n8\n4\n9\nc0\nc1\nc2\nc3\nc4\nc5\nc6\n0\n"
          "1\n3\n1\nN_haut\n2\n0 0 1\n3\n5\n5\n0 0 1\n8\nca\ncb\ncc\n0\n1\n5\n1\nN_haut\n2\nN_bas\no\n4\n1\n0\n"},
  };
  for (const auto& sc : scripts)
  {
    const std::string& script = sc.second;
    LesCondLim complet;
    ASSERT_TRUE(Relire(Construire(script, sc.first).fichier, complet));
    const int nb_complet = complet.TabBloq().Taille() + complet.Tab_iocondiline().Taille();
    // Script 1 holds a displacement, a tangent, a field, a rigid motion and a group of
    // displacements; script 2 a general condition, a projection and a strict equality. An answer
    // added or moved in a script can change these counts.
    ASSERT_EQ(nb_complet, sc.first == 1 ? 5 : 3);
    // Lengths of the prefixes to try, starting with the empty input. Each following one ends just
    // after a line break: "o\n1\n" would give 0, 2 and 4.
    std::vector<size_t> fins = {0};
    for (size_t p = script.find('\n'); p != std::string::npos; p = script.find('\n', p + 1)) fins.push_back(p + 1);
    for (size_t fin : fins)
      for (bool coupe_en_ligne : {false, true})
      {
        // The second pass drops the final line break, so the last answer ends on the end of the
        // input: length 4 of "o\n1\n" becomes 3. The test on fin keeps 0 from wrapping around to
        // the largest size_t, which would make substr return the whole script.
        const size_t n = (coupe_en_ligne && fin > 1) ? fin - 1 : fin;
        const std::string partiel = script.substr(0, n);
        SCOPED_TRACE(partiel);
        const GabaritConsole g = Construire(partiel, sc.first);
        EXPECT_EQ(g.sorties, 0);
        LesCondLim relu;
        ASSERT_TRUE(Relire(g.fichier, relu)) << g.fichier;
        // Conditions must come back in the order of the full dialogue, without extra ones. Fewer
        // are accepted, as a cut before the target is known leaves nothing to write.
        for (int i = 1; i <= relu.TabBloq().Taille(); ++i)
        {
          // Checked before the access below, as the index must stay within the full table.
          ASSERT_LE(i, complet.TabBloq().Taille());
          // a condition cut short keeps what was answered: the same target at least
          EXPECT_EQ(relu.TabBloq()(i).NomRef(), complet.TabBloq()(i).NomRef());
        }
        // The same rule for linear conditions. For script 1 this table is empty, as the other one
        // is for script 2, so one of the two loops does nothing.
        for (int i = 1; i <= relu.Tab_iocondiline().Taille(); ++i)
        {
          ASSERT_LE(i, complet.Tab_iocondiline().Taille());
          EXPECT_EQ(relu.Tab_iocondiline()(i).NomRef(), complet.Tab_iocondiline()(i).NomRef());
        }
      }
  }
}

// A refused choice must not spoil the condition being entered. The 3 that gives UZ in 3D is
// refused, then the tangent (9), and the same menu goes on to take 1 and 2, that is UY, for N_bas.
// Points and coefficients of the projection have two components here, not three.
TEST_F(ModeleCondLim2D, DeplacementsEtProjectionDuPlan)
{
  // UZ does not exist in 2D; a tangent needs 3D; the projection is on a line
  const GabaritConsole g = Construire("o\n1\n1\n3\n9\n1\n2\nN_bas\n0\nf\n", 1);
  EXPECT_EQ(g.sorties, 0);
  EXPECT_NE(g.console.find("\n *** choix non valide !"), std::string::npos);
  EXPECT_NE(g.console.find("\n **** erreur il faut etre en dimension 3 pour cette condition !!"), std::string::npos);
  const GabaritConsole g2 = Construire("o\n1\n3\n1\nN_haut\n2\n0 1\n5\n1 1\n0\nf\n", 2);
  EXPECT_EQ(g2.sorties, 0);
  LesCondLim relu, attendu;
  // The outputs of two separate dialogues are joined into one text, blocages first, as Relire
  // reads them in that order.
  ASSERT_TRUE(Relire(g.fichier + g2.fichier, relu)) << g.fichier << g2.fichier;
  ASSERT_TRUE(Relire("blocages\nN_bas UY\ncondition_limite_lineaire_\nN_haut enu= X1\n def_auto_coef_planOuDroite_ "
                     "centre_fixe_ 0 1 coefficients= 1 1 fin_list_coefficients_\n",
                     attendu));
  // One condition of each kind is required, so the comparison of the tables below covers both
  // sections.
  ASSERT_EQ(attendu.TabBloq().Taille(), 1);
  ASSERT_EQ(attendu.Tab_iocondiline().Taille(), 1);
  EXPECT_EQ(Tables(relu), Tables(attendu));
}

}  // namespace
