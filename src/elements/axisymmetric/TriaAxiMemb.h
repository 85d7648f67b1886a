#ifndef TRIAAXIMEMB_H
#define TRIAAXIMEMB_H

// Family base of the axisymmetric triangles: the element is a meridian section (X1, X2) of
// a body of revolution in a 3D space; its metric (MetAxisymetrique3D) includes the
// circumference, so there is no thickness, and the strains and stresses are 3D (the hoop
// components are part of them). The reference triangles may use a second rule of the
// same point count (rule multipliers of Donnee_specif).

#include "elements/membrane/ElemMemb2D.h"

class TriaAxiMemb : public ElemMemb2D
{
 public:
  // The kind's common record (no stabilisation storage).
  class DonnComTria : public memb2d::DonnCom
  {
   public:
    using memb2d::DonnCom::DonnCom;
  };

  // Construction parameters of an element.
  class Donnee_specif
  {
   public:
    // Multipliers 0.
    Donnee_specif() = default;
    // Multipliers a, b, c, d.
    Donnee_specif(int a, int b, int c, int d) : regle_princ(a), regle_erreur(b), regle_surf(c), regle_masse(d) {}
    Donnee_specif(const Donnee_specif&) = default;
    Donnee_specif& operator=(const Donnee_specif&) = default;

    int regle_princ = 0;   // multiplier of the main rule
    int regle_erreur = 0;  // of the error rule
    int regle_surf = 0;    // of the surface-load rule
    int regle_masse = 0;   // of the mass rule
  };

  static const Famille famille_tria_axi;  // the family's constants

  TriaAxiMemb(const TriaAxiMemb& a);
  TriaAxiMemb& operator=(const TriaAxiMemb&) = delete;
  ~TriaAxiMemb() override;

  // Stores the specific data, then attaches the element (see ElemMemb2D::Init_commun).
  memb2d::DonnCom* Init(const Donnee_specif& donnees, bool avec_noeuds);
  memb2d::DonnCom* Init(bool avec_noeuds) { return Init(Donnee_specif(), avec_noeuds); }
  const Donnee_specif& Donnee_part() const { return donnee_part; }

 protected:
  TriaAxiMemb();
  TriaAxiMemb(int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom, std::string infos_annexes = "");
  TriaAxiMemb(int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom, const Tableau<Noeud*>& tab,
              std::string infos_annexes = "");

  memb2d::DonnCom* Def_DonneeCommune() override;
  memb2d::DonnCom* Init_famille(const memb2d::ConstantesGenre& k, const double* epaiss, bool avec_noeuds) override;

  Donnee_specif donnee_part;  // the element's construction parameters
};

#endif
