#ifndef CONTEXTEGRANDEURSTRAVAIL_H
#define CONTEXTEGRANDEURSTRAVAIL_H

// What the caller handed a wrapper's CalculGrandeurTravail for the point about to be
// computed, kept so that the wrapper's local Newton can hand its inner law the working
// quantities of each trial (the equivalent strains and invariants of the trial's 3D
// strain), as the element does for a 3D law at each of its iterations.
// The record lives from that call to the start of the next stress computation: Prendre()
// moves it into the active slot, which the solve clears when it ends.

#include "enums/Enum_dure.h"
#include "kinematics/Met_abstraite.h"

class PtIntegMecaInterne;
class Deformation;
class ThermoDonnee;
class Ddl_etendu;
class TypeQuelconque;
template <class T> class List_io;

class ContexteGrandeursTravail
{
 public:
  struct Appel
  {
    const PtIntegMecaInterne* ptintmeca = nullptr;
    const Deformation* def = nullptr;
    Enum_dure temps = TEMPS_tdt;
    const ThermoDonnee* dTP = nullptr;
    const Met_abstraite::Impli* ex_impli = nullptr;
    const Met_abstraite::Expli_t_tdt* ex_expli_tdt = nullptr;
    const Met_abstraite::Umat_cont* ex_umat = nullptr;
    const List_io<Ddl_etendu>* exclure_dd_etend = nullptr;
    const List_io<const TypeQuelconque*>* exclure_Q = nullptr;
  };

  // The caller's arguments of CalculGrandeurTravail.
  void Garder(const Appel& a);
  // The same from the arguments themselves; the call kept.
  const Appel& Garder(const PtIntegMecaInterne& ptintmeca, const Deformation& def, Enum_dure temps,
                      const ThermoDonnee& dTP, const Met_abstraite::Impli* ex_impli,
                      const Met_abstraite::Expli_t_tdt* ex_expli_tdt, const Met_abstraite::Umat_cont* ex_umat,
                      const List_io<Ddl_etendu>* exclure_dd_etend, const List_io<const TypeQuelconque*>* exclure_Q)
  {
    Garder(Appel{&ptintmeca, &def, temps, &dTP, ex_impli, ex_expli_tdt, ex_umat, exclure_dd_etend, exclure_Q});
    return appel_garde;
  }
  // Start of a stress computation: the kept call becomes the active one (none when the
  // computation was not preceded by CalculGrandeurTravail).
  void Prendre();
  // End of the solve.
  void Lacher() { actif = false; }
  // The active call, or nullptr.
  const Appel* Actif() const { return actif ? &appel_actif : nullptr; }

 private:
  Appel appel_garde, appel_actif;
  bool garde = false, actif = false;
};

#endif
