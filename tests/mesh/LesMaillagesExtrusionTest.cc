// Extrusion of 2D meshes into 3D meshes: counts, kinds, positions, orientation, volumes,
// references, refusals, the console parameters and the written mesh read back.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"
#include "reference_elements/ElemGeomC0.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomTriangle.h"

namespace {

// Reference element of a 2D test kind, for the life of the test program.
ElemGeomC0* Geometrie_2D(Enum_geom geom, int nbne)
{
  static std::map<std::pair<int, int>, std::unique_ptr<ElemGeomC0> > refs;
  std::unique_ptr<ElemGeomC0>& r = refs[{static_cast<int>(geom), nbne}];
  if (r == nullptr)
  {
    if (geom == TRIANGLE)
      r.reset(new GeomTriangle(1, nbne));
    else
      r.reset(new GeomQuadrangle(1, nbne, 1));
  }
  return r.get();
}

// A 2D test kind ("_plan" variant) that reads its node numbers.
class Elem2D : public ElementFactice
{
 public:
  Elem2D(int mail, int num, Enum_interpol interpol, Enum_geom geom, int nbne)
      : ElementFactice(mail, num, interpol, geom, MECA_SOLIDE_DEFORMABLE, "_plan", Geometrie_2D(geom, nbne)),
        nb_noeuds(nbne)
  {
  }
  void LectureDonneesParticulieres(UtilLecture* entree, Tableau<Noeud*>* tab) override
  {
    tab_noeud.Change_taille(nb_noeuds);
    for (int i = 1; i <= nb_noeuds; ++i)
    {
      int k = 0;
      *entree->flot_donnee >> k;
      tab_noeud(i) = (*tab)(k);
    }
  }
  Element* Nevez_copie() const override { return new Elem2D(*this); }
  int nb_noeuds;
};

class Cons2D : public Element::ConstrucElement
{
 public:
  Cons2D(Enum_geom g, Enum_interpol i, int nbne) : geom(g), interpol(i), nb(nbne)
  {
    Element::Enregistre_type(Element::NouvelleTypeElement(g, i, MECA_SOLIDE_DEFORMABLE, this, "_plan"), "Elem2D");
  }
  Element* NouvelElement(int mail, int num) override { return new Elem2D(mail, num, interpol, geom, nb); }
  bool Element_possible() override { return true; }
  Enum_geom geom;
  Enum_interpol interpol;
  int nb;
};

Cons2D tri3(TRIANGLE, LINEAIRE, 3);
Cons2D tri6(TRIANGLE, QUADRACOMPL, 6);
Cons2D quad4(QUADRANGLE, LINEAIRE, 4);
Cons2D quad8(QUADRANGLE, QUADRATIQUE, 8);
Cons2D quad9(QUADRANGLE, QUADRACOMPL, 9);

// Local nodes of the 2D kinds as points of a grid of half steps; (I, J) -> (I/2, J/2).
using Pt = std::pair<int, int>;
using Point3 = std::array<double, 3>;
std::vector<std::vector<Pt> > Cellule(const std::string& genre, int i, int j)
{
  const int x = 2 * i, y = 2 * j;
  const Pt a{x, y}, b{x + 2, y}, c{x + 2, y + 2}, d{x, y + 2};
  if (genre == "QUADRANGLE LINEAIRE")
    return {{a, b, c, d}};
  if (genre == "QUADRANGLE QUADRATIQUE")
    return {{a, b, c, d, {x + 1, y}, {x + 2, y + 1}, {x + 1, y + 2}, {x, y + 1}}};
  if (genre == "QUADRANGLE QUADRACOMPL")
    return {{a, b, c, d, {x + 1, y}, {x + 2, y + 1}, {x + 1, y + 2}, {x, y + 1}, {x + 1, y + 1}}};
  if (genre == "TRIANGLE LINEAIRE")
    return {{a, b, c}, {a, c, d}};
  // TRIANGLE QUADRACOMPL: 6 nodes
  return {{a, b, c, {x + 1, y}, {x + 2, y + 1}, {x + 1, y + 1}}, {a, c, d, {x + 1, y + 1}, {x + 1, y + 2}, {x, y + 1}}};
}

// The same element numbered the other way round (clockwise seen from +z).
std::vector<Pt> Inverse(const std::vector<Pt>& n)
{
  switch (n.size())
  {
    case 3: return {n[0], n[2], n[1]};
    case 6: return {n[0], n[2], n[1], n[5], n[4], n[3]};
    case 4: return {n[0], n[3], n[2], n[1]};
    case 8: return {n[0], n[3], n[2], n[1], n[7], n[6], n[5], n[4]};
    default: return {n[0], n[3], n[2], n[1], n[7], n[6], n[5], n[4], n[8]};
  }
}

// .kor text of the plate [0, nx] x [0, 1] of unit cells of one kind (genre), in the plane
// given by place (the point of grid (I, J)); nodes numbered as the elements first use them.
// sens: 0 every element counter-clockwise seen from +z, 1 every one clockwise, 2 one in two.
std::string Plaque(const std::string& nom, const std::string& genre, int nx, int sens,
                   Point3 (*place)(double, double))
{
  std::map<Pt, int> numero;
  std::vector<Pt> ordre;
  std::ostringstream el;
  int ne = 0;
  for (int i = 0; i < nx; ++i)
    for (std::vector<Pt> n : Cellule(genre, i, 0))
    {
      if (sens == 1 || (sens == 2 && ne % 2 == 1))
        n = Inverse(n);
      el << ++ne << " " << genre << " _plan";
      for (const Pt& p : n)
      {
        if (numero.count(p) == 0)
        {
          numero[p] = static_cast<int>(ordre.size()) + 1;
          ordre.push_back(p);
        }
        el << " " << numero[p];
      }
      el << "\n";
    }
  std::ostringstream s;
  s.precision(17);
  s << "nom_maillage " << nom << "\nnoeuds\n" << ordre.size() << " NOEUDS\n";
  for (std::size_t k = 0; k < ordre.size(); ++k)
  {
    const Point3 x = place(ordre[k].first / 2., ordre[k].second / 2.);
    s << k + 1 << " " << x[0] << " " << x[1] << " " << x[2] << "\n";
  }
  s << "elements\n" << ne << " ELEMENTS\n" << el.str();
  return s.str();
}

Point3 PlanXY(double x, double y) { return {x, y, 0.}; }
Point3 PlanYZ(double x, double y) { return {2., x, y}; }

// Volume of an element by its own integration rule; every Jacobian must be positive.
double Volume(const Element& el)
{
  const ElemGeomC0& geo = el.ElementGeometrique_const();
  const Tableau<Noeud*>& t = el.Tab_noeud_const();
  double v = 0.;
  for (int p = 1; p <= geo.Nbi(); ++p)
  {
    double J[3][3] = {};
    for (int r = 1; r <= t.Taille(); ++r)
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
          J[a][b] += t(r)->Coord0()(a + 1) * geo.TaDphi()(p)(b + 1, r);
    const double det = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                       J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                       J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
    EXPECT_GT(det, 0.) << "element " << el.Num_elt_const() << " point " << p;
    v += geo.Wi(p) * det;
  }
  return v;
}

// Nodes of face f of an element.
std::vector<Noeud*> Noeuds_face(const Element& el, int f)
{
  std::vector<Noeud*> v;
  const Tableau<int>& nonf = el.ElementGeometrique_const().Nonf()(f);
  for (int k = 1; k <= nonf.Taille(); ++k)
    v.push_back(el.Tab_noeud_const()(nonf(k)));
  return v;
}

// The plate read as mesh 1 (with its .lis when given), in a 3D problem.
struct Plaque3D
{
  Calcul c;
  Plaque3D(const std::string& kor, const std::string& lis = "")
  {
    RepertoireTemporaire::Ecrire("plaque.kor", kor);
    std::string info = "< plaque.kor\n";
    if (!lis.empty())
    {
      RepertoireTemporaire::Ecrire("plaque.lis", lis);
      info += "< plaque.lis\n";
    }
    c.Lit(info + "TYPE_DE_CALCUL\n");
  }
  LesMaillages& M() { return *c.mails; }
  int Extrude(const LesMaillages::ParaExtrusion& p, std::string* sortie = nullptr)
  {
    int n = 0;
    const std::string s = kvtest::CaptureCout([&] { n = M().Extrusion2D3D(1, p, c.refs); });
    if (sortie != nullptr)
      *sortie = s;
    return n;
  }
  const ReferenceNE& RefNE(const std::string& nom, int i) { return static_cast<const ReferenceNE&>(c.refs.Trouve(nom, i)); }
  const ReferenceAF& RefAF(const std::string& nom, int i) { return static_cast<const ReferenceAF&>(c.refs.Trouve(nom, i)); }
};

LesMaillages::ParaExtrusion Para(double e, int n)
{
  LesMaillages::ParaExtrusion p;
  p.epaisseur = e;
  p.nb_couches = n;
  return p;
}

}  // namespace

