#ifndef FRONTPOINTF_H
#define FRONTPOINTF_H

// Boundary element of a single node: the end of a bar or of an edge, or a node taken as a
// boundary by itself. It has no tangent and no metric; the projection of any point on it
// is the node itself.

#include "boundary/ElFrontiere.h"
#include "geometry/Vecteur.h"

class FrontPointF : public ElFrontiere
{
 public:
  // Empty base, no stored point.
  FrontPointF();
  // One node and its layout (other counts stop the run); the stored point is an owned
  // copy of *pt when pt is not null.
  FrontPointF(const Tableau<Noeud*>& tab, const DdlElement& ddl, const Coordonnee* pt = nullptr);
  FrontPointF(const FrontPointF& a);
  ~FrontPointF() override;

  // Stops unless a is a FrontPointF; then assigns the base and the stored point.
  ElFrontiere& operator=(const ElFrontiere& a) override;
  FrontPointF& operator=(const FrontPointF& a);
  std::string TypeFrontiere() const override { return "FrontPointF"; }
  ElemGeomC0& ElementGeometrique() const override;
  ElFrontiere* NevezElemFront() const override { return new FrontPointF(*this); }
  // A new point on the given node, without stored point.
  ElFrontiere* NevezElemFront(const Tableau<Noeud*>& tab, const DdlElement& ddl) const override;
  // The node's position at t+dt, else at t, else initial.
  Coordonnee Ref() override;
  // No tangent: indic = 0, line and plane untouched.
  void TangentRef(Droite& dr, Plan& pl, int& indic) override;
  // P = the node's position as for Ref(); indic = 0.
  void Tangent(const Coordonnee& M, Coordonnee& P, Droite& dr, Plan& pl, int& indic) override;
  void AutreTangent(Droite& dr, Plan& pl, int& indic) override;
  bool InSurf(const double&) const override { return true; }
  // indic = 0 and null, whatever the flag.
  Tableau<Coordonnee>* DernierTangent(Droite& dr, Plan& pl, int& indic, bool avec_var) override;
  void Affiche(Enum_dure temps = TEMPS_tdt) const override;
  // A point has no side: false, dist untouched.
  bool BonCote_t(const Coordonnee&, double&) const override { return false; }
  bool BonCote_tdt(const Coordonnee&, double&) const override { return false; }
  // One value, 1.
  const Vecteur& Phi() override { return phi; }
  // One sub-boundary: a point on the same node.
  Tableau<ElFrontiere*>& Frontiere() override;
  // A point has no metric: stops the run.
  Met_abstraite* Metrique() override;
  // Record: a word, then 0, or 1 and the stored point.
  void Lecture_base_info_ElFrontiere_pour_projection(std::istream& ent) override;
  void Ecriture_base_info_ElFrontiere_pour_projection(std::ostream& sort) override;

  // The stored point (null when none); owned by this element.
  const Coordonnee* Point_stocke() const { return pt_stocke; }

 private:
  Coordonnee* pt_stocke = nullptr;  // optional point, owned; only the restart record fills it
  Vecteur phi;                      // shape value: (1.)
};

#endif
