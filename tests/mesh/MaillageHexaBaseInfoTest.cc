// The restart record of a mesh of real hexahedra: case 1 then case 2 read into another
// mesh and written again to the same text; a case-2 record of another connectivity.

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "MaillageLu.h"
#include "nodes/Noeud.h"

namespace {

std::string Ecrit(Maillage& m, int cas)
{
  std::ostringstream s;
  m.Ecriture_base_info(s, cas);
  return s.str();
}

}  // namespace

TEST(MaillageHexaRedemarrage, Cas1PuisCas2ALIdentique)
{
  MaillageLu a(Kor_cube_hexa(2, 0.5));
  const std::string cas1 = Ecrit(*a.mail, 1), cas2 = Ecrit(*a.mail, 2);
  EXPECT_NE(cas1.find("connexion 8 noeuds:  1 2 5 4 10 11 14 13 \nmasse_volumique "), std::string::npos);

  std::map<std::string, int> noms;
  Maillage b(noms, 4, 3, ".");
  std::istringstream ent1(cas1), ent2(cas2);
  kvtest::CaptureCout([&] { b.Lecture_base_info(ent1, 1); });
  kvtest::CaptureCout([&] { b.Lecture_base_info(ent2, 2); });
  ASSERT_EQ(b.Nombre_element(), 8);
  // the elements hold the nodes of the mesh read, with their coordinates
  for (int e = 1; e <= 8; ++e)
    for (int r = 1; r <= 8; ++r)
    {
      Noeud* n = b.Element_mail(e).Tab_noeud()(r);
      EXPECT_EQ(n, &b.Noeud_mail(n->Num_noeud())) << e << " " << r;
      EXPECT_TRUE(n->Existe_ici(X3));
    }
  EXPECT_EQ(Ecrit(b, 1), cas1);
  EXPECT_EQ(Ecrit(b, 2), cas2);
}

TEST(MaillageHexaRedemarrage, Cas2DAutreConnexionRefuse)
{
  MaillageLu a(Kor_cube_hexa(2));
  const std::string cas1 = Ecrit(*a.mail, 1);
  std::string cas2 = Ecrit(*a.mail, 2);
  const std::string juste = "element_nb: 1 connexion 8 noeuds:  1 2 5 4 ";
  const size_t p = cas2.find(juste);
  ASSERT_NE(p, std::string::npos) << cas2;
  cas2.replace(p, juste.size(), "element_nb: 1 connexion 8 noeuds:  2 1 5 4 ");

  std::map<std::string, int> noms;
  Maillage b(noms, 1, 3, ".");
  std::istringstream ent1(cas1), ent2(cas2);
  kvtest::CaptureCout([&] { b.Lecture_base_info(ent1, 1); });
  KV_EXPECT_STOP(b.Lecture_base_info(ent2, 2),
                 "\nErreur : valeur incorrecte du nombre de noeud lu ! element nb: 1 maillage 1 \n la connexion en cours :"
                 "connexion 8 noeuds:  1 2 5 4 10 11 14 13 \n connexion lue:                   8 noeuds:  2 1 5 4 10 11 14 "
                 "13 \n");
}