// ---------------------------------------------------------------- every kind

struct CasExtrusion
{
  const char* genre;       // 2D kind
  int sens;                // 0 counter-clockwise seen from +z, 1 clockwise, 2 one in two
  int couches;
  int noeuds_2D, noeuds_3D, elements_3D;
  Enum_geom geom3;
  Enum_interpol interpol3;
};

class Extrusion : public ::testing::TestWithParam<CasExtrusion>
{
};

// Plate 2 x 1 swept along +z over 1.5: counts, kinds, the base kept, levels in order,
// every node on its level above its base node, positive Jacobians, volume 2 x 1.5, the
// top and bottom faces and nodes, the whole-mesh references.
TEST_P(Extrusion, CompteGenresPositionsEtVolume)
{
  const CasExtrusion& k = GetParam();
  Plaque3D p(Plaque("plaque", k.genre, 2, k.sens, PlanXY));
  ASSERT_EQ(p.M().Nombre_noeud(1), k.noeuds_2D);
  const double e = 1.5;
  ASSERT_EQ(p.Extrude(Para(e, k.couches)), 2);
  ASSERT_EQ(p.M().NbMaillage(), 2);
  EXPECT_EQ(p.M().NomMaillage(2), "plaque_nevez");
  EXPECT_EQ(p.M().Nombre_noeud(2), k.noeuds_3D);
  ASSERT_EQ(p.M().Nombre_element(2), k.elements_3D);
  // the source is left as it was
  EXPECT_EQ(p.M().Nombre_noeud(1), k.noeuds_2D);

  const int N = k.noeuds_2D;
  const double pas = e / k.couches;
  double z_prec = 0.;
  for (int m = 1; m <= k.noeuds_3D; ++m)
  {
    const Noeud& n = p.M().Noeud_LesMaille(2, m);
    EXPECT_EQ(n.Num_noeud(), m);
    const double z = n.Coord0()(3);
    EXPECT_GE(z, z_prec - 1.e-12) << "noeud " << m;  // level by level
    z_prec = z;
    const double demi = z / (pas / 2.);
    EXPECT_NEAR(demi, std::round(demi), 1.e-9);
    if (m <= N)
    {
      for (int c = 1; c <= 3; ++c)
        EXPECT_DOUBLE_EQ(n.Coord0()(c), p.M().Noeud_LesMaille(1, m).Coord0()(c));
    }
  }
  double v = 0.;
  for (int el = 1; el <= k.elements_3D; ++el)
  {
    const Element& x = p.M().Element_LesMaille(2, el);
    EXPECT_EQ(x.Id_geometrie(), k.geom3);
    EXPECT_EQ(x.Id_interpolation(), k.interpol3);
    EXPECT_EQ(x.Num_elt_const(), el);
    v += Volume(x);
  }
  EXPECT_NEAR(v, 2. * e, 1.e-12);

  // top level: the base nodes moved by e, in the same order
  const ReferenceNE& haut = p.RefNE("N_haut", 2);
  const ReferenceNE& bas = p.RefNE("N_bas", 2);
  ASSERT_EQ(haut.Taille(), N);
  ASSERT_EQ(bas.Taille(), N);
  for (int m = 1; m <= N; ++m)
  {
    EXPECT_EQ(bas.Numero(m), m);
    const Coordonnee& x = p.M().Noeud_LesMaille(2, haut.Numero(m)).Coord0();
    const Coordonnee& x0 = p.M().Noeud_LesMaille(1, m).Coord0();
    EXPECT_DOUBLE_EQ(x(1), x0(1));
    EXPECT_DOUBLE_EQ(x(2), x0(2));
    EXPECT_DOUBLE_EQ(x(3), e);
  }
  // faces at the base and at the top, one per 2D element
  const int E = k.elements_3D / k.couches;
  for (const auto& cote : {std::make_pair("F_bas", 0.), std::make_pair("F_haut", e)})
  {
    const ReferenceAF& f = p.RefAF(cote.first, 2);
    ASSERT_EQ(f.Taille(), E);
    for (int i = 1; i <= E; ++i)
      for (Noeud* n : Noeuds_face(p.M().Element_LesMaille(2, f.NumeroElem(i)), f.NumeroFA(i)))
        EXPECT_DOUBLE_EQ(n->Coord0()(3), cote.second) << cote.first;
  }
  EXPECT_EQ(p.RefNE("N_tout", 2).Taille(), k.noeuds_3D);
  EXPECT_EQ(p.RefNE("E_tout", 2).Taille(), k.elements_3D);
}

