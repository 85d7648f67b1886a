// The VRML isovalue order on a small hexahedral collection: values and colours at the
// drawn increments in each range mode, its .CVisu block (round trip, values out of range
// kept, unknown records skipped, a bad quantity restoring the settings) and its console
// dialogues, which end at the end of input.

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "SortiesEssai.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/geomview/Isovaleurs_geomview.h"
#include "output/vrml/Isovaleurs_vrml.h"

namespace {

std::string BlocIsoVrml(const std::string& corps)
{
  return "debut_isovaleur_vrml\n actif 1\n" + corps + "\n fin_isovaleur_vrml\nfin_visualisation_vrml\n";
}

// "cube" (one hexahedron, 8 nodes) and "barre" (two hexahedra along x, 12 nodes), and an
// order initialised on them.
class IsovaleursVrml : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    RepertoireTemporaire::Ecrire("barre.kor", Barre("barre", 2, 5.));
    c.Lit("< cube.kor\n< barre.kor\nTYPE_DE_CALCUL\n");
    Initialise(iso);
    for (int m = 1; m <= 2; ++m)
      for (int j = 1; j <= c.mails->Nombre_noeud(m); ++j) c.mails->Noeud_LesMaille(m, j).Travail_tdt();
  }
  void Initialise(Isovaleurs_vrml& o, OrdreVisu::EnumTypeIncre type = OrdreVisu::PREMIER_INCRE)
  {
    o.Initialisation(nullptr, c.mails.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, type, 0,
                     vg, va, false);
  }
  std::string Lit(Isovaleurs_vrml& o, const std::string& texte)
  {
    if (!cv)
      cv = std::make_unique<CVisuLu>(texte, false);
    else
      cv->Relecture(texte);
    return kvtest::CaptureCout([&] { o.Lecture_parametres_OrdreVisu(*cv->lec); });
  }
  std::string Ecrit(Isovaleurs_vrml& o)
  {
    cv->Ecrire();
    o.Ecriture_parametres_OrdreVisu(*cv->lec);
    return cv->Relire();
  }
  // Value of X1 at t+dt of every node of mesh m: f(j), and at t = 0: g(j).
  template <class F, class G>
  void Valeurs(int m, F f, G g)
  {
    for (int j = 1; j <= c.mails->Nombre_noeud(m); ++j)
    {
      Noeud& n = c.mails->Noeud_LesMaille(m, j);
      n.Change_val_tdt(X1, f(j));
      n.Change_val_0(X1, g(j));
    }
  }
  void Valeurs(int m, double (*f)(int)) { Valeurs(m, f, [](int) { return 0.; }); }
  std::string Dessine(Isovaleurs_vrml& o, std::vector<int> mails, OrdreVisu::EnumTypeIncre type, bool animation)
  {
    Tableau<int> t(static_cast<int>(mails.size()));
    for (int i = 1; i <= t.Taille(); ++i) t(i) = mails[i - 1];
    return kvtest::CaptureCout([&] {
      o.ExeOrdre(nullptr, t, c.mails.get(), false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                 *c.lec, type, 0, animation, vg, va);
    });
  }
  // Active, X1 chosen on both meshes (values at t+dt), with the given extra records.
  void Prepare(const std::string& autres = "")
  {
    Lit(iso, BlocIsoVrml(" choix_min_max 1\n" + autres + "\n debut_tableau_ddl X1 1 X1 1 fin_tableau_ddl"));
    ASSERT_TRUE(iso.Actif());
  }

  Calcul c;
  std::map<std::string, const double*> vg;
  List_io<TypeQuelconque> va;
  Isovaleurs_vrml iso;
  std::unique_ptr<CVisuLu> cv;
};

TEST_F(IsovaleursVrml, InitialisationEtValeursParDefaut)
{
  EXPECT_EQ(iso.Libelle(), "........................................isovaleurs");
  EXPECT_EQ(iso.Commande(), "iso");
  EXPECT_FALSE(iso.Actif());
  ASSERT_EQ(iso.Ddl_dispo().Taille(), 2);
  EXPECT_TRUE(Ddl_enum_etendu::Existe_dans_la_liste(iso.Ddl_dispo()(1), Ddl_enum_etendu(X1)));
  EXPECT_EQ(iso.Tab_valeur().Taille(), 2);
  EXPECT_EQ(iso.Nb_iso_val(), 5);
  EXPECT_EQ(iso.Choix_min_max(), 1);
  EXPECT_EQ(iso.Pour_legende_max(), 100.);
}

