// The mesh-choice and increment-choice orders: their .CVisu blocks read, refused,
// written and read back, and their lists against a mesh collection and a list of
// available increments.

#include <list>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "CollectionLue.h"
#include "KvTestSupport.h"
#include "MaillageKor.h"
#include "output/ChoixDesMaillages_vrml.h"
#include "output/Increment_vrml.h"

namespace
{
// Count of the numbers on each line of the text, up to the end keyword.
std::list<int> NombresParLigne(const std::string& texte)
{
  // Cutting at the end keyword keeps it out of the counts. The words are counted without being
  // converted, and a blank line would count as 0.
  std::list<int> comptes;
  std::istringstream lignes(texte.substr(0, texte.find("fin_list_increment")));
  for (std::string ligne; std::getline(lignes, ligne);)
  {
    std::istringstream mots(ligne);
    int n = 0;
    for (std::string m; mots >> m;) ++n;
    comptes.push_back(n);
  }
  return comptes;
}
}  // namespace

TEST(ChoixDesMaillages_vrml, LectureDuBloc)
{
  // The expected active flag is separate from the expected list because the two are read one after
  // the other: a block can set the flag and still have its list refused.
  struct Cas
  {
    const char* texte;
    std::list<int> attendu;
    bool actif;
    const char* message;  // "" when none
    bool fin_fichier;     // the block runs to the end of the file
  };
  const char* const kRefus = "Erreur en lecture de la liste de maillage";
  // Accepted numbers keep their order and repetitions, as in 3 1 3, may run over several lines,
  // and may be absent altogether. One bad number refuses the complete list: for 1 4 with three
  // meshes the result is the earlier 1 2 3, not 1 alone. When the keyword is not the first word,
  // the flag is left untouched too.
  const Cas cas[] = {
      {"debut_choix_maillage\n actif 1\n 3 1 3 fin_choix_maillage\nsuite\n", {3, 1, 3}, true, "", false},
      {"debut_choix_maillage\n actif 0\n 2\n 1 fin_choix_maillage\nsuite\n", {2, 1}, false, "", false},
      {"debut_choix_maillage\n actif 1\n fin_choix_maillage\nsuite\n", {}, true, "", false},
      {"debut_choix_maillage\n actif 1\n 1 4 fin_choix_maillage\nsuite\n", {1, 2, 3}, true,
       "le numero de maillage 4 n'existe pas (maillages de 1 a 3)", false},
      {"debut_choix_maillage\n actif 1\n 0 fin_choix_maillage\nsuite\n", {1, 2, 3}, true, "le numero de maillage 0",
       false},
      {"debut_choix_maillage\n actif 1\n 1 2x fin_choix_maillage\nsuite\n", {1, 2, 3}, true,
       "le numero de maillage 2x", false},
      {"autre debut_choix_maillage\nsuite\n", {1, 2, 3}, false, "le premier enregistrement doit etre le mot clef",
       false},
      {"debut_choix_maillage\n actif 1\n 1 2\n", {1, 2, 3}, true, kRefus, true},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.texte);
    CVisuLu f(c.texte);
    int nb = 3;
    ChoixDesMaillages_vrml o;
    o.Init_nb_maill(nb);
    std::string sortie;
    // Reaching the end of the file inside a block is reported by an exception, which the reader
    // prints a message for and lets out. Leve tells whether it came and keeps the console text for
    // the checks below.
    const bool fin = kvtest::Leve<UtilLecture::ErrNouvelleDonneeCVisu>(
        [&] { o.Lecture_parametres_OrdreVisu(*f.lec); }, &sortie);
    EXPECT_EQ(fin, c.fin_fichier);
    EXPECT_EQ(o.List_choisit(), c.attendu);
    EXPECT_EQ(o.Actif(), c.actif);
    if (*c.message)
    {
      EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
    }
    else
    {
      EXPECT_EQ(sortie, "");
    }
    // After a complete or refused block the reader must stand on the record that follows, where
    // the next order begins. At the end of the file there is no such record to check.
    if (!c.fin_fichier)
    {
      EXPECT_EQ(f.lec->ligne_filtree_CVisu, "suite");
    }
  }
}

