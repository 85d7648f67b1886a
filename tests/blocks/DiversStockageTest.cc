// The store of element data by reference: the lists of the two readings in any order,
// the duplicate integrals and statistics, printing, and the restart record.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "blocks/DiversStockage.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"

namespace {

// A store, two meshes "M1" (element references E_tout and E_bas, node reference N_bord)
// and "M2" (E_tout), and a reader standing on the first record of the command file given.
struct Stock
{
  // Members are built in declaration order: para exists before the reader f, and noms and refs
  // before this body uses them.
  explicit Stock(const std::string& contenu) : f(contenu)
  {
    refs.MiseAJourMap(noms);
    // The second argument is the mesh number given by noms; the third is 2 for elements and 1 for
    // nodes.
    refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    refs.Ajout_reference(new ReferenceNE("E_bas", 1, 2));
    refs.Ajout_reference(new ReferenceNE("N_bord", 1, 1));
    refs.Ajout_reference(new ReferenceNE("E_tout", 2, 2));
  }
  // Returns what the reading printed, not what it stored; the blocks accumulate in d, and the
  // reader keeps its position for the next call.
  std::string Lit1() { return kvtest::CaptureCout([&] { d.Lecture1(*f.lecteur, refs); }); }
  std::string Lit2() { return kvtest::CaptureCout([&] { d.Lecture2(*f.lecteur, refs); }); }
  const std::string& Courant() const { return f.lecteur->ligne_filtree; }

  ParaGlob para{3};
  FichierCourbes f;
  std::map<std::string, int> noms{{"M1", 1}, {"M2", 2}};
  LesReferences refs;
  DiversStockage d;
};

// Case 1 writes every table, case 2 the heading alone.
std::string Reprise(const DiversStockage& d, int cas = 1)
{
  std::ostringstream s;
  d.Ecriture_base_info(s, cas);
  return s.str();
}

// Uses the default precision of a stream, six significant digits, for blocks and for plain reals
// alike.
template <class T>
std::string Texte(const T& b)
{
  std::ostringstream s;
  s << b;
  return s.str();
}

// Every list of the first reading, one block each (two for the thicknesses), in the
// order of the readers.
const char* const toutes_les_listes =
    "epaisseurs\n"
    "E_tout 0.5\n"
    "nom_mail= M2 E_tout une_fonction_nD_ f_ep\n"
    "largeurs\n"
    "E_bas 2.\n"
    "sections\n"
    "E_tout 3.\n"
    "variation_section\n"
    "E_tout 0.25\n"
    "masse_volumique\n"
    "E_tout 7800\n"
    "dilatation_thermique\n"
    "E_bas 1\n"
    "hourglass_gestion_\n"
    "E_tout STABHOURGLASS_PAR_COMPORTEMENT acier 0.01\n"
    "integrale_sur_volume_\n"
    "E_tout un_ddl_etendu_ SIG11\n"
    "integrale_sur_vol_et_temps_\n"
    "E_tout une_fonction_nD_ f_int\n"
    "stabilisation_transvers_membrane_biel_\n"
    "E_tout STABMEMBRANE_BIEL_PREMIER_ITER une_valeur_numerique_ 0.1 beta_ 1. fin_bloc_gene_\n"
    "repere_anisotropie_\n"
    "E_tout rep1 orthonorme_ par_fonction_nD_ x f_rep\n"
    "statistique_sur_RefNoeuds_\n"
    "N_bord un_ddl_etendu_ UX\n"
    "statistique_sur_RefNoeuds_et_temps_\n"
    "N_bord une_fonction_nD_ f_stat\n";

}  // namespace

