#ifndef FRONTSEGMENT_H
#define FRONTSEGMENT_H

// Line boundary elements: the edges of elements and the bars, linear (2 nodes), quadratic
// (3) and cubic (4). One design; the genre gives the constants. A projection moves the
// local coordinate theta one linearised step per Tangent call; the curved kinds continue
// the edge straight along its end tangents beyond its ends, the linear kind along its
// chord. The tangent is returned as a line (indic 1); the plane argument is never used.
//
// Class-wide per kind: the reference segment, the metric (made by the first edge built
// from nodes, with that edge's dimension and layout, kept for the run) and the work
// shape values and bases: operations on two edges of one kind never interleave.

#include <iosfwd>
#include <string>

#include "boundary/Droite.h"
#include "boundary/ElFrontiere.h"
#include "geometry/Coordonnee.h"

class BaseB;
class BaseH;
class GeomSeg;

// Constants of the three kinds.
struct GenreSegLine
{
  static constexpr int N = 2;             // nodes
  static constexpr int nbi = 1;           // integration points of the reference segment
  static constexpr bool lineaire = true;  // chord-based tangent, no bounding of theta
  static constexpr bool ref_tdt = false;  // Ref always at t+dt (else t+dt, t, 0 by node 1)
  static const char* Nom() { return "FrontSegLine"; }
  static const char* Etiquette() { return " FrontSL "; }
  static const char* LigneAffectation() { return "\n ElFrontiere& FrontSegLine::operator = (ElFrontiere& a) "; }
};
struct GenreSegQuad
{
  static constexpr int N = 3;
  static constexpr int nbi = 2;
  static constexpr bool lineaire = false;
  static constexpr bool ref_tdt = true;
  static const char* Nom() { return "FrontSegQuad"; }
  static const char* Etiquette() { return " FrontSQ "; }
  static const char* LigneAffectation() { return "\n FrontSegQuad& ElFrontiere::operator = (ElFrontiere& a) "; }
};
struct GenreSegCub
{
  static constexpr int N = 4;
  static constexpr int nbi = 3;
  static constexpr bool lineaire = false;
  static constexpr bool ref_tdt = false;
  static const char* Nom() { return "FrontSegCub"; }
  static const char* Etiquette() { return " FrontSC "; }
  static const char* LigneAffectation() { return "\n FrontSegCub& ElFrontiere::operator = (ElFrontiere& a) "; }
};

template <class G>
class FrontSegment : public ElFrontiere
{
 public:
  // Not to be used: stops the run.
  FrontSegment();
  // G::N nodes and their layout (other counts stop the run); creates the kind's metric
  // on the first call.
  FrontSegment(const Tableau<Noeud*>& tab, const DdlElement& ddl);
  FrontSegment(const FrontSegment& a) = default;
  ~FrontSegment() override = default;

  // Stops unless a is of this kind; then assigns the base, recomputes ref and copies the
  // tangent line, the projection state and the tangent variations.
  ElFrontiere& operator=(const ElFrontiere& a) override;
  FrontSegment& operator=(const FrontSegment& a);
  std::string TypeFrontiere() const override { return G::Nom(); }
  ElemGeomC0& ElementGeometrique() const override;
  ElFrontiere* NevezElemFront() const override { return new FrontSegment(*this); }
  ElFrontiere* NevezElemFront(const Tableau<Noeud*>& tab, const DdlElement& ddl) const override
  {
    return new FrontSegment(tab, ddl);
  }
  // The point of local coordinate 0 (kept in ref).
  Coordonnee Ref() override;
  void TangentRef(Droite& dr, Plan& pl, int& indic) override;
  void Tangent(const Coordonnee& M, Coordonnee& P, Droite& dr, Plan& pl, int& indic) override;
  // Curved kinds: a random restart in [-1, 1]; linear kind: the current line.
  void AutreTangent(Droite& dr, Plan& pl, int& indic) override;
  // |theta| <= 1 + prec.
  bool InSurf(const double& prec) const override;
  // The returned table is d_T, valid until the next DernierTangent of this edge.
  Tableau<Coordonnee>* DernierTangent(Droite& dr, Plan& pl, int& indic, bool avec_var) override;
  void Affiche(Enum_dure temps = TEMPS_tdt) const override;
  // Side tests of plane and axisymmetric problems (true, dist untouched, otherwise).
  bool BonCote_t(const Coordonnee& M, double& dist) const override;
  bool BonCote_tdt(const Coordonnee& M, double& dist) const override;
  // Shape values at theta (extrapolated beyond the ends); valid until the next
  // evaluation of the kind's segment.
  const Vecteur& Phi() override;
  // One point boundary element per node, inner nodes included.
  Tableau<ElFrontiere*>& Frontiere() override;
  Met_abstraite* Metrique() override { return met; }
  // Length of the polyline of the nodes.
  double LongueurApprox() override;
  void Garde_projection() override;
  void Reprend_projection() override;
  void Lecture_base_info_ElFrontiere_pour_projection(std::istream& ent) override;
  void Ecriture_base_info_ElFrontiere_pour_projection(std::ostream& sort) override;

  // Copies of the tangent line, of theta and (linear kind) of the last point given to
  // Tangent.
  Droite DR() const { return dr; }
  Coordonnee Theta() const { return theta; }
  Coordonnee MP() const { return Mp; }
  // Creates the kind's metric from this edge's node 1 and layout.
  void DefMetrique();

 private:
  Coordonnee ref;                // last point computed by Ref()
  Droite dr;                     // current tangent line (point: the projected point)
  Tableau<Coordonnee> d_T;       // variations of the unit tangent (turned in 2D)
  Coordonnee Mp;                 // linear kind: last point given to Tangent
  Coordonnee theta;              // local coordinate of the projected point (dim 1)
  Coordonnee theta_base;         // where the shape values and bases were last evaluated
  // the projection state kept by Garde_projection (theta of dimension 0: none kept)
  Droite dr_garde;
  Coordonnee Mp_garde, theta_garde, theta_base_garde;

  static inline Met_abstraite* met = nullptr;  // the kind's metric; never released

  // Work data of the kind, built on first use.
  struct Travail;
  static Travail& W();
  // Shape values, derivatives and bases at theta_base, at t+dt, into the work data.
  void Evaluation() const;
  // theta_base from theta (end of the segment beyond it), then Evaluation.
  void Place_base();
  // The tangent line at theta, into dr and the caller's line.
  void Point_et_droite(Droite& d, int& indic);
  // Node coordinates at t+dt, else t, else 0 (chosen by node 1).
  Coordonnee X_recent(int i) const;
};

using FrontSegLine = FrontSegment<GenreSegLine>;
using FrontSegQuad = FrontSegment<GenreSegQuad>;
using FrontSegCub = FrontSegment<GenreSegCub>;

extern template class FrontSegment<GenreSegLine>;
extern template class FrontSegment<GenreSegQuad>;
extern template class FrontSegment<GenreSegCub>;

#endif
