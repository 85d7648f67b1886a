#ifndef BIEL_AXIQ_H
#define BIEL_AXIQ_H

// 3-node bar of the meridian plane of an axisymmetric calculation (SEG_AXI BIE2): the
// structure is the surface of revolution it sweeps, of a thickness that follows the volume
// change of the law. Four integration points, a 2D law (meridian and hoop directions),
// space dimension 3 only (X1 the radius, X2 the axis, X3 out of service). The kind's first
// instance (the program's prototype) is only counted.

#include <iosfwd>
#include <string>

#include "elements/Epai.h"
#include "elements/bars/BielMemb.h"

class Courbe1D;
class Fonction_nD;

class Biel_axiQ : public BielMemb
{
 public:
  // The thickness datum of one element.
  class Donnee_specif
  {
   public:
    // Thickness not given (Element::epaisseur_defaut at 0, t, t+dt).
    Donnee_specif();
    // The thickness epai at 0, t and t+dt.
    explicit Donnee_specif(double epai);
    Donnee_specif(const Donnee_specif&) = default;
    Donnee_specif& operator=(const Donnee_specif&) = default;

    Epai epais;  // thickness at 0, t, t+dt
  };

  // The kind's builder: the factory's entry point.
  class ConstrucElementbiel : public Element::ConstrucElement
  {
   public:
    constexpr ConstrucElementbiel() = default;
    // Appends the kind to the factory's registry (once, at start-up).
    void Enregistre();
    Element* NouvelElement(int num_maillage, int num_elt) override;
    // Only in dimension 3.
    bool Element_possible() override;
  };

  static UneFois unefois;                         // the kind's flags, count and shared data
  static const NombresConstruire nombre_V;        // the kind's counts
  static DonneeCommune* doCo;                     // the kind's shared data (owned by unefois)
  static ConstrucElementbiel construcElementbiel;  // the kind's builder

  // Prototype.
  Biel_axiQ();
  // The factory's constructor; the nodes come from LectureDonneesParticulieres. Outside
  // dimension 3 the run stops.
  Biel_axiQ(int num_maillage, int num_elt);
  Biel_axiQ(double epai, int num_maillage, int num_elt);
  // On a table of 3 nodes, which then carry their X dof (another size stops the run).
  Biel_axiQ(double epai, int num_maillage, int num_elt, const Tableau<Noeud*>& tab);
  // Refused while the source is the kind's only instance.
  Biel_axiQ(const Biel_axiQ& a);
  Biel_axiQ& operator=(const Biel_axiQ&) = delete;
  ~Biel_axiQ() override;

  // Thickness at TEMPS_0, TEMPS_t, TEMPS_tdt (0 for another time).
  double H(Enum_dure temps) const { return Scalaire(temps); }
  double Epaisseurs(Enum_dure temps, const Coordonnee&) override { return H(temps); }
  double EpaisseurMoyenne(Enum_dure temps) override { return H(temps); }
  const Donnee_specif& Donnees_specif() const { return donnee_specif; }
  // Update of the thickness and of the points' volumes (see BielMemb::Cal_scalaire_et_vol_pti).
  double CalEpaisseurMoyenne_et_vol_pti(bool atdt) { return Cal_scalaire_et_vol_pti(atdt); }

  Element* Nevez_copie() const override { return new Biel_axiQ(*this); }
  void AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab) override;
  // A 3-node line frontier (the edge number plays no part).
  ElFrontiere* new_frontiere_lin(int num, Tableau<Noeud*>& tab, DdlElement& ddelem) override;
  List_io<TypeQuelconque> Les_types_particuliers_internes(bool absolue) const override
  {
    return Les_types_particuliers_biel(absolue);
  }
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg) override
  {
    Grandeur_particuliere_biel(absolue, liTQ, iteg);
  }

  // ---- external loads (bodies in Biel_axiQ_charges.cc); the results live in the kind's
  // shared storage or are returned by value
  Vecteur SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                  bool volume_finale) override;
  Vecteur SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                    bool volume_finale) override;
  ResRaid SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                 bool volume_finale) override;
  Vecteur SM_charge_lineique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                 const ParaAlgoControle& pa) override;
  Vecteur SM_charge_lineique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                   const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_lineique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                const ParaAlgoControle& pa) override;
  Vecteur SM_charge_lineique_Suiv_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                      const ParaAlgoControle& pa) override;
  Vecteur SM_charge_lineique_Suiv_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                        const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_lineique_Suiv_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                     const ParaAlgoControle& pa) override;
  Vecteur SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                       int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                       const ParaAlgoControle& pa) override;
  Vecteur SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                         int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                         const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                      int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                      const ParaAlgoControle& pa) override;
  // ---- loads on the swept surface (bodies in Biel_axiQ_charges.cc)
  Vecteur SM_charge_pression_E_t(double pression, Fonction_nD* pt_fonct, int numFace,
                                 const ParaAlgoControle& pa) override;
  Vecteur SM_charge_pression_E_tdt(double pression, Fonction_nD* pt_fonct, int numFace,
                                   const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_pression_I(double pression, Fonction_nD* pt_fonct, int numFace,
                                const ParaAlgoControle& pa) override;
  Vecteur SM_charge_hydrostatique_E_t(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A,
                                      const ParaAlgoControle& pa, bool sans_limitation) override;
  Vecteur SM_charge_hydrostatique_E_tdt(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A,
                                        const ParaAlgoControle& pa, bool sans_limitation) override;
  ResRaid SMR_charge_hydrostatique_I(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A,
                                     const ParaAlgoControle& pa, bool sans_limitation) override;
  Vecteur SM_charge_surfacique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                   const ParaAlgoControle& pa) override;
  Vecteur SM_charge_surfacique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                     const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_surfacique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                  const ParaAlgoControle& pa) override;

 protected:
  double& Valeur_scalaire(Enum_dure temps) override;
  bool Variation_scalaire() const override { return true; }

 private:
  // Explicit load routines (bodies in Biel_axiQ_charges.cc): atdt is the time level of the
  // call; each returns a new vector.
  Vecteur SM_charge_volumique_E(const Coordonnee& force, Fonction_nD* pt_fonct, bool atdt,
                                const ParaAlgoControle& pa, bool volume_finale);
  Vecteur SM_charge_lineique_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, bool atdt,
                               const ParaAlgoControle& pa);
  Vecteur SM_charge_lineique_Suiv_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, bool atdt,
                                    const ParaAlgoControle& pa);
  Vecteur SM_charge_hydrodynamique_E(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                     int numFace, const double& coef_mul, Courbe1D* coef_aero_t, bool atdt,
                                     const ParaAlgoControle& pa);
  Vecteur SM_charge_pression_E(double pression, Fonction_nD* pt_fonct, int numFace, bool atdt,
                               const ParaAlgoControle& pa);
  Vecteur SM_charge_hydrostatique_E(const Coordonnee& N, const double& poidvol, int numFace, const Coordonnee& A,
                                    bool atdt, const ParaAlgoControle& pa, bool sans_limitation);
  Vecteur SM_charge_surfacique_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace, bool atdt,
                                 const ParaAlgoControle& pa);

  Donnee_specif donnee_specif;  // thickness of the element
};

#endif
