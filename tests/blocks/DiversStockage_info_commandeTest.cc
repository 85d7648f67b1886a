// Command templates of the element data: each list written from scripted console answers
// reads back through the section reader with the values answered; the dialogue ends
// cleanly wherever the input ends.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GabaritConsole.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "blocks/DiversStockage.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"

namespace {

// Carries the answers through the full circle: the template writes a file from them, then the
// section readers load it into a store. Both meshes have the same reference names, so an answer
// file reads back with or without a mesh name, and a name put on the wrong mesh shows only in the
// comparison of the tables.
class ModeleDivers : public ::testing::Test
{
 protected:
  ModeleDivers()
  {
    refs.MiseAJourMap(noms);
    refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    refs.Ajout_reference(new ReferenceNE("E_tout", 2, 2));
    refs.Ajout_reference(new ReferenceNE("N_bord", 1, 1));
    refs.Ajout_reference(new ReferenceNE("N_bord", 2, 1));
  }
  // Runs template 1 (or 2) on the answers; returns the file written.
  GabaritConsole Construire(const std::string& reponses, int gabarit = 1)
  {
    // The store is new and is not returned: the result of a template is the text it writes, not
    // data kept in the object.
    DiversStockage d;
    return Execute_gabarit(reponses, [&](UtilLecture& lec) {
      if (gabarit == 1)
        d.Info_commande_DiversStockage1(lec);
      else
        d.Info_commande_DiversStockage2(lec);
    });
  }
  // Reads the lists of texte with both readers into d; false on a reading error.
  bool Relire(const std::string& texte, DiversStockage& d)
  {
    // The order matters, because "masse_addi" ends the first reading and starts the second. A
    // reader that finds no list of its own changes nothing, so this serves both templates. After a
    // failure d may hold only part of the lists.
    return Relire_section(texte, [&](UtilLecture& lec) {
      d.Lecture1(lec, refs);
      d.Lecture2(lec, refs);
    });
  }
  // Every table in its restart form, reals at 17 digits.
  static std::string Tables(const DiversStockage& d)
  {
    std::ostringstream s;
    // Seventeen significant digits tell any two different doubles apart, so equal texts mean equal
    // values.
    s.precision(17);
    d.Ecriture_base_info(s, 1);
    return s.str();
  }
  // Adds up every table, so a block stored in an unexpected one still counts.
  static int Nb_blocs(const DiversStockage& d)
  {
    return d.TabEpaiss().Taille() + d.TabLargeurs().Taille() + d.TabSect().Taille() + d.TabVarSect().Taille() +
           d.TabMasseVolu().Taille() + d.TabMasseAddi().Taille() + d.TabCoefDila().Taille() +
           d.TabGesHourglass().Taille() + d.TabIntegVol().Taille() + d.TtabIntegVol_et_temps().Taille() +
           d.TabStabMembBiel().Taille() + d.TabRepAnisotrope().Taille() + d.TabStatistique().Taille() +
           d.TabStatistique_et_temps().Taille();
  }

