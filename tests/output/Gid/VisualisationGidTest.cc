// The GiD manager: heads of the two files, its block of the .CVisu file written only once
// validated and read back with the same orders and alert ranges, a record no order knows
// passed over.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "KvTestSupport.h"
#include "SortiesEssai.h"
#include "frame/Banniere.h"
#include "frame/ParaGlob.h"
#include "output/Gid/Deformees_Gid.h"
#include "output/Gid/Visualisation_Gid.h"

TEST(VisualisationGid, EntetesDesDeuxFichiers)
{
  // The command file holds its closing line alone, because this test needs the reader for its GiD
  // streams and not for any order.
  CVisuLu f("fin_fichier_commande_visu\n");
  Visualisation_Gid gid(f.lec.get());
  f.lec->Ouverture_fichier_initial_Gid();
  f.lec->Ouverture_fichier_resultat_Gid();
  // Both files must be open before this call, which writes a head into each; they are closed
  // before being read back so that buffered text has reached the disk.
  gid.Contexte_debut_visualisation();
  f.lec->Fermeture_fichier_initial_Gid();
  f.lec->Fermeture_fichier_resultat_Gid();
  const std::string version = ParaGlob::NbVersion(), banniere = Banniere::CopiPirate();
  EXPECT_EQ(Contenu("calc_Gid.msh"),
            "\n # --------------------------------------------------------"
            "\n #     format  fichier Gid (maillage initial)             "
            "\n # --------------------------------------------------------\n # \n # "
            "\n #  Visualisation elements finis : Korvel++ V" + version + "\n #\n # " + banniere + " \n");
  const std::string res = Contenu("calc_Gid.res");
  // The result file opens with a format line the mesh file does not have. It is 27 characters
  // long, counting the space before the newline, so the banner comparison starts at offset 27.
  EXPECT_EQ(res.substr(0, 27), "GiD Post Results File 1.0 \n");
  EXPECT_EQ(res.substr(27),
            "\n # -------------------------------------------------"
            "\n #     format  fichier Gid  (resultats)            "
            "\n # -------------------------------------------------\n # \n # "
            "\n #  Visualisation elements finis : Korvel++ V" + version + "\n #\n # " + banniere + " \n");
}

TEST(VisualisationGid, BlocCVisuEcritApresValidationEtRelu)
{
  // The unknown record stands before the deb_list_alerte list, so the two ranges can be found only
  // if reading goes on past it.
  const std::string bloc =
      "debut_visualisation_Gid\n"
      " enregistrement_inconnu 2\n"
      " debut_deformee\n  actif 1\n  deb_list_alerte\n  -1e-16 2.5 petit\n  1 1e+16 grand\n  fin_list_alerte\n"
      " fin_deformee\n"
      "fin_visualisation_Gid\nfin_fichier_commande_visu\n";
  CVisuLu f(bloc);
  Visualisation_Gid gid(f.lec.get());
  // nothing written before a menu or a block validates the output
  f.Ecrire();
  gid.Ecriture_parametres_OrdreVisu(*f.lec);
  // The manager has read no block yet, so its output is not validated and the write leaves the
  // file empty.
  EXPECT_EQ(f.Relire(), "");
  f.Relecture(bloc);
  const std::string console = kvtest::CaptureCout([&] { gid.Lecture_parametres_OrdreVisu(*f.lec); });
  EXPECT_NE(console.find("enregistrement non reconnu dans le bloc debut_visualisation_Gid : enregistrement_inconnu 2"),
            std::string::npos)
      << console;
  EXPECT_TRUE(gid.Visu_Gid_valide());
  EXPECT_FALSE(f.lec->Erreur_CVisu());
  // Reading must stop on the line after fin_visualisation_Gid, leaving it as the current line for
  // whatever reads the file next.
  EXPECT_NE(f.lec->ligne_filtree_CVisu.find("fin_fichier_commande_visu"), std::string::npos);
  ASSERT_EQ(gid.Deformees().Liste_noms_alerte().size(), 2u);
  EXPECT_TRUE(gid.Deformees().Actif());
  // written, then read by a fresh manager: the same alert ranges, in order
  f.Ecrire();
  gid.Ecriture_parametres_OrdreVisu(*f.lec);
  const std::string ecrit = f.Relire();
  EXPECT_EQ(Compte(ecrit, "\n debut_visualisation_Gid \n"), 1);
  EXPECT_NE(ecrit.find("demande d'une visualisation Gid:       *****            || "), std::string::npos);
  EXPECT_NE(ecrit.find("\n fin_visualisation_Gid"), std::string::npos);
  Visualisation_Gid relu(f.lec.get());
  // The closing line of the command file is added by hand, since the manager writes its own block
  // and not the end of the file.
  f.Relecture(ecrit + "\nfin_fichier_commande_visu\n");
  const std::string console2 = kvtest::CaptureCout([&] { relu.Lecture_parametres_OrdreVisu(*f.lec); });
  EXPECT_EQ(console2.find("warning"), std::string::npos) << console2;
  EXPECT_TRUE(relu.Visu_Gid_valide());
  EXPECT_EQ(relu.Deformees().Liste_noms_alerte(), gid.Deformees().Liste_noms_alerte());
  const auto& a = relu.Deformees().Liste_bornes_alerte();
  const auto& b = gid.Deformees().Liste_bornes_alerte();
  // The loop below tests the end of the first list only, so equal sizes must be established first;
  // an ASSERT stops the test before the second iterator could run past its end.
  ASSERT_EQ(a.size(), b.size());
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
  {
    // Bounds are compared exactly: values such as -1e-16 and 2.5 must survive the trip through
    // text without rounding.
    EXPECT_EQ(ia->un, ib->un);
    EXPECT_EQ(ia->deux, ib->deux);
  }
  EXPECT_EQ(relu.Deformees().Actif(), gid.Deformees().Actif());
}
