// A mesh of two linear hexahedra read from a .kor and its .lis, written, read again.

#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "mesh/LesReferences.h"
#include "mesh/Maillage.h"
#include "mesh/Noeud.h"

namespace {

// Two unit cubes side by side along x; node (i, j, k) is 1 + i + 3 j + 6 k.
const char* const kor_barre =
    "nom_maillage barre\n"
    "noeuds\n"
    "12 NOEUDS\n"
    "1 0 0 0\n2 1 0 0\n3 2 0 0\n4 0 1 0\n5 1 1 0\n6 2 1 0\n"
    "7 0 0 1\n8 1 0 1\n9 2 0 1\n10 0 1 1\n11 1 1 1\n12 2 1 1\n"
    "elements\n"
    "2 ELEMENTS\n"
    "1 HEXAEDRE LINEAIRE 1 2 5 4 7 8 11 10\n"
    "2 HEXAEDRE LINEAIRE 2 3 6 5\n"
    "  8 9 12 11\n";
const char* const lis_barre =
    "N_x0 1 4 7 10\n"
    "E_droite 2\n"
    "F_bout 2 3\n"
    "A_arete 1 1\n";

struct Lecture
{
  std::map<std::string, int> noms;
  LesReferences refs;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<Maillage> mail;
};

void Lit(Lecture& l, const std::string& racine)
{
  RepertoireTemporaire::Ecrire("calc.info", "< " + racine + ".kor\n< " + racine + ".lis\nTYPE_DE_CALCUL\n");
  l.lec = Lecteur("calc");
  kvtest::CoutCapture capture;
  l.lec->OuvrirFichier();
  l.lec->NouvelleDonnee();
  l.refs.MiseAJourMap(l.noms);
  l.mail = std::make_unique<Maillage>(l.noms, 1, 3, ".");
  l.mail->LectureMaillage(l.lec.get(), l.refs);
}

std::string RecordRefs(const LesReferences& refs)
{
  std::ostringstream s;
  refs.Ecriture_base_info(s, 1);
  return s.str();
}

TEST(MaillageHexa, LuEcritRelu)
{
  ParaGlob para(3);
  // The program builds a prototype of the kind before any mesh; the kind's first object
  // holds nothing.
  std::unique_ptr<Element> prototype(Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, ""));
  ASSERT_NE(prototype, nullptr);
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("source.kor", kor_barre);
  RepertoireTemporaire::Ecrire("source.lis", lis_barre);
  Lecture a;
  Lit(a, "source");
  const Maillage& ma = *a.mail;
  ASSERT_EQ(ma.Nombre_element(), 2);
  EXPECT_TRUE(ma.Element_mail(2).Signature_element() ==
              Element::Signature(LINEAIRE, HEXAEDRE, MECA_SOLIDE_DEFORMABLE, ""));
  EXPECT_EQ(ma.Element_mail(2).Tab_noeud_const()(5)->Num_noeud(), 8);  // the record goes on over two lines
  EXPECT_EQ(ma.Element_mail(1).Tab_noeud_const()(8), &ma.Noeud_mail(10));

  kvtest::CaptureCout([&] { a.mail->Affiche_dans_kor_lis(a.refs, TEMPS_0); });
  EXPECT_NE(RepertoireTemporaire::Lire("barre.kor").find("\n     2 HEXAEDRE LINEAIRE   2 3 6 5 8 9 12 11 "),
            std::string::npos);
  Lecture b;
  Lit(b, "barre");
  const Maillage& mb = *b.mail;
  ASSERT_EQ(mb.Nombre_noeud(), 12);
  for (int i = 1; i <= 12; ++i)
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(mb.Noeud_mail(i).Coord0()(k), ma.Noeud_mail(i).Coord0()(k));
  ASSERT_EQ(mb.Nombre_element(), 2);
  for (int e = 1; e <= 2; ++e)
  {
    EXPECT_TRUE(mb.Element_mail(e).Signature_element() == ma.Element_mail(e).Signature_element());
    for (int j = 1; j <= 8; ++j)
      EXPECT_EQ(mb.Element_mail(e).Tab_noeud_const()(j)->Num_noeud(),
                ma.Element_mail(e).Tab_noeud_const()(j)->Num_noeud());
  }
  EXPECT_EQ(RecordRefs(b.refs), RecordRefs(a.refs));
}

}  // namespace
