// Restart file <racine>.BI and its index <racine>.PI.

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <list>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/UtilLecture.h"

namespace {

// Block of increment n as the algorithms write it: header line, separator, data.
std::string Bloc(int n, const std::string& donnees)
{
  return "\n  INCREMENT_DE_CHARGE_: " + std::to_string(n) + "  intensite_du_chargement: 1\n" +
         "========================\n" + donnees + "\n";
}

// Records the position of increment n, then writes its block.
void EcrireIncrement(UtilLecture& l, int n, const std::string& donnees)
{
  l.Enregistrement_position_increment_base_info(n);
  *l.Sort_BI() << Bloc(n, donnees);
}

std::string LigneIndex(int n, long long p)
{
  return "incre_posi_(nb_et_posi): " + std::to_string(n) + " " + std::to_string(p) + "\n";
}

std::string EnteteIndex(int nb)
{
  return "liste_des_positions_et_de_pointeur_dans_base_info,_taille_: " + std::to_string(nb) + "\n";
}

// New calculation saving increments 0, 1, 2 from offset 0; returns their offsets.
std::vector<long long> CalculInitial()
{
  auto l = Lecteur("calc");
  l->Sort_BI_Positionnement_offset(l->debut_BI);
  std::vector<long long> offsets;
  long long p = 0;
  for (int n = 0; n <= 2; ++n)
  {
    offsets.push_back(p);
    const std::string d = "donnees_" + std::to_string(n) + " " + std::to_string(10 * n);
    EcrireIncrement(*l, n, d);
    p += static_cast<long long>(Bloc(n, d).size());
  }
  l->Fermeture_base_info();
  return offsets;
}

// First word of the restart input after positioning at n ("" when positioning fails).
std::string MotApres(UtilLecture& l, int n)
{
  if (!l.Positionnement_base_info(n))
    return "";
  std::string mot;
  *l.Ent_BI() >> mot;
  return mot;
}

TEST(BaseInfo, IndexFileOfThreeIncrementsAndPositioning)
{
  RepertoireTemporaire rep;
  const std::vector<long long> o = CalculInitial();
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.PI"),
            EnteteIndex(3) + LigneIndex(0, o[0]) + LigneIndex(1, o[1]) + LigneIndex(2, o[2]) + "\n");

  auto l = Lecteur("calc");
  std::string sortie = kvtest::CaptureCout([&] {
    for (int n : {2, 0, 1})
      EXPECT_EQ(MotApres(*l, n), "donnees_" + std::to_string(n)) << n;
  });
  EXPECT_EQ(sortie, "");  // the index was read, nothing rebuilt
  EXPECT_EQ(l->Liste_increment(), (std::list<int>{0, 1, 2}));
  EXPECT_EQ(std::streamoff(l->OffsetPosition(1)), o[1]);
  EXPECT_EQ(std::streamoff(l->OffsetPosition(9)), -1);
  EXPECT_FALSE(l->Positionnement_base_info(9));
  // walking from increment 0 to the next ones
  ASSERT_TRUE(l->Positionnement_base_info(0));
  std::streampos p;
  int n = 0;
  ASSERT_TRUE(l->Increment_suivant_base_info(p, n));
  EXPECT_EQ(n, 1);
  ASSERT_TRUE(l->Increment_suivant_base_info(p, n));
  EXPECT_EQ(n, 2);
  std::string mot;
  *l->Ent_BI() >> mot;
  EXPECT_EQ(mot, "donnees_2");
  EXPECT_FALSE(l->Increment_suivant_base_info(p, n));
  EXPECT_EQ(n, -1);
}

