// Requests the reference elements do not implement stop the run with their message, and
// leave nothing allocated behind them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "reference_elements/GeomHexaQuad.h"
#include "reference_elements/GeomHexaQuadComp.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomPentaL.h"
#include "reference_elements/GeomPentaQ.h"
#include "reference_elements/GeomPentaQComp.h"
#include "reference_elements/GeomPoint.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomSeg.h"
#include "reference_elements/GeomTetraL.h"
#include "reference_elements/GeomTetraQ.h"
#include "reference_elements/GeomTriangle.h"

namespace {

// One refused request: a label for the failure trace, the call that must stop, and the text
// expected from it.
struct Refus
{
  const char* quoi;
  // Runs only when the test calls it, so building the list constructs no element.
  std::function<void()> action;
  std::string message;
};

}  // namespace

// Each case runs in a process of its own so that every stop is the first of its run.
class RefusElements : public ::testing::TestWithParam<int>
{
};

// The list sits behind a function because it is needed twice: for its size when the suite is
// instantiated, and for its entries when each test runs.
const std::vector<Refus>& LesRefus()
{
  // Entries that test a wrong point dimension first build an element the table in CasElements.cc
  // accepts, so that the stop comes from the point method and not from the constructor. Two
  // entries are wrong twice, the triangle of 4 nodes with rule 2 and the quadrangle of 5 nodes
  // with 3 points, and both expect the node count message, which fixes the order of the checks.
  // Where a message names Calcul_extrapol, node count and rule are each accepted elsewhere and
  // only the pair is refused.
  static const std::vector<Refus> r = {
      {"segment, 9 Gauss points", [] { GeomSeg s(9, 2, PTI_GAUSS); },
       "\n erreur le nombre de point d'integration demande :9 n'est pas implante \nGeomSeg::GeomSeg(int nbi,int nbne)"},
      {"segment, 1 Lobatto point", [] { GeomSeg s(1, 2, PTI_GAUSS_LOBATTO); },
       "\n erreur le nombre de point d'integration de Gauss-Lobatto demande :1 n'est pas implante "},
      {"segment, 5 nodes", [] { GeomSeg s(2, 5, PTI_GAUSS); },
       "\n erreur le nombre de noeud demande :5 n'est pas implante \nGeomSeg::GeomSeg(int nbi,int nbne)"},
      {"segment, Lobatto with 3 nodes", [] { GeomSeg s(3, 3, PTI_GAUSS_LOBATTO); },
       "\n erreur le nombre de noeud demande :3n'est pas implante pour le type de point d'integration gauss lobatto"
       "\nGeomSeg::Calcul_extrapol(.."},
      {"segment, point of dimension 2", [] { GeomSeg s(2, 2, PTI_GAUSS); s.Phi_point(Coordonnee(0., 0.)); },
       "\n erreur la dimension des coordonnees locales :2n'est pas egale a 1 \nGeomSeg::Phi(Coordonnee& M)"},
      {"point, point of dimension 2", [] { GeomPoint p; p.Dphi_point(Coordonnee(0., 0.)); },
       "\n erreur la dimension des coordonnees locales :2n'est pas egale a 1 \nGeomPoint::Dphi(Coordonnee& M)"},
      {"triangle, rule 2003", [] { GeomTriangle t(2003, 3); },
       "\n erreur, le nombre de point d'integration demande n'est pas implante  nbi = 2003"},
      {"triangle, 4 nodes and a wrong rule", [] { GeomTriangle t(2, 4); },
       "\n erreur le nombre de noeud demande :4 n'est pas implante \nGeomTriangle::GeomTriangle( int nbi, int nbne)"},
      {"triangle of 9 nodes, 6 points", [] { GeomTriangle t(6, 9); },
       "\n erreur le nombre de noeud demande : 9 n'est pas implante \nGeomTriangle::Calcul_extrapol(.."},
      {"triangle of 9 nodes, 12 points", [] { GeomTriangle t(12, 9); },
       "\n erreur le nombre de noeud demande :9n'est pas implante \nGeomTriangle::Calcul_extrapol(.."},
      {"triangle, point of dimension 3", [] { GeomTriangle t(1, 3); t.Phi_point(Coordonnee(0., 0., 0.)); },
       "\n erreur la dimension des coordonnees locales :3n'est pas egale a 2 \nGeomTriangle::Phi(Coordonnee& M)"},
      {"quadrangle, 5 nodes", [] { GeomQuadrangle q(3, 5, 0); },
       "\n erreur le nombre de noeud demande :5 n'est pas implante \nGeomQuadrangle::GeomQuadrangle(int nbi, int nbne)"},
      {"quadrangle, 2 points", [] { GeomQuadrangle q(2, 4, 0); },
       "\n erreur le quadrangle de nombre de  point d'integration 2 n'est pas implante !! "},
      {"hexahedron, 2 points", [] { GeomHexalin h(2); },
       "\n erreur l'hexaèdre de nombre de  point d'integration 2 n'est pas implante !! \nGeomHexaCom::GeomHexaCom(int nbi)"},
      {"hexahedron, point of dimension 2", [] { GeomHexalin h(1); h.Phi_point(Coordonnee(0., 0.)); },
       "\n erreur la dimension des coordonnees locales :2n'est pas egale a 3 \nGeomHexalin::Phi(Coordonnee& M)"},
      {"20-node hexahedron, 64 points", [] { GeomHexaQuad h(64); },
       "\n *** methode en developpement !! \n void GeomHexaQuad::Calcul_extrapol(int nbi)"},
      {"27-node hexahedron, point of dimension 1", [] { GeomHexaQuadComp h(1); h.Dphi_point(Coordonnee(0.)); },
       "\nGeomHexaQuadComp::Dphi(Coordonnee& M)"},
      {"wedge, 4 points", [] { GeomPentaL p(4); },
       "\n erreur le pentaedre  de nombre de point d'integration = 4\n n'est pas implante !! "},
      {"15-node wedge, 1 point", [] { GeomPentaQ p(1); },
       "\n erreur le nombre de point d'integration demande :1n'est pas implante "},
      {"18-node wedge, 1 point", [] { GeomPentaQComp p(1); },
       "\n erreur le nombre de point d'integration demande :1n'est pas implante "},
      {"tetrahedron, 8 points", [] { GeomTetraQ t(8); },
       "\nErreur : valeur incorrecte du nombre de points d'intégration demandé ! nbi = \n8\n"},
      {"tetrahedron, point of dimension 2", [] { GeomTetraL t(1); t.Phi_point(Coordonnee(0., 0.)); },
       "\nGeomTetraL::Phi(Coordonnee& M)"},
  };
  // The texts keep the uneven spaces of the messages, as in ":3n'est", and two of them hold
  // accented letters, so tidying the strings or saving the file in another encoding can change
  // what is expected.
  return r;
}

// The parameter is an index into LesRefus, and by default it is also the suffix of the test name.
// Inserting an entry in the middle therefore renumbers the tests after it, while appending leaves
// the existing names alone.
TEST_P(RefusElements, StopsWithItsMessage)
{
  // The reference stays valid because the vector is static and is not changed after its
  // construction.
  const Refus& r = LesRefus()[GetParam()];
  // Adds the label to any failure reported below, since the index alone does not tell which
  // request it was.
  SCOPED_TRACE(r.quoi);
  KV_EXPECT_STOP(r.action(), r.message);
}

// Range excludes its upper bound, so 22 entries give the indices 0 to 21. The cast is needed
// because both bounds must have the same type and size() is unsigned. A new entry is picked up
// without any change here.
INSTANTIATE_TEST_SUITE_P(Tous, RefusElements, ::testing::Range(0, static_cast<int>(LesRefus().size())));