// One mesh, one increment drawn without animation: one table of values and of colours,
// the range over the drawn values (which always holds 0) and one legend.
TEST_F(IsovaleursVrml, UnIncrementSansAnimation)
{
  Prepare();
  Valeurs(1, [](int j) { return 5. + (j % 2) * 5.; });  // 5 and 10 alternately
  Dessine(iso, {1}, OrdreVisu::PREMIER_INCRE, false);
  ASSERT_EQ(iso.List_valeurs().size(), 1u);
  ASSERT_EQ(iso.List_couleur().size(), 1u);
  EXPECT_EQ(iso.ValMini(), 0.);
  EXPECT_EQ(iso.ValMaxi(), 10.);
  EXPECT_EQ(iso.Spectre_courant().Valeur_mini(), 0.);
  EXPECT_EQ(iso.Spectre_courant().Valeur_maxi(), 10.);
  const Tableau<Rgb>& coul = iso.List_couleur().front();
  ASSERT_EQ(coul.Taille(), 8);
  ExpectCouleur(coul(1), Rouge, "10");
  ExpectCouleur(coul(2), Vert, "5");
  EXPECT_EQ(Compte(Contenu("calc_legende.wrl"), "#VRML V2.0 utf8\n"), 1);
}

// A sweep of two increments without animation: coloured at each, the second time over
// the range of both tables, both tables coloured with it.
TEST_F(IsovaleursVrml, BalayageDeDeuxIncrements)
{
  Prepare();
  Valeurs(1, [](int) { return 2.; });
  Dessine(iso, {1}, OrdreVisu::PREMIER_INCRE, false);
  ExpectCouleur(iso.List_couleur().front()(1), Rouge, "seul increment: 2 au maxi");
  Valeurs(1, [](int) { return 8.; });
  Dessine(iso, {1}, OrdreVisu::DERNIER_INCRE, false);
  ASSERT_EQ(iso.List_couleur().size(), 2u);
  EXPECT_EQ(iso.Spectre_courant().Valeur_maxi(), 8.);
  ExpectCouleur(iso.List_couleur().front()(1), Rgb(0, 1, 1), "2 sur [0, 8]");
  ExpectCouleur(iso.List_couleur().back()(1), Rouge, "8 sur [0, 8]");
  EXPECT_EQ(Compte(Contenu("calc_legende.wrl"), "#VRML V2.0 utf8\n"), 2);
}

// With an animation the colours wait for the last increment.
TEST_F(IsovaleursVrml, AvecAnimationLesCouleursAuDernierIncrement)
{
  Prepare();
  Valeurs(1, [](int) { return 1.; });
  Dessine(iso, {1}, OrdreVisu::PREMIER_INCRE, true);
  Dessine(iso, {1}, OrdreVisu::INCRE_COURANT, true);
  EXPECT_EQ(iso.List_valeurs().size(), 2u);
  EXPECT_TRUE(iso.List_couleur().empty());
  Dessine(iso, {1}, OrdreVisu::DERNIER_INCRE, true);
  EXPECT_EQ(iso.List_valeurs().size(), 3u);
  EXPECT_EQ(iso.List_couleur().size(), 3u);
  EXPECT_EQ(Compte(Contenu("calc_legende.wrl"), "#VRML V2.0 utf8\n"), 1);
  // a new sweep starts the lists again
  Dessine(iso, {1}, OrdreVisu::PREMIER_INCRE, true);
  EXPECT_EQ(iso.List_valeurs().size(), 1u);
  EXPECT_TRUE(iso.List_couleur().empty());
}

TEST_F(IsovaleursVrml, ValeursTropProchesDonnentZeroUn)
{
  Prepare();
  Valeurs(1, [](int) { return 0.; });
  const std::string sortie = Dessine(iso, {1}, OrdreVisu::PREMIER_INCRE, false);
  EXPECT_NE(sortie.find("\n *** attention la valeur mini 0 et maxi 0 sont trop rapprochees pour le calcul de la "
                        "plage d'isovaleur\n le mini et le maxi sont mis arbitrairement a 0 et 1"),
            std::string::npos)
      << sortie;
  EXPECT_EQ(iso.Spectre_courant().Valeur_mini(), 0.);
  EXPECT_EQ(iso.Spectre_courant().Valeur_maxi(), 1.);
}

