// Orientation propagated from a reference element across shared edges, on a flat patch of
// test triangles in 3D whose inversion swaps their nodes 2 and 3 (no shell or membrane
// element exists yet), and its console dialogue with scripted answers.

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "boundary/FrontPointF.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "geometry/Util.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"
#include "reference_elements/GeomTriangle.h"

namespace
{
// A triangle whose boundary is its three edges (in its node order when they are built)
// and whose inversion swaps its nodes 2 and 3.
class TriangleMitoyen : public ElementFactice
{
 public:
  TriangleMitoyen(int num, const std::vector<Noeud*>& n)
      : ElementFactice(1, num, LINEAIRE, TRIANGLE, MECA_SOLIDE_DEFORMABLE, "")
  {
    Tableau<Noeud*> t(3);
    for (int i = 1; i <= 3; ++i) t(i) = n[i - 1];
    Tab_noeud() = t;
    static GeomTriangle tri(1, 3);
    geom_ref = &tri;
  }
  const Tableau<ElFrontiere*>& Frontiere(bool force) override
  {
    if (force)
      SupprimeFront();
    if (Ind_front_lin() != 0)
      return tabb;
    const Tableau<Noeud*>& tn = Tab_noeud_const();
    tabb.Change_taille(3);
    for (int i = 1; i <= 3; ++i)
    {
      Tableau<Noeud*> arete(2);
      arete(1) = tn(i);
      arete(2) = tn(i % 3 + 1);
      tabb(i) = new FrontFactice(arete, DdlElement(2));
    }
    Etats(0, 1, 0, 0, 3);
    return tabb;
  }
  bool Modif_orient_elem(int cas) override
  {
    EXPECT_EQ(cas, 0);
    std::swap(Tab_noeud()(2), Tab_noeud()(3));
    ++inversions;
    return true;
  }
  int inversions = 0;
};

// Nodes 1 (0,0) 2 (1,0) 3 (1,1) 4 (0,1) 5 (2,0) 6 (2,1) in the plane z = 0, and four
// triangles, all with the normal +z unless given otherwise.
struct Bande
{
  ParaGlob para{3};
  std::map<std::string, int> noms;
  LesReferences refs;
  std::unique_ptr<Maillage> mail;
  std::vector<TriangleMitoyen*> tri;

  explicit Bande(const std::vector<std::vector<int> >& elements = {{1, 2, 3}, {1, 3, 4}, {2, 5, 6}, {2, 6, 3}})
  {
    refs.MiseAJourMap(noms);
    const double xy[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}};
    std::vector<Noeud*> n;
    std::list<Noeud*> ln;
    for (int i = 0; i < 6; ++i)
    {
      n.push_back(new Noeud(i + 1, Coordonnee(xy[i][0], xy[i][1], 0.), 1));
      ln.push_back(n.back());
    }
    std::list<Element*> le;
    for (std::size_t e = 0; e < elements.size(); ++e)
    {
      std::vector<Noeud*> t;
      for (int k : elements[e]) t.push_back(n[k - 1]);
      tri.push_back(new TriangleMitoyen(static_cast<int>(e + 1), t));
      le.push_back(tri.back());
    }
    mail = std::make_unique<Maillage>(noms, 3, ln, le, 1, "bande");
  }
  ~Bande()
  {
    if (ParaGlob::param != nullptr)
      ParaGlob::param->Change_niveau_impression(2);
  }
  // z component of each triangle's normal, as a sign.
  std::vector<int> Sens() const
  {
    std::vector<int> r;
    for (const TriangleMitoyen* t : tri)
    {
      const Tableau<Noeud*>& tn = t->Tab_noeud_const();
      const Coordonnee N = Util::ProdVec_coor(tn(2)->Coord0() - tn(1)->Coord0(), tn(3)->Coord0() - tn(1)->Coord0());
      r.push_back(N(3) > 0. ? 1 : -1);
    }
    return r;
  }
  // One propagation from the root with an angle of 10 degrees; the text printed.
  std::string Propage(int racine, bool inverse, std::list<int>* reste = nullptr)
  {
    const kvtest::ResultatArret arret = kvtest::ExecuteJusquArret([&] {
      mail->Init_Orientation_elements_mitoyens_recursif();
      mail->Calcul_tous_les_front_et_leurs_mitoyens();
      std::string nom = "_";
      double angle = 10. * ConstMath::Pi / 180.;
      std::list<int> r = mail->Orientation_elements_mitoyens_recursif(false, nom, racine, refs, angle, inverse);
      if (reste != nullptr)
        *reste = r;
    });
    EXPECT_FALSE(arret.arrete) << arret.sortie;
    return arret.sortie;
  }
  // Elements of an element reference, and (element, face) pairs of a face reference.
  std::vector<int> Elements(const std::string& nom) const
  {
    const auto& r = dynamic_cast<const ReferenceNE&>(refs.Trouve(nom, 1));
    std::vector<int> v;
    for (int i = 1; i <= r.Taille(); ++i) v.push_back(r.Numero(i));
    return v;
  }
  std::vector<std::pair<int, int> > Faces(const std::string& nom) const
  {
    const auto& r = dynamic_cast<const ReferenceAF&>(refs.Trouve(nom, 1));
    std::vector<std::pair<int, int> > v;
    for (int i = 1; i <= r.Taille(); ++i) v.emplace_back(r.NumeroElem(i), r.NumeroFA(i));
    return v;
  }
};