TEST(BaseInfo, MissingIndexIsRebuiltFromTheRestartFile)
{
  RepertoireTemporaire rep;
  CalculInitial();
  std::remove("calc.PI");
  auto l = Lecteur("calc");
  std::string mot2;
  const std::string sortie = kvtest::CaptureCout([&] { mot2 = MotApres(*l, 2); });
  EXPECT_NE(sortie.find("\n erreur en ouverture pour la lecture du fichier calc.PI\n"
                        " le fichier de pointeur ne peut etre lu, on essaie de faire uniquement avec le .BI \n"),
            std::string::npos)
      << sortie;
  EXPECT_NE(sortie.find("\n attention, le fichier de pointeur .PI n'est pas exploitable "
                        " \n on va donc essayer de retrouver les positions des increments "
                        " dans .BI mais ce sera plus long !! \n"),
            std::string::npos)
      << sortie;
  EXPECT_EQ(mot2, "donnees_2");
  EXPECT_EQ(l->Liste_increment(), (std::list<int>{0, 1, 2}));
  for (int n : {0, 1})
    EXPECT_EQ(MotApres(*l, n), "donnees_" + std::to_string(n));
  // the rebuilt index was written back and is read by the next run without a message
  l.reset();
  ASSERT_TRUE(RepertoireTemporaire::Existe("calc.PI"));
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.PI").rfind(EnteteIndex(3), 0), 0u);
  auto l2 = Lecteur("calc");
  std::string mot1;
  EXPECT_EQ(kvtest::CaptureCout([&] { mot1 = MotApres(*l2, 1); }), "");
  EXPECT_EQ(mot1, "donnees_1");
}

TEST(BaseInfo, UnusableIndexFilesAreRebuilt)
{
  struct Cas
  {
    const char* nom;
    std::string contenu;
    bool message_fichier;  // the message naming the index file
  };
  const std::vector<Cas> cas = {
      {"vide", "", false},
      {"sans taille", "liste_des_positions_et_de_pointeur_dans_base_info,_taille_: \n", false},
      {"taille negative", EnteteIndex(-2) + "\n", false},
      {"tronque", EnteteIndex(3) + LigneIndex(0, 0) + LigneIndex(1, 70), true},
      {"mal etiquete", EnteteIndex(2) + LigneIndex(0, 0) + "incre_posi_(nb_et_pos): 1 70\n\n", true},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    CalculInitial();
    RepertoireTemporaire::Ecrire("calc.PI", c.contenu);
    auto l = Lecteur("calc");
    std::string mot;
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { mot = MotApres(*l, 2); });
    EXPECT_FALSE(r.arrete) << c.nom;
    EXPECT_NE(r.sortie.find("\n attention, le fichier de pointeur .PI n'est pas exploitable "), std::string::npos)
        << c.nom << "\n" << r.sortie;
    EXPECT_EQ(r.sortie.find("ne peut etre lu"), std::string::npos) << c.nom;
    EXPECT_EQ(r.sortie.find("\n le fichier de pointeur calc.PI est incomplet ou mal forme ") != std::string::npos,
              c.message_fichier)
        << c.nom << "\n" << r.sortie;
    EXPECT_EQ(mot, "donnees_2") << c.nom;
    EXPECT_EQ(l->Liste_increment(), (std::list<int>{0, 1, 2})) << c.nom;
  }
}

TEST(BaseInfo, RestartAtOneThenSaveTwo)
{
  RepertoireTemporaire rep;
  const std::vector<long long> o = CalculInitial();
  auto l = Lecteur("calc");
  ASSERT_EQ(MotApres(*l, 1), "donnees_1");
  int v = 0;
  *l->Ent_BI() >> v;
  ASSERT_EQ(v, 10);
  const std::streampos reprise = l->Ent_BI()->tellg();
  // writing goes on just after the increment read; the index read stays in memory
  l->Sort_BI_Positionnement_offset(reprise);
  EXPECT_EQ(l->Liste_increment(), (std::list<int>{0, 1, 2}));
  EcrireIncrement(*l, 2, "nouveau_2 99");
  EXPECT_EQ(l->Liste_increment(), (std::list<int>{0, 1, 2}));
  EXPECT_EQ(l->OffsetPosition(2), reprise);
  l->Fermeture_base_info();
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.PI"), EnteteIndex(3) + LigneIndex(0, o[0]) + LigneIndex(1, o[1]) +
                                                      LigneIndex(2, std::streamoff(reprise)) + "\n");
  l.reset();
  auto l2 = Lecteur("calc");
  EXPECT_EQ(MotApres(*l2, 2), "nouveau_2");
  EXPECT_EQ(MotApres(*l2, 1), "donnees_1");
}