// Mode 2: each table over its own range reduced to the percentages; mode 3: the global
// range reduced; mode 0: the scale's range is left as it is.
TEST_F(IsovaleursVrml, ModesDePlage)
{
  Prepare(" choix_min_max 2\n pour_legende_min 0\n pour_legende_max 50");
  Valeurs(1, [](int) { return 4.; });
  Dessine(iso, {1}, OrdreVisu::PREMIER_INCRE, true);
  Valeurs(1, [](int) { return 40.; });
  const std::string sortie = Dessine(iso, {1}, OrdreVisu::DERNIER_INCRE, true);
  EXPECT_NE(sortie.find("\n *** attention ici la legende ne concerne que le dernier increment !!"), std::string::npos);
  EXPECT_EQ(iso.Spectre_courant().Valeur_maxi(), 20.);  // half of the last table's range
  ExpectCouleur(iso.List_couleur().front()(1), Rouge, "4 above half of [0, 4]");
  ExpectCouleur(iso.List_couleur().back()(1), Rouge, "40 above 20");

  Isovaleurs_vrml trois;
  Initialise(trois);
  Lit(trois, BlocIsoVrml(" choix_min_max 3\n pour_legende_min 50\n pour_legende_max 100\n debut_tableau_ddl X1 1 X1 1 "
                         "fin_tableau_ddl"));
  Valeurs(1, [](int j) { return j <= 4 ? 4. : 8.; });
  Dessine(trois, {1}, OrdreVisu::PREMIER_INCRE, false);
  EXPECT_EQ(trois.Spectre_courant().Valeur_mini(), 4.);
  EXPECT_EQ(trois.Spectre_courant().Valeur_maxi(), 8.);
  ExpectCouleur(trois.List_couleur().front()(1), Bleu, "4");
  ExpectCouleur(trois.List_couleur().front()(8), Rouge, "8");

  Isovaleurs_vrml zero;
  Initialise(zero);
  Lit(zero, BlocIsoVrml(" choix_min_max 0\n valMini -5\n valMaxi 5\n debut_tableau_ddl X1 1 X1 1 fin_tableau_ddl"));
  Dessine(zero, {1}, OrdreVisu::PREMIER_INCRE, false);
  EXPECT_EQ(zero.Spectre_courant().Valeur_mini(), 0.);
  EXPECT_EQ(zero.Spectre_courant().Valeur_maxi(), 1.);
  ExpectCouleur(zero.List_couleur().front()(1), Rouge, "4 above 1");
}

// A flag 0 draws the change since t = 0.
TEST_F(IsovaleursVrml, VariationDepuisZero)
{
  Lit(iso, BlocIsoVrml(" debut_tableau_ddl X1 0 X1 1 fin_tableau_ddl"));
  EXPECT_FALSE(iso.Tab_valeur()(1));
  Valeurs(1, [](int j) { return 10. + j; }, [](int j) { return 1. * j; });
  Dessine(iso, {1}, OrdreVisu::PREMIER_INCRE, false);
  const Tableau<double>& v = iso.List_valeurs().front();
  for (int j = 1; j <= 8; ++j) EXPECT_EQ(v(j), 10.) << j;
}

TEST_F(IsovaleursVrml, SansDdlOuInactifRienNEstFait)
{
  Isovaleurs_vrml o;
  Initialise(o);
  EXPECT_EQ(Dessine(o, {1}, OrdreVisu::PREMIER_INCRE, false), "");  // inactive
  Lit(o, BlocIsoVrml(""));
  const std::string sortie = Dessine(o, {1}, OrdreVisu::PREMIER_INCRE, false);
  EXPECT_NE(sortie.find("\n *** aucun type de ddl n'est defini en sortie, on ne fait rien \n"), std::string::npos);
  EXPECT_TRUE(o.List_valeurs().empty());
}

