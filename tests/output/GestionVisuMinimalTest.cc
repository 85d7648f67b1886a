// The output managers of this build read past their own block of the visualisation
// command file; all but maple say that the format is not available. The VRML and Gmsh
// managers, which have their writers, read their own blocks.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "output/Gid/Visualisation_Gid.h"
#include "output/gmsh/Visualisation_Gmsh.h"
#include "output/geomview/Visualisation_geomview.h"
#include "output/maple/Visualisation_maple.h"
#include "output/vrml/Visualisation.h"

namespace
{
struct FichierCVisu
{
  explicit FichierCVisu(const std::string& texte)
  {
    RepertoireTemporaire::Ecrire("calc.info", "TYPE_DE_CALCUL\n");
    RepertoireTemporaire::Ecrire("calc.CVisu", texte);
    lec = Lecteur("calc");
    kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
    lec->Ouverture_CommandeVisu("lecture");
    lec->NouvelleDonneeCVisu();  // the head of the file
    lec->NouvelleDonneeCVisu();  // first record after it
  }
  ParaGlob para;
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lec;
};

// Every block, in the order of the file, each with some order parameters inside.
const char* const kToutesLesSections =
    "debut_fichier_commande_visu\n"
    "debut_visualisation_vrml\n  debut_maillage_initial\n  fin_maillage_initial\nfin_visualisation_vrml\n"
    "debut_visualisation_maple\n  debut_grandeurs_maple\n  fin_grandeurs_maple\nfin_visualisation_maple\n"
    "debut_visualisation_geomview\n  actif 1\nfin_visualisation_geomview\n"
    "debut_visualisation_Gid\n  actif 1\nfin_visualisation_Gid\n"
    "debut_visualisation_Gmsh\n  actif 1\nfin_visualisation_Gmsh\n"
    "fin_fichier_commande_visu\n";
}  // namespace

TEST(GestionVisuMinimal, ChaqueGestionnaireLitAuDelaDeSonBlocEtLaLectureContinue)
{
  FichierCVisu f(kToutesLesSections);
  UtilLecture* lec = f.lec.get();
  Visualisation vrml(lec);
  Visualisation_maple maple(lec);
  Visualisation_geomview geomview(lec);
  Visualisation_Gid gid(lec);
  Visualisation_Gmsh gmsh(lec);
  struct Cas
  {
    GestionVisuMinimal* g;
    const char* format;
    bool annonce;
  };
  // the VRML manager has its writer: its block validates it, then the others are met
  EXPECT_EQ(kvtest::CaptureCout([&] { vrml.Lecture_parametres_OrdreVisu(*lec); }).find("not available"),
            std::string::npos);
  const Cas cas[] = {{&maple, "maple", false}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.format);
    // a manager meeting another format's block leaves it alone
    for (const Cas& autre : cas)
      if (autre.g != c.g)
      {
        EXPECT_EQ(kvtest::CaptureCout([&] { autre.g->Lecture_parametres_OrdreVisu(*lec); }), "");
      }
    const std::string sortie = kvtest::CaptureCout([&] { c.g->Lecture_parametres_OrdreVisu(*lec); });
    EXPECT_EQ(sortie.find("not available in this build") != std::string::npos, c.annonce) << sortie;
    EXPECT_EQ(c.g->Nb_blocs_lus(), 1);
  }
  // the geomview and Gid managers, real ones, read their blocks; Gid passes over the
  // record that none of its orders takes
  kvtest::CaptureCout([&] { geomview.Lecture_parametres_OrdreVisu(*lec); });
  const std::string sortie_gid = kvtest::CaptureCout([&] { gid.Lecture_parametres_OrdreVisu(*lec); });
  EXPECT_NE(sortie_gid.find("enregistrement non reconnu dans le bloc debut_visualisation_Gid : actif 1"),
            std::string::npos)
      << sortie_gid;
  EXPECT_EQ(gid.Nb_blocs_lus(), 0);
  EXPECT_EQ(kvtest::CaptureCout([&] { gmsh.Lecture_parametres_OrdreVisu(*lec); }).find("not available"),
            std::string::npos);
  EXPECT_NE(lec->ligne_filtree_CVisu.find("fin_fichier_commande_visu"), std::string::npos);
  EXPECT_TRUE(vrml.Visu_vrml_valide());
  EXPECT_FALSE(maple.Visu_maple_valide());
  EXPECT_TRUE(geomview.Visu_geomview_valide());
  EXPECT_TRUE(gid.Visu_Gid_valide());
  EXPECT_TRUE(gmsh.Visu_Gmsh_valide());
}

TEST(GestionVisuMinimal, MapleNEcritRienEtSonMenuSeTait)
{
  FichierCVisu f(kToutesLesSections);
  Visualisation_maple maple(f.lec.get());
  EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(maple.OrdresPossible(), -1); }), "");
  maple.Ecriture_parametres_OrdreVisu(*f.lec);
  maple.Contexte_debut_visualisation();
  maple.Contexte_fin_visualisation();
  EXPECT_EQ(f.lec->Sort_princ_maple(), nullptr);  // no maple file opened
  // a manager without orders that announces itself says so at its menu
  GestionVisuMinimal coquille("essai", "debut_visualisation_essai", "fin_visualisation_essai", f.lec.get(), true);
  EXPECT_NE(kvtest::CaptureCout([&] { EXPECT_EQ(coquille.OrdresPossible(), -1); }).find("not available in this build"),
            std::string::npos);
}

TEST(GestionVisuMinimal, UnBlocSansSaFinArreteLaLectureEnFinDeFichier)
{
  FichierCVisu f("debut_fichier_commande_visu\ndebut_visualisation_maple\n  actif 1\n");
  Visualisation_maple maple(f.lec.get());
  EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonneeCVisu>([&] { maple.Lecture_parametres_OrdreVisu(*f.lec); }));
}

TEST(GestionVisuMinimal, ListesDIncrements)
{
  Visualisation vrml;
  std::list<int> dispo{0, 3, 7, 9};
  vrml.List_increment_disponible(dispo);
  EXPECT_EQ(vrml.List_balaie_init(-1), (std::list<int>{0, 9}));
  EXPECT_EQ(vrml.List_balaie(), (std::list<int>{0, 9}));
  Visualisation_Gmsh gmsh;
  kvtest::CaptureCout([&] { EXPECT_TRUE(gmsh.List_balaie_init().empty()); });  // nothing available
  // the imposed choice is every available increment, whatever the list given
  std::list<int> gmsh_dispo{0, 3, 5};
  gmsh.List_increment_disponible(gmsh_dispo);
  EXPECT_EQ(gmsh.List_balaie_init(std::list<int>{3}), (std::list<int>{0, 3, 5}));
  EXPECT_EQ(gmsh.List_balaie(), (std::list<int>{0, 3, 5}));
}

TEST(GestionVisuMinimal, TeteEtFinDuFichierDeCommande)
{
  ParaGlob para;
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.info", "TYPE_DE_CALCUL\n");
  std::unique_ptr<UtilLecture> lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  lec->Ouverture_CommandeVisu("ecriture");
  Visualisation::EcritDebut_fichier_OrdreVisu(*lec);
  Visualisation::EcritFin_fichier_OrdreVisu(*lec);
  lec->Fermeture_CommandeVisu();
  // the frame written is read back by the reader's own search
  EXPECT_TRUE(lec->PositionEtExisteCVisu("debut_fichier_commande_visu"));
  lec->NouvelleDonneeCVisu();
  EXPECT_NE(lec->ligne_filtree_CVisu.find("fin_fichier_commande_visu"), std::string::npos);
}