TEST(BaseInfo, ARestartThatWritesLessLeavesNoTailOfTheOlderFile)
{
  RepertoireTemporaire rep;
  CalculInitial();
  const std::string avant = RepertoireTemporaire::Lire("calc.BI");
  auto l = Lecteur("calc");
  ASSERT_EQ(MotApres(*l, 1), "donnees_1");
  int v = 0;
  *l->Ent_BI() >> v;
  const std::streampos reprise = l->Ent_BI()->tellg();
  l->Sort_BI_Positionnement_offset(reprise);
  EcrireIncrement(*l, 2, "n2");
  l->Fermeture_base_info();
  // the file ends with what this run wrote: a scan of it finds no older increment 2
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.BI"), avant.substr(0, std::streamoff(reprise)) + Bloc(2, "n2"));
  std::filesystem::remove("calc.PI");
  l.reset();
  auto l2 = Lecteur("calc");
  EXPECT_EQ(MotApres(*l2, 2), "n2");
}

TEST(BaseInfo, SavingAfterARestartDropsEveryEntryItOverwrites)
{
  RepertoireTemporaire rep;
  {
    auto l = Lecteur("calc");
    l->Sort_BI_Positionnement_offset(l->debut_BI);
    for (int n : {0, 10, 20, 30})
      EcrireIncrement(*l, n, "ancien_" + std::to_string(n));
  }
  auto l = Lecteur("calc");
  ASSERT_EQ(MotApres(*l, 10), "ancien_10");
  const std::streampos reprise = l->Ent_BI()->tellg();
  l->Sort_BI_Positionnement_offset(reprise);
  EcrireIncrement(*l, 15, "nouveau_15");
  // 20 and 30 lay after the write position: their bytes are being overwritten
  EXPECT_EQ(l->Liste_increment(), (std::list<int>{0, 10, 15}));
  EcrireIncrement(*l, 25, "nouveau_25");
  l.reset();
  auto l2 = Lecteur("calc");
  EXPECT_EQ(MotApres(*l2, 25), "nouveau_25");
  EXPECT_EQ(MotApres(*l2, 15), "nouveau_15");
  EXPECT_EQ(MotApres(*l2, 20), "");
  EXPECT_EQ(l2->Liste_increment(), (std::list<int>{0, 10, 15, 25}));
}

TEST(BaseInfo, NewCalculationOverALongerRestartFileListsOnlyTheNewIncrements)
{
  RepertoireTemporaire rep;
  CalculInitial();
  {
    auto l = Lecteur("calc");
    l->Sort_BI_Positionnement_offset(l->debut_BI);
    EcrireIncrement(*l, 0, "court_0");
  }
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.PI"), EnteteIndex(1) + LigneIndex(0, 0) + "\n");
  auto l = Lecteur("calc");
  EXPECT_EQ(MotApres(*l, 0), "court_0");
  EXPECT_EQ(MotApres(*l, 1), "");
}

TEST(BaseInfo, NewCalculationWithoutPositioningStartsTheFileAfresh)
{
  RepertoireTemporaire rep;
  CalculInitial();
  {
    // a save made through the output stream alone, as when the first record of the run is
    // that of its last increment
    auto l = Lecteur("calc");
    EcrireIncrement(*l, 4, "seul_4");
  }
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.BI"), Bloc(4, "seul_4"));
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.PI"), EnteteIndex(1) + LigneIndex(4, 0) + "\n");
}

