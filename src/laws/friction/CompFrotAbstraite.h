#ifndef COMPFROTABSTRAITE_H
#define COMPFROTABSTRAITE_H

// Base of the friction laws of contact: category CAT_FROTTEMENT, any dimension (4). A
// friction law turns the trial tangential force of a contact point into the friction force
// and says whether the point sticks or slides. No friction law keeps a per-point state.

#include <list>
#include <string>

#include "containers/List_io.h"
#include "laws/framework/LoiAbstraiteGeneral.h"

class TypeQuelconque;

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
  // Prepares the law's data before a calculation; nothing.
  virtual void Activation_donnees() {}
  // Particular quantities of a point; the friction laws have none.
  virtual void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveDon,
                                     std::list<int>& decal);
  virtual void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ);
  // A copy of the law, owned by the caller.
  virtual CompFrotAbstraite* Nouvelle_loi_identique() const = 0;

 protected:
  SaveResul* saveResul_en_cours;  // state of the point being computed (not owned); never set yet
  bool comp_tangent_simplifie;    // simplified tangent asked for
};

#endif
