#ifndef ELCONTACT_H
#define ELCONTACT_H

// A contact element: a slave node against a boundary of a master mesh. Only the face
// the algorithms use is here; the contact search and the contact laws are not built
// yet, so no element of this kind is ever created by the program.

#include "containers/Tableau.h"
#include "points/EnergieMeca.h"

class DdlElement;
class Mat_pleine;
class Noeud;
class Vecteur;

class ElContact
{
 public:
  // A residual and a tangent, both held by the contact element; both null when the
  // contact is enforced by linear conditions.
  struct ResRaid
  {
    Vecteur* res = nullptr;
    Mat_pleine* raid = nullptr;
  };

  ElContact() = default;
  ElContact(const ElContact&) = default;
  ElContact& operator=(const ElContact&) = default;
  virtual ~ElContact() = default;

  // Whether the element takes part in the current computation.
  bool Actif() const { return actif; }
  // Nodes used to assemble the element (slave node first, then the master boundary's),
  // and its degree-of-freedom layout.
  virtual const Tableau<Noeud*>& TabNoeud_pour_assemblage() const = 0;
  virtual const DdlElement& TableauDdlCont() const = 0;
  // Residual and tangent of the current state; the friction and penalty energies are
  // computed again.
  virtual ResRaid SM_K_charge_contact() = 0;
  // Residual of the current state (never null); the energies are computed again.
  virtual Vecteur* SM_charge_contact() = 0;
  // Friction energies and penalty energy of the last computation.
  const EnergieMeca& EnergieFrottement() const { return energie_frottement; }
  double EnergiePenalisation() const { return energie_penalisation; }

 protected:
  bool actif = false;
  EnergieMeca energie_frottement;
  double energie_penalisation = 0.;
};

#endif