TEST(BaseInfo, OpeningForWritingWithoutRecordingLeavesTheFilesAsTheyWere)
{
  RepertoireTemporaire rep;
  CalculInitial();
  const std::string bi = RepertoireTemporaire::Lire("calc.BI");
  const std::string pi = RepertoireTemporaire::Lire("calc.PI");
  auto l = Lecteur("calc");
  l->Sort_BI();
  l->Fermeture_base_info();
  // the index is rewritten only by a run that records an increment
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.PI"), pi);
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.BI"), bi);
  auto l2 = Lecteur("calc");
  EXPECT_EQ(MotApres(*l2, 2), "donnees_2");
}

TEST(BaseInfo, ValidatedIncrementIsInTheIndexFileAtOnce)
{
  RepertoireTemporaire rep;
  auto l = Lecteur("calc");
  l->Sort_BI_Positionnement_offset(l->debut_BI);
  EcrireIncrement(*l, 0, "donnees_0");
  l->Validation_increment_base_info();
  // while the run goes on, the files already match
  const std::string index0 = EnteteIndex(1) + LigneIndex(0, 0) + "\n";
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.PI"), index0);
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.BI"), Bloc(0, "donnees_0"));
  EXPECT_FALSE(RepertoireTemporaire::Existe("calc.PI.tmp"));
  // an increment recorded but not validated is not in the file; abandoned, it leaves the
  // index, once only
  EcrireIncrement(*l, 1, "donnees_1");
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.PI"), index0);
  l->Abandon_increment_base_info();
  l->Abandon_increment_base_info();
  EXPECT_EQ(l->Liste_increment(), (std::list<int>{0}));
  EcrireIncrement(*l, 1, "donnees_1");
  l->Validation_increment_base_info();
  l->Abandon_increment_base_info();  // nothing after a validation
  EXPECT_EQ(l->Liste_increment(), (std::list<int>{0, 1}));
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.PI").rfind(EnteteIndex(2) + LigneIndex(0, 0), 0), 0u);
  l.reset();
  auto l2 = Lecteur("calc");
  EXPECT_EQ(MotApres(*l2, 1), "donnees_1");
  EXPECT_EQ(MotApres(*l2, 0), "donnees_0");
}

TEST(BaseInfo, FailedWriteOfTheRestartFileStopsAndKeepsTheIndex)
{
  RepertoireTemporaire rep;
  ASSERT_EQ(symlink("/dev/full", "calc.BI"), 0);
  const std::string ancien = EnteteIndex(1) + LigneIndex(0, 0) + "\n";
  RepertoireTemporaire::Ecrire("calc.PI", ancien);
  auto l = Lecteur("calc");
  l->Sort_BI_Positionnement_offset(l->debut_BI);
  EcrireIncrement(*l, 0, "donnees_0");
  KV_EXPECT_STOP(l->Validation_increment_base_info(), "\n erreur en ecriture du fichier calc.BI");
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.PI"), ancien);
  // the restart file was let go: closing reports nothing more and writes no index
  EXPECT_EQ(kvtest::CaptureCout([&] { l->Fermeture_base_info(); }), "");
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.PI"), ancien);
}

TEST(BaseInfo, IndexOfAFolderThatDisappearedStopsTheRun)
{
  RepertoireTemporaire rep;
  // each way of writing the index: at a validation, at the closing, at the closing that
  // follows a stop (reported only)
  const char* const labels[] = {" UtilLecture::Validation_increment_base_info() ",
                                " UtilLecture::Fermeture_base_info() ", nullptr};
  for (const char* label : labels)
  {
    std::filesystem::create_directory("sous");
    auto l = Lecteur("sous/calc");
    l->Sort_BI_Positionnement_offset(l->debut_BI);
    EcrireIncrement(*l, 0, "donnees_0");
    std::filesystem::remove_all("sous");
    const std::string message = std::string("\n erreur en ouverture pour l'ecriture du fichier sous/calc.PI\n") +
                                (label != nullptr ? label : " UtilLecture::Fermeture_base_info() ");
    if (label == nullptr)
    {
      bool reussi = true;
      const std::string sortie = kvtest::CaptureCout([&] { reussi = l->Fermeture_fichiers_sans_arret(); });
      EXPECT_FALSE(reussi);
      EXPECT_NE(sortie.find(message), std::string::npos) << sortie;
    }
    else if (label == labels[0])
      KV_EXPECT_STOP(l->Validation_increment_base_info(), message);
    else
      KV_EXPECT_STOP(l->Fermeture_base_info(), message);
    kvtest::CaptureCout([&] { l.reset(); });
  }
}