// 2 x 1 plate: quadrangles in two cells, triangles two per cell; the quadratic meshes hold
// the corner nodes only at the middle of a layer, the complete ones every node.
INSTANTIATE_TEST_SUITE_P(
    Genres, Extrusion,
    ::testing::Values(CasExtrusion{"QUADRANGLE LINEAIRE", 0, 3, 6, 24, 6, HEXAEDRE, LINEAIRE},
                      CasExtrusion{"QUADRANGLE LINEAIRE", 1, 1, 6, 12, 2, HEXAEDRE, LINEAIRE},
                      CasExtrusion{"TRIANGLE LINEAIRE", 0, 2, 6, 18, 8, PENTAEDRE, LINEAIRE},
                      CasExtrusion{"TRIANGLE LINEAIRE", 1, 2, 6, 18, 8, PENTAEDRE, LINEAIRE},
                      CasExtrusion{"QUADRANGLE QUADRATIQUE", 0, 2, 13, 3 * 13 + 2 * 6, 4, HEXAEDRE, QUADRATIQUE},
                      CasExtrusion{"QUADRANGLE QUADRATIQUE", 1, 1, 13, 2 * 13 + 6, 2, HEXAEDRE, QUADRATIQUE},
                      CasExtrusion{"QUADRANGLE QUADRACOMPL", 0, 2, 15, 5 * 15, 4, HEXAEDRE, QUADRACOMPL},
                      CasExtrusion{"TRIANGLE QUADRACOMPL", 0, 1, 15, 2 * 15 + 6, 4, PENTAEDRE, QUADRATIQUE},
                      CasExtrusion{"TRIANGLE QUADRACOMPL", 1, 2, 15, 3 * 15 + 2 * 6, 8, PENTAEDRE, QUADRATIQUE},
                      CasExtrusion{"TRIANGLE LINEAIRE", 2, 1, 6, 12, 4, PENTAEDRE, LINEAIRE},
                      CasExtrusion{"QUADRANGLE QUADRACOMPL", 2, 1, 15, 3 * 15, 2, HEXAEDRE, QUADRACOMPL}));