TEST(DiversStockage, LitToutesLesListesDeLaPremiereLecture)
{
  // "charges" opens none of the lists: the reading must stop on it and leave it as the current
  // record for whoever reads next.
  Stock s(std::string(toutes_les_listes) + "charges\n");
  // The start and end messages need this higher level. It is global, so it is put back to 2 before
  // the first ASSERT, which could leave the test early.
  ParaGlob::param->Change_niveau_impression(4);
  const std::string sortie = s.Lit1();
  ParaGlob::param->Change_niveau_impression(2);
  EXPECT_NE(sortie.find(" debut de la lecture des divers stockages 1 \n"), std::string::npos);
  EXPECT_NE(sortie.find(" fin de la lecture des divers stockages 1 \n"), std::string::npos);
  EXPECT_EQ(s.Courant(), "charges");
  const DiversStockage& d = s.d;
  ASSERT_EQ(d.TabEpaiss().Taille(), 2);
  // A block starts with 0 when it has no mesh name, or with 1 and the name. So "nom_mail= M2
  // E_tout une_fonction_nD_ f_ep" becomes "1 M2 E_tout  fctnD= f_ep ", the command keyword giving
  // way to the one of the restart form.
  EXPECT_EQ(Texte(d.TabEpaiss()(1)), "0 E_tout 0.5 ");
  EXPECT_EQ(Texte(d.TabEpaiss()(2)), "1 M2 E_tout  fctnD= f_ep ");
  EXPECT_EQ(Texte(d.TabLargeurs()(1)), "0 E_bas 2 ");
  EXPECT_EQ(Texte(d.TabSect()(1)), "0 E_tout 3 ");
  EXPECT_EQ(Texte(d.TabVarSect()(1)), "0 E_tout 0.25 ");
  EXPECT_EQ(Texte(d.TabMasseVolu()(1)), "0 E_tout 7800 ");
  EXPECT_EQ(Texte(d.TabCoefDila()(1)), "0 E_bas 1 ");
  // The reference counts as the first name: three words go to the names, and 0.01 is the single
  // value.
  EXPECT_EQ(Texte(d.TabGesHourglass()(1)),
            "0 tab_nom 3 E_tout STABHOURGLASS_PAR_COMPORTEMENT acier tab_valeur 1 0.01 ");
  EXPECT_EQ(Texte(d.TabIntegVol()(1)), "0 tab_nom 3 E_tout un_ddl_etendu_ SIG11 tab_valeur 0 ");
  EXPECT_EQ(Texte(d.TtabIntegVol_et_temps()(1)), "0 tab_nom 3 E_tout une_fonction_nD_ f_int tab_valeur 0 ");
  // the long form takes every word up to its end as a name
  EXPECT_EQ(d.TabStabMembBiel()(1).DimNom(), 6);
  // The six names are E_tout, STABMEMBRANE_BIEL_PREMIER_ITER, une_valeur_numerique_, 0.1, beta_
  // and 1. The numbers stay text as typed, hence "1." with its point, and fin_bloc_gene_ is not
  // kept.
  EXPECT_EQ(d.TabStabMembBiel()(1).Nom(6), "1.");
  EXPECT_EQ(Texte(d.TabRepAnisotrope()(1)),
            "0 tab_nom 6 E_tout rep1 orthonorme_ par_fonction_nD_ x f_rep tab_valeur 0 ");
  EXPECT_EQ(Texte(d.TabStatistique()(1)), "0 tab_nom 3 N_bord un_ddl_etendu_ UX tab_valeur 0 ");
  EXPECT_EQ(Texte(d.TabStatistique_et_temps()(1)), "0 tab_nom 3 N_bord une_fonction_nD_ f_stat tab_valeur 0 ");
  // Additional masses belong to Lecture2, so the first reading leaves their table empty.
  EXPECT_EQ(d.TabMasseAddi().Taille(), 0);
}

TEST(DiversStockage, ListesDansUnOrdreQuelconque)
{
  // sections before thicknesses take two passes, the other order one: same tables
  for (const char* texte : {"sections\nE_tout 3.\nepaisseurs\nE_bas 1.\nblocages\n",
                            "epaisseurs\nE_bas 1.\nsections\nE_tout 3.\nblocages\n"})
  {
    // A new store for each text, since successive readings add to the tables.
    Stock s(texte);
    s.Lit1();
    EXPECT_EQ(s.Courant(), "blocages");
    ASSERT_EQ(s.d.TabSect().Taille(), 1) << texte;
    ASSERT_EQ(s.d.TabEpaiss().Taille(), 1) << texte;
    EXPECT_EQ(s.d.TabSect()(1).NomRef(), "E_tout");
    EXPECT_EQ(s.d.TabEpaiss()(1).NomRef(), "E_bas");
  }
  // statistics over time go to their own table, before, after or without plain ones
  const char* const plain = "statistique_sur_RefNoeuds_\nN_bord un_ddl_etendu_ UX\n";
  // UX and UY tell the two requests apart, so a block filed in the wrong table is seen by its
  // third name and not only by the counts.
  const char* const temps = "statistique_sur_RefNoeuds_et_temps_\nN_bord un_ddl_etendu_ UY\n";
  struct Cas
  {
    std::string texte;
    int nb_simples, nb_temps;
  };
  const Cas cas[] = {{std::string(temps) + plain, 1, 1}, {std::string(plain) + temps, 1, 1}, {temps, 0, 1}};
  for (const Cas& c : cas)
  {
    Stock s(c.texte + "charges\n");
    s.Lit1();
    EXPECT_EQ(s.d.TabStatistique().Taille(), c.nb_simples) << c.texte;
    ASSERT_EQ(s.d.TabStatistique_et_temps().Taille(), c.nb_temps) << c.texte;
    EXPECT_EQ(s.d.TabStatistique_et_temps()(1).Nom(3), "UY");
  }
}

