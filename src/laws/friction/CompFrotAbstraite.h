#ifndef COMPFROTABSTRAITE_H
#define COMPFROTABSTRAITE_H

// Base of the friction laws of contact: category CAT_FROTTEMENT, any dimension (4). A
// friction law turns the trial tangential force of a contact point into the friction force
// and says whether the point sticks or slides. No friction law keeps a per-point state.

#include <list>
#include <string>

#include "containers/List_io.h"
#include "laws/framework/LoiAbstraiteGeneral.h"

class Coordonnee;
class EnergieMeca;
class TypeQuelconque;
template <class T>
class Tableau;

class CompFrotAbstraite : public LoiAbstraiteGeneral
{
 public:
  // Per-point state of a friction law (no law has one yet).
  class SaveResul
  {
   public:
    virtual ~SaveResul() = default;
    // A copy, owned by the caller.
    virtual SaveResul* Nevez_SaveResul() const = 0;
  };

  CompFrotAbstraite();
  // Identity given by its identifier or its keyword; degrees of freedom SIG11.
  CompFrotAbstraite(Enum_comp id_compor, Enum_categorie_loi_comp categorie_comp, int dimension_loi);
  CompFrotAbstraite(const std::string& nom, Enum_categorie_loi_comp categorie_comp, int dimension_loi);
  // The identity copied; no point state (the pointer only ever designates a point's own
  // state during a call); simplified tangent off.
  CompFrotAbstraite(const CompFrotAbstraite& a);
  CompFrotAbstraite& operator=(const CompFrotAbstraite&) = delete;
  ~CompFrotAbstraite() override;

  // The simplified tangent: stored, and returned.
  void Modif_comp_tangent_simplifie(bool etat) override { comp_tangent_simplifie = etat; }
  bool Test_loi_simplife() override { return comp_tangent_simplifie; }

  // A new per-point state, owned by the caller; none (null).
  virtual SaveResul* New_et_Initialise() { return nullptr; }
  // Prints the law's part of a point's state; nothing.
  virtual void AfficheDataSpecif(std::ostream&, SaveResul*) const {}
  // Friction force of a contact point from its tangential speed vit_T, the normal of
  // contact, the normal force and the trial tangential force; true when the point slides.
  // energie takes what the law sets of the point's energies (densities); the state is not
  // used. Forwards to Calcul_Frottement.
  virtual bool Cal_explicit_contact_tdt(const Coordonnee& vit_T, const Coordonnee& normale,
                                        const Coordonnee& force_normale, const Coordonnee& force_tangente,
                                        EnergieMeca& energie, double delta_t, Coordonnee& force_frot,
                                        SaveResul* saveDon);
  // The same with the variations of the force with the components of vit_T in
  // d_force_frot. Forwards to Calcul_DFrottement_tdt.
  virtual bool Cal_implicit(const Coordonnee& vit_T, const Coordonnee& normale, const Coordonnee& force_normale,
                            const Coordonnee& force_tangente, EnergieMeca& energie, double delta_t,
                            Coordonnee& force_frot, Tableau<Coordonnee>& d_force_frot, SaveResul* saveDon);
  // Prepares the law's data before a calculation; nothing.
  virtual void Activation_donnees() {}
  // Particular quantities of a point; the friction laws have none.
  virtual void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveDon,
                                     std::list<int>& decal);
  virtual void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ);
  // A copy of the law, owned by the caller.
  virtual CompFrotAbstraite* Nouvelle_loi_identique() const = 0;

  // The law's own computations behind the two entry points: same arguments, same answer.
  // Calcul_Frottement leaves the energies the law does not set unchanged; Calcul_DFrottement_tdt
  // starts them from zero.
  virtual bool Calcul_Frottement(const Coordonnee& vit_T, const Coordonnee& normale, const Coordonnee& force_normale,
                                 const Coordonnee& force_tangente, EnergieMeca& energie, double delta_t,
                                 Coordonnee& force_frot) = 0;
  virtual bool Calcul_DFrottement_tdt(const Coordonnee& vit_T, const Coordonnee& normale,
                                      const Coordonnee& force_normale, const Coordonnee& force_tangente,
                                      EnergieMeca& energie, double delta_t, Coordonnee& force_frot,
                                      Tableau<Coordonnee>& d_force_frot) = 0;

 protected:
  SaveResul* saveResul_en_cours;  // state of the point being computed (not owned); never set yet
  bool comp_tangent_simplifie;    // simplified tangent asked for
};

#endif