// 6-node triangles beside 9-node quadrangles become 18-node pentahedra, whose side faces
// match those of the 27-node hexahedra.
TEST(ExtrusionMixte, TrianglesAvecQuadranglesComplets)
{
  // quadrangle [0,1]x[0,1], triangle (1,0) (2,0) (1,1)
  const std::string kor =
      "nom_maillage mixte\nnoeuds\n12 NOEUDS\n"
      "1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n5 0.5 0 0\n6 1 0.5 0\n7 0.5 1 0\n8 0 0.5 0\n9 0.5 0.5 0\n"
      "10 2 0 0\n11 1.5 0 0\n12 1.5 0.5 0\n"
      "elements\n2 ELEMENTS\n"
      "1 QUADRANGLE QUADRACOMPL _plan 1 2 3 4 5 6 7 8 9\n"
      "2 TRIANGLE QUADRACOMPL _plan 2 10 3 11 12 6\n";
  Plaque3D p(kor);
  ASSERT_EQ(p.Extrude(Para(2., 1)), 2);
  EXPECT_EQ(p.M().Nombre_noeud(2), 3 * 12);
  const Element& hexa = p.M().Element_LesMaille(2, 1);
  const Element& penta = p.M().Element_LesMaille(2, 2);
  EXPECT_EQ(hexa.Id_interpolation(), QUADRACOMPL);
  // with the default 8 points the 27-node stiffness is singular
  EXPECT_EQ(hexa.Infos_annexe(), "_cm27pti");
  EXPECT_EQ(hexa.Nombre_noeud(), 27);
  EXPECT_EQ(penta.Id_geometrie(), PENTAEDRE);
  EXPECT_EQ(penta.Id_interpolation(), QUADRACOMPL);
  EXPECT_NEAR(Volume(hexa) + Volume(penta), 1.5 * 2., 1.e-12);
  // the shared side: one face of each with the same nine nodes
  auto Face_x1 = [](const Element& el) {
    for (int f = 1; f <= el.ElementGeometrique_const().NbFe(); ++f)
    {
      std::vector<Noeud*> v = Noeuds_face(el, f);
      if (std::all_of(v.begin(), v.end(), [](Noeud* n) { return std::fabs(n->Coord0()(1) - 1.) < 1.e-12; }))
        return std::set<Noeud*>(v.begin(), v.end());
    }
    return std::set<Noeud*>();
  };
  const std::set<Noeud*> a = Face_x1(hexa), b = Face_x1(penta);
  EXPECT_EQ(a.size(), 9u);
  EXPECT_EQ(a, b);
}

// ---------------------------------------------------------------- directions