// Here the keyword is absent from the record, so the order stays silent and does not move forward:
// the record may belong to another order. When the keyword is present but misplaced, as in the
// previous test, a message is printed and the record is consumed.
TEST(ChoixDesMaillages_vrml, UnRecordQuiNOuvrePasLeBlocEstLaisse)
{
  CVisuLu f("debut_list_increment\n");
  ChoixDesMaillages_vrml o;
  EXPECT_EQ(kvtest::CaptureCout([&] { o.Lecture_parametres_OrdreVisu(*f.lec); }), "");
  EXPECT_EQ(f.lec->ligne_filtree_CVisu, "debut_list_increment");
}

TEST(ChoixDesMaillages_vrml, ListeDUneCollectionDeMaillagesEcriteEtRelue)
{
  kvtest::CollectionLue c;
  const kvtest::Grille g = kvtest::GrilleHexa(1, 1, 1);
  // The same one-element grid serves for both files; only the mesh names need to differ for the
  // collection to count two.
  RepertoireTemporaire::Ecrire("a.kor", kvtest::Kor("a", g.x, g.e));
  RepertoireTemporaire::Ecrire("b.kor", kvtest::Kor("b", g.x, g.e));
  c.Lit("< a.kor\n< b.kor\nresultats\n");
  int nb = c.M().NbMaillage();
  ASSERT_EQ(nb, 2);
  ChoixDesMaillages_vrml o;
  o.Init_nb_maill(nb);
  // Before any block is read, the choice covers all the meshes of the collection.
  EXPECT_EQ(o.List_choisit(), (std::list<int>{1, 2}));

  // the third mesh does not exist in this collection
  CVisuLu f("debut_choix_maillage\n actif 1\n 2 3 fin_choix_maillage\nsuite\n", false);
  std::string sortie = kvtest::CaptureCout([&] { o.Lecture_parametres_OrdreVisu(*f.lec); });
  EXPECT_NE(sortie.find("le numero de maillage 3 n'existe pas (maillages de 1 a 2)"), std::string::npos);
  // Mesh 2 was valid but came with 3, so it is not taken on its own and the earlier list remains.
  EXPECT_EQ(o.List_choisit(), (std::list<int>{1, 2}));

  // A choice different from the default is needed before writing; with 1 2 the reread below would
  // succeed even if the list were ignored.
  f.Relecture("debut_choix_maillage\n actif 1\n 2 fin_choix_maillage\nsuite\n");
  kvtest::CaptureCout([&] { o.Lecture_parametres_OrdreVisu(*f.lec); });
  EXPECT_EQ(o.List_choisit(), (std::list<int>{2}));

  f.Ecrire();
  o.Ecriture_parametres_OrdreVisu(*f.lec);
  const std::string ecrit = f.Relire();
  EXPECT_EQ(ecrit,
            "\n #  ----------------------------- choix des maillages a visualiser: ---------------- "
            "\n #  la liste est facultative, par defaut la visualisation concerne le premier maillage"
            "\n debut_choix_maillage #  un mot cle de debut,"
            "\n actif 1   # <0 ou 1> indique si l'ordre est actif ou non "
            "\n #  une liste d'entiers , puis <fin_choix_maillage>, sur une meme ligne"
            "\n 2 fin_choix_maillage \n");
  // The added word gives the reader a record to stop on after the block; without one it would meet
  // the end of the file.
  f.Relecture(ecrit + "suite");
  // A new order starts from 1 2, so finding 2 alone proves that the value came from the text.
  ChoixDesMaillages_vrml relu;
  relu.Init_nb_maill(nb);
  EXPECT_EQ(kvtest::CaptureCout([&] { relu.Lecture_parametres_OrdreVisu(*f.lec); }), "");
  EXPECT_EQ(relu.List_choisit(), (std::list<int>{2}));
  EXPECT_TRUE(relu.Actif());
  EXPECT_EQ(f.lec->ligne_filtree_CVisu, "suite");
}

