#ifndef ENUM_GRANDEURGLOBALE_H
#define ENUM_GRANDEURGLOBALE_H

#include <iosfwd>
#include <string>

// Global quantity of a calculation (counted from 0).
enum Enum_GrandeurGlobale : int
{
  energie_cinetique = 0,
  energie_interne,
  energie_externe,
  energie_bilan,
  quantite_mouvement,
  puissance_acceleration,
  puissance_interne,
  puissance_externe,
  puissance_bilan,
  energie_elastique,
  energie_plastique,
  energie_visqueuse,
  energie_hourglass,
  energie_penalisation,
  energie_frot_elast,
  energie_frot_plast,
  energie_frot_visq,
  energie_visco_numerique,
  energie_bulk_viscosity,
  puissance_bulk_viscosity,
  volume_total_matiere,
  energie_stabilisation_membrane_biel,
  vol_total2D_avec_plan_yz,
  vol_total2D_avec_plan_xz,
  vol_total2D_avec_plan_xy,
  norme_de_convergence,
  compteur_iteration_algo_global,
  maxpuissext,
  maxpuissint,
  maxreaction,
  maxresiduglobal,
  maxdeltax,
  maxvardeltax,
  maxvarddl,
  compteur_increment_charge_algo_global,
  amor_cinet_visqueux,
  temps_courant,
  algo_global_actuel
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_GrandeurGlobale(Enum_GrandeurGlobale id_GrandeurGlobale);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_GrandeurGlobale Id_nom_GrandeurGlobale(const std::string& nom_GrandeurGlobale);
// True when the word is a keyword; prints nothing.
bool EstUneGrandeurGlobale(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_GrandeurGlobale& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_GrandeurGlobale& a);

#endif