struct CasPropagation
{
  const char* nom;
  std::vector<std::vector<int> > elements;
  bool inverse;
  std::vector<int> inversions;  // expected per triangle
  int sens;                     // expected sign of every normal at the end
};

class Propagation : public ::testing::TestWithParam<CasPropagation>
{
};

TEST_P(Propagation, UnGroupeDeMemeOrientation)
{
  const CasPropagation& k = GetParam();
  Bande b(k.elements);
  b.para.Change_niveau_impression(4);
  std::list<int> reste;
  const std::string sortie = b.Propage(1, k.inverse, &reste);
  EXPECT_TRUE(reste.empty());
  std::vector<int> inversions;
  int total = 0;
  for (const TriangleMitoyen* t : b.tri)
  {
    inversions.push_back(t->inversions);
    total += t->inversions;
  }
  EXPECT_EQ(inversions, k.inversions);
  EXPECT_EQ(b.Sens(), std::vector<int>(4, k.sens));
  for (int i = 1; i <= 4; ++i)
  {
    EXPECT_TRUE(b.mail->Elem_oriente(i));
    EXPECT_EQ(b.mail->Signe_orientation(i), k.inversions[i - 1] ? -1. : 1.) << i;
  }
  // the root's own inversion is not counted
  const int comptees = total - (k.inverse ? 1 : 0);
  EXPECT_NE(sortie.find("\n nombre d'element inverses " + std::to_string(comptees)), std::string::npos) << sortie;
  // in the order they were joined: the root, its neighbours across its edges 2 and 3, then
  // the neighbour of triangle 4
  EXPECT_EQ(b.Elements("E_ref_de_meme_orientation_que_ele_1"), (std::vector<int>{1, 4, 2, 3}));
  EXPECT_EQ(b.Faces("F_ref_de_meme_orientation_que_ele_1"),
            (std::vector<std::pair<int, int> >{{1, 1}, {4, 1}, {2, 1}, {3, 1}}));
  EXPECT_NE(sortie.find("\n creation de la reference : E_ref_de_meme_orientation_que_ele_1 (4 elements )"
                        "\n creation de la reference : F_ref_de_meme_orientation_que_ele_1 (4 surfaces )"),
            std::string::npos)
      << sortie;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Propagation,
    ::testing::Values(CasPropagation{"Coherent", {{1, 2, 3}, {1, 3, 4}, {2, 5, 6}, {2, 6, 3}}, false, {0, 0, 0, 0}, 1},
                      // the third triangle given the other way round is turned back
                      CasPropagation{"UnRetourne", {{1, 2, 3}, {1, 3, 4}, {2, 6, 5}, {2, 6, 3}}, false, {0, 0, 1, 0}, 1},
                      // the root inverted first: every other one follows
                      CasPropagation{"RacineInversee", {{1, 2, 3}, {1, 3, 4}, {2, 5, 6}, {2, 6, 3}}, true,
                                     {1, 1, 1, 1}, -1}),
    [](const ::testing::TestParamInfo<CasPropagation>& i) { return std::string(i.param.nom); });

