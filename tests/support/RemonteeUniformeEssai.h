#ifndef REMONTEEUNIFORMEESSAI_H
#define REMONTEEUNIFORMEESSAI_H

// The nodal stresses of one triangle or quadrangle whose integration points all hold one
// stress: the kind taken from the element factory, on the nodes of its reference element
// carried by an affine or a distorted map (moved off the axis for the axisymmetric kinds),
// its own projection system solved alone.

#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Memb2DSuiteEssai.h"
#include "RemonteeEssai.h"
#include "Resolin/Mat_pleine.h"
#include "elements/membrane/QuadranglesMemb.h"
#include "elements/membrane/TrianglesMemb.h"
#include "geometry/Vecteur.h"

namespace memb2dsuite {

struct GenreRemontee
{
  const char* nom;
  Enum_geom geom;
  Enum_interpol interpol;
  const char* variante;
};

// Node position of the reference point (a, b): affine, or with a bilinear term that bends
// the element (every Jacobian stays above 0.14); axi: r in [1.15, 2.85].
inline Coordonnee Place_reference(double a, double b, bool distordu, int dim)
{
  const double c = distordu ? 1. : 0.;
  const double x = 2. + 0.6 * a + 0.05 * b + c * 0.15 * a * b;
  const double y = 0.1 * a + 0.5 * b + c * 0.1 * a * b;
  if (dim == 2) return Coordonnee(x, y);
  return Coordonnee(x, y, dim == 3 && !ParaGlob::AxiSymetrie() ? 0.2 * x - 0.3 * y : 0.);
}

// Largest departure, relative to the largest component, of the nodal stresses from the
// stress of the points (each component of the absolute frame, as the points give it back),
// for the kind g numbered num; sig: the values of one point's record. Fails the test when
// the points do not all hold that stress.
inline double Ecart_remontee_uniforme(const GenreRemontee& g, int num, bool distordu, const std::vector<double>& sig)
{
  Element* brut = Element::Choix_element(1, num, g.geom, g.interpol, MECA_SOLIDE_DEFORMABLE, g.variante);
  Element2D e;
  e.el.reset(dynamic_cast<ElemMemb2D*>(brut));
  if (!e.el) {
    ADD_FAILURE() << g.nom << ": pas d'element 2D";
    delete brut;
    return 1.;
  }
  const bool axi = e.el->Famille_2D().axi;
  const int dim = ParaGlob::Dimension();
  std::vector<Coordonnee> X;
  const Tableau<Coordonnee>& ref = e.el->ElementGeometrique_const().PtelemRef();
  for (int k = 1; k <= ref.Taille(); k++) X.push_back(Place_reference(ref(k)(1), ref(k)(2), distordu, dim));
  e.Place_noeuds(X);
  if (!axi) {
    BlocGen b = Bloc("epaisseurs", "_", 0.1);
    e.el->Complete(b, nullptr);
  }
  BlocGen m = Bloc("masse_volumique", nullptr, 2.);
  e.el->Complete(m, nullptr);
  e.el->DefLoi(axi ? static_cast<LoiAbstraiteGeneral*>(&e.loi3) : &e.loi2);

  return remonteeessai::Ecart_remontee(*e.el, e.el->Nombres()->nbi, static_cast<int>(X.size()), sig, g.nom);
}

// The plane and membrane kinds.
inline const std::vector<GenreRemontee>& Genres_plans()
{
  static const std::vector<GenreRemontee> g = {
      {"TriaMembL1", TRIANGLE, LINEAIRE, ""},
      {"TriaMembQ3", TRIANGLE, QUADRACOMPL, ""},
      {"TriaMembQ3_cm1pti", TRIANGLE, QUADRACOMPL, "_cm1pti"},
      {"TriaQ3_cmpti1003", TRIANGLE, QUADRACOMPL, "_cm3pti"},
      {"TriaCub", TRIANGLE, CUBIQUE, ""},
      {"TriaCub_cm4pti", TRIANGLE, CUBIQUE, "_cm4pti"},
      {"Quad", QUADRANGLE, LINEAIRE, ""},
      {"Quad_cm1pti", QUADRANGLE, LINEAIRE, "_cm1pti"},
      {"QuadQ", QUADRANGLE, QUADRATIQUE, ""},
      {"QuadQCom", QUADRANGLE, QUADRACOMPL, ""},
      {"QuadQCom_cm4pti", QUADRANGLE, QUADRACOMPL, "_cm4pti"},
      {"QuadCCom", QUADRANGLE, CUBIQUE, ""},
      {"QuadCCom_cm9pti", QUADRANGLE, CUBIQUE, "_cm9pti"},
  };
  Prototype<TriaMembL1>();
  Prototype<TriaMembQ3>();
  Prototype<TriaMembQ3_cm1pti>();
  Prototype<TriaQ3_cmpti1003>();
  Prototype<TriaCub>();
  Prototype<TriaCub_cm4pti>();
  Prototype<Quad>();
  Prototype<Quad_cm1pti>();
  Prototype<QuadQ>();
  Prototype<QuadQCom>();
  Prototype<QuadQCom_cm4pti>();
  Prototype<QuadCCom>();
  Prototype<QuadCCom_cm9pti>();
  return g;
}

// The table of the plane (or membrane) kinds, each on an affine and a distorted element: a
// uniform stress at the points is its own nodal projection whatever the count of points
// against the projection's rule. The solve of a mass matrix of at most 16 nodes loses a
// few digits: 1e-10 of the stress.
inline void Remontee_uniforme_plans(const std::vector<double>& sig)
{
  int num = 1;
  for (const GenreRemontee& g : Genres_plans())
    for (bool distordu : {false, true}) {
      SCOPED_TRACE(std::string(g.nom) + (distordu ? " distordu" : " affine"));
      EXPECT_LE(Ecart_remontee_uniforme(g, num++, distordu, sig), 1e-10);
    }
}

}  // namespace memb2dsuite

#endif