TEST(DiversStockage, AppelsSuccessifsEtMasseAdditionnelle)
{
  Stock s("epaisseurs\nE_tout 1.\n"
          "blocages\n"
          "N_bord UX\n"
          "epaisseurs\nE_bas 2.\n"
          "masse_addi\nN_bord 5.\nnom_mail= M1 N_bord une_fonction_nD_ f_m\n"
          "charges\n");
  // The first call ends at "blocages" although another list of thicknesses follows further on;
  // that one waits for the next call.
  EXPECT_EQ(s.Lit1(), "");
  EXPECT_EQ(s.Courant(), "blocages");
  // the boundary conditions would be read here
  s.f.lecteur->NouvelleDonnee();
  // The current record is now "N_bord UX", which heads no list, so the reading passes over it to
  // the second "epaisseurs". Its block is added after the one already stored, hence two
  // thicknesses in file order.
  s.Lit1();
  ASSERT_EQ(s.d.TabEpaiss().Taille(), 2);
  EXPECT_EQ(s.d.TabEpaiss()(1).NomRef(), "E_tout");
  EXPECT_EQ(s.d.TabEpaiss()(2).NomRef(), "E_bas");
  // masse_addi ends the list of the first reading and is left for the second
  EXPECT_EQ(s.Courant(), "masse_addi");
  EXPECT_EQ(s.d.TabMasseAddi().Taille(), 0);
  ParaGlob::param->Change_niveau_impression(4);
  const std::string sortie = s.Lit2();
  ParaGlob::param->Change_niveau_impression(2);
  // The start message is 45 characters long with its line feed, so this also checks that nothing
  // is printed before it.
  EXPECT_EQ(sortie.substr(0, 45), " debut de la lecture des divers stockages 2 \n");
  EXPECT_NE(sortie.find(" fin de la lecture des divers stockages 2 \n"), std::string::npos);
  ASSERT_EQ(s.d.TabMasseAddi().Taille(), 2);
  EXPECT_EQ(Texte(s.d.TabMasseAddi()(2)), "1 M1 N_bord  fctnD= f_m ");
  EXPECT_EQ(s.Courant(), "charges");
  // nothing to read: nothing printed, nothing changed
  ParaGlob::param->Change_niveau_impression(4);
  // The reader stands on "charges". Even at level 4 the messages appear only when there is a list
  // to read.
  EXPECT_EQ(s.Lit2(), "");
  EXPECT_EQ(s.Lit1(), "");
  ParaGlob::param->Change_niveau_impression(2);
  EXPECT_EQ(s.d.TabMasseAddi().Taille(), 2);
}

TEST(DiversStockage, LaDilatationThermiqueEstUnInterrupteur)
{
  // 0 and 1 (or a function) are taken; a coefficient or any other number is refused on its record
  for (const char* valeur : {"1", "0", "1.", "une_fonction_nD_ f_dil"})
  {
    // The value is judged as a number, so "1." is taken like "1"; a function name escapes the test
    // on 0 and 1.
    Stock s(std::string("dilatation_thermique\nE_bas ") + valeur + "\ncharges\n");
    s.Lit1();
    EXPECT_EQ(s.d.TabCoefDila().Taille(), 1) << valeur;
  }
  for (const char* valeur : {"1.2e-5", "2", "-1", "0.5"})
  {
    Stock s(std::string("epaisseurs\nE_tout 1.\ndilatation_thermique\nE_tout 1\nE_bas ") + valeur + "\ncharges\n");
    // The message shows the value after conversion to a real, so "1.2e-5" is expected as 1.2e-05.
    // The refused block is the fifth line of the text, and the message must name that line rather
    // than the line of the list keyword.
    KV_EXPECT_EXCEPTION(s.d.Lecture1(*s.f.lecteur, s.refs), UtilLecture::ErrNouvelleDonnee,
                        std::string("erreur en lecture de la dilatation thermique : la valeur ") +
                            Texte(ChangeReel(valeur)) + " de la reference E_bas n'est ni 0 ni 1 : "
                            "dilatation_thermique est un interrupteur, 1 met en service la dilatation dont le "
                            "coefficient est le alphaT= de la loi thermique, 0 l'arrete (fichier calc.info ligne 5)");
    // The block "E_tout 1" before the refused one was valid, yet the table stays empty: a list is
    // stored only once all its blocks have been accepted.
    EXPECT_EQ(s.d.TabCoefDila().Taille(), 0) << valeur;
  }
}

