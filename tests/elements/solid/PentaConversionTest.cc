// A mesh of two 15-node wedges filling the unit cube, turned into 18-node wedges by the
// mesh: every element becomes a PentaQComp on its fifteen nodes plus the centres of its
// three quadrangular faces, the centre of the face the two wedges share made once. In a
// process of its own: the mesh's elements must be the first complete ones of their kinds,
// after the data-less prototypes.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "KvTestSupport.h"
#include "MaillageKor.h"
#include "elements/solid/Pentaedres.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// Two 15-node wedges on the square's diagonal, extruded along z: nodes numbered by their
// doubled position as they appear.
kvtest::Grille DeuxPrismes()
{
  kvtest::Grille g;
  std::map<std::array<int, 3>, int> num;
  auto noeud = [&](std::array<int, 3> p) {
    auto it = num.find(p);
    if (it != num.end()) return it->second;
    g.x.push_back({0.5 * p[0], 0.5 * p[1], 0.5 * p[2]});
    return num[p] = static_cast<int>(g.x.size());
  };
  const std::array<std::array<int, 2>, 3> triangles[2] = {{{{0, 0}, {2, 0}, {2, 2}}}, {{{0, 0}, {2, 2}, {0, 2}}}};
  const int aretes[9][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 4}, {2, 5}, {3, 4}, {4, 5}, {5, 3}};
  for (const auto& t : triangles) {
    std::array<std::array<int, 3>, 6> c;
    for (int q = 0; q < 3; q++) {
      c[q] = {t[q][0], t[q][1], 0};
      c[q + 3] = {t[q][0], t[q][1], 2};
    }
    kvtest::ElementKor e{"PENTAEDRE QUADRATIQUE", {}};
    for (const auto& p : c) e.noeuds.push_back(noeud(p));
    for (const auto& a : aretes) {
      std::array<int, 3> m;
      for (int k = 0; k < 3; k++) m[k] = (c[a[0]][k] + c[a[1]][k]) / 2;
      e.noeuds.push_back(noeud(m));
    }
    g.e.push_back(e);
  }
  return g;
}

TEST(PentaConversion, QuinzeVersDixHuitNoeudsCentresDeFaceUniques)
{
  // the prototypes of the two kinds, built first as the program does
  PentaQ proto_q;
  PentaQComp proto_qc;
  const kvtest::Grille g = DeuxPrismes();
  ASSERT_EQ(g.x.size(), 22u);
  kvtest::MaillagesLus c({{kvtest::Kor("p", g.x, g.e), "N_z0 1 2 3 5\n"}});
  Maillage& m = c.M();
  ASSERT_EQ(m.Nombre_noeud(), 22);
  std::vector<std::vector<Noeud*> > quinze(3);
  for (int e = 1; e <= 2; ++e) {
    ASSERT_EQ(std::string(typeid(m.Element_mail(e)).name()), std::string(typeid(PentaQ).name()));
    for (int j = 1; j <= 15; ++j) quinze[e].push_back(m.Element_mail(e).Tab_noeud_const()(j));
  }
  kvtest::CaptureCout([&] { m.Transfo_quadraIncomp_quadraComp(c.refs); });

  // 22 nodes, 6 face centres of which one shared
  ASSERT_EQ(m.Nombre_noeud(), 27);
  c.VerifieCoherence();
  for (int e = 1; e <= 2; ++e) {
    SCOPED_TRACE("element " + std::to_string(e));
    const Element& el = m.Element_mail(e);
    EXPECT_EQ(std::string(typeid(el).name()), std::string(typeid(PentaQComp).name()));
    ASSERT_EQ(el.Nombre_noeud(), 18);
    for (int j = 1; j <= 15; ++j) EXPECT_EQ(el.Tab_noeud_const()(j), quinze[e][j - 1]) << j;
    // nodes 16, 17, 18 at the centres of faces 3, 5, 2 (mean of their corners)
    const Tableau<Tableau<int> >& nonf = el.ElementGeometrique_const().Nonf();
    const int faces[3] = {3, 5, 2};
    for (int k = 0; k < 3; ++k) {
      Coordonnee centre(3);
      for (int i = 1; i <= 4; ++i) centre += 0.25 * el.Tab_noeud_const()(nonf(faces[k])(i))->Coord0();
      const Coordonnee& x = el.Tab_noeud_const()(16 + k)->Coord0();
      for (int d = 1; d <= 3; ++d) EXPECT_NEAR(x(d), centre(d), 1e-14) << "noeud " << 16 + k;
    }
  }
  // the diagonal face: face 2 of the first wedge (node 18), face 3 of the second (node 16)
  EXPECT_EQ(m.Element_mail(1).Tab_noeud_const()(18), m.Element_mail(2).Tab_noeud_const()(16));
}

}  // namespace
