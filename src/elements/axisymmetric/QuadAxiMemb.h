#ifndef QUADAXIMEMB_H
#define QUADAXIMEMB_H

// Family base of the axisymmetric quadrangles: the element is a meridian section (X1, X2)
// of a body of revolution in a 3D space; its metric (MetAxisymetrique3D) includes the
// circumference, so there is no thickness, and the strains and stresses are 3D (the hoop
// components are part of them).

#include "elements/membrane/ElemMemb2D.h"

class QuadAxiMemb : public ElemMemb2D
{
 public:
  // The kind's common record (no stabilisation storage).
  class DonnComQuad : public memb2d::DonnCom
  {
   public:
    using memb2d::DonnCom::DonnCom;
  };

  // Construction parameters of an element: none.
  class Donnee_specif
  {
   public:
    Donnee_specif() = default;
  };

  static const Famille famille_quad_axi;  // the family's constants

  QuadAxiMemb(const QuadAxiMemb& a);
  QuadAxiMemb& operator=(const QuadAxiMemb&) = delete;
  ~QuadAxiMemb() override;

  // Stores the specific data, then attaches the element (see ElemMemb2D::Init_commun).
  memb2d::DonnCom* Init(const Donnee_specif& donnees, bool avec_noeuds);
  const Donnee_specif& Donnee_part() const { return donnee_part; }

 protected:
  QuadAxiMemb();
  QuadAxiMemb(int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom, std::string infos_annexes = "");
  QuadAxiMemb(int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom, const Tableau<Noeud*>& tab,
              std::string infos_annexes = "");

  memb2d::DonnCom* Def_DonneeCommune() override;
  memb2d::DonnCom* Init_famille(const memb2d::ConstantesGenre& k, const double* epaiss, bool avec_noeuds) override;
  // Hourglass element of the 8-node quadrangle (variant "_cm9pti"): the same quadrangle
  // integrated at QuadAxiQ's 9-point hourglass rule, a kind no mesh names
  // (QuadranglesAxi.cc); the factory's kind otherwise.
  Element* Nouvel_element_hourglass(int num_mail, int num_elt, const std::string& variante) const override;

  Donnee_specif donnee_part;  // the element's construction parameters (none)
};

#endif