// A plate of the plane x = 2 goes along +x by default; a given oblique direction moves
// the top by e d and the volume is the area times e cos(angle to the normal).
TEST(ExtrusionDirection, NormaleParDefautEtDirectionDonnee)
{
  {
    Plaque3D p(Plaque("plaque", "QUADRANGLE LINEAIRE", 2, 1, PlanYZ));
    ASSERT_EQ(p.Extrude(Para(0.5, 2)), 2);
    const ReferenceNE& haut = p.RefNE("N_haut", 2);
    for (int m = 1; m <= haut.Taille(); ++m)
      EXPECT_DOUBLE_EQ(p.M().Noeud_LesMaille(2, haut.Numero(m)).Coord0()(1), 2.5);
    double v = 0.;
    for (int el = 1; el <= p.M().Nombre_element(2); ++el)
      v += Volume(p.M().Element_LesMaille(2, el));
    EXPECT_NEAR(v, 2. * 0.5, 1.e-12);
  }
  {
    Plaque3D p(Plaque("plaque", "TRIANGLE LINEAIRE", 2, 0, PlanXY));
    LesMaillages::ParaExtrusion para = Para(2., 1);
    para.normale = false;
    para.direction[0] = 0.;
    para.direction[1] = 3.;
    para.direction[2] = 3.;
    ASSERT_EQ(p.Extrude(para), 2);
    const double c = std::sqrt(0.5);
    const ReferenceNE& haut = p.RefNE("N_haut", 2);
    for (int m = 1; m <= haut.Taille(); ++m)
    {
      const Coordonnee& x = p.M().Noeud_LesMaille(2, haut.Numero(m)).Coord0();
      const Coordonnee& x0 = p.M().Noeud_LesMaille(1, m).Coord0();
      EXPECT_NEAR(x(2), x0(2) + 2. * c, 1.e-12);
      EXPECT_NEAR(x(3), 2. * c, 1.e-12);
    }
    double v = 0.;
    for (int el = 1; el <= p.M().Nombre_element(2); ++el)
      v += Volume(p.M().Element_LesMaille(2, el));
    EXPECT_NEAR(v, 2. * 2. * c, 1.e-12);
  }
}

// ---------------------------------------------------------------- references

// Node references name their nodes at every level, element references their elements of
// every layer, an edge reference A_x becomes the face reference F_x of the swept faces; a
// name already carried pushes the new one to name_1; other kinds are not carried.
TEST(ExtrusionReferences, ReportSurLeMaillage3D)
{
  const std::string lis =
      "N_gauche 1 4\n"           // the nodes at x = 0
      "N_bas 2 3\n"              // clashes with the base nodes' name
      "E_deux 2\n"
      "A_avant 1 1 2 1\n"         // edges 1 (y = 0) of both quadrangles
      "F_plaque 1 1\n";          // the face of element 1: not carried
  Plaque3D p(Plaque("plaque", "QUADRANGLE LINEAIRE", 2, 0, PlanXY), lis);
  std::string sortie;
  ASSERT_EQ(p.Extrude(Para(1., 2), &sortie), 2);
  EXPECT_NE(sortie.find("F_plaque"), std::string::npos) << sortie;

  const ReferenceNE& gauche = p.RefNE("N_gauche", 2);
  EXPECT_EQ(gauche.Taille(), 2 * 3);
  for (int m = 1; m <= gauche.Taille(); ++m)
    EXPECT_DOUBLE_EQ(p.M().Noeud_LesMaille(2, gauche.Numero(m)).Coord0()(1), 0.);
  EXPECT_EQ(p.RefNE("N_bas", 2).Taille(), 2 * 3);
  const ReferenceNE& base = p.RefNE("N_bas_1", 2);
  EXPECT_EQ(base.Taille(), 6);
  for (int m = 1; m <= base.Taille(); ++m)
    EXPECT_DOUBLE_EQ(p.M().Noeud_LesMaille(2, base.Numero(m)).Coord0()(3), 0.);

  const ReferenceNE& deux = p.RefNE("E_deux", 2);
  ASSERT_EQ(deux.Taille(), 2);
  EXPECT_EQ(deux.Numero(1), 2);
  EXPECT_EQ(deux.Numero(2), 4);

  EXPECT_FALSE(p.c.refs.Existe("F_plaque", 2));
  const ReferenceAF& avant = p.RefAF("F_avant", 2);
  ASSERT_EQ(avant.Taille(), 4);
  std::set<int> elements;
  for (int i = 1; i <= avant.Taille(); ++i)
  {
    elements.insert(avant.NumeroElem(i));
    const std::vector<Noeud*> v = Noeuds_face(p.M().Element_LesMaille(2, avant.NumeroElem(i)), avant.NumeroFA(i));
    EXPECT_EQ(v.size(), 4u);
    for (Noeud* n : v)
      EXPECT_DOUBLE_EQ(n->Coord0()(2), 0.);
  }
  EXPECT_EQ(elements, (std::set<int>{1, 2, 3, 4}));
  // the 2D mesh keeps its own references
  EXPECT_EQ(p.RefNE("N_gauche", 1).Taille(), 2);
}

