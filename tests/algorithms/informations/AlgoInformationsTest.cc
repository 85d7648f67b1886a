// Information and mesh-utility calculations: the console menus (answers, wrong answers,
// end of input) on small meshes, and the cleaning of typed mesh names.

#include <gtest/gtest.h>

#include <string>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "algorithms/informations/AlgoInformations.h"
#include "algorithms/informations/AlgoUtils.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

namespace
{
// Two bars of two hexahedra: A from x = 0, B from x = 2.
struct DeuxBarres
{
  Calcul c;
  DeuxBarres() { c.Lit(Barre("A", 2, 0.) + Barre("B", 2, 2.) + "TYPE_DE_CALCUL\n"); }
};
}  // namespace

TEST(AlgoUtils, NomsDeMaillageNettoyes)
{
  struct Cas
  {
    const char* tape;
    const char* attendu;
  };
  const Cas cas[] = {{"BARRE_2.v-1", "BARRE_2.v-1"}, {"../x", "_._x"},   {"/tmp/x", "_tmp_x"},
                     {"a b\tc", "a_b_c"},            {"-n", "_n"},       {"a..b", "a._b"},
                     {"a...b", "a._.b"},             {"é", "__"},        {"", ""}};
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.tape);
    const std::string nom = AlgoUtils::Nom_de_maillage_nettoye(k.tape);
    EXPECT_EQ(nom, k.attendu);
    if (!nom.empty())
    {
      EXPECT_TRUE(Maillage::Nom_maillage_sur(nom));
    }
  }
}

TEST(AlgoInformations, DistanceEntreDeuxNoeudsDUnSeulMaillage)
{
  Calcul c;
  c.Lit(Barre("A", 2, 0.) + "TYPE_DE_CALCUL\n");
  // 3.7 selects node 3 (2, 0, 0); node 12 is (2, 1, 1); with one mesh no mesh is asked
  kvtest::CinScript cin("dN\n3.7\n12\ndN\n0\ndn\nFIN\n");
  const std::string s = kvtest::CaptureCout([&] { AlgoInformations::Calcul_geometrique(*c.mails); });
  EXPECT_EQ(s.find("nom du maillage"), std::string::npos) << s;
  EXPECT_NE(s.find("\n distance = 1.41421\n"), std::string::npos) << s;
  // node 0: the message, no distance, and the second node is not asked
  const std::string::size_type p = s.find("\n non !! ce noeud n'existe pas !! ");
  ASSERT_NE(p, std::string::npos) << s;
  EXPECT_EQ(s.find("\n distance = ", p), std::string::npos) << s;
  EXPECT_NE(s.find("\n la réponse : dn n'est pas utilisable, recommencez !"), std::string::npos) << s;
}

TEST(AlgoInformations, ChoixDuMaillageParNomOuNumero)
{
  DeuxBarres b;
  // node 1 of B (2, 0, 0) by name, node 3 of A (2, 0, 0) by number: distance 0; then a
  // wrong mesh number, whose second node's mesh is still asked
  kvtest::CinScript cin("dN\nnom\nB\n1\nxx\nnum\n1\n3\ndN\nnum\n3\nf\n");
  const std::string s = kvtest::CaptureCout([&] { AlgoInformations::Calcul_geometrique(*b.c.mails); });
  EXPECT_NE(s.find("\n reponse non utilisable, recommencer "), std::string::npos) << s;
  EXPECT_NE(s.find("\n distance = 0\n"), std::string::npos) << s;
  const std::string::size_type p = s.find("\n non !! ce maillage n'existe pas !! ");
  ASSERT_NE(p, std::string::npos) << s;
  EXPECT_NE(s.find("\n --- second noeud: ------ \n nom du maillage", p), std::string::npos) << s;
}

TEST(AlgoInformations, LeMenuFinitEnFinDEntree)
{
  Calcul c;
  c.Lit(Barre("A", 2, 0.) + "TYPE_DE_CALCUL\n");
  kvtest::CinScript cin("dN\n");
  const std::string s = kvtest::CaptureCout([&] { AlgoInformations::Calcul_geometrique(*c.mails); });
  EXPECT_NE(s.find("\n non !! ce noeud n'existe pas !! "), std::string::npos) << s;
}