TEST(Increment_vrml, ConstructionEtDebutEtFin)
{
  // A new order is active and has increment 0 chosen, before it knows which increments exist.
  Increment_vrml o;
  EXPECT_TRUE(o.Actif());
  EXPECT_EQ(o.List_choisit(), (std::list<int>{0}));
  o.Init_list_inc_DebuEtFin();  // no available list yet
  EXPECT_EQ(o.List_choisit(), (std::list<int>{0}));
  std::list<int> dispo{0, 3, 7};
  o.Init_list_inc(dispo);
  // The first and last available increments are taken, so 0 3 7 gives 0 7.
  o.Init_list_inc_DebuEtFin();
  EXPECT_EQ(o.List_choisit(), (std::list<int>{0, 7}));
  // The list is changed in place, without a second call of Init_list_inc, and the order sees the
  // change. It works on the caller's list, which must therefore outlive it. With a single
  // increment the first and the last are the same, and it is entered once.
  dispo = {0};
  o.Init_list_inc_DebuEtFin();
  EXPECT_EQ(o.List_choisit(), (std::list<int>{0}));
  // An imposed list is taken as given: 4 and 2 are not among the available increments, and their
  // order is kept.
  o.Impos_list({4, 2});
  EXPECT_EQ(o.List_choisit(), (std::list<int>{4, 2}));
}

TEST(Increment_vrml, BlocEcritEtRelu)
{
  std::list<int> dispo{0, 5, 10, 15, 20};
  std::list<int> cent_vingt;
  for (int i = 0; i < 120; ++i) cent_vingt.push_back(i);
  // A separate list, not constant, because Init_list_inc is given the caller's own list and the
  // order refers to it afterwards.
  std::list<int> dispo_grand = cent_vingt;
  struct Cas
  {
    std::list<int>* disponibles;
    std::list<int> choisi;
    const char* contenu;  // "" when numbers are written
    std::list<int> lignes;
  };
  // A choice equal to all the increments, to all but 0, or to the last one is written as a
  // keyword; others are written as numbers in the order chosen. The 120 increments are reversed so
  // that they do not match the first keyword, and they are cut into lines of 51, 51 and 18.
  const Cas cas[] = {
      {&dispo, {0, 5, 10, 15, 20}, " tous_les_increments   ", {}},
      {&dispo, {5, 10, 15, 20}, " tous_les_increments_moins_zero   ", {}},
      {&dispo, {20}, " dernier_increment   ", {}},
      {&dispo, {10}, "", {1}},
      {&dispo, {15, 5}, "", {2}},
      {&dispo_grand, {cent_vingt.rbegin(), cent_vingt.rend()}, "", {51, 51, 18}},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.choisi.size());
    CVisuLu f("rien");
    Increment_vrml o;
    o.Init_list_inc(*c.disponibles);
    o.Impos_list(c.choisi);
    f.Ecrire();
    o.Ecriture_parametres_OrdreVisu(*f.lec);
    const std::string ecrit = f.Relire();
    const std::string tete =
        "\n #  ----------------------------- definition de la liste des increments a balayer: ---------------- "
        "\n debut_list_increment #  un mot cle de debut de liste "
        "\n actif 1   # <0 ou 1> indique si l'ordre est actif ou non "
        "\n # une liste d'entier separee par des blancs, ou le mot cle (tous_les_increments) "
        "\n #   un mot cle de fin de liste ( fin_list_increment)"
        "\n";
    // The rest of the test cuts the text at the length of this heading, so a mismatch has to end
    // the test here.
    ASSERT_EQ(ecrit.substr(0, tete.size()), tete);
    if (*c.contenu)
      EXPECT_EQ(ecrit.substr(tete.size()), std::string(c.contenu) + " fin_list_increment \n");
    else
      EXPECT_EQ(NombresParLigne(ecrit.substr(tete.size())), c.lignes);
    f.Relecture(ecrit + "suite");
    Increment_vrml relu;
    // A keyword stands for a rule and not for numbers, so the reader needs the same available
    // increments to get the same list back.
    relu.Init_list_inc(*c.disponibles);
    EXPECT_EQ(kvtest::CaptureCout([&] { relu.Lecture_parametres_OrdreVisu(*f.lec); }), "");
    EXPECT_EQ(relu.List_choisit(), c.choisi);
    EXPECT_EQ(f.lec->ligne_filtree_CVisu, "suite");
  }
}

