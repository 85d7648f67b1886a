// Orientation of surface elements with respect to a point, on test triangles whose
// inversion swaps their nodes 2 and 3 (no shell or membrane element exists yet).

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "geometry/Util.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"

namespace
{
// A triangle that inverts itself by swapping its nodes 2 and 3, and counts inversions.
class TriangleEssai : public ElementFactice
{
 public:
  TriangleEssai(int num) : ElementFactice(1, num, LINEAIRE, TRIANGLE, MECA_SOLIDE_DEFORMABLE, "") {}
  bool Modif_orient_elem(int cas) override
  {
    EXPECT_EQ(cas, 0);
    std::swap(Tab_noeud()(2), Tab_noeud()(3));
    ++inversions;
    return true;
  }
  int inversions = 0;
};

// The eight faces of the octahedron of vertices +-x, +-y, +-z, every other one given
// inward, and a segment; all nine in the element reference "E_Z".
struct Octaedre
{
  ParaGlob para{3};
  std::map<std::string, int> noms;
  LesReferences refs;
  std::unique_ptr<Maillage> mail;
  std::vector<TriangleEssai*> faces;

  Octaedre()
  {
    std::list<Noeud*> noeuds;
    const double s[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<Noeud*> n;
    for (int i = 0; i < 6; ++i)
    {
      n.push_back(new Noeud(i + 1, Coordonnee(s[i][0], s[i][1], s[i][2]), 1));
      noeuds.push_back(n.back());
    }
    std::list<Element*> elements;
    int num = 0;
    for (int ix = 0; ix < 2; ++ix)
      for (int iy = 0; iy < 2; ++iy)
        for (int iz = 0; iz < 2; ++iz)
        {
          auto* t = new TriangleEssai(++num);
          Tableau<Noeud*> tn(3);
          tn(1) = n[ix];
          tn(2) = n[2 + iy];
          tn(3) = n[4 + iz];
          t->Tab_noeud() = tn;
          faces.push_back(t);
          elements.push_back(t);
        }
    auto* seg = new ElementFactice(1, ++num, LINEAIRE, SEGMENT, MECA_SOLIDE_DEFORMABLE, "");
    Tableau<Noeud*> ts(2);
    ts(1) = n[0];
    ts(2) = n[1];
    seg->Tab_noeud() = ts;
    elements.push_back(seg);
    mail = std::make_unique<Maillage>(noms, 3, noeuds, elements, 1, "octa");
    refs.MiseAJourMap(noms);
    Tableau<int> tout(num);
    for (int i = 1; i <= num; ++i)
      tout(i) = i;
    refs.Ajout_reference(new ReferenceNE(tout, 1, 2, "E_Z"));
  }
  // Sign of each face's normal along its centroid (the outward direction).
  std::vector<int> Sens() const
  {
    std::vector<int> r;
    for (const TriangleEssai* t : faces)
    {
      const Tableau<Noeud*>& tn = t->Tab_noeud_const();
      const Coordonnee G = (tn(1)->Coord0() + tn(2)->Coord0() + tn(3)->Coord0()) / 3.;
      const Coordonnee N = Util::ProdVec_coor(tn(2)->Coord0() - tn(1)->Coord0(), tn(3)->Coord0() - tn(2)->Coord0());
      r.push_back(N * G > 0. ? 1 : -1);
    }
    return r;
  }
};

const Tableau<bool> kSansG(3, false);
}  // namespace

TEST(MaillageOrientation, NormalesVersLExterieurOuLInterieurDUnPointCentral)
{
  Octaedre o;
  const std::vector<int> depart = o.Sens();
  EXPECT_NE(depart, std::vector<int>(8, 1));  // some faces start inward
  o.mail->Orientation_via_rayon(kSansG, Coordonnee(0., 0., 0.), "E_Z", o.refs, false);
  EXPECT_EQ(o.Sens(), std::vector<int>(8, 1));
  // a second pass changes nothing
  std::vector<int> avant;
  for (const TriangleEssai* t : o.faces)
    avant.push_back(t->inversions);
  o.mail->Orientation_via_rayon(kSansG, Coordonnee(0., 0., 0.), "E_Z", o.refs, false);
  for (std::size_t i = 0; i < o.faces.size(); ++i)
    EXPECT_EQ(o.faces[i]->inversions, avant[i]);
  o.mail->Orientation_via_rayon(kSansG, Coordonnee(0., 0., 0.), "E_Z", o.refs, true);
  EXPECT_EQ(o.Sens(), std::vector<int>(8, -1));
  // the segment of the reference is left alone (its Modif_orient_elem would stop the run)
}

TEST(MaillageOrientation, CoordonneesPrisesAuCentreDesFacettes)
{
  Octaedre o;
  // "ZG": the ray is radial about the z axis through the point, whatever the point's z
  Tableau<bool> zG(3, false);
  zG(3) = true;
  o.mail->Orientation_via_rayon(zG, Coordonnee(0., 0., 50.), "E_Z", o.refs, false);
  EXPECT_EQ(o.Sens(), std::vector<int>(8, 1));
  o.mail->Orientation_via_rayon(kSansG, Coordonnee(0., 0., 0.), "E_Z", o.refs, true);
  ASSERT_EQ(o.Sens(), std::vector<int>(8, -1));
  // "XG" and "YG": the ray is along z, away from the plane z = 0 through the point
  Tableau<bool> xyG(3, true);
  xyG(3) = false;
  o.mail->Orientation_via_rayon(xyG, Coordonnee(7., -3., 0.), "E_Z", o.refs, false);
  EXPECT_EQ(o.Sens(), std::vector<int>(8, 1));
}

TEST(MaillageOrientation, ProduitNulInverseSansInversionDemandee)
{
  ParaGlob para(3);
  std::map<std::string, int> noms;
  LesReferences refs;
  // triangle in the plane x = 1, normal along x; the ray along y (x and z from the centroid)
  std::list<Noeud*> noeuds{new Noeud(1, Coordonnee(1., 0., 0.), 1), new Noeud(2, Coordonnee(1., 1., 0.), 1),
                           new Noeud(3, Coordonnee(1., 0., 1.), 1)};
  auto* t = new TriangleEssai(1);
  Tableau<Noeud*> tn(3);
  int k = 0;
  for (Noeud* n : noeuds)
    tn(++k) = n;
  t->Tab_noeud() = tn;
  Maillage m(noms, 3, noeuds, {t}, 1, "plan");
  refs.MiseAJourMap(noms);
  refs.Ajout_reference(new ReferenceNE(Tableau<int>(1, 1), 1, 2, "E_T"));
  Tableau<bool> xzG(3, true);
  xzG(2) = false;
  m.Orientation_via_rayon(xzG, Coordonnee(0., -5., 0.), "E_T", refs, true);
  EXPECT_EQ(t->inversions, 0);
  m.Orientation_via_rayon(xzG, Coordonnee(0., -5., 0.), "E_T", refs, false);
  EXPECT_EQ(t->inversions, 1);
}

TEST(MaillageOrientation, UneReferenceDeNoeudsNeChangeRien)
{
  Octaedre o;
  const std::vector<int> depart = o.Sens();
  o.refs.Ajout_reference(new ReferenceNE(Tableau<int>(1, 2), 1, 1, "N_Z"));
  const std::string s = kvtest::CaptureCout(
      [&] { o.mail->Orientation_via_rayon(kSansG, Coordonnee(0., 0., 0.), "N_Z", o.refs, false); });
  EXPECT_NE(s.find("\n *** la reference N_Z n'est pas une reference d'elements"), std::string::npos) << s;
  EXPECT_EQ(o.Sens(), depart);
}

TEST(MaillageOrientation, DialogueDuPointDeReference)
{
  struct Cas
  {
    const char* reponses;
    const char* texte;      // expected in the output
    bool tout_exterieur;    // the treatment ran with the point at the centre, no inversion
  };
  const Cas cas[] = {
      {"1\n0\n0\n0\n3\nE_Z\nf\n", "valeur lue E_Z", true},
      {"3\nE_XX\n1\n0\n0\n0\n3\nE_Z\n0\n", "\n *** cette reference n'existe pas !! ", true},
      {"f\n", " vous devez renseigner le (1) ", false},
      {"7\n-1\n", "\n mauvais choix !! recommencez ! ", false},
      {"1\n0\n0\n0\n3\nE_Z\n4\n", "\n fin du processus, pas de traitement de re-orientation !! ", false},
      {"1\n0\n0\n0\n3\nE_Z\n2\no\nf\n", "valeur lue o", false},
      {"", "pas de traitement de re-orientation", false},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.reponses);
    Octaedre o;
    const std::vector<int> depart = o.Sens();
    kvtest::CinScript cin(c.reponses);
    const std::string s = kvtest::CaptureCout([&] { o.mail->Modif_orientation_element(3, &o.refs); });
    EXPECT_NE(s.find(c.texte), std::string::npos) << s;
    if (c.tout_exterieur)
    {
      EXPECT_EQ(o.Sens(), std::vector<int>(8, 1));
    }
    else if (std::string(c.reponses).find("2\no") != std::string::npos)
    {
      EXPECT_EQ(o.Sens(), std::vector<int>(8, -1));
    }
    else
    {
      EXPECT_EQ(o.Sens(), depart);
    }
  }
}