// ---------------------------------------------------------------- refusals

// A mesh that cannot be extruded gives no mesh and says why.
TEST(ExtrusionRefus, RienNeChange)
{
  struct Cas
  {
    std::string kor;
    bool normale;
    double direction[3];
    const char* message;
  };
  std::string courbe = Plaque("plaque", "QUADRANGLE LINEAIRE", 2, 0, PlanXY);
  courbe.replace(courbe.find("\n6 2 1 0\n"), 9, "\n6 2 1 0.3\n");
  const Cas cas[] = {
      {courbe, true, {0., 0., 1.}, "n'est pas plan"},
      {Plaque("plaque", "TRIANGLE LINEAIRE", 2, 0, PlanXY), false, {1., 0., 0.}, "parallele"},
      {Barre("plaque", 1, 0.), true, {0., 0., 1.}, "n'a pas d'equivalent 3D"},
  };
  for (const Cas& k : cas)
  {
    Plaque3D p(k.kor);
    LesMaillages::ParaExtrusion para = Para(1., 1);
    para.normale = k.normale;
    std::copy(k.direction, k.direction + 3, para.direction);
    std::string sortie;
    EXPECT_EQ(p.Extrude(para, &sortie), 0);
    EXPECT_NE(sortie.find(k.message), std::string::npos) << sortie;
    EXPECT_EQ(p.M().NbMaillage(), 1);
    EXPECT_FALSE(p.c.refs.Existe("N_haut", 2));
  }
}

// The curved plate goes through with a given direction.
TEST(ExtrusionRefus, SurfaceCourbeAvecUneDirection)
{
  std::string courbe = Plaque("plaque", "QUADRANGLE LINEAIRE", 2, 0, PlanXY);
  courbe.replace(courbe.find("\n6 2 1 0\n"), 9, "\n6 2 1 0.3\n");
  Plaque3D p(courbe);
  LesMaillages::ParaExtrusion para = Para(1., 1);
  para.normale = false;
  EXPECT_EQ(p.Extrude(para), 2);
}

// ---------------------------------------------------------------- console

// Refused answers are asked again; an empty answer or the end of input takes the default.
TEST(ExtrusionConsole, ParametresLus)
{
  {
    kvtest::CinScript entree("abc\n-1\n2.5\n0\n1.5\n3\n1 0\n0 0 0\n0 0 -2\n");
    LesMaillages::ParaExtrusion p;
    const std::string s = kvtest::CaptureCout([&] { p = LesMaillages::Lecture_para_extrusion(); });
    EXPECT_DOUBLE_EQ(p.epaisseur, 2.5);
    EXPECT_EQ(p.nb_couches, 3);
    EXPECT_FALSE(p.normale);
    EXPECT_DOUBLE_EQ(p.direction[2], -2.);
    EXPECT_NE(s.find("la réponse : abc n'est pas utilisable"), std::string::npos) << s;
  }
  {
    kvtest::CinScript entree("\n\nN\n");
    LesMaillages::ParaExtrusion p;
    kvtest::CaptureCout([&] { p = LesMaillages::Lecture_para_extrusion(); });
    EXPECT_DOUBLE_EQ(p.epaisseur, 1.);
    EXPECT_EQ(p.nb_couches, 1);
    EXPECT_TRUE(p.normale);
  }
  {
    kvtest::CinScript entree("0.25\n");  // then the end of input
    LesMaillages::ParaExtrusion p;
    kvtest::CaptureCout([&] { p = LesMaillages::Lecture_para_extrusion(); });
    EXPECT_DOUBLE_EQ(p.epaisseur, 0.25);
    EXPECT_EQ(p.nb_couches, 1);
    EXPECT_TRUE(p.normale);
  }
}