// A mesh whose quantity was never chosen (NU_DDL) gets values 0 instead of asking its
// nodes for a degree of freedom they do not carry; the tables of both meshes of the
// first increment are kept, in the order of the meshes.
TEST_F(IsovaleursVrml, MaillageSansDdlChoisiSaute)
{
  Isovaleurs_vrml vide;
  Initialise(vide);
  {
    // choice of the quantity: "X1" for the first mesh only, the second left unchosen
    kvtest::CinScript script("2\nX1\nf\n1\nf\n1\nf\n");
    kvtest::CaptureCout([&] { vide.ChoixOrdre(); });
  }
  ASSERT_EQ(vide.Tab_ddl().Taille(), 2);
  EXPECT_EQ(vide.Tab_ddl()(1), Ddl_enum_etendu(X1));
  EXPECT_EQ(vide.Tab_ddl()(2).Enum(), NU_DDL);
  Valeurs(1, [](int) { return 1.; });
  const std::string sortie = Dessine(vide, {1, 2}, OrdreVisu::PREMIER_INCRE, false);
  EXPECT_NE(sortie.find("aucun ddl n'est choisi pour le maillage 2, ses valeurs sont mises a 0"), std::string::npos)
      << sortie;
  ASSERT_EQ(vide.List_valeurs().size(), 2u);
  EXPECT_EQ(vide.List_valeurs().front().Taille(), 8);
  EXPECT_EQ(vide.List_valeurs().back().Taille(), 12);
  EXPECT_EQ(vide.List_valeurs().back()(12), 0.);
  // colours after each mesh: after the last one, one colour table per value table
  ASSERT_EQ(vide.List_couleur().size(), 2u);
  ExpectCouleur(vide.List_couleur().front()(1), Rouge, "1 sur [0, 1]");
  ExpectCouleur(vide.List_couleur().back()(1), Bleu, "0 sur [0, 1]");
}

