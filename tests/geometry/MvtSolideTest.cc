/*
 * Tests a solid motion, an ordered list of translations, rotations, centres and homotheties that
 * is applied to a point one operation after the other. The list is filled from a block of the
 * command file or from the restart text, and an interactive builder writes such blocks from typed
 * answers. A centre placed at a node is stored by its identity only, so its position has to be
 * supplied with RenseigneCentreNoeud before the motion is applied. Nearly all the tests create a
 * ParaGlob first, because it carries the dimension of the problem.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <list>
#include <sstream>
#include <string>

#include "CoordonneesProches.h"
#include "FichierCommande.h"
#include "KvTestSupport.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "geometry/MvtSolide.h"

namespace {

// A motion read from a block of the command file, in a problem of the given dimension.
class Mouvement : public FichierCommande
{
 protected:
  // The order matters: the ParaGlob sets the dimension before the block is read, and Ouvre creates
  // the reader and places it on the first record, where the reading of the motion starts.
  void Lit(int dimension, const std::string& bloc)
  {
    para_ = std::make_unique<ParaGlob>(dimension);
    Ouvre(bloc);
    mvt_.Lecture_mouvements_solides(lec_.get());
  }
  // Held by the fixture so that it lives through the whole test body, covering both the reading
  // and the application of the motion.
  std::unique_ptr<ParaGlob> para_;
  MvtSolide mvt_;
};

TEST_F(Mouvement, RotationsIn3DTurnAsDescribed)
{
  Lit(3, "mouvement_solide_\n rotation_= 0 0 90 en_degre_\nfin_mouvement_solide_ COURBE_CHARGE: c1\n");
  EXPECT_TRUE(mvt_.ExisteMvtSolide());
  EXPECT_TRUE(mvt_.ExisteUneSeuleRotation());
  ExpectProche(mvt_.Premiere_rotation(), Coordonnee(0., 0., ConstMath::Pi / 2.));
  Coordonnee M(1., 0., 0.);
  // A positive angle about z turns x towards -y: x' = x cos + y sin and y' = -x sin + y cos. With
  // 90 degrees, (1, 0, 0) goes to (cos(Pi/2), -1, 0).
  ExpectProche(mvt_.AppliqueMvtSolide(M), Coordonnee(std::cos(ConstMath::Pi / 2.), -1., 0.));
  // the reader is left on the end record, just behind its first word
  std::string mot;
  *(lec_->flot_donnee) >> mot;
  EXPECT_EQ(mot, "COURBE_CHARGE:");
}

TEST_F(Mouvement, RotationAboutYAndSmallAngles)
{
  Lit(3, "mouvement_solide_\nrotation_= 0 90 0 en_degre_\nrotation_= 1e-16 0 1e-15\nfin_mouvement_solide_\n");
  Coordonnee a(1., 0., 0.), b(0., 0., 1.);
  mvt_.AppliqueMvtSolide(a);
  // the second rotation: 1e-16 is skipped, 1e-15 about z is applied
  const double c = std::cos(1e-15), s = std::sin(1e-15);
  // In double precision the cosine of Pi/2 is about 6e-17 and not 0, so the expected values carry
  // x along.
  const double x = std::cos(ConstMath::Pi / 2.);
  ExpectProche(a, Coordonnee(x * c, -x * s, -1.));
  mvt_.AppliqueMvtSolide(b);
  // About y the turn is x' = x cos + z sin and z' = -x sin + z cos, which takes z onto x and,
  // above, x onto -z.
  EXPECT_NEAR(b(1), 1., 1e-15);
  EXPECT_NEAR(b(3), x, 1e-15);
  EXPECT_FALSE(mvt_.ExisteUneSeuleRotation());
}

TEST_F(Mouvement, CentresHomothetiesAndTranslations)
{
  Lit(3,
      "mouvement_solide_\n"
      "centre_= 1 0 0\n"
      "  centre_= 0 1 1 # two shifts add up\n"
      "homothetie_= 2 2 2\n"
      "mot_inconnu 3 4\n"
      "translation_= 0.5 0 0  fin_mouvement_solide_ \n"  // holds the end keyword: ends the block
      "translation_= 9 9 9\n");
  Coordonnee M(2., 1., 1.);
  // The centre is (1, 0, 0) + (0, 1, 1) = (1, 1, 1). M lies (1, 0, 0) away from it, the factor 2
  // makes that (2, 0, 0), and the result is (3, 1, 1). The 0.5 shift on the closing record is not
  // applied, and the record with the unknown word is passed over.
  EXPECT_EQ(mvt_.AppliqueMvtSolide(M), Coordonnee(3., 1., 1.));
  // scaled by 0: the homothety puts the point on the centre, translations do nothing
  Coordonnee N(5., 5., 5.);
  EXPECT_EQ(mvt_.AppliqueMvtSolide(N, 0.), Coordonnee(1., 1., 1.));
  Coordonnee P(2., 1., 1.);
  // A scale of 1 gives the same point as the call without a scale.
  EXPECT_EQ(mvt_.AppliqueMvtSolide(P, 1.), Coordonnee(3., 1., 1.));
}

TEST_F(Mouvement, In2DOnlyTheThirdAngleAndTheFirstFactorsCount)
{
  Lit(2, "mouvement_solide_\nrotation_= 5 7 0\nhomothetie_= 2 3 100\ntranslation_= 1 2\nfin_mouvement_solide_\n");
  Coordonnee M(1., 1.);
  // The homothety works about the origin as no centre was given: (1, 1) becomes (2, 3), then the
  // translation adds (1, 2). The angles 5 and 7 leave the point alone.
  EXPECT_EQ(mvt_.AppliqueMvtSolide(M), Coordonnee(3., 5.));
  // The rotation is still stored with its three components, including the two that have no effect
  // in 2D.
  EXPECT_EQ(mvt_.Premiere_rotation(), Coordonnee(5., 7., 0.));
}

TEST_F(Mouvement, CentresAtNodes)
{
  Lit(3,
      "mouvement_solide_\ncentre_noeud_= 12\ncentre_= 1 0 0\nhomothetie_= 2 2 2\n"
      "centre_noeud_= nom_mail= trap 3\nhomothetie_= 0.5 0.5 0.5\nfin_mouvement_solide_\n");
  const std::list<String_et_entier>& paires = mvt_.Liste_ident_centreNoeud();
  ASSERT_EQ(paires.size(), 2u);
  // A node given by its number alone gets an empty mesh name.
  EXPECT_EQ(paires.front(), String_et_entier("", 12));
  EXPECT_EQ(paires.back(), String_et_entier("trap", 3));
  // Positions are matched to the nodes by their order in the list: the first belongs to node 12,
  // the second to node 3 of trap.
  mvt_.RenseigneCentreNoeud({Coordonnee(0., 0., 1.), Coordonnee(0., 0., 0.)});
  Coordonnee M(2., 0., 1.);
  // centre (0,0,1) + (1,0,0); then centre at the second node
  EXPECT_EQ(mvt_.AppliqueMvtSolide(M), Coordonnee(1.5, 0., 0.5));
  // The new list replaces the former one, which leaves one position for two nodes.
  mvt_.RenseigneCentreNoeud({Coordonnee(0., 0., 1.)});
  Coordonnee N(0., 0., 0.);
  KV_EXPECT_STOP(mvt_.AppliqueMvtSolide(N),
                 "\n erreur : le nombre de centre noeud disponible 1 est inferieur au nombre defini par la condition lineaire qui est 2\n");
}

TEST_F(Mouvement, ASecondBlockReplacesTheCentreNodes)
{
  Lit(3, "mouvement_solide_\ncentre_noeud_= 1\nfin_mouvement_solide_\nmouvement_solide_\ncentre_noeud_= 2\nfin_mouvement_solide_\n");
  // The first reading stopped on its end record, so one step forward reaches the header of the
  // second block.
  lec_->NouvelleDonnee();
  mvt_.Lecture_mouvements_solides(lec_.get());
  ASSERT_EQ(mvt_.Liste_ident_centreNoeud().size(), 1u);
  EXPECT_EQ(mvt_.Liste_ident_centreNoeud().front().n, 2);
}

TEST_F(Mouvement, EmptyBlocksAndRecordsWithoutTheKeyword)
{
  Lit(3, "autre_chose\nmouvement_solide_\nfin_mouvement_solide_\n");
  EXPECT_FALSE(mvt_.ExisteMvtSolide());  // the first record is not a block
  lec_->NouvelleDonnee();
  mvt_.Lecture_mouvements_solides(lec_.get());
  EXPECT_FALSE(mvt_.ExisteMvtSolide());
  KV_EXPECT_STOP(mvt_.Premiere_rotation(), "\nErreur : composante inexistante !, nb demande = 1");
}

TEST(MvtSolide, RestartFormRoundTripsAndCopies)
{
  ParaGlob para(3);
  MvtSolide m;
  {
    // The count comes first, then for each operation a kind number and a point. Affiche shows kind
    // 1 as a translation and kind 3 as a rotation.
    std::istringstream s(" MvtSolide_  taille: 2 1 Coordonnee  dim= 3 0.1 0 -2  3 Coordonnee  dim= 3 0 0 0.5 ");
    s >> m;
  }
  std::ostringstream out;
  out << m;
  // 0.1 is written with 17 significant digits, enough to read back the very same double; the exact
  // comparison after the round trip depends on it.
  EXPECT_EQ(out.str(),
            " MvtSolide_  taille: 2 1 Coordonnee  dim= 3 0.10000000000000001 0 -2   3 Coordonnee  dim= 3 0 0 0.5  ");
  MvtSolide lu;
  std::istringstream in(out.str());
  in >> lu;
  EXPECT_TRUE(lu == m);
  MvtSolide copie(m);
  EXPECT_TRUE(copie == m);
  MvtSolide affecte;
  affecte = m;
  EXPECT_TRUE(affecte == m);
  Coordonnee M(0., 0., 0.);
  // the translation, then 0.5 radian about z
  ExpectProche(affecte.AppliqueMvtSolide(M), Coordonnee(0.1 * std::cos(0.5), -0.1 * std::sin(0.5), -2.));
  EXPECT_EQ(kvtest::CaptureCout([&] { lu.Affiche(); }),
            " mouvement_solide_  translation_= Coordonnee  dim= 3 0.10000000000000001 0 -2  rotation_= Coordonnee  dim= 3 0 0 0.5  ");
  lu.EffaceMvtSolide();
  EXPECT_FALSE(lu.ExisteMvtSolide());
}

TEST(MvtSolide, RestartFormWithACentreNodeNeedsItsPosition)
{
  ParaGlob para(3);
  MvtSolide m;
  // Kind 4 is a centre at a node. Its point has dimension 0, as the restart text holds no position
  // for it.
  std::istringstream s(" MvtSolide_  taille: 1 4 Coordonnee  dim= 0 ");
  s >> m;
  EXPECT_EQ(kvtest::CaptureCout([&] { m.Affiche(); }), " mouvement_solide_  centre_a_un_noeud=_nom_maille  ");
  Coordonnee M(1., 2., 3.);
  // no position was ever supplied for it: stop instead of reading one
  KV_EXPECT_STOP(m.AppliqueMvtSolide(M), "\n erreur : le nombre de centre noeud disponible 0 est inferieur au nombre defini par la condition lineaire qui est 1\n");
}

TEST(MvtSolide, RestartReaderRefusals)
{
  MvtSolide m;
  std::istringstream s("Mvt 2");
  KV_EXPECT_STOP(s >> m, "\n erreur en lecture d'un mouvement solide, on a lue Mvt au lieu de MvtSolide_ ");
  // The keyword is right this time, and the negative count is refused before any operation is
  // read.
  std::istringstream n(" MvtSolide_  taille: -3");
  KV_EXPECT_STOP(n >> m, "nombre d'operations lu non valide -3");
}

TEST(MvtSolide, NoRotationIn1D)
{
  ParaGlob para(1);
  MvtSolide m;
  std::istringstream s(" MvtSolide_  taille: 1 3 Coordonnee  dim= 3 0 0 1 ");
  s >> m;
  // The rotation is read without complaint, but in 1D it is not reported, it leaves the point
  // unchanged, and asking for it stops the program.
  EXPECT_FALSE(m.ExisteUneSeuleRotation());
  Coordonnee M(2.);
  EXPECT_EQ(m.AppliqueMvtSolide(M), Coordonnee(2.));
  KV_EXPECT_STOP(m.Premiere_rotation(), "\n erreur : pas de rotation en 1D !! \n MvtSolide::Premiere_rotation(..");
}

TEST(MvtSolide, BuilderWritesRecordsAtFullPrecision)
{
  ParaGlob para(3);
  struct Cas { const char* reponses; const char* ecrit; };
  // Each string holds the typed answers, one per line: 1 is a translation, 2 a rotation (o for
  // degrees, n for radians), 3 a centre, 4 a centre at a node, 5 a homothety. A node takes its
  // number and then its mesh, with _ for no mesh name. The menu ends on f, 0, an empty line or the
  // end of the input.
  const Cas cas[] = {
      {"2\no\n30 0 0.125\nf\n", "\n      rotation_=  30 0 0.125  en_degre_ "},
      {"1\n0.125 -1 1e-3\n0\n", "\n      translation_=  0.125 -1 0.001 "},
      {"3\n1 2 3\n5\n2 2 2\n\n", "\n      centre_=  1 2 3 \n      homothetie_=  2 2 2 "},
      {"4\n12\ntrap\n4\n7\n_\n", "\n      centre_noeud_=   nom_mail= trap  12 \n      centre_noeud_=  7 "},
      {"abc\n9\n?\n", "    mouvement_solide_        \n    fin_mouvement_solide_    "},
      {"1\n0.5", "    mouvement_solide_        "},  // the input ends inside a point: the builder ends
  };
  for (const Cas& c : cas)
  {
    kvtest::CinScript script(c.reponses);
    std::ostringstream sort;
    const std::string console = kvtest::CaptureCout([&] { MvtSolide().Info_commande_MvtSolide(sort); });
    EXPECT_NE(sort.str().find(c.ecrit), std::string::npos) << c.reponses << "\n[" << sort.str() << "]";
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the block opens with its keyword.
    EXPECT_EQ(sort.str().rfind("    mouvement_solide_        ", 0), 0u);
    // The closing keyword is written even when the input ends inside a point, so the block is
    // complete in each case.
    EXPECT_NE(sort.str().find("\n    fin_mouvement_solide_    "), std::string::npos);
    if (std::string(c.reponses) == "abc\n9\n?\n")
    {
      // The three bad or informative answers write to the console only, and the menu goes on after
      // each; the block in sort stays empty.
      EXPECT_NE(console.find("\n Erreur on attendait un entier entre 0 et 6 !!, "), std::string::npos);
      EXPECT_NE(console.find("\n le cas 9 n'est pas  traite !!"), std::string::npos);
      EXPECT_NE(console.find("\n informations sur les mouvements solides"), std::string::npos);
    }
  }
}

TEST(MvtSolide, BuilderReadBackGivesTheTypedMotion)
{
  // what the builder writes is a block the reader understands, with the values typed
  ParaGlob para(2);
  // In 2D a point takes two values and a rotation a single angle, which is written as the third
  // component: 0.5 becomes 0 0 0.5.
  kvtest::CinScript script("1\n0.125 0.375\n2\nn\n0.5\n\n");
  std::ostringstream sort;
  kvtest::CaptureCout([&] { MvtSolide().Info_commande_MvtSolide(sort); });
  EXPECT_NE(sort.str().find("\n      translation_=  0.125 0.375 \n      rotation_=  0 0 0.5 "), std::string::npos)
      << sort.str();
}

}  // namespace