// The utility extrudes the 2D meshes only, after asking once; a 2D problem does nothing.
TEST(ExtrusionConsole, SeulsLesMaillages2DSontExtrudes)
{
  {
    Calcul c;
    RepertoireTemporaire::Ecrire("a.kor", Barre("a", 1, 0.));
    RepertoireTemporaire::Ecrire("b.kor", Plaque("b", "QUADRANGLE LINEAIRE", 2, 0, PlanXY));
    c.Lit("< a.kor\n< b.kor\nTYPE_DE_CALCUL\n");
    kvtest::CinScript entree("3\n2\n");
    kvtest::CaptureCout([&] { c.mails->CreeMaillageExtrusion2D3D(&c.refs); });
    ASSERT_EQ(c.mails->NbMaillage(), 3);
    EXPECT_EQ(c.mails->NomMaillage(3), "b_nevez");
    EXPECT_EQ(c.mails->Nombre_element(3), 4);
    EXPECT_DOUBLE_EQ(c.mails->Noeud_LesMaille(3, c.mails->Nombre_noeud(3)).Coord0()(3), 3.);
  }
  {
    Calcul c(2);
    RepertoireTemporaire::Ecrire("b.kor", "nom_maillage b\nnoeuds\n3 NOEUDS\n1 0 0\n2 1 0\n3 0 1\n"
                                          "elements\n1 ELEMENTS\n1 TRIANGLE LINEAIRE _plan 1 2 3\n");
    c.Lit("< b.kor\nTYPE_DE_CALCUL\n");
    kvtest::CinScript entree("3\n2\n");
    const std::string s = kvtest::CaptureCout([&] { c.mails->CreeMaillageExtrusion2D3D(&c.refs); });
    EXPECT_EQ(c.mails->NbMaillage(), 1);
    EXPECT_NE(s.find("dimension 3"), std::string::npos) << s;
  }
}

// ---------------------------------------------------------------- written and read back

// The .kor / .lis written for the new mesh is read back by the mesh reader: same nodes,
// kinds, connectivity and references.
TEST(ExtrusionEcriture, RelueParLeLecteurDeMaillage)
{
  std::string kor, lis;
  std::vector<std::vector<double> > x;
  std::vector<std::vector<int> > connexions;
  std::map<std::string, int> tailles;
  {
    Plaque3D p(Plaque("plaque", "QUADRANGLE QUADRATIQUE", 2, 1, PlanXY), "A_avant 1 1 2 1\nN_gauche 1 4\n");
    ASSERT_EQ(p.Extrude(Para(1., 2)), 2);
    kvtest::CaptureCout([&] { p.M().Affiche_maillage_dans_kor_lis(TEMPS_0, p.c.refs, 2); });
    kor = RepertoireTemporaire::Lire("plaque_nevez.kor");
    lis = RepertoireTemporaire::Lire("plaque_nevez.lis");
    for (int m = 1; m <= p.M().Nombre_noeud(2); ++m)
    {
      const Coordonnee& c = p.M().Noeud_LesMaille(2, m).Coord0();
      x.push_back({c(1), c(2), c(3)});
    }
    for (int e = 1; e <= p.M().Nombre_element(2); ++e)
    {
      std::vector<int> v;
      const Tableau<Noeud*>& t = p.M().Element_LesMaille(2, e).Tab_noeud_const();
      for (int k = 1; k <= t.Taille(); ++k)
        v.push_back(t(k)->Num_noeud());
      connexions.push_back(v);
    }
    for (const char* n : {"N_gauche", "N_bas", "N_haut", "N_tout", "E_tout"})
      tailles[n] = p.RefNE(n, 2).Taille();
    for (const char* n : {"F_avant", "F_bas", "F_haut"})
      tailles[n] = p.RefAF(n, 2).Taille();
  }
  Calcul c;
  RepertoireTemporaire::Ecrire("plaque_nevez.kor", kor);
  RepertoireTemporaire::Ecrire("plaque_nevez.lis", lis);
  c.Lit("< plaque_nevez.kor\n< plaque_nevez.lis\nTYPE_DE_CALCUL\n");
  ASSERT_EQ(c.mails->NbMaillage(), 1);
  EXPECT_EQ(c.mails->NomMaillage(1), "plaque_nevez");
  ASSERT_EQ(c.mails->Nombre_noeud(1), static_cast<int>(x.size()));
  for (int m = 1; m <= c.mails->Nombre_noeud(1); ++m)
    for (int k = 1; k <= 3; ++k)
      EXPECT_DOUBLE_EQ(c.mails->Noeud_LesMaille(1, m).Coord0()(k), x[m - 1][k - 1]);
  ASSERT_EQ(c.mails->Nombre_element(1), static_cast<int>(connexions.size()));
  for (int e = 1; e <= c.mails->Nombre_element(1); ++e)
  {
    const Element& el = c.mails->Element_LesMaille(1, e);
    EXPECT_EQ(el.Id_geometrie(), HEXAEDRE);
    EXPECT_EQ(el.Id_interpolation(), QUADRATIQUE);
    std::vector<int> v;
    for (int k = 1; k <= el.Nombre_noeud(); ++k)
      v.push_back(el.Tab_noeud_const()(k)->Num_noeud());
    EXPECT_EQ(v, connexions[e - 1]);
  }
  for (const auto& t : tailles)
  {
    ASSERT_TRUE(c.refs.Existe(t.first, 1)) << t.first;
    const Reference& r = c.refs.Trouve(t.first, 1);
    const int n = r.Indic() == 3 ? static_cast<const ReferenceAF&>(r).Taille() : static_cast<const ReferenceNE&>(r).Taille();
    EXPECT_EQ(n, t.second) << t.first;
  }
}