TEST(Increment_vrml, LectureDuBloc)
{
  struct Cas
  {
    const char* texte;
    bool avec_disponibles;
    std::list<int> attendu;
    const char* message;
    bool fin_fichier;
  };
  const char* const kHors = "il n'appartient pas a la liste d'increment possible ON N'EN TIENT PAS COMPTE";
  // Unlike the mesh list, bad entries are dropped one at a time: 5 7 x 10 keeps 5 and 10. Without
  // available increments the choice falls back to 0 with no message. A misplaced keyword or the
  // end of the file leaves the earlier choice in place.
  const Cas cas[] = {
      {"debut_list_increment\n actif 1\n 5 7 x 10 fin_list_increment\nsuite\n", true, {5, 10}, kHors, false},
      {"debut_list_increment\n actif 1\n 20\n 0 fin_list_increment\nsuite\n", true, {20, 0}, "", false},
      {"debut_list_increment\n actif 1\n tous_les_increments fin_list_increment\nsuite\n", true,
       {0, 5, 10, 15, 20}, "", false},
      {"debut_list_increment\n actif 1\n dernier_increment fin_list_increment\nsuite\n", true, {20}, "", false},
      {"debut_list_increment\n actif 1\n 5 10 fin_list_increment\nsuite\n", false, {0}, "", false},
      {"autre debut_list_increment\nsuite\n", true, {3}, "le premier enregistrement doit etre le mot clef", false},
      {"debut_list_increment\n actif 1\n 5 10\n", true, {3}, "Erreur en lecture des increments a partir", true},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.texte);
    CVisuLu f(c.texte);
    std::list<int> dispo{0, 3, 5, 10, 15, 20};
    // The starting choice imposed below is 3, which is no longer available, so finding 3 after
    // reading can only mean that the list was not touched.
    dispo.remove(3);
    Increment_vrml o;
    if (c.avec_disponibles) o.Init_list_inc(dispo);
    o.Impos_list({3});
    std::string sortie;
    const bool fin = kvtest::Leve<UtilLecture::ErrNouvelleDonneeCVisu>(
        [&] { o.Lecture_parametres_OrdreVisu(*f.lec); }, &sortie);
    EXPECT_EQ(fin, c.fin_fichier);
    EXPECT_EQ(o.List_choisit(), c.attendu);
    if (*c.message)
    {
      EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
    }
    else
    {
      EXPECT_EQ(sortie, "");
    }
    if (!c.fin_fichier)
    {
      EXPECT_EQ(f.lec->ligne_filtree_CVisu, "suite");
    }
  }
}

