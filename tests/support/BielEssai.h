#ifndef BIELESSAI_H
#define BIELESSAI_H

// Bars under test: the four kinds in a table, one element of any kind made by the factory
// on nodes of its own (positions at 0 = at t, moved at t+dt), with a 1D (straight bars) or
// plane-stress (axisymmetric bars) Hooke law.

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/Enum_calcul_masse.h"
#include "blocks/Bloc.h"
#include "control/ParaAlgoControle.h"
#include "elements/bars/Biel_axi.h"
#include "elements/bars/Biel_axiQ.h"
#include "elements/bars/Biellette.h"
#include "elements/bars/BielletteQ.h"
#include "frame/ParaGlob.h"
#include "laws/elastic/Loi_iso_elas1D.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"

namespace bieltest {

constexpr double E_essai = 1000., nu_essai = 0.3;

// The four kinds, in registration order.
struct Genre
{
  const char* nom;
  Enum_geom geom;
  Enum_interpol interpol;
  int nbne;
  int nbi;
  bool axi;
};
inline const std::vector<Genre>& Genres()
{
  static const std::vector<Genre> g = {
      {"Biellette", POUT, BIE1, 2, 1, false},
      {"BielletteQ", POUT, BIE2, 3, 2, false},
      {"Biel_axi", SEG_AXI, BIE1, 2, 2, true},
      {"Biel_axiQ", SEG_AXI, BIE2, 3, 4, true},
  };
  return g;
}
inline std::string NomGenre(const ::testing::TestParamInfo<Genre>& info) { return info.param.nom; }
inline void PrintTo(const Genre& g, std::ostream* os) { *os << g.nom; }

// A 3D problem for the life of the test program.
inline void Dimension3()
{
  static std::unique_ptr<ParaGlob> para;
  if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
}

// One prototype of every kind, built first as the program does (the first instance of a
// kind holds no data); kept until the end of the test program.
inline std::vector<std::unique_ptr<Element>>& Prototypes()
{
  Dimension3();
  static std::vector<std::unique_ptr<Element>> protos;
  if (!protos.empty()) return protos;
  protos.emplace_back(new Biellette);
  protos.emplace_back(new BielletteQ);
  protos.emplace_back(new Biel_axi);
  protos.emplace_back(new Biel_axiQ);
  return protos;
}

// A new element of kind g by the factory.
inline std::unique_ptr<BielMemb> Nouveau(const Genre& g, int num_elt)
{
  Prototypes();
  Element* e = Element::Choix_element(1, num_elt, g.geom, g.interpol, MECA_SOLIDE_DEFORMABLE, "");
  std::unique_ptr<BielMemb> b(dynamic_cast<BielMemb*>(e));
  if (b == nullptr) delete e;
  return b;
}

inline BlocGen Bloc(const char* mot, const char* nom2, double val)
{
  BlocGen b(nom2 != nullptr ? 2 : 1, 1);
  b.Change_nom(1, mot);
  if (nom2 != nullptr) b.Change_nom(2, nom2);
  b.Change_val(1, val);
  return b;
}

// One element of kind g on nodes of its own at X0 (positions at 0, t and t+dt), with its
// section or thickness, its density and a Hooke law of the kind's dimension.
struct Element1
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::unique_ptr<BielMemb> el;
  Loi_iso_elas1D loi1{E_essai, nu_essai};
  Loi_iso_elas2D_C loi2{E_essai, nu_essai};
  ParaAlgoControle pa;

  Element1(const Genre& g, const std::vector<Coordonnee>& X0, double scalaire, bool variation = true,
           LoiAbstraiteGeneral* loi = nullptr)
  {
    el = Nouveau(g, 1);
    for (size_t k = 0; k < X0.size(); k++) {
      Tableau<Ddl> ddl(3);
      for (int i = 1; i <= 3; i++)
        ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X0[k](i), (g.axi && i == 3) ? HSLIBRE : LIBRE);
      noeuds.push_back(std::make_unique<Noeud>(static_cast<int>(k) + 1, X0[k], X0[k], X0[k], ddl, 1));
      el->Tab_noeud()(static_cast<int>(k) + 1) = noeuds.back().get();
    }
    BlocGen s = Bloc(g.axi ? "epaisseurs" : "sections", "_", scalaire);
    el->Complete(s, nullptr);
    if (!g.axi) {
      BlocGen v = Bloc("variation_section", nullptr, variation ? 1. : 0.);
      el->Complete(v, nullptr);
    }
    BlocGen m = Bloc("masse_volumique", nullptr, 2.);
    el->Complete(m, nullptr);
    el->DefLoi(loi != nullptr ? loi : (g.axi ? static_cast<LoiAbstraiteGeneral*>(&loi2) : &loi1));
  }
  ~Element1() { el.reset(); }
  void Place(int k, const Coordonnee& x) { noeuds[k]->Change_coord2(x); }
};

// Positions of the nodes of a straight segment from A to B (a quadratic kind's node 2 is
// the middle one).
inline std::vector<Coordonnee> Segment(const Genre& g, const Coordonnee& A, const Coordonnee& B)
{
  if (g.nbne == 3) return {A, 0.5 * (A + B), B};
  return {A, B};
}

// Mass of a bar of kind g from (0.5, 0.2, 0) to (1.5, 0.2, 0), density 2: density x
// section (thickness x 2 pi r) x length, shared out equally by the lumped kind (every
// term), in full by the consistent one (the terms of one direction add up to the mass);
// twice the section, twice the mass; the update of the current section leaves it. An
// axisymmetric kind has one direction fewer, in any workspace.
inline void Verifie_masse(const Genre& g)
{
  const Coordonnee A(0.5, 0.2, 0.), B(1.5, 0.2, 0.);
  const double mesure = g.axi ? M_PI * (1.5 * 1.5 - 0.5 * 0.5) : 1.;  // per unit section (thickness)
  for (double s : {0.01, 0.02}) {
    Element1 e(g, Segment(g, A, B), s);
    const Mat_pleine& m = *e.el->CalculMatriceMasse(MASSE_DIAG_COEF_EGAUX);
    const int nddl = e.el->TableauDdl().NbDdl();
    for (int j = 1; j <= nddl; j++) EXPECT_NEAR(m(1, j), 2. * s * mesure / g.nbne, 1e-13) << g.nom << " " << j;
  }
  Element1 e(g, Segment(g, A, Coordonnee(1.7, 0.2, 0.)), 0.01);
  for (int k = 0; k < g.nbne; k++) e.Place(k, Segment(g, A, B)[k]);  // 0.2 shorter at t+dt
  e.el->Calcul_implicit(e.pa);
  EXPECT_NE(g.axi ? e.el->EpaisseurMoyenne(TEMPS_tdt) : e.el->SectionMoyenne(TEMPS_tdt), 0.01);
  const Mat_pleine m = *e.el->CalculMatriceMasse(MASSE_CONSISTANTE);
  const int nddl = e.el->TableauDdl().NbDdl();
  const int dirs = g.axi ? 2 : 3;
  ASSERT_EQ(m.Nb_ligne(), nddl);
  const double mesure_0 = g.axi ? M_PI * (1.7 * 1.7 - 0.5 * 0.5) : 1.2;
  double total = 0.;
  for (int i = 1; i <= nddl; i++)
    for (int j = 1; j <= nddl; j++) total += m(i, j);
  EXPECT_NEAR(total, dirs * 2. * 0.01 * mesure_0, 1e-12) << g.nom;
}

}  // namespace bieltest

#endif
