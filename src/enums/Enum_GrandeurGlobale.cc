/*
 * Gives each global quantity its keyword and finds the quantity from a keyword, using one table
 * indexed by the enumeration value. Writing goes through Nom_GrandeurGlobale and reading through
 * Id_nom_GrandeurGlobale, which both stop the run on bad input; EstUneGrandeurGlobale asks the
 * same question of a word without that risk.
 */
#include "enums/Enum_GrandeurGlobale.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_GrandeurGlobale, in the order of the values from energie_cinetique.
const char* const mots_Enum_GrandeurGlobale[] = {
    "energie_cinetique", "energie_interne", "energie_externe", "energie_bilan",
    "quantite_mouvement", "puissance_acceleration", "puissance_interne", "puissance_externe",
    "puissance_bilan", "energie_elastique", "energie_plastique", "energie_visqueuse",
    "energie_hourglass", "energie_penalisation", "energie_frot_elast", "energie_frot_plast",
    "energie_frot_visq", "energie_visco_numerique", "energie_bulk_viscosity",
    "puissance_bulk_viscosity", "volume_total_matiere", "energie_stabilisation_membrane_biel",
    "vol_total2D_avec_plan_yz", "vol_total2D_avec_plan_xz", "vol_total2D_avec_plan_xy",
    "norme_de_convergence", "compteur_iteration_algo_global", "maxpuissext", "maxpuissint",
    "maxreaction", "maxresiduglobal", "maxdeltax", "maxvardeltax", "maxvarddl",
    "compteur_increment_charge_algo_global", "amor_cinet_visqueux", "temps_courant",
    "algo_global_actuel",
};
// The count follows the table, now 38 entries for the values 0 to 37, so the searches cover a new
// keyword without further change.
const int nb_Enum_GrandeurGlobale = sizeof(mots_Enum_GrandeurGlobale) / sizeof(mots_Enum_GrandeurGlobale[0]);

}  // namespace

std::string Nom_GrandeurGlobale(Enum_GrandeurGlobale id_GrandeurGlobale)
{
  // An enumeration based on int can hold numbers that have no enumerator, for instance after a
  // cast; this test keeps them from indexing outside the table.
  if (id_GrandeurGlobale < energie_cinetique || id_GrandeurGlobale > algo_global_actuel)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_GrandeurGlobale !\n"
              << "Nom_GrandeurGlobale(Enum_GrandeurGlobale ) \n";
    Sortie(1);
  }
  return mots_Enum_GrandeurGlobale[id_GrandeurGlobale - energie_cinetique];
}

Enum_GrandeurGlobale Id_nom_GrandeurGlobale(const std::string& nom_GrandeurGlobale)
{
  const int i = enum_outils::Rang(mots_Enum_GrandeurGlobale, nb_Enum_GrandeurGlobale, nom_GrandeurGlobale);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de grandeur globale inconnu !\n"
              << "Id_nom_GrandeurGlobale(string ) \n";
    Sortie(1);
  }
  // The rank in the table becomes the value, so a keyword out of its place would silently give
  // another quantity: temps_courant must stay at rank 36, its value in the enumeration.
  return static_cast<Enum_GrandeurGlobale>(energie_cinetique + i);
}

bool EstUneGrandeurGlobale(const std::string& nom)
{
  return enum_outils::Rang(mots_Enum_GrandeurGlobale, nb_Enum_GrandeurGlobale, nom) >= 0;
}

std::ostream& operator<<(std::ostream& sort, const Enum_GrandeurGlobale& a)
{
  sort << Nom_GrandeurGlobale(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_GrandeurGlobale& a)
{
  std::string mot;
  // Extraction skips leading white space and stops at the next one, so no keyword may contain a
  // blank.
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_GrandeurGlobale(mot);
  return entree;
}