// The block written and read back gives the same settings.
TEST_F(IsovaleursVrml, AllerRetourCVisu)
{
  Lit(iso, BlocIsoVrml(R"( tenseur_en_absolue_ 0
 choix_peau 0
 choix_legende 0
 choix_min_max 3
 valMini -2.5
 valMaxi 7.25
 pour_legende_min 10
 pour_legende_max 90
 nb_iso_val 7
 debut_tableau_ddl X2 0 X3 1 fin_tableau_ddl)"));
  const std::string ecrit = Ecrit(iso);
  for (const char* ligne :
       {"\n debut_isovaleur_vrml         # mot cle de debut des parametres pour les isovaleurs",
        "\n tenseur_en_absolue_  0", "\n choix_peau 0  # <0 ou 1> si 1 visualisation uniquement de la peau",
        "\n choix_min_max 3  # <0 ou 1 ou 2>", "\n valMini -2.5  # mini", "\n nb_iso_val 7  #",
        "\n debut_tableau_ddl  X2 0  X3 1  fin_tableau_ddl ",
        "\n fin_isovaleur_vrml         # mot cle de fin des parametres pour les isovaleurs \n"})
    EXPECT_NE(ecrit.find(ligne), std::string::npos) << ligne << "\n" << ecrit;
  Isovaleurs_vrml relu;
  Initialise(relu);
  cv->Relecture(ecrit + "fin_visualisation_vrml\n");
  kvtest::CaptureCout([&] { relu.Lecture_parametres_OrdreVisu(*cv->lec); });
  EXPECT_TRUE(relu.Actif());
  EXPECT_FALSE(relu.Tenseur_en_absolue());
  EXPECT_FALSE(relu.Choix_peau());
  EXPECT_FALSE(relu.Choix_legende());
  EXPECT_EQ(relu.Choix_min_max(), 3);
  EXPECT_EQ(relu.ValMini(), -2.5);
  EXPECT_EQ(relu.ValMaxi(), 7.25);
  EXPECT_EQ(relu.Pour_legende_min(), 10.);
  EXPECT_EQ(relu.Pour_legende_max(), 90.);
  EXPECT_EQ(relu.Nb_iso_val(), 7);
  ASSERT_EQ(relu.Tab_ddl().Taille(), 2);
  EXPECT_EQ(relu.Tab_ddl()(1), Ddl_enum_etendu(X2));
  EXPECT_EQ(relu.Tab_ddl()(2), Ddl_enum_etendu(X3));
  EXPECT_FALSE(relu.Tab_valeur()(1));
  EXPECT_TRUE(relu.Tab_valeur()(2));
  EXPECT_EQ(Ecrit(relu), ecrit);
  // the reader stands on the record after the block
  EXPECT_NE(cv->lec->ligne_filtree_CVisu.find("fin_visualisation_vrml"), std::string::npos);
}

// Values out of their range, or not numbers, keep the previous value with a message.
TEST_F(IsovaleursVrml, ValeursHorsBornesGardees)
{
  struct Cas
  {
    const char* enregistrement;
    const char* message;
  };
  const std::vector<Cas> cas = {
      {" nb_iso_val 1", "pour nb_iso_val on attendait un entier entre 2 et 100 et on a lu ( 1 )"},
      {" nb_iso_val 101", "( 101 )"},
      {" nb_iso_val 5.5", "( 5.5 )"},
      {" choix_min_max 4", "pour choix_min_max on attendait un entier entre 0 et 3"},
      {" choix_min_max -1", "( -1 )"},
      {" choix_peau 2", "pour choix_peau on attendait 0 ou 1"},
      {" valMini abc", "pour valMini on attendait un reel"},
      {" valMaxi nan", "( nan )"},
      {" pour_legende_min 80\n pour_legende_max 20", "pour_legende_min 80 est superieur a pour_legende_max 20"},
  };
  for (const Cas& c : cas)
  {
    Isovaleurs_vrml o;
    Initialise(o);
    const std::string sortie = Lit(o, BlocIsoVrml(c.enregistrement));
    EXPECT_NE(sortie.find(c.message), std::string::npos) << c.enregistrement << "\n" << sortie;
    EXPECT_TRUE(o.Actif()) << c.enregistrement;  // the rest of the block is read
    EXPECT_EQ(o.Nb_iso_val(), 5) << c.enregistrement;
    EXPECT_EQ(o.Choix_min_max(), 1) << c.enregistrement;
    EXPECT_TRUE(o.Choix_peau()) << c.enregistrement;
    EXPECT_EQ(o.ValMini(), 0.) << c.enregistrement;
    EXPECT_EQ(o.ValMaxi(), 0.) << c.enregistrement;
    EXPECT_EQ(o.Pour_legende_min(), 0.) << c.enregistrement;
    EXPECT_EQ(o.Pour_legende_max(), 100.) << c.enregistrement;
  }
}

// A quantity that does not exist abandons the block: the settings before it come back,
// except the percentages and the frame flag already read.
TEST_F(IsovaleursVrml, DdlInconnuRestaureLesParametres)
{
  const std::string sortie = Lit(iso, BlocIsoVrml(R"( tenseur_en_absolue_ 0
 choix_peau 0
 choix_min_max 2
 pour_legende_min 5
 nb_iso_val 9
 debut_tableau_ddl X1 1 PAS_UN_DDL 0 fin_tableau_ddl)"));
  EXPECT_NE(sortie.find("le ddl ( PAS_UN_DDL ) n'existe pas"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("\n Erreur en lecture des parametres pour les isovaleurs a partir d'un fichier .CVisu,"
                        " on ne tiens pas compte  des parametres fournis !! "),
            std::string::npos);
  EXPECT_TRUE(iso.Choix_peau());
  EXPECT_EQ(iso.Choix_min_max(), 1);
  EXPECT_EQ(iso.Nb_iso_val(), 5);
  EXPECT_EQ(iso.Tab_ddl().Taille(), 0);
  EXPECT_EQ(iso.Pour_legende_min(), 5.);
  EXPECT_FALSE(iso.Tenseur_en_absolue());
}

// An unknown record is skipped with a warning; a block without its end keyword ends at
// the end of the manager's block, or at the end of the file.
TEST_F(IsovaleursVrml, EnregistrementInconnuEtFinsDeBloc)
{
  std::string sortie = Lit(iso, BlocIsoVrml(" mot_inconnu 3\n nb_iso_val 8"));
  EXPECT_NE(sortie.find("enregistrement non reconnu dans le bloc debut_isovaleur_vrml"), std::string::npos);
  EXPECT_EQ(iso.Nb_iso_val(), 8);

  Isovaleurs_vrml o;
  Initialise(o);
  sortie = Lit(o, "debut_isovaleur_vrml\n actif 1\n nb_iso_val 6\nfin_visualisation_vrml\n");
  EXPECT_NE(sortie.find("n'a pas de mot cle fin_isovaleur_vrml"), std::string::npos) << sortie;
  EXPECT_EQ(o.Nb_iso_val(), 6);
  EXPECT_NE(cv->lec->ligne_filtree_CVisu.find("fin_visualisation_vrml"), std::string::npos);

  Isovaleurs_vrml p;
  Initialise(p);
  cv->Relecture("debut_isovaleur_vrml\n actif 1\n nb_iso_val 4");
  bool fin = false;
  sortie = kvtest::CaptureCout([&] {
    try
    {
      p.Lecture_parametres_OrdreVisu(*cv->lec);
    }
    catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
    {
      fin = (e.code == 1);
    }
  });
  EXPECT_TRUE(fin);  // the end of the file goes on to the manager
  EXPECT_EQ(p.Nb_iso_val(), 4);
  EXPECT_NE(sortie.find("fin du fichier .CVisu avant le mot cle fin_isovaleur_vrml"), std::string::npos);
}

// Every dialogue ends at the end of input, the order active and its settings unchanged.
TEST_F(IsovaleursVrml, DialoguesFinissentEnFinDEntree)
{
  for (const char* script : {"", "1\n", "1\nn\n", "1\nn\n2\n", "1\nn\n2\n1\n", "1\nn\n5\n", "1\nn\n9\n",
                             "1\nn\n6\n", "2\n", "2\nX1\n"})
  {
    Isovaleurs_vrml o;
    Initialise(o);
    kvtest::CinScript entree(script);
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { o.ChoixOrdre(); });
    EXPECT_FALSE(r.arrete) << script;
    EXPECT_TRUE(o.Actif()) << script;
    EXPECT_EQ(o.Nb_iso_val(), 5) << script;
    EXPECT_EQ(o.Spectre_courant().NbCouleurBaseSpectre(), 5) << script;
  }
  Isovaleurs_vrml o;
  kvtest::CinScript entree("fin_prog\n");
  KV_EXPECT_STOP(o.ChoixOrdre(), "---- isovaleurs ----");
}

TEST_F(IsovaleursVrml, DialogueDesParametresGeneraux)
{
  // 9: 2 and 2.9 refused, 3 taken; 5: spectrum 4 (eight colours); 8: percentages;
  // 2 then 1: an explicit range; 11: the local frame
  kvtest::CinScript entree("1\nn\n9\n2\n2.9\n3\n5\n4\n0\n8\n10 60\n2\n1\n-4 6\n11\n0\nf\n");
  const std::string sortie = kvtest::CaptureCout([&] { iso.ChoixOrdre(); });
  EXPECT_EQ(Compte(sortie, "\n le nombre d'isovaleur doit etre strictement superieur a 2 et"), 2);
  EXPECT_EQ(iso.Nb_iso_val(), 3);
  EXPECT_EQ(iso.Spectre_courant().NbCouleurBaseSpectre(), 8);
  EXPECT_NE(sortie.find("\n %lu (util pour tous les incr): mini= 10 maxi= 60 "), std::string::npos);
  EXPECT_EQ(iso.Pour_legende_min(), 10.);
  EXPECT_EQ(iso.Pour_legende_max(), 60.);
  EXPECT_EQ(iso.Choix_min_max(), 0);  // the explicit range came last
  EXPECT_EQ(iso.Spectre_courant().Valeur_mini(), -4.);
  EXPECT_NEAR(iso.Spectre_courant().Valeur_maxi(), 6., 1e-12);
  EXPECT_FALSE(iso.Tenseur_en_absolue());
  EXPECT_TRUE(iso.Actif());

  // reversed bounds are refused
  Isovaleurs_vrml o;
  kvtest::CinScript refus("1\nn\n6\n60 10\n2\n1\n5 1\nf\n0\nf\n");
  const std::string s2 = kvtest::CaptureCout([&] { o.ChoixOrdre(); });
  EXPECT_EQ(Compte(s2, "\n donnees non valides, le maxi doit etre superieur au mini !! "), 2);
  EXPECT_EQ(o.Choix_min_max(), 1);
  EXPECT_EQ(o.Spectre_courant().Valeur_maxi(), 1.);
}

}  // namespace