TEST(AlgoUtils, FusionDeMaillagesParLeMenu)
{
  DeuxBarres b;
  List_io<std::string> liste;
  std::string nom;
  {
    // f before a name, an unknown mesh, then both meshes and a typed name to clean
    kvtest::CinScript cin("f\nnafu\nXX\nnafu\nB\nto\nnfus\n../m n\nf\n");
    const std::string s =
        kvtest::CaptureCout([&] { EXPECT_TRUE(AlgoUtils::Menu_fusion_maillages(*b.c.mails, liste, nom)); });
    EXPECT_NE(s.find("\n ******* le nom du nouveau maillage reste a definir !! ***** "), std::string::npos) << s;
    EXPECT_NE(s.find("\n erreur : ce maillage n'existe pas ! "), std::string::npos) << s;
    EXPECT_NE(s.find("\n liste des maillages a fusionner : B, A, B, "), std::string::npos) << s;
  }
  EXPECT_EQ(nom, "_._m_n");
  EXPECT_EQ(liste, (List_io<std::string>{"B", "A", "B"}));
  {
    // the end of input without a name: nothing to merge, the menu does not ask for ever
    kvtest::CinScript cin("to\n");
    const std::string s =
        kvtest::CaptureCout([&] { EXPECT_FALSE(AlgoUtils::Menu_fusion_maillages(*b.c.mails, liste, nom)); });
    EXPECT_NE(s.find("pas de fusion de maillages"), std::string::npos) << s;
  }
  {
    // a name given, then the end of input: the merge is done
    kvtest::CinScript cin("to\nnfus\nM\n");
    kvtest::CaptureCout([&] { EXPECT_TRUE(AlgoUtils::Menu_fusion_maillages(*b.c.mails, liste, nom)); });
    EXPECT_EQ(nom, "M");
    EXPECT_EQ(liste.size(), 2u);
  }
}

TEST(AlgoUtils, SousMaillageParLeMenu)
{
  DeuxBarres b;
  int num = 0;
  std::string ref, nom;
  {
    // a reference missing from the named mesh, then one that exists in it
    kvtest::CinScript cin("nmai\nS\nnref\nE_XX\nnoma\nB\nf\nnref\nE_tout\nf\n");
    const std::string s = kvtest::CaptureCout(
        [&] { EXPECT_TRUE(AlgoUtils::Menu_sous_maillage(*b.c.mails, b.c.refs, num, ref, nom)); });
    EXPECT_NE(s.find("\n *** la reference E_XXdu maillage B n'existe pas ??  "), std::string::npos) << s;
  }
  EXPECT_EQ(num, 2);
  EXPECT_EQ(ref, "E_tout");
  EXPECT_EQ(nom, "S");
  {
    // without "noma" the reference is taken in mesh 1
    kvtest::CinScript cin("nref\nE_tout\nnmai\nT\nf\n");
    kvtest::CaptureCout([&] { EXPECT_TRUE(AlgoUtils::Menu_sous_maillage(*b.c.mails, b.c.refs, num, ref, nom)); });
    EXPECT_EQ(num, 1);
  }
  {
    kvtest::CinScript cin("nref\nE_tout\n");
    const std::string s = kvtest::CaptureCout(
        [&] { EXPECT_FALSE(AlgoUtils::Menu_sous_maillage(*b.c.mails, b.c.refs, num, ref, nom)); });
    EXPECT_NE(s.find("pas de creation de sous maillage"), std::string::npos) << s;
  }
}

TEST(AlgoUtils, MenuDOrientationCopiesDesCopies)
{
  DeuxBarres b;
  // "oajp" twice: the copies of the copies; "veor" checks in place; the end of input ends
  kvtest::CinScript cin("oajp\nveor\nxx\noajp\n");
  const std::string s = kvtest::CaptureCout([&] { AlgoUtils::Menu_orientation(*b.c.mails, b.c.refs); });
  EXPECT_NE(s.find("\n la réponse : xx n'est pas utilisable, recommencez !"), std::string::npos) << s;
  ASSERT_EQ(b.c.mails->NbMaillage(), 8);
  const char* const noms[8] = {"A", "B", "A_nevez", "B_nevez", "A_nevez_nevez", "B_nevez_nevez",
                               "A_nevez_nevez_nevez", "B_nevez_nevez_nevez"};
  for (int i = 1; i <= 8; ++i)
    EXPECT_EQ(b.c.mails->NomMaillage(i), noms[i - 1]);
  // the copies carry the references of their sources; the hexahedra were well oriented
  EXPECT_TRUE(b.c.refs.Existe("E_tout", 8));
  for (int k = 1; k <= b.c.mails->Nombre_element(8); ++k)
    EXPECT_EQ(b.c.mails->Element_LesMaille(8, k).Tab_noeud_const()(1)->Num_noeud(),
              b.c.mails->Element_LesMaille(2, k).Tab_noeud_const()(1)->Num_noeud());
}