// In a child process: gives up the super-user's rights (when the test runs as root), so
// that file permissions bind the rest of the child as they bind a user.
void SansDroitsDeSuperUtilisateur()
{
  if (geteuid() != 0)
    return;
  const gid_t personne = 65534;
  if (setgroups(0, nullptr) != 0 || setgid(personne) != 0 || setuid(personne) != 0 || geteuid() == 0)
  {
    std::cerr << "les droits du super-utilisateur n'ont pas pu etre quittes";
    std::_Exit(3);
  }
}

TEST(BaseInfo, ReadOnlyRestartSetCanBeRead)
{
  RepertoireTemporaire rep;
  CalculInitial();
  chmod(".", 0755);
  chmod("calc.BI", 0444);
  chmod("calc.PI", 0444);
  auto l = Lecteur("calc");
  // reading only: an archived set that no one may write is restarted all the same
  EXPECT_EXIT(
      {
        SansDroitsDeSuperUtilisateur();
        std::string mot;
        const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { mot = MotApres(*l, 1); });
        std::cerr << "lu=" << mot << (r.arrete ? " arret" : "") << "\n" << r.sortie;
        std::_Exit(mot == "donnees_1" && !r.arrete ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "lu=donnees_1");
}

TEST(BaseInfo, RebuiltIndexThatCannotBeWrittenStaysInMemory)
{
  RepertoireTemporaire rep;
  CalculInitial();
  std::remove("calc.PI");
  auto l = Lecteur("calc");
  chmod(".", 0555);
  EXPECT_EXIT(
      {
        SansDroitsDeSuperUtilisateur();
        std::string mot;
        const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { mot = MotApres(*l, 2); });
        const bool message =
            r.sortie.find("\n erreur en ouverture pour l'ecriture du fichier calc.PI\n") != std::string::npos;
        std::cerr << "lu=" << mot << (r.arrete ? " arret" : "") << (message ? " message" : "") << "\n" << r.sortie;
        std::_Exit(mot == "donnees_2" && !r.arrete && message && !RepertoireTemporaire::Existe("calc.PI") ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "lu=donnees_2 message");
  chmod(".", 0755);
}

TEST(BaseInfo, IndexPathThatCannotBeWrittenKeepsTheRebuiltIndexInMemory)
{
  // a directory in place of the index file: unreadable and unwritable, even for the super-user
  RepertoireTemporaire rep;
  CalculInitial();
  std::remove("calc.PI");
  std::filesystem::create_directory("calc.PI");
  auto l = Lecteur("calc");
  std::string mot;
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { mot = MotApres(*l, 2); });
  EXPECT_FALSE(r.arrete);
  EXPECT_NE(r.sortie.find("\n attention, le fichier de pointeur .PI n'est pas exploitable "), std::string::npos)
      << r.sortie;
  EXPECT_NE(r.sortie.find("\n erreur en ouverture pour l'ecriture du fichier calc.PI\n"), std::string::npos)
      << r.sortie;
  EXPECT_EQ(mot, "donnees_2");
  EXPECT_EQ(MotApres(*l, 1), "donnees_1");
  EXPECT_EQ(l->Liste_increment(), (std::list<int>{0, 1, 2}));
}

TEST(BaseInfo, IndexOfTheSameSizeAsTheOneInMemoryIsNotReadAgain)
{
  RepertoireTemporaire rep;
  CalculInitial();
  auto l = Lecteur("calc");
  ASSERT_EQ(MotApres(*l, 2), "donnees_2");
  l->Fermeture_base_info();
  // same count, other offsets: the index kept in memory is used
  RepertoireTemporaire::Ecrire("calc.PI", EnteteIndex(3) + LigneIndex(0, 900000) + LigneIndex(1, 900000) +
                                              LigneIndex(2, 900000) + "\n");
  l->Ouverture_base_info("lecture");
  EXPECT_EQ(MotApres(*l, 1), "donnees_1");
  // a new reader reads the file: its offsets lead to no header, the index is rebuilt from
  // the restart file and the record found there
  auto l2 = Lecteur("calc");
  std::string mot;
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { mot = MotApres(*l2, 1); });
  EXPECT_FALSE(r.arrete);
  EXPECT_EQ(mot, "donnees_1");
  EXPECT_NE(r.sortie.find("le fichier de pointeur .PI ne correspond pas au .BI (increment 1)"), std::string::npos)
      << r.sortie;
}