TEST(ChoixDesMaillages_vrml, DialogueAvecTroisMaillages)
{
  struct Cas
  {
    const char* reponses;
    std::list<int> attendu;
    const char* message;  // "" when none
  };
  // The first answer accepts the default or opens the menu, and the second keeps the current list
  // or empties it. Numbers entered as 3 then 1 end up sorted, which the block read from a file
  // does not do. Several scripts stop in the middle of the menu, where the end of input closes the
  // dialogue and keeps the list reached.
  const Cas cas[] = {
      {"\n", {1, 2, 3}, ""},                              // default: every mesh
      {"n\nn\n2\n-1 2\n", {3}, ""},                        // interval removed
      {"n\nn\n2\n2 1\n", {1, 2, 3}, ""},                   // empty interval: done, no change
      {"n\no\n1\n2\n", {2}, ""},                           // list emptied, one mesh added
      {"n\no\n3\n3\n1\n7\n0\n", {1, 3}, "numero non acceptable (doit etre compris entre 1 et 3"},
      {"n\nn\n1\n5\no\n", {1, 2, 3}, ""},                  // a mesh that does not exist: asked again
      {"n\nn\n2\n1 4\no\n", {1, 2, 3}, "erreur de bornes"},
      {"n\nn\nx\no\n", {1, 2, 3}, "choix non valide !!"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.reponses);
    ParaGlob para;
    int nb = 3;
    ChoixDesMaillages_vrml o;
    o.Init_nb_maill(nb);
    kvtest::CinScript cin(c.reponses);
    const std::string sortie = kvtest::CaptureCout([&] { o.ChoixOrdre(); });
    EXPECT_EQ(o.List_choisit(), c.attendu);
    EXPECT_TRUE(o.Actif());
    if (*c.message)
    {
      EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
    }
    // The final list is displayed in each case, even after a refused answer or an input that ended
    // early.
    EXPECT_NE(sortie.find("\n liste finale : "), std::string::npos);
  }
}

TEST(Increment_vrml, DialogueSurLesIncrementsDisponibles)
{
  struct Cas
  {
    const char* reponses;
    std::list<int> attendu;
    const char* message;
  };
  // available 0 5 10 15 20, chosen 0 at the start
  const Cas cas[] = {
      {"\n", {0, 20}, ""},
      {"ac\n", {0}, "aucun changement"},
      {"x\no\n3\n5 20\n2\n", {5, 15}, ""},
      {"x\no\n3\n5 20\n0\n", {5, 10, 15, 20}, ""},  // a zero step is taken as 1
      {"x\no\n2\n20 5\nac\n", {}, "erreur de borne (inexistantes ou pas dans le bon ordre ?)"},
      {"x\nn\n2\n5 15\n", {0, 5, 10, 15}, ""},
      {"x\nn\n1\n0\n", {}, ""},                      // "1" with 0 removes the increment 0
      {"x\no\n4\n0\n10\n15.5\n", {0, 10, 15}, ""},   // "4" with 0 adds it; 15.5 ends and counts
      {"x\no\n4\n7.5\nac\n", {}, "numero non acceptable cf la liste : 0 5 10 15 20"},
      {"x\nn\n5\n", {0, 5, 10, 15, 20}, ""},
      {"x\nn\n6\n", {5, 10, 15, 20}, ""},
      {"x\nn\n\n", {20}, ""},
      {"x\nn\n9\nac\n", {0}, "choix non valide"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.reponses);
    ParaGlob para;
    std::list<int> dispo{0, 5, 10, 15, 20};
    Increment_vrml o;
    o.Init_list_inc(dispo);
    kvtest::CinScript cin(c.reponses);
    const std::string sortie = kvtest::CaptureCout([&] { o.ChoixOrdre(); });
    EXPECT_EQ(o.List_choisit(), c.attendu);
    if (*c.message)
    {
      EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
    }
  }
  // nothing available: nothing changes
  Increment_vrml o;
  // The order is switched off first, because a new one is active and the check on the flag below
  // would otherwise not show whether the dialogue had changed it.
  o.Inactive_ordre();
  std::list<int> vide;
  o.Init_list_inc(vide);
  EXPECT_NE(kvtest::CaptureCout([&] { o.ChoixOrdre(); }).find("pas d'increment disponible"), std::string::npos);
  EXPECT_EQ(o.List_choisit(), (std::list<int>{0}));
  EXPECT_FALSE(o.Actif());
}
