#ifndef BIELLETTEQ_H
#define BIELLETTEQ_H

// Straight 3-node bar (POUT BIE2) in a space of dimension 1, 2 or 3: two integration
// points, a 1D law, a cross-section that may follow the volume change of the law. The
// kind's first instance (the program's prototype) is only counted.

#include <iosfwd>
#include <string>

#include "elements/Sect.h"
#include "elements/bars/BielMemb.h"

class Courbe1D;
class Fonction_nD;

class BielletteQ : public BielMemb
{
 public:
  // The section datum of one element.
  class Donnee_specif
  {
   public:
    // Section not given (Element::section_defaut at 0, t, t+dt), no function, variation on.
    Donnee_specif();
    // The section sect at 0, t and t+dt.
    explicit Donnee_specif(double sect);
    Donnee_specif(const Donnee_specif&) = default;
    Donnee_specif& operator=(const Donnee_specif&) = default;

    Sect section;                       // section at 0, t, t+dt
    Fonction_nD* fctSection = nullptr;  // function of the section (not owned); refused, so always null
    bool variation = true;              // the section follows the volume change ("variation_section")
  };

  // The kind's builder: the factory's entry point.
  class ConstrucElementbielQ : public Element::ConstrucElement
  {
   public:
    constexpr ConstrucElementbielQ() = default;
    // Appends the kind to the factory's registry (once, at start-up).
    void Enregistre();
    Element* NouvelElement(int num_maillage, int num_elt) override;
    bool Element_possible() override { return true; }
  };

  static UneFois unefois;                         // the kind's flags, count and shared data
  static const NombresConstruire nombre_V;        // the kind's counts
  static DonneeCommune* doCo;                     // the kind's shared data (owned by unefois)
  static ConstrucElementbielQ construcElementbielQ;  // the kind's builder

  // Prototype.
  BielletteQ();
  // The factory's constructor; the nodes come from LectureDonneesParticulieres.
  BielletteQ(int num_maillage, int num_elt);
  BielletteQ(double sect, int num_maillage, int num_elt);
  // On a table of 3 nodes, which then carry their X dof (another size stops the run).
  BielletteQ(double sect, int num_maillage, int num_elt, const Tableau<Noeud*>& tab);
  // Refused while the source is the kind's only instance.
  BielletteQ(const BielletteQ& a);
  BielletteQ& operator=(const BielletteQ&) = delete;
  ~BielletteQ() override;

  // Section at TEMPS_0, TEMPS_t, TEMPS_tdt (0 for another time).
  double S(Enum_dure temps) const { return Scalaire(temps); }
  double Section(Enum_dure temps, const Coordonnee&) override { return S(temps); }
  double SectionMoyenne(Enum_dure temps) override { return S(temps); }
  const Donnee_specif& Donnees_specif() const { return donnee_specif; }
  // Update of the section and of the points' volumes (see BielMemb::Cal_scalaire_et_vol_pti).
  double CalSectionMoyenne_et_vol_pti(bool atdt) { return Cal_scalaire_et_vol_pti(atdt); }

  Element* Nevez_copie() const override { return new BielletteQ(*this); }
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

  // ---- external loads (bodies in BielletteQ_charges.cc); the results live in the kind's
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

 protected:
  double& Valeur_scalaire(Enum_dure temps) override;
  bool Variation_scalaire() const override { return donnee_specif.variation; }
  void Change_variation(bool v) override { donnee_specif.variation = v; }

 private:
  // Explicit load routines (bodies in BielletteQ_charges.cc): atdt is the time level of the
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

  Donnee_specif donnee_specif;  // section of the element
};

#endif
