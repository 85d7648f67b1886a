#ifndef FRONTSURFACE_H
#define FRONTSURFACE_H

// Surface boundary elements: the faces of elements, triangles of 3, 6 or 10 nodes and
// quadrangles of 4, 8, 9 or 16 nodes. One design; the genre gives the constants. A
// projection moves the local coordinates theta one linearised step per Tangent call;
// beyond the reference element the face is continued along the tangent plane at the
// point where theta leaves it. The tangent is returned as a plane (indic 2) whose normal
// is g1 x g2; the line argument is never used. The operations need a space of
// dimension 3 (the cross product).
//
// Class-wide per kind: the reference element, the metric (made by the first face built
// from nodes, with that face's dimension and layout, kept for the run) and the work
// shape values and bases: operations on two faces of one kind never interleave.

#include <iosfwd>
#include <string>

#include "boundary/ElFrontiere.h"
#include "boundary/FrontSegment.h"
#include "boundary/Plan.h"
#include "geometry/Coordonnee.h"

class GeomQuadrangle;
class GeomTriangle;

// Constants of the seven kinds: nodes, reference element (integration points, nodes),
// edges (local node numbers, from the reference element's edge table) and their kind.
struct GenreTriaLine
{
  static constexpr int N = 3;
  static constexpr int nbi = 1;
  static constexpr bool triangle = true;
  using Arete = FrontSegLine;
  static const char* Nom() { return "FrontTriaLine"; }
  static const char* Etiquette() { return " FrontTL "; }
  static const char* FinEntete() { return ""; }
};
struct GenreTriaQuad
{
  static constexpr int N = 6;
  static constexpr int nbi = 3;
  static constexpr bool triangle = true;
  using Arete = FrontSegQuad;
  static const char* Nom() { return "FrontTriaQuad"; }
  static const char* Etiquette() { return " FrontTQ "; }
  static const char* FinEntete() { return "\n "; }
};
struct GenreTriaCub
{
  static constexpr int N = 10;
  static constexpr int nbi = 6;
  static constexpr bool triangle = true;
  using Arete = FrontSegCub;
  static const char* Nom() { return "FrontTriaCub"; }
  static const char* Etiquette() { return " FrontTC "; }
  static const char* FinEntete() { return "\n "; }
};
struct GenreQuadLine
{
  static constexpr int N = 4;
  static constexpr int nbi = 4;
  static constexpr bool triangle = false;
  using Arete = FrontSegLine;
  static const char* Nom() { return "FrontQuadLine"; }
  static const char* Etiquette() { return " FrontQL "; }
  static const char* FinEntete() { return "\n "; }
};
struct GenreQuadQuad
{
  static constexpr int N = 8;
  static constexpr int nbi = 4;
  static constexpr bool triangle = false;
  using Arete = FrontSegQuad;
  static const char* Nom() { return "FrontQuadQuad"; }
  static const char* Etiquette() { return " FrontQQ "; }
  static const char* FinEntete() { return "\n "; }
};
struct GenreQuadQC
{
  static constexpr int N = 9;
  static constexpr int nbi = 4;
  static constexpr bool triangle = false;
  using Arete = FrontSegQuad;
  static const char* Nom() { return "FrontQuadQC"; }
  static const char* Etiquette() { return " FrontQC "; }
  static const char* FinEntete() { return "\n "; }
};
struct GenreQuadCC
{
  static constexpr int N = 16;
  static constexpr int nbi = 9;
  static constexpr bool triangle = false;
  using Arete = FrontSegCub;
  static const char* Nom() { return "FrontQuadCC"; }
  static const char* Etiquette() { return " FrontQCC "; }
  static const char* FinEntete() { return "\n "; }
};

template <class G>
class FrontSurface : public ElFrontiere
{
 public:
  // Not to be used: stops the run.
  FrontSurface();
  // G::N nodes and their layout (other counts stop the run); creates the kind's metric
  // on the first call.
  FrontSurface(const Tableau<Noeud*>& tab, const DdlElement& ddl);
  // Copies everything but the variations of the non-unit normal (left empty).
  FrontSurface(const FrontSurface& a);
  ~FrontSurface() override = default;