TEST(BaseInfo, RebuildOfAFileWrittenOverOrAfterItselfKeepsTheLastRecords)
{
  // the records of the file in their order; a header whose number is not above the last
  // one starts over there, as the writer did
  struct Cas
  {
    const char* nom;
    std::vector<int> ecrits;
    std::list<int> index;
  };
  const std::vector<Cas> cas = {
      {"deux calculs l'un apres l'autre", {0, 1, 2, 3, 4, 0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
      {"second calcul plus court", {0, 1, 2, 3, 4, 0, 1}, {0, 1}},
      {"retour sur un increment", {0, 3, 6, 4}, {0, 3, 4}},
      {"meme increment ecrit deux fois", {0, 1, 2, 2}, {0, 1, 2}},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    std::string bi;
    for (std::size_t i = 0; i < c.ecrits.size(); ++i)
      bi += Bloc(c.ecrits[i], "donnees_" + std::to_string(i));
    RepertoireTemporaire::Ecrire("calc.BI", bi);
    auto l = Lecteur("calc");
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { l->Ouverture_base_info("lecture"); });
    EXPECT_FALSE(r.arrete) << c.nom;
    EXPECT_EQ(l->Liste_increment(), c.index) << c.nom;
    // each increment reads back the last record written with its number
    for (int n : c.index)
    {
      std::size_t dernier = 0;
      for (std::size_t i = 0; i < c.ecrits.size(); ++i)
        if (c.ecrits[i] == n)
          dernier = i;
      EXPECT_EQ(MotApres(*l, n), "donnees_" + std::to_string(dernier)) << c.nom << " " << n;
    }
    EXPECT_EQ(RepertoireTemporaire::Lire("calc.PI").rfind(EnteteIndex(static_cast<int>(c.index.size())), 0), 0u)
        << c.nom;
  }
}

TEST(BaseInfo, OtherModesChangeNothingAndMissingRestartFileStops)
{
  RepertoireTemporaire rep;
  auto l = Lecteur("calc");
  l->Ouverture_base_info("lire");
  EXPECT_FALSE(RepertoireTemporaire::Existe("calc.BI"));
  EXPECT_FALSE(RepertoireTemporaire::Existe("calc.PI"));
  KV_EXPECT_STOP(l->Ouverture_base_info("lecture"),
                 "\n erreur en ouverture pour la lecture du fichier calc.BI\n UtilLecture::Ouverture_base_info() \n");
}

TEST(BaseInfo, RestartFileWithoutAnyHeaderStops)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.BI", "pas d'increment ici\n");
  auto l = Lecteur("calc");
  KV_EXPECT_STOP(l->Positionnement_base_info(0),
                 "\n *** erreur, on n'a pas reussi a se positionner a l'increment 0  \n arret  "
                 "\n UtilLecture::Positionnement_base_info(0) \n");
}