TEST(DiversStockage, LieuDeLectureDeChaqueBlocVerifie)
{
  Stock s("epaisseurs\nE_tout 1.\nnom_mail= M2 E_tout 2.\nmasse_volumique\nE_bas 7800\nsections\nE_tout 3.\n"
          "blocages\nN_bord UX\nepaisseurs\nE_bas 4.\ncharges\n");
  // Two calls are needed because "blocages" stops the first; the lines recorded by the first must
  // survive the second.
  s.Lit1();
  s.f.lecteur->NouvelleDonnee();
  s.Lit1();
  ASSERT_EQ(s.d.TabEpaiss().Taille(), 3);
  EXPECT_EQ(s.d.Lieu_lecture("epaisseurs", 1), ", fichier calc.info ligne 2");
  EXPECT_EQ(s.d.Lieu_lecture("epaisseurs", 2), ", fichier calc.info ligne 3");
  EXPECT_EQ(s.d.Lieu_lecture("epaisseurs", 3), ", fichier calc.info ligne 11");
  EXPECT_EQ(s.d.Lieu_lecture("masse_volumique", 1), ", fichier calc.info ligne 5");
  EXPECT_EQ(s.d.Lieu_lecture("sections", 1), ", fichier calc.info ligne 7");
  // beyond the table, or a list whose blocks are not checked: unknown
  EXPECT_EQ(s.d.Lieu_lecture("epaisseurs", 4), "");
  EXPECT_EQ(s.d.Lieu_lecture("variation_section", 1), "");
  // blocks read back from a restart record come from no command file
  std::istringstream ent(Reprise(s.d));
  // Restoring replaces the tables instead of adding to them, so there are still three thicknesses,
  // and it forgets the lines recorded by the earlier readings.
  s.d.Lecture_base_info(ent, 1);
  EXPECT_EQ(s.d.TabEpaiss().Taille(), 3);
  EXPECT_EQ(s.d.Lieu_lecture("epaisseurs", 1), "");
}

TEST(DiversStockage, SauteLesRecordsJusquAuMotCle)
{
  // The first line is no keyword and is skipped, whereas "charges" ends the reading: an unknown
  // line and the start of another section are treated differently.
  Stock s("une ligne hors section\nlargeurs\nE_tout 2.\ncharges\n");
  s.Lit1();
  EXPECT_EQ(s.d.TabLargeurs().Taille(), 1);
  EXPECT_EQ(s.Courant(), "charges");
}

TEST(DiversStockage, DeuxIntegralesOuStatistiquesIdentiquesArretent)
{
  struct Cas
  {
    const char* mot;
    const char* ref;
    const char* message;
  };
  // The first expected message holds the whole printed block; the others end just after the
  // reference. The printed block is in its restart form, so the user sees 0 for "no mesh name" and
  // the counts of names and values.
  const Cas cas[] = {
      {"integrale_sur_volume_", "E_tout",
       "\n erreur*** il y a deux integrales de volume qui sont strictement identiques  cela va poser des problemes "
       "de referencement a l'execution, il faut en supprimer une !! \n integrale: 0 tab_nom 3 E_tout "
       "un_ddl_etendu_ SIG11 tab_valeur 0 \n"},
      {"integrale_sur_vol_et_temps_", "E_tout",
       "\n erreur*** il y a deux integrales de volume et en temps qui sont strictement identiques  cela va poser "
       "des problemes de referencement a l'execution, il faut en supprimer une !! \n integrale: 0 tab_nom 3 E_tout "},
      {"statistique_sur_RefNoeuds_", "N_bord",
       "\n erreur*** il y a deux statistiques qui sont strictement identiques  cela va poser des problemes de "
       "referencement a l'execution, il faut en supprimer une !! \n statistique: 0 tab_nom 3 N_bord "},
      {"statistique_sur_RefNoeuds_et_temps_", "N_bord",
       "\n erreur*** il y a deux statistiques avec cumul en temps qui sont strictement identiques  cela va poser "
       "des problemes de referencement a l'execution, il faut en supprimer une !! \n statistiques: 0 tab_nom 3 "
       "N_bord "},
  };
  for (const Cas& c : cas)
  {
    // The same request serves the integrals and the statistics; only the reference changes, to
    // elements or to nodes.
    const std::string bloc = std::string(c.ref) + " un_ddl_etendu_ SIG11\n";
    {
      Stock s(std::string(c.mot) + "\n" + bloc + bloc + "charges\n");
      // Both copies stand in the same list, so a single call must detect them.
      KV_EXPECT_STOP(s.d.Lecture1(*s.f.lecteur, s.refs), c.message);
    }
    {
      // the same request with and without a mesh name: two requests
      Stock s(std::string(c.mot) + "\n" + bloc + "nom_mail= M1 " + bloc + "charges\n");
      // The mesh name is part of the comparison, so the two blocks differ even though M1 is one of
      // the meshes where the reference exists.
      s.Lit1();
      const std::string record = Reprise(s.d);
      const std::string bloc_sans = "0 tab_nom 3 " + std::string(c.ref), bloc_avec = "1 M1 tab_nom 3 " + std::string(c.ref);
      // The 2 after the keyword is the number of blocks, followed at once by the block without a
      // mesh name: the order of the file is kept.
      EXPECT_NE(record.find(std::string(c.mot) + " 2 " + bloc_sans), std::string::npos) << record;
      EXPECT_NE(record.find(bloc_avec), std::string::npos) << record;
    }
  }
}