  ParaGlob para{3};
  RepertoireTemporaire rep;
  std::map<std::string, int> noms{{"M1", 1}, {"M2", 2}};
  LesReferences refs;
};

struct CasDivers
{
  const char* nom;
  int gabarit;
  // The first answer "o" means that no mesh name will be asked for; after "n" the dialogue asks
  // for one before each reference.
  std::string reponses;  // console answers
  // Not compared as text with the file written: both are read and their tables compared, so layout
  // and comments do not matter.
  std::string attendu;   // the lists the answers stand for, as a user would type them
};

// One row per kind of list, with the answers of the dialogue and the list they mean.
const std::vector<CasDivers>& Table_des_cas_divers()
{
  // In the first row, "o" does without mesh names, 1 picks the thicknesses, E_tout is the
  // reference, 1 announces a real, 0.123456789012 is its value and "f" ends; 2 instead of that
  // second 1 announces a function. An empty line stands for "o" at the first question and for "f"
  // at the menu. Some rows hold a refused answer, such as "x" or PAS_UN_DDL, after which the
  // question is put again.
  static const std::vector<CasDivers> cas = {
      {"epaisseur reelle", 1, "o\n1\nE_tout\n1\n0.123456789012\nf\n", "epaisseurs\nE_tout 0.123456789012\n"},
      {"epaisseur par fonction", 1, "\n1\nE_tout\n2\nf_ep\n\n", "epaisseurs\nE_tout une_fonction_nD_ f_ep\n"},
      {"deux epaisseurs", 1, "o\n1\nE_tout\n1\n0.5\n1\nE_tout\n1\n0.25\nf\n",
       "epaisseurs\nE_tout 0.5\nepaisseurs\nE_tout 0.25\n"},
      {"largeur", 1, "o\n2\nE_tout\n1\n2e-3\n0\n", "largeurs\nE_tout 0.002\n"},
      {"section", 1, "o\n3\nE_tout\nx\n1\n3.25\nf\n", "sections\nE_tout 3.25\n"},
      // the variation of section is a real: 0.5 stays 0.5
      {"variation de section", 1, "o\n4\nE_tout\n0.5\nf\n", "variation_section\nE_tout 0.5\n"},
      {"masse volumique", 1, "o\n5\nE_tout\n1\n7800\nf\n", "masse_volumique\nE_tout 7800\n"},
      {"dilatation", 1, "o\n6\nE_tout\n1\n1\nf\n", "dilatation_thermique\nE_tout 1\n"},
      {"hourglass", 1, "o\n7\nE_tout\n3\n2\nacier\n0.01\nf\n",
       "hourglass_gestion_\nE_tout STABHOURGLASS_PAR_COMPORTEMENT_REDUIT acier 0.01\n"},
      {"integrale d'un ddl", 1, "o\n8\nE_tout\n1\nPAS_UN_DDL\n1\nSIG11\nf\n",
       "integrale_sur_volume_\nE_tout un_ddl_etendu_ SIG11\n"},
      {"integrale en temps d'une fonction", 1, "o\n9\nE_tout\n3\n2\nf_int\nf\n",
       "integrale_sur_vol_et_temps_\nE_tout une_fonction_nD_ f_int\n"},
      {"stabilisation", 1, "o\n10\nE_tout\n5\n2\n1\n0.5\nf\n",
       "stabilisation_transvers_membrane_biel_\nE_tout STABMEMBRANE_BIEL_PREMIER_ITER_INCR "
       "une_valeur_numerique_ 0.5\n"},
      {"stabilisation par fonction", 1, "o\n10\nE_tout\n4\n2\nf_stab\nf\n",
       "stabilisation_transvers_membrane_biel_\nE_tout STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_INCR "
       "une_fonction_nD_ f_stab\n"},
      {"repere", 1, "o\n11\nE_tout\n2\nf_rep\nf\n",
       "repere_anisotropie_\nE_tout rep_E_tout orthonorme_ par_fonction_nD_ fonction_nD_ f_rep\n"},
      {"statistique", 1, "o\n12\nN_bord\n1\nUX\nf\n", "statistique_sur_RefNoeuds_\nN_bord un_ddl_etendu_ UX\n"},
      {"statistique en temps", 1, "o\n13\nN_bord\n2\nf_stat\nf\n",
       "statistique_sur_RefNoeuds_et_temps_\nN_bord une_fonction_nD_ f_stat\n"},
      {"plusieurs maillages", 1, "n\n1\nM2\nE_tout\n1\n2.5\n6\nM1\nE_tout\n2\nf_dil\nf\n",
       "epaisseurs\nnom_mail= M2 E_tout 2.5\ndilatation_thermique\nnom_mail= M1 E_tout une_fonction_nD_ f_dil\n"},
      {"masse additionnelle", 2, "o\n1\nN_bord\n1\n3.5\nf\n", "masse_addi\nN_bord 3.5\n"},
      {"masse additionnelle par fonction, maillage", 2, "n\n1\nM2\nN_bord\n2\nf_m\nf\n",
       "masse_addi\nnom_mail= M2 N_bord une_fonction_nD_ f_m\n"},
  };
  return cas;
}

TEST_F(ModeleDivers, ChaqueListeRelueDonneLesValeursRepondues)
{
  for (const CasDivers& c : Table_des_cas_divers())
  {
    SCOPED_TRACE(c.nom);
    const GabaritConsole g = Construire(c.reponses, c.gabarit);
    EXPECT_EQ(g.sorties, 0);
    DiversStockage relu, attendu;
    ASSERT_TRUE(Relire(g.fichier, relu)) << g.fichier;
    ASSERT_TRUE(Relire(c.attendu, attendu));
    // Two empty stores would also have equal tables, so this makes sure that something was really
    // written and read.
    EXPECT_GT(Nb_blocs(relu), 0) << g.fichier;
    EXPECT_EQ(Tables(relu), Tables(attendu)) << g.fichier;
  }
}

TEST_F(ModeleDivers, LignesEcritesPourUneListe)
{
  // The exact layout matters here, since reading back ignores it: the mark #--------# follows the
  // keyword of a list, and other tests take its absence as proof that no list was written.
  const GabaritConsole g1 = Construire("o\n1\nE_tout\n1\n0.5\nf\n");
  EXPECT_EQ(g1.sorties, 0);
  EXPECT_NE(g1.fichier.find("\n#    --- divers stockages (1) -------       \n epaisseurs   #--------# \nE_tout 0.5 "),
            std::string::npos)
      << g1.fichier;
  const GabaritConsole g2 = Construire("o\n12\nN_bord\n1\nUX\nf\n");
  EXPECT_EQ(g2.sorties, 0);
  EXPECT_NE(g2.fichier.find("\n\n statistique_sur_RefNoeuds_   #--------# "
                            "\n#----------------------------------------------------\nN_bord   un_ddl_etendu_ UX "),
            std::string::npos)
      << g2.fichier;
}

TEST_F(ModeleDivers, FinImmediateEcritSeulementLEntete)
{
  // Four ways to stop before any list: no input at all, "f", an empty line and 0.
  for (const char* reponses : {"", "o\nf\n", "o\n\n", "o\n0\n"})
  {
    const GabaritConsole g = Construire(reponses);
    EXPECT_EQ(g.sorties, 0);
    const std::string entete = "\n#    --- divers stockages (1) -------       ";
    // Without this check the subtraction below could wrap around, the sizes being unsigned.
    ASSERT_GE(g.fichier.size(), entete.size());
    // The heading must be the very end of the file: no keyword and no blank line after it.
    EXPECT_EQ(g.fichier.substr(g.fichier.size() - entete.size()), entete) << reponses;
  }
  const GabaritConsole g = Construire("", 2);
  EXPECT_EQ(g.sorties, 0);
  EXPECT_NE(g.fichier.find("\n#    --- divers stockages (2) -------       "), std::string::npos);
}

TEST_F(ModeleDivers, RefusEtErreursNEcriventRien)
{
  struct Refus
  {
    std::string reponses;
    std::string message;
  };
  // Each script ends with "f" to leave the menu after the refusal. In the third, 7 is out of range
  // and 3 is a valid choice that gives up without a value. In the scripts for lists 10 and 11, the
  // first "f" leaves the inner question and the second the menu. "?" is no error: it prints the
  // help.
  const std::vector<Refus> refus = {
      {"o\n1\nN_bord\nf\n", "\n *** erreur, la premiere lettre de la ref d'element N_bord doit etre E et non N !!"},
      {"o\n12\nE_tout\nf\n", "\n *** erreur, la premiere lettre de la ref de noeud E_tout doit etre N et non E !!"},
      {"o\n1\nE_tout\n7\n3\nf\n", "\n *** mauvais choix, vous devez donner une valeur entre 1 et 3 !\n recommencer "},
      {"o\n15\nf\n", "\n Erreur on attendait un entier entre 0 et 14 !!, \n redonnez une bonne valeur"
                     "\n ou taper f ou 0 pour arreter le programme\n le cas 15 n'est pas  traite !!, bizarre, il "
                     "faut se plaindre !! "},
      {"o\n10\nE_tout\n1\nf\nf\n", "\n --- definition de l'intensite ---  "},
      {"o\n11\nE_tout\nf\nf\n", "\n --- construction du repere ---  "},
      {"o\n8\nE_tout\n4\nf\n", "\n aucun choix retenue recommencer "},
      {"o\n?\nf\n", "la masse volumique est obligatoire"},
  };
  for (const Refus& r : refus)
  {
    const GabaritConsole g = Construire(r.reponses);
    EXPECT_EQ(g.sorties, 0);
    EXPECT_NE(g.console.find(r.message), std::string::npos) << r.reponses << "\n" << g.console;
    // A refused or abandoned block must not leave even the keyword of its list in the file.
    EXPECT_EQ(g.fichier.find("#--------#"), std::string::npos) << r.reponses << "\n" << g.fichier;
  }
  const GabaritConsole g = Construire("o\n3\nf\n", 2);
  // The second template has its own menu, so the range in its message is 0 to 2 and not 0 to 14.
  EXPECT_EQ(g.sorties, 0);
  EXPECT_NE(g.console.find("\n Erreur on attendait un entier entre 0 et 2 !!, "), std::string::npos);
}

// Wherever the input ends, the dialogue stops, and what it wrote reads back as a leading
// part of the lists of the whole dialogue.
TEST_F(ModeleDivers, FinDEntreeAChaqueQuestion)
{
  // Seven lists, numbers 1, 4, 7, 8, 10, 11 and 13 of the menu, each with a mesh name. There is no
  // final "f": even the full script stops because the input runs out.
  const std::string script =
      "n\n1\nM2\nE_tout\n1\n0.5\n4\nM1\nE_tout\n0.25\n7\nM1\nE_tout\n1\nacier\n0.01\n8\nM1\nE_tout\n1\nSIG11\n"
      "10\nM1\nE_tout\n1\n2\nf_stab\n11\nM1\nE_tout\n1\nf_rep\n13\nM2\nN_bord\n2\nf_stat\n";
  DiversStockage complet;
  ASSERT_TRUE(Relire(Construire(script).fichier, complet));
  ASSERT_EQ(Nb_blocs(complet), 7);
  std::vector<size_t> fins = {0};
  // Keeps the offset just after each line feed, plus 0 for an empty input, so each answer is in
  // turn the last one given.
  for (size_t p = script.find('\n'); p != std::string::npos; p = script.find('\n', p + 1)) fins.push_back(p + 1);
  for (size_t fin : fins)
  {
    for (bool coupe_en_ligne : {false, true})
    {
      // the last answer cut in the middle of its line, or whole
      const size_t n = (coupe_en_ligne && fin > 1) ? fin - 1 : fin;
      // The shortened form loses only the line feed: for "n\n" the offset is 2 and the text kept
      // is "n".
      const std::string partiel = script.substr(0, n);
      SCOPED_TRACE(partiel);
      const GabaritConsole g = Construire(partiel);
      EXPECT_EQ(g.sorties, 0);
      DiversStockage relu;
      // A dialogue cut in the middle of a block must still leave a file that the readers accept.
      ASSERT_TRUE(Relire(g.fichier, relu)) << g.fichier;
      EXPECT_LE(Nb_blocs(relu), Nb_blocs(complet));
      // True when t is a leading part of tc. Indices start at 1, and the size is tested before
      // tc(i) so that nothing is read beyond the table. It is generic because the tables hold
      // blocks of different types.
      auto meme_debut = [](const auto& t, const auto& tc) {
        for (int i = 1; i <= t.Taille(); ++i)
          if (i > tc.Taille() || !(t(i) == tc(i))) return false;
        return true;
      };
      // These seven tables are the ones the script fills; a stray block in another would be
      // noticed only through the total count above.
      EXPECT_TRUE(meme_debut(relu.TabEpaiss(), complet.TabEpaiss()));
      EXPECT_TRUE(meme_debut(relu.TabVarSect(), complet.TabVarSect()));
      EXPECT_TRUE(meme_debut(relu.TabGesHourglass(), complet.TabGesHourglass()));
      EXPECT_TRUE(meme_debut(relu.TabIntegVol(), complet.TabIntegVol()));
      EXPECT_TRUE(meme_debut(relu.TabStabMembBiel(), complet.TabStabMembBiel()));
      EXPECT_TRUE(meme_debut(relu.TabRepAnisotrope(), complet.TabRepAnisotrope()));
      EXPECT_TRUE(meme_debut(relu.TabStatistique_et_temps(), complet.TabStatistique_et_temps()));
    }
  }
}

}  // namespace