// Restart file of increments 0 and 1 with a data line of the given length before the
// header of 1; the offset of that line.
long long DeuxIncrementsAutourDUneLigne(std::size_t longueur)
{
  const std::string tete0 = "  INCREMENT_DE_CHARGE_: 0  intensite_du_chargement: 1\n========================\n"
                            "donnees_0\n";
  RepertoireTemporaire::Ecrire("calc.BI", tete0 + std::string(longueur, 'd') +
                                              "\n  INCREMENT_DE_CHARGE_: 1  intensite_du_chargement: 1\n"
                                              "========================\ndonnees_1\n");
  return static_cast<long long>(tete0.size());
}

TEST(BaseInfo, LinesAreScannedInPiecesOf249Characters)
{
  // rebuilt from the restart file, the index keeps for increment 1 the start of the piece
  // read just before its header: the last piece of the long line
  struct Cas
  {
    std::size_t longueur;
    long long decalage;  // of that piece in the line
  };
  const Cas cas[] = {{1, 0}, {249, 0}, {250, 249}, {498, 249}, {499, 498}, {600, 498}};
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    const long long debut = DeuxIncrementsAutourDUneLigne(c.longueur);
    auto l = Lecteur("calc");
    std::string mot;
    kvtest::CaptureCout([&] { mot = MotApres(*l, 1); });
    EXPECT_EQ(mot, "donnees_1") << c.longueur;
    EXPECT_EQ(static_cast<long long>(std::streamoff(l->OffsetPosition(1))), debut + c.decalage) << c.longueur;
    EXPECT_EQ(MotApres(*l, 0), "donnees_0") << c.longueur;
  }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
#define KV_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_ASAN 1
#endif
#endif

#ifdef KV_ASAN
// From the sanitizer's allocator interface (its header is not shipped with every compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

#ifdef KV_ASAN
// Largest block allocated while `mesure` is set.
volatile bool mesure = false;
volatile std::size_t plus_grand_bloc = 0;
void ObserveAllocation(const volatile void*, std::size_t n)
{
  if (mesure && n > plus_grand_bloc)
    plus_grand_bloc = n;
}
void ObserveLiberation(const volatile void*) {}
#endif

TEST(BaseInfo, ScanOverAHugeLineAllocatesNothingOfItsSize)
{
#ifdef KV_ASAN
  ASSERT_NE(__sanitizer_install_malloc_and_free_hooks(ObserveAllocation, ObserveLiberation), 0);
  RepertoireTemporaire rep;
  const std::size_t longueur = 8u << 20;
  DeuxIncrementsAutourDUneLigne(longueur);
  auto l = Lecteur("calc");
  std::string mot;
  plus_grand_bloc = 0;
  mesure = true;
  // the rebuild of the index scans the whole file, then positioning reads the line again
  kvtest::CaptureCout([&] { mot = MotApres(*l, 1); });
  mesure = false;
  EXPECT_EQ(mot, "donnees_1");
  EXPECT_LT(plus_grand_bloc, std::size_t(1) << 16);
#else
  GTEST_SKIP() << "the sizes of allocated blocks are observed through the address sanitizer";
#endif
}

TEST(BaseInfo, IndexEntryStreamForm)
{
  std::ostringstream s;
  s << UtilLecture::Position_BI(std::streampos(123456789012LL), 7);
  EXPECT_EQ(s.str(), "incre_posi_(nb_et_posi): 7 123456789012");
  std::istringstream e(s.str());
  UtilLecture::Position_BI p(0, 0);
  e >> p;
  EXPECT_EQ(p.incre, 7);
  EXPECT_EQ(std::streamoff(p.posi), 123456789012LL);
  std::istringstream faux("incre_posi: 7 12");
  KV_EXPECT_STOP(faux >> p, "");
  // comparisons look at the increment number only
  EXPECT_TRUE(UtilLecture::Position_BI(5, 3) == UtilLecture::Position_BI(99, 3));
  EXPECT_TRUE(UtilLecture::Position_BI(99, 2) < UtilLecture::Position_BI(5, 3));
}

}  // namespace