// ---------------------------------------------------------------- meshes of the tension case

// The meshes that the end-to-end tension case computes: a 4 x 1 plate of 8-node
// quadrangles numbered clockwise and one of 3-node triangles, each with the node
// references N_gauche (x = 0) and N_origine (the node at the origin) and the edge
// reference A_droite (x = 4), swept over 0.5 in two layers. The written .kor / .lis must
// be the stored files of the case (KV_REGENERE_EXTRUSION=1 writes them anew).
TEST(ExtrusionEcriture, FichiersDuCasDeTraction)
{
  const std::string dossier = std::string(KV_TEST_DATA_DIR) + "/../cases/extrusion_2D3D/";
  const bool regenere = std::getenv("KV_REGENERE_EXTRUSION") != nullptr;
  struct Cas
  {
    const char* nom;
    const char* genre;
    bool horaire;
  };
  for (const Cas& k : {Cas{"quadrangles", "QUADRANGLE QUADRATIQUE", true}, Cas{"triangles", "TRIANGLE LINEAIRE", false}})
  {
    Plaque3D p(Plaque(k.nom, k.genre, 4, k.horaire ? 1 : 0, PlanXY));
    std::list<int> gauche, origine, elems, aretes;
    for (int n = 1; n <= p.M().Nombre_noeud(1); ++n)
    {
      const Coordonnee& x = p.M().Noeud_LesMaille(1, n).Coord0();
      if (x(1) == 0.)
        gauche.push_back(n);
      if (x(1) == 0. && x(2) == 0.)
        origine.push_back(n);
    }
    for (int e = 1; e <= p.M().Nombre_element(1); ++e)
    {
      const Element& el = p.M().Element_LesMaille(1, e);
      const Tableau<Tableau<int> >& nons = Geometrie_2D(el.Id_geometrie(), el.Nombre_noeud())->NonS();
      for (int a = 1; a <= nons.Taille(); ++a)
      {
        bool droite = true;
        for (int j = 1; j <= nons(a).Taille(); ++j)
          droite = droite && el.Tab_noeud_const()(nons(a)(j))->Coord0()(1) == 4.;
        if (droite)
        {
          elems.push_back(e);
          aretes.push_back(a);
        }
      }
    }
    ASSERT_EQ(elems.size(), 1u);
    p.c.refs.Ajout_reference(new ReferenceNE(gauche, 1, 1, "N_gauche"));
    p.c.refs.Ajout_reference(new ReferenceNE(origine, 1, 1, "N_origine"));
    p.c.refs.Ajout_reference(new ReferenceAF(elems, aretes, 1, 4, "A_droite"));
    ASSERT_EQ(p.Extrude(Para(0.5, 2)), 2);
    kvtest::CaptureCout([&] { p.M().Affiche_maillage_dans_kor_lis(TEMPS_0, p.c.refs, 2); });
    for (const char* ext : {".kor", ".lis"})
    {
      const std::string fichier = std::string(k.nom) + "_nevez" + ext;
      const std::string ecrit = RepertoireTemporaire::Lire(fichier);
      if (regenere)
        RepertoireTemporaire::Ecrire(dossier + fichier, ecrit);
      EXPECT_EQ(ecrit, RepertoireTemporaire::Lire(dossier + fichier)) << fichier;
    }
  }
}

// The new mesh's name becomes a file name: a quote of the source's name does not pass.
TEST(ExtrusionEcriture, NomDeFichierNettoye)
{
  Plaque3D p(Plaque("pla'que", "QUADRANGLE LINEAIRE", 1, 0, PlanXY));
  ASSERT_EQ(p.M().NomMaillage(1), "pla'que");
  ASSERT_EQ(p.Extrude(Para(1., 1)), 2);
  EXPECT_EQ(p.M().NomMaillage(2), "pla_que_nevez");
}