  // Stops unless a is of this kind; then assigns the base, recomputes ref and copies the
  // plane, the projection state and the normal's variations.
  ElFrontiere& operator=(const ElFrontiere& a) override;
  FrontSurface& operator=(const FrontSurface& a);
  std::string TypeFrontiere() const override { return G::Nom(); }
  ElemGeomC0& ElementGeometrique() const override;
  ElFrontiere* NevezElemFront() const override { return new FrontSurface(*this); }
  ElFrontiere* NevezElemFront(const Tableau<Noeud*>& tab, const DdlElement& ddl) const override
  {
    return new FrontSurface(tab, ddl);
  }
  // The point of local coordinates (0,0): the centre of a quadrangle, vertex 1 of a
  // triangle (kept in ref).
  Coordonnee Ref() override;
  void TangentRef(Droite& dr, Plan& pl, int& indic) override;
  void Tangent(const Coordonnee& M, Coordonnee& P, Droite& dr, Plan& pl, int& indic) override;
  // Restart from random local coordinates in [-1, 1]^2.
  void AutreTangent(Droite& dr, Plan& pl, int& indic) override;
  // Quadrangle: |theta_i| <= 1 + prec; triangle: -prec <= theta_i <= 1 + prec (the sum
  // is not bounded).
  bool InSurf(const double& prec) const override;
  // The returned table is d_N, valid until the next DernierTangent of this face.
  Tableau<Coordonnee>* DernierTangent(Droite& dr, Plan& pl, int& indic, bool avec_var) override;
  void Affiche(Enum_dure temps = TEMPS_tdt) const override;
  // True when M is on the side the normal points to (true, dist untouched, outside 3D).
  bool BonCote_t(const Coordonnee& M, double& dist) const override;
  bool BonCote_tdt(const Coordonnee& M, double& dist) const override;
  // Shape values at theta; valid until the next evaluation of the kind's reference element.
  const Vecteur& Phi() override;
  // The edges, as line boundary elements.
  Tableau<ElFrontiere*>& Frontiere() override;
  Met_abstraite* Metrique() override { return met; }
  void Garde_projection() override;
  void Reprend_projection() override;
  void Lecture_base_info_ElFrontiere_pour_projection(std::istream& ent) override;
  void Ecriture_base_info_ElFrontiere_pour_projection(std::ostream& sort) override;

  // Copies of the tangent plane and of theta.
  Plan PL() const { return pl; }
  Coordonnee Theta() const { return theta; }
  // Creates the kind's metric from this face's node 1 and layout.
  void DefMetrique();

 private:
  Coordonnee ref;                // last point computed by Ref()
  Plan pl;                       // current tangent plane (point: the projected point)
  Tableau<Coordonnee> d_N;       // variations of the unit normal
  Tableau<Coordonnee> d_NN;      // variations of g1 x g2
  Coordonnee theta;              // local coordinates of the projected point (dim 2)
  Coordonnee theta_base;         // where the shape values and bases were last evaluated
  // the same three kept by Garde_projection (theta of dimension 0: none kept)
  Plan pl_garde;
  Coordonnee theta_garde, theta_base_garde;

  static inline Met_abstraite* met = nullptr;  // the kind's metric; never released

  // Work data of the kind, built on first use.
  struct Travail;
  static Travail& W();
  // Shape values, derivatives and bases at theta_base, at t+dt, into the work data.
  void Evaluation() const;
  // theta_base from theta (brought back into the element from its centre), then Evaluation.
  void Place_base();
  // The tangent plane at theta, into pl and the caller's plane.
  void Point_et_plan(Plan& p, int& indic);
};

using FrontTriaLine = FrontSurface<GenreTriaLine>;
using FrontTriaQuad = FrontSurface<GenreTriaQuad>;
using FrontTriaCub = FrontSurface<GenreTriaCub>;
using FrontQuadLine = FrontSurface<GenreQuadLine>;
using FrontQuadQuad = FrontSurface<GenreQuadQuad>;
using FrontQuadQC = FrontSurface<GenreQuadQC>;
using FrontQuadCC = FrontSurface<GenreQuadCC>;

extern template class FrontSurface<GenreTriaLine>;
extern template class FrontSurface<GenreTriaQuad>;
extern template class FrontSurface<GenreTriaCub>;
extern template class FrontSurface<GenreQuadLine>;
extern template class FrontSurface<GenreQuadQuad>;
extern template class FrontSurface<GenreQuadQC>;
extern template class FrontSurface<GenreQuadCC>;

#endif