TEST(DiversStockage, LesDoublonsDUnAppelPrecedentSontVerifiesMemeSansLecture)
{
  // two equal integrals restored from a restart record, then a reading with no list
  DiversStockage vide;
  // The record of an empty store serves as a model. Its count 0 is replaced by 2 and two equal
  // blocks; were the label not found, std::string::replace would throw instead of leaving the
  // record as it was.
  std::string record = Reprise(vide);
  const std::string etiquette = "integrale_sur_volume_ 0";
  record.replace(record.find(etiquette), etiquette.size(),
                 "integrale_sur_volume_ 2 0 tab_nom 3 E_tout un_ddl_etendu_ SIG11 tab_valeur 0   0 tab_nom 3 E_tout "
                 "un_ddl_etendu_ SIG11 tab_valeur 0 ");
  Stock s("charges\n");
  std::istringstream ent(record);
  s.d.Lecture_base_info(ent, 1);
  // The restart reader accepts the duplicates; it is the following Lecture1 that refuses them.
  ASSERT_EQ(s.d.TabIntegVol().Taille(), 2);
  // The text holds no list, so this shows that the check covers the whole table at each call, not
  // only the blocks just read.
  KV_EXPECT_STOP(s.d.Lecture1(*s.f.lecteur, s.refs), "\n erreur*** il y a deux integrales de volume qui");
}

TEST(DiversStockage, Affichage)
{
  Stock s("largeurs\nE_bas 2.\nvariation_section\nnom_mail= M1 E_tout 0.5\nmasse_addi\nN_bord 5\ncharges\n");
  s.Lit1();
  // Must follow Lit1, which leaves the reader on "masse_addi".
  s.Lit2();
  const std::string sortie = kvtest::CaptureCout([&] { s.d.Affiche(); });
  // Only the tables that hold something are displayed, each with its count. The two parts have
  // their own headings, which an empty store does not print.
  EXPECT_EQ(sortie,
            "\n ******** DiversStockages 1er lecture ******** \n"
            "1 reference(s) de largeur lue  \n\n\n reference = E_bas , valeur  = 2 \n\n"
            "1 reference(s) de variation de section lue  \n\n nom_mail= M1\n reference = E_tout , valeur  = 0.5\n\n"
            "\n"
            "\n ******** DiversStockages 2ieme lecture ******** \n"
            "1 reference(s) de masse additionnelle lue  \n\n\n reference = N_bord , valeur  = 5 \n\n"
            "\n");
  DiversStockage vide;
  EXPECT_EQ(kvtest::CaptureCout([&] { vide.Affiche(); }), "\n\n");
}

