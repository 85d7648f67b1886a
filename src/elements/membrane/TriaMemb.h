#ifndef TRIAMEMB_H
#define TRIAMEMB_H

// Family base of the triangles of 2D mechanics: plane elements with a thickness in a 2D
// space, membranes in a 3D space. The thickness is held per point of the main rule, at 0,
// t and t+dt; with a plane-stress law it follows the volume change at every residual or
// tangent computation. The reference triangles may use a second rule of the same point
// count (rule multipliers of Donnee_specif: code = multiplier x 1000 + count).

#include "elements/membrane/ElemMemb2D.h"

class TriaMemb : public ElemMemb2D
{
 public:
  // The kind's common record: the shared data of the family with the storage of the
  // transverse membrane stabilisation (created by the first element of the kind that asks).
  class DonnComTria : public memb2d::DonnCom
  {
   public:
    using memb2d::DonnCom::DonnCom;
    ~DonnComTria() override;
    Mat_pleine* mat_stab = nullptr;  // NbDdl x NbDdl (owned) or null
    Vecteur* vec_stab = nullptr;     // NbDdl (owned) or null
  };

  // Construction parameters of an element.
  class Donnee_specif
  {
   public:
    // No thickness, multipliers 0.
    Donnee_specif() = default;
    // n records Epai(e, e, e), multipliers 0.
    Donnee_specif(double e, int n);
    // n records of Element::epaisseur_defaut, multipliers a, b, c, d.
    Donnee_specif(int a, int b, int c, int d, int n);
    // n records Epai(e0, et, etdt), multipliers a, b, c, d.
    Donnee_specif(double e0, double et, double etdt, int a, int b, int c, int d, int n);
    Donnee_specif(const Donnee_specif&) = default;
    Donnee_specif& operator=(const Donnee_specif&) = default;

    Tableau<Epai> tab_epais;  // one per point of the main rule
    int regle_princ = 0;      // multiplier of the main rule
    int regle_erreur = 0;     // of the error rule
    int regle_surf = 0;       // of the surface-load rule
    int regle_masse = 0;      // of the mass rule
    int avec_epaisseur = 1;   // the computations apply the thickness
  };

  static const Famille famille_tria;  // the family's constants

  TriaMemb(const TriaMemb& a);
  TriaMemb& operator=(const TriaMemb&) = delete;
  ~TriaMemb() override;

  // ---- attachment
  // Stores the specific data, then attaches the element (see ElemMemb2D::Init_commun).
  memb2d::DonnCom* Init(const Donnee_specif& donnees, bool avec_noeuds);
  memb2d::DonnCom* Init(bool avec_noeuds) { return Init(Donnee_specif(), avec_noeuds); }
  const Donnee_specif& Donnee_part() const { return donnee_part; }

  // ---- thickness
  // Thickness of point i at TEMPS_0, TEMPS_t or TEMPS_tdt; 0 without records.
  double H(int i, Enum_dure temps) const { return H_commun(i, temps); }
  // Mean thickness at a time (0 without records; another time stops the run).
  double H_moy(Enum_dure temps) const { return H_moy_commun(temps); }
  // Thickness at the main-rule point nearest to A.
  double Epaisseurs(Enum_dure temps, const Coordonnee& A) override;
  double EpaisseurMoyenne(Enum_dure temps) override { return H_moy(temps); }
  // Thickness update at t+dt (see ElemMemb2D::CalEpaisseur_commun); the new mean thickness.
  double CalEpaisseurMoyenne_et_transfert_pti(bool atdt);
  Tableau<Epai>* Tab_epais() override { return &donnee_part.tab_epais; }
  int Avec_epaisseur() const override { return donnee_part.avec_epaisseur; }
  Mat_pleine** Mat_stab() override { return &static_cast<DonnComTria&>(don_com()).mat_stab; }
  Vecteur** Vec_stab() override { return &static_cast<DonnComTria&>(don_com()).vec_stab; }

  // Node box enlarged by 0.5 h x extra + added of the pre-localisation parameters, h the
  // mean thickness at t+dt.
  DeuxCoordonnees& Boite_encombre_element(Enum_dure temps) override;

  // ---- particular quantities: those of ElemMeca, then the four thickness quantities
  List_io<TypeQuelconque> Les_types_particuliers_internes(bool absolue) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg) override;

  // ---- unidirectional pressure on the face
  const Vecteur& SM_charge_presUniDir_E_t(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, int numFace,
                                          const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_presUniDir_E_tdt(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, int numFace,
                                            const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_presUniDir_I(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, int numFace,
                                  const ParaAlgoControle& pa) override;

 protected:
  TriaMemb();
  TriaMemb(int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom, std::string infos_annexes = "");
  TriaMemb(int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom, const Tableau<Noeud*>& tab,
           std::string infos_annexes = "");

  memb2d::DonnCom* Def_DonneeCommune() override;
  memb2d::DonnCom* Init_famille(const memb2d::ConstantesGenre& k, const double* epaiss, bool avec_noeuds) override;

  Donnee_specif donnee_part;  // the element's construction parameters and thickness
};

#endif