// A second group on the same names: "-" is appended; with a fold sharper than the angle,
// the group stops at the fold and the rest is returned.
TEST(OrientationMitoyens, PliPlusFortQueLAngleEtNomsDejaPris)
{
  Bande b;
  // node 6 lifted: triangles 3 and 4 leave the plane by 45 degrees about the edge 2-3
  b.mail->Noeud_mail(5).Change_coord0(Coordonnee(1.5, 0., 0.5));
  b.mail->Noeud_mail(6).Change_coord0(Coordonnee(1.5, 1., 0.5));
  std::list<int> reste;
  b.Propage(1, false, &reste);
  EXPECT_EQ(reste, (std::list<int>{3, 4}));
  EXPECT_EQ(b.Elements("E_ref_de_meme_orientation_que_ele_1"), (std::vector<int>{1, 2}));
  b.Propage(1, false);
  EXPECT_EQ(b.Elements("E_ref_de_meme_orientation_que_ele_1-"), (std::vector<int>{1, 2}));
}

// ------------------------------------------------------------------ the dialogue

TEST(OrientationMitoyens, DialogueParNumeroPuisFinDeLEntree)
{
  Bande b({{1, 2, 3}, {1, 3, 4}, {2, 6, 5}, {2, 6, 3}});
  std::string sortie;
  {
    kvtest::CinScript entree("1\n1\n10\no\n");
    sortie = kvtest::CaptureCout([&] { b.mail->Modif_orientation_element(2, &b.refs); });
  }
  EXPECT_EQ(b.Sens(), std::vector<int>(4, 1));
  EXPECT_EQ(b.tri[2]->inversions, 1);
  EXPECT_EQ(b.Elements("E_ref_de_meme_orientation_que_ele_1").size(), 4u);
  EXPECT_NE(sortie.find("\n angle= 10 (0.17453"), std::string::npos) << sortie;
}

TEST(OrientationMitoyens, DialogueParPointEtNomChoisi)
{
  Bande b;
  {
    kvtest::CinScript entree("-2\n1.9 0.2 0.\n0\n10\nn\nBANDE\nf\n");
    kvtest::CaptureCout([&] { b.mail->Modif_orientation_element(2, &b.refs); });
  }
  // the point is nearest to triangle 3, inverted first, then every other one
  EXPECT_EQ(b.Sens(), std::vector<int>(4, -1));
  EXPECT_EQ(b.Elements("E_BANDE").size(), 4u);
  EXPECT_EQ(b.Faces("F_BANDE").size(), 4u);
}

struct CasRefus
{
  const char* nom;
  const char* reponses;
  const char* message;
};

class DialogueRefus : public ::testing::TestWithParam<CasRefus>
{
};

// Each answer leaves the mesh and the references unchanged, and the end of the input ends
// the dialogue.
TEST_P(DialogueRefus, RienNeChange)
{
  const CasRefus& k = GetParam();
  Bande b;
  std::string sortie;
  {
    kvtest::CinScript entree(k.reponses);
    sortie = kvtest::CaptureCout([&] { b.mail->Modif_orientation_element(2, &b.refs); });
  }
  for (const TriangleMitoyen* t : b.tri) EXPECT_EQ(t->inversions, 0);
  EXPECT_FALSE(b.refs.Existe("E_ref_de_meme_orientation_que_ele_1", 1));
  EXPECT_NE(sortie.find(k.message), std::string::npos) << sortie;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DialogueRefus,
    ::testing::Values(CasRefus{"Vide", "", "\n reponse ? "}, CasRefus{"Fin", "FIN\n", "\n reponse ? "},
                      CasRefus{"Zero", "0\n", "\n reponse ? "},
                      CasRefus{"ChoixInconnu", "7\n", "\n choix non valide, recommencez !"},
                      CasRefus{"HorsIntervalle", "1\n9\n",
                               "\n choix non valide, le numero 9 est en dehors de l'intervalle des elements "
                               "enregistres [1:4]"},
                      CasRefus{"TempsInconnu", "2\n0.5 0.5 0\nx\n", "\n erreur de syntaxe, on attendait: 0, t ou tdt "}),
    [](const ::testing::TestParamInfo<CasRefus>& i) { return std::string(i.param.nom); });

}  // namespace