TEST(DiversStockage, EnregistrementDeRepriseVide)
{
  DiversStockage d;
  // Empty tables still write their label and a 0. Some labels differ from the command keywords,
  // such as "variation de section" for variation_section and "masses_additionnelles" for
  // masse_addi, and the latter comes before the anisotropy frames although it is read last from a
  // command file.
  const std::string attendu =
      "\n ****divers_stockages \nepaisseurs 0 \n largeurs 0 \n sections 0 \n variation de section 0 "
      "\n masse_volumique 0 \n dilatation_thermique 0 \n hourglass_gestion_ 0 \n integrale_sur_volume_ 0 "
      "\n integrale_sur_vol_et_temps_ 0 \n stabilisation_transvers_membrane_biel_ 0 \n masses_additionnelles 0 "
      "\n repere_anisotropie_ 0 \n statistique_sur_RefNoeuds_ 0 \n statistique_sur_RefNoeuds_et_temps_ 0 ";
  EXPECT_EQ(Reprise(d), attendu);
  EXPECT_EQ(Reprise(d, 2), "\n ****divers_stockages \n");
  DiversStockage relu;
  std::istringstream ent(attendu);
  relu.Lecture_base_info(ent, 1);
  EXPECT_EQ(Reprise(relu), attendu);
}

TEST(DiversStockage, EnregistrementDeRepriseRelu)
{
  // 0.1 has no exact binary form, so it shows whether the record keeps 17 digits; 0.25 is exact
  // and stays short.
  Stock s(std::string(toutes_les_listes) + "masse_addi\nnom_mail= M1 N_bord 0.1\ncharges\n");
  s.Lit1();
  s.Lit2();
  const std::string record = Reprise(s.d);
  // reals at full precision
  EXPECT_NE(record.find("\n masses_additionnelles 1 1 M1 N_bord 0.10000000000000001   \n"), std::string::npos)
      << record;
  EXPECT_NE(record.find("\n variation de section 1 0 E_tout 0.25   "), std::string::npos);

  // read back into a fresh store, or over a store whose tables are larger
  DiversStockage relu;
  {
    std::istringstream ent(record);
    relu.Lecture_base_info(ent, 1);
  }
  // Comparing the two records compares all the tables at once, in their order and with their
  // counts.
  EXPECT_EQ(Reprise(relu), record);
  ASSERT_EQ(relu.TabEpaiss().Taille(), 2);
  EXPECT_TRUE(relu.TabEpaiss()(2) == s.d.TabEpaiss()(2));
  DiversStockage grand;
  {
    std::string trois = Reprise(DiversStockage());
    const std::string etiquette = "epaisseurs 0 ";
    // Three thicknesses, each with a mesh name, where the record to come has two, the first
    // without one: the table must shrink, and its first block must lose its name.
    trois.replace(trois.find(etiquette), etiquette.size(),
                  "epaisseurs 3 1 M1 E_tout 1   1 M1 E_bas 1   1 M1 E_tout 9   ");
    std::istringstream ent(trois);
    grand.Lecture_base_info(ent, 1);
  }
  // Checks the starting point; with fewer blocks the shrinking would not be tested.
  ASSERT_EQ(grand.TabEpaiss().Taille(), 3);
  {
    std::istringstream ent(record);
    grand.Lecture_base_info(ent, 1);
  }
  EXPECT_EQ(Reprise(grand), record);
  // A mesh name left over from the former block would show here.
  EXPECT_EQ(grand.TabEpaiss()(1).NomMaillage(), nullptr);

  // the first buffer of a restart file is passed over; the case 2 record reads nothing
  DiversStockage apres_tampon;
  {
    // Three lines stand before the record, the first beginning with buf0_DiversStockage, and none
    // of them may reach the tables.
    std::istringstream ent("buf0_DiversStockage ligne 1\nligne 2\nligne 3\n" + record);
    apres_tampon.Lecture_base_info(ent, 1);
  }
  EXPECT_EQ(Reprise(apres_tampon), record);
  {
    std::istringstream ent(Reprise(s.d, 2) + " reste");
    DiversStockage d2;
    d2.Lecture_base_info(ent, 2);
    std::string suite;
    // The next word must be the one after the heading: reading too far or too little would shift
    // whatever follows in a restart file.
    ent >> suite;
    EXPECT_EQ(suite, "reste");
    EXPECT_EQ(d2.TabEpaiss().Taille(), 0);
  }
}

TEST(DiversStockage, NombreDeBlocsIllisibleArrete)
{
  // A negative count, a word, and a number that can be read but is too large: the count has an
  // upper bound as well as a lower one.
  for (const char* nombre : {"-1", "x", "20000000"})
  {
    DiversStockage d;
    std::istringstream ent(std::string("\n ****divers_stockages \nepaisseurs ") + nombre + " ");
    KV_EXPECT_STOP(d.Lecture_base_info(ent, 1), "\n erreur en lecture des divers stockages: nombre de blocs");
  }
}
